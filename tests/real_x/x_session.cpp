/*
 * Runs a game on a private X server and lets a test play it and look at it. Input goes through
 * xdotool processes, while window lookups and pictures go over the session's own Xlib connection
 * to the same display. Positions and areas are given in the game's 800 x 600 picture and mapped to
 * the screen by the scale and offsets that SetGameWindow stores, so it must be called again when
 * another window becomes the one played. Waits poll, and those for a picture also stop when the
 * game process has ended. The game's exit status is collected once and then kept for later calls.
 */
#include "tests/real_x/x_session.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace qvtest {

namespace {

::Display* Dpy(void* d) {
    return static_cast<::Display*>(d);
}

void Sleep(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Our environment with the given variables replaced (or added) and the named ones dropped.
std::vector<std::string> Environment(const std::vector<std::pair<std::string, std::string>>& set,
                                     const std::vector<std::string>& drop) {
    // A variable in set must lose its inherited entry first: with two entries of one name in the
    // block, a program's lookup could find the old value.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        // The key ends at the first '=', so for "A=b=c" it is "A" and the value may hold more of
        // them.
        const std::string key = entry.substr(0, entry.find('='));
        bool keep = std::find(drop.begin(), drop.end(), key) == drop.end();
        for (const auto& [k, v] : set)
            if (k == key) keep = false;
        if (keep) env.push_back(entry);
    }
    for (const auto& [k, v] : set) env.push_back(k + "=" + v);
    return env;
}

// Starts a program found through PATH without waiting for it, and gives its pid, or -1 if it could
// not be started. The caller has to collect the child with waitpid.
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, const std::string& log) {
    std::vector<char*> argv;
    // The pointers borrow the strings of args and env, which must stay unchanged until the spawn
    // call returns.
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    const char* out = log.empty() ? "/dev/null" : log.c_str();
    posix_spawn_file_actions_addopen(&actions, 1, out, O_WRONLY | O_CREAT | O_APPEND, 0644);
    // Descriptor 2 is copied from 1 after 1 has been opened on the log, so errors and output land
    // in the same file; in the other order errors would go to the test's own output.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

// Follows the shell's convention for a death by signal: SIGKILL (9) gives 137, which can't be
// mistaken for a clean 0.
int StatusOf(int wstatus) {
    if (WIFEXITED(wstatus)) return WEXITSTATUS(wstatus);
    if (WIFSIGNALED(wstatus)) return 128 + WTERMSIG(wstatus);
    return -1;
}

// The game makes and destroys its windows while the test looks at them: a window gone
// between listing and asking is no error of the test's.
int IgnoreError(::Display*, XErrorEvent*) {
    return 0;
}

int Component(std::uint32_t argb, int shift) {
    return static_cast<int>((argb >> shift) & 0xFF);
}

} // namespace

// The colour tests take channels of 0 to 255 and leave room for shading and smoothed edges. Here
// red must also lead blue by more than 60: (200, 160, 100) fits, (190, 170, 135) does not, as 190
// is below 195.
bool Gold(int r, int g, int b) {
    return r > 170 && g > 120 && b < 140 && r > b + 60;
}
bool Red(int r, int g, int b) {
    return r > 150 && g < 80 && b < 80;
}
bool Blue(int r, int g, int b) {
    return b > 150 && r < 120 && g < b;
}
bool Green(int r, int g, int b) {
    return g > 150 && r < 120 && b < 120;
}
bool Light(int r, int g, int b) {
    return r > 150 && g > 150 && b > 150;
}
// Needs the strict order red, green, blue from high to low, so greys never fit: (120, 80, 40)
// does, (100, 100, 100) does not.
bool Brown(int r, int g, int b) {
    return r > 60 && r < 180 && g > 30 && g < r && b < g && r > b + 30;
}

XSession::XSession(int screen_w, int screen_h, const std::string& shot_folder)
    : shots_(shot_folder), screen_w_(screen_w), screen_h_(screen_h) {
    // Makes one folder level, so the parent folder must exist already.
    mkdir(shots_.c_str(), 0755);
    // Xlib's default handler ends the process on an error reply. The handler is process-wide, so
    // it is set before the connection opens.
    XSetErrorHandler(IgnoreError);
    server_ = StartXvfb(std::to_string(screen_w) + "x" + std::to_string(screen_h) + "x24", true);
    if (server_.pid <= 0) return;
    // The server may not accept connections at once: up to 20 tries, 100 ms apart, give it about 2
    // s. After that display_ stays null, and Window and Grab come back empty.
    for (int attempt = 0; attempt < 20 && !display_; ++attempt) {
        display_ = XOpenDisplay(server_.display.c_str());
        if (!display_) Sleep(100);
    }
    // Until a real window is set, the whole screen stands in for the game's picture, so positions
    // can already be mapped.
    SetGameWindow(XWindowInfo{true, "", 0, 0, screen_w, screen_h});
    // QV_REAL_X_WM names a window manager to play under (openbox), for a run by hand.
    if (const char* wm = std::getenv("QV_REAL_X_WM"); wm && *wm && display_) {
        wm_ = Spawn({wm}, Environment({{"DISPLAY", server_.display}, {"HOME", home_.Path()}}, {}), "");
        // Gives the window manager time to take over the display before a game opens its window
        // there.
        Sleep(1000);
    }
}

XSession::~XSession() {
    // GameRunning also collects a game that has ended and clears game_, so the kill can't reach a
    // pid that has been given to another process.
    if (game_ > 0 && GameRunning()) {
        kill(game_, SIGKILL);
        waitpid(game_, nullptr, 0);
    }
    if (wm_ > 0) {
        kill(wm_, SIGTERM);
        waitpid(wm_, nullptr, 0);
    }
    // Closing talks to the server, and Xlib ends the whole process on a broken connection, so this
    // is skipped once the server is gone.
    if (display_ && server_.pid > 0) XCloseDisplay(Dpy(display_));
    StopXvfb(server_, SIGTERM);
}

bool XSession::StartGame(const std::string& exe, const std::string& log) {
    mkdir((home_.Path() + "/Documents").c_str(), 0755);
    // The temporary HOME, with the XDG folders dropped, keeps the player's own settings and saves
    // out of the run. The dummy audio driver needs no sound device, and leak detection is off
    // because a leak report would change the exit status that the tests compare with 0.
    const auto env = Environment({{"DISPLAY", server_.display},
                                  {"HOME", home_.Path()},
                                  {"SDL_VIDEODRIVER", "x11"},
                                  {"SDL_AUDIODRIVER", "dummy"},
                                  {"ASAN_OPTIONS", "detect_leaks=0"}},
                                 {"SDL_RENDER_DRIVER", "XDG_CONFIG_HOME", "XDG_DATA_HOME"});
    // Spawn appends to the log, so an old one has to go first.
    std::remove(log.c_str());
    game_ = Spawn({exe}, env, log);
    game_status_ = -1;
    return game_ > 0;
}

bool XSession::GameRunning() {
    return WaitGame(0) == -1;
}

// Gives the exit status once the game has ended, or -1 if it still runs after ms. With 0 it looks
// once and returns, which is how GameRunning asks.
int XSession::WaitGame(int ms) {
    if (game_ <= 0) return game_status_;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        int wstatus = 0;
        const pid_t r = waitpid(game_, &wstatus, WNOHANG);
        if (r == game_) {
            game_status_ = StatusOf(wstatus);
            // A child can be collected only once: clearing the pid makes later calls return the
            // stored status instead of waiting again.
            game_ = -1;
            return game_status_;
        }
        if (std::chrono::steady_clock::now() >= end) return -1;
        Sleep(20);
    }
}

void XSession::KillServer() {
    // Our own connection goes with the server; it is never used again.
    StopXvfb(server_, SIGKILL);
}

namespace {

// The named window: a top-level one, or the client inside a window manager's frame.
XWindowInfo Named(::Display* d, ::Window w, const std::string& name_prefix, int depth) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable) return {};
    char* name = nullptr;
    if (XFetchName(d, w, &name) && name) {
        const std::string text = name;
        XFree(name);
        // A prefix match at position 0; an empty prefix accepts any window that has a name. A
        // named window that doesn't match ends the search of its branch.
        if (text.rfind(name_prefix, 0) != 0) return {};
        int x = a.x, y = a.y;
        ::Window child = 0;
        // The attributes give a position relative to the parent, which inside a frame is not the
        // screen position, so the window's corner is translated to the root.
        XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &x, &y, &child);
        return XWindowInfo{true, text, x, y, a.width, a.height};
    }
    if (depth == 0) return {};
    ::Window root = 0, parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    XWindowInfo found;
    if (!XQueryTree(d, w, &root, &parent, &children, &count)) return found;
    for (unsigned i = 0; i < count && !found.found; ++i) found = Named(d, children[i], name_prefix, depth - 1);
    if (children) XFree(children);
    return found;
}

} // namespace

XWindowInfo XSession::Window(const std::string& name_prefix) {
    XWindowInfo found;
    if (!display_ || server_.pid <= 0) return found;
    ::Display* d = Dpy(display_);
    ::Window root = DefaultRootWindow(d), parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(d, root, &root, &parent, &children, &count)) return found;
    // A window manager's frames hold the clients a level or two down.
    const int depth = wm_ > 0 ? 2 : 0;
    // XQueryTree lists children from the bottom of the stack up, so of several matches the lowest
    // one wins.
    for (unsigned i = 0; i < count && !found.found; ++i) found = Named(d, children[i], name_prefix, depth);
    if (children) XFree(children);
    return found;
}

XWindowInfo XSession::WaitWindow(const std::string& name_prefix, int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        XWindowInfo w = Window(name_prefix);
        if (w.found || std::chrono::steady_clock::now() >= end) return w;
        Sleep(100);
    }
}

plat::PixmapPtr XSession::Grab() {
    if (!display_ || server_.pid <= 0) return nullptr;
    ::Display* d = Dpy(display_);
    // The root's image includes the windows shown on it, so a picture holds the whole screen as it
    // is seen, not just the game's window.
    XImage* image = XGetImage(d, DefaultRootWindow(d), 0, 0, static_cast<unsigned>(screen_w_),
                              static_cast<unsigned>(screen_h_), AllPlanes, ZPixmap);
    if (!image) return nullptr;
    plat::PixmapPtr pm = plat::CreatePixmap(screen_w_, screen_h_);
    pm->has_alpha = false;
    for (int y = 0; y < screen_h_; ++y)
        for (int x = 0; x < screen_w_; ++x)
            pm->At(x, y) = 0xFF000000u | (static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFFu);
    XDestroyImage(image);
    return pm;
}

void XSession::Save(const plat::Pixmap& pm, const std::string& step) {
    char name[32];
    // The running number makes the files sort in the order they were taken, as in "07_editor.png",
    // and keeps repeated step names apart.
    std::snprintf(name, sizeof name, "%02d_", ++shot_count_);
    plat::SavePixmapPNG(pm, shots_ + "/" + name + step + ".png", 1);
}

plat::PixmapPtr XSession::Shot(const std::string& step) {
    plat::PixmapPtr pm = Grab();
    if (pm) Save(*pm, step);
    return pm;
}

void XSession::SetGameWindow(const XWindowInfo& w) {
    // The smaller ratio keeps the picture's shape and the offsets centre it between bars. A 1024 x
    // 768 window gives scale 1.28 and no bars; 1920 x 1080 gives 1.8 and 240 pixels on the left.
    scale_ = std::min(w.width / 800.0, w.height / 600.0);
    off_x_ = w.x + (w.width - 800 * scale_) / 2;
    off_y_ = w.y + (w.height - 600 * scale_) / 2;
}

int XSession::ScreenX(double x) const {
    // The half aims at the middle of the scaled game pixel: x 400 at scale 1.28 becomes 512.64, so
    // 512.
    return static_cast<int>(off_x_ + (x + 0.5) * scale_);
}
int XSession::ScreenY(double y) const {
    return static_cast<int>(off_y_ + (y + 0.5) * scale_);
}

double XSession::Share(const plat::Pixmap& shot, Area a, const std::function<bool(int, int, int)>& fits) const {
    int hits = 0, all = 0;
    for (int y = a.y; y < a.y + a.h; ++y)
        for (int x = a.x; x < a.x + a.w; ++x) {
            const int sx = ScreenX(x), sy = ScreenY(y);
            // Points off the screen count neither as hits nor in the total; an area wholly outside
            // gives 0.
            if (sx < 0 || sy < 0 || sx >= shot.width || sy >= shot.height) continue;
            const std::uint32_t p = shot.At(sx, sy);
            ++all;
            if (fits(Component(p, 16), Component(p, 8), Component(p, 0))) ++hits;
        }
    return all ? static_cast<double>(hits) / all : 0;
}

double XSession::Changed(const plat::Pixmap& a, const plat::Pixmap& b, Area area) const {
    int changed = 0, all = 0;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x) {
            const int sx = ScreenX(x), sy = ScreenY(y);
            if (sx < 0 || sy < 0 || sx >= a.width || sy >= a.height || sx >= b.width || sy >= b.height) continue;
            const std::uint32_t p = a.At(sx, sy), q = b.At(sx, sy);
            int diff = 0;
            for (int shift : {0, 8, 16}) diff += std::abs(Component(p, shift) - Component(q, shift));
            ++all;
            // The three channel differences are added up: 16 in each makes 48 and still counts as
            // the same, 17 in each makes 51 and counts as changed.
            if (diff > 48) ++changed;
        }
    return all ? static_cast<double>(changed) / all : 0;
}

bool XSession::WaitFor(const std::string& step, int ms, const std::function<bool(const plat::Pixmap&)>& holds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        // Only the deciding picture is saved.
        const plat::PixmapPtr pm = Grab();
        if (!pm) return false;
        const bool ok = holds(*pm);
        // The time is checked after the picture, so even a wait of 0 ms judges one. On a timeout
        // or the game's end the last picture is saved too, showing what the test saw when it
        // failed.
        if (ok || std::chrono::steady_clock::now() >= end || !GameRunning()) {
            Save(*pm, step);
            return ok;
        }
        Sleep(250);
    }
}

bool XSession::Xdotool(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    const pid_t pid = Spawn(argv, Environment({{"DISPLAY", server_.display}}, {}), "");
    if (pid <= 0) return false;
    int wstatus = 0;
    // Waits for this pid alone, so the game's exit status is left for WaitGame.
    if (waitpid(pid, &wstatus, 0) != pid) return false;
    return WIFEXITED(wstatus) && WEXITSTATUS(wstatus) == 0;
}

bool XSession::Click(double x, double y) {
    return ClickScreen(ScreenX(x), ScreenY(y));
}

bool XSession::ClickScreen(int x, int y) {
    // Move and click go in one xdotool run, so the press follows the move with no new process
    // started in between.
    return Xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
}

bool XSession::Hold(double x, double y, double seconds) {
    // The sleep runs inside xdotool between press and release, so the call blocks for at least
    // that long.
    return Xdotool({"mousemove", std::to_string(ScreenX(x)), std::to_string(ScreenY(y)), "mousedown", "1", "sleep",
                    std::to_string(seconds), "mouseup", "1"});
}

bool XSession::Move(double x, double y) {
    return Xdotool({"mousemove", std::to_string(ScreenX(x)), std::to_string(ScreenY(y))});
}

bool XSession::Tap(const std::string& key) {
    return Xdotool({"key", key});
}

bool XSession::Type(const std::string& text, int delay_ms) {
    return Xdotool({"type", "--delay", std::to_string(delay_ms), text});
}

} // namespace qvtest
