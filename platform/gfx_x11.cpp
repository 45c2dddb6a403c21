// The display's watch over its window on X11. Another program may destroy the window, or the
// X server may go away; Xlib's own handlers would then end the process in the middle of a
// frame (status 1, with the audio thread still mixing while the statics are torn down).
// Either loss counts here as the player closing the window: the game is asked to terminate
// and ends by its own path, and the layer stops talking to what is gone.
#include "platform/gfx_internal.h"
#include "platform/input.h"
#include "platform/platform.h"

#ifdef QV_HAVE_X11
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>
#include <unistd.h>
#endif

namespace plat::gfx {

#ifdef QV_HAVE_X11

namespace {

struct Watch {
    Display* display = nullptr; // SDL's connection that the window belongs to
    Window window = 0;
    bool window_lost = false;
    bool connection_lost = false;
    bool syswm_was_on = false;
};
Watch g_watch;

bool g_installed = false;
XErrorHandler g_previous_error = nullptr;
XIOErrorHandler g_previous_io = nullptr;
struct sigaction g_previous_pipe {};
// A connection of our own that holds the server from one display to the next (HoldServer).
Display* g_keeper = nullptr;

void LoseWindow() {
    if (g_watch.window_lost) return;
    g_watch.window_lost = true;
    // Safe from inside an Xlib handler: the handlers run on the thread that called into
    // SDL, and the input queue is never half-changed while a call into SDL is running.
    input::InjectTerminate();
}

int OnError(Display* display, XErrorEvent* e) {
    // Once the window is gone, what fails after is part of the same loss: a frame still
    // presented to it, or SDL destroying it again.
    if (g_watch.window_lost) return 0;
    if (g_watch.window != 0 && e->resourceid == g_watch.window) {
        LoseWindow();
        return 0;
    }
    // SDL and the GL driver catch the errors they expect themselves, so one reaching here
    // is a fault. Xlib would end the process on the spot; it is reported, and the game is
    // asked to close so that it still ends by its own path.
    char text[160] = "";
    XGetErrorText(display, e->error_code, text, sizeof text);
    std::fprintf(stderr, "X error: %s (request %d.%d)\n", text, e->request_code, e->minor_code);
    std::fflush(stderr);
    input::InjectTerminate();
    return 0;
}

// For the window's connection, OnIoExit below replaces Xlib's ending of the process: Xlib
// then marks the connection dead and every later call on it returns at once. The other
// choices are unsound: a longjmp or a thrown ProgramEnd out of here would leave SDL, Xlib and
// the GL driver stopped half way through a call (locks held, lists half changed), and main's
// shutdown would then run on that state.
// How long the game has to end by its own path once its connection died. A GL driver that
// was talking to the server when it went may never return to the game (its rendering
// threads wait for each other for ever); the program then ends here, with the status the
// close button gives, rather than run on unseen.
constexpr auto LOSS_GRACE = std::chrono::milliseconds(1200);

void EndIfStuck() {
    std::thread([] {
        std::this_thread::sleep_for(LOSS_GRACE);
        static const char text[] = "The display was lost and the game did not come back to end itself.\n";
        [[maybe_unused]] const auto written = write(2, text, sizeof text - 1);
        _exit(0);
    }).detach();
}

int OnIoError(Display* display) {
    // The server went while only held: nothing of it is in use.
    if (display == g_keeper && g_keeper) return 0;
    if (display == g_watch.display && g_watch.display) {
        if (!g_watch.connection_lost) EndIfStuck();
        g_watch.connection_lost = true;
        // Stopping SDL's video part would talk to the server again, on a connection of its
        // own that no handler here can reach; Xlib would end the process there.
        plat::detail::KeepSdlAtShutdown();
        LoseWindow();
        return 0;
    }
    return g_previous_io ? g_previous_io(display) : 0;
}

void OnIoExit(Display*, void*) {}

// Every event SDL reads from X comes here too: the destruction of the window is seen even
// when nothing is drawn on it.
int OnEvent(void*, SDL_Event* event) {
    if (event->type != SDL_SYSWMEVENT || !event->syswm.msg || event->syswm.msg->subsystem != SDL_SYSWM_X11) return 0;
    const XEvent& x = event->syswm.msg->msg.x11.event;
    if (x.type == DestroyNotify && g_watch.window != 0 && x.xdestroywindow.window == g_watch.window) LoseWindow();
    return 0;
}

} // namespace

namespace detail {

void BeginWindowWatch() {
    if (g_installed) return;
    g_installed = true;
    // Before SDL's video part starts: SDL puts its own error handler in front of ours and
    // gives ours back when it stops, so that errors arriving while it closes its connection
    // still find ours.
    g_previous_error = XSetErrorHandler(OnError);
    g_previous_io = XSetIOErrorHandler(OnIoError);
    // A write to a connection that the server closed raises SIGPIPE, which would end the
    // process before Xlib could report the connection dead.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &g_previous_pipe);
}

void WatchWindow(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    g_watch = Watch{};
    g_watch.display = info.info.x11.display;
    g_watch.window = info.info.x11.window;
    XSetIOErrorExitHandler(g_watch.display, OnIoExit, nullptr);
    g_watch.syswm_was_on = SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE) == SDL_ENABLE;
    SDL_AddEventWatch(OnEvent, nullptr);
}

void EndWindowWatch() {
    // A dead connection stays with SDL's video part, which is never stopped.
    if (g_watch.connection_lost) return;
    if (g_watch.display) {
        SDL_DelEventWatch(OnEvent, nullptr);
        if (!g_watch.syswm_was_on) SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
    }
    g_watch = Watch{};
    if (!g_installed) return;
    g_installed = false;
    XSetErrorHandler(g_previous_error);
    XSetIOErrorHandler(g_previous_io);
    sigaction(SIGPIPE, &g_previous_pipe, nullptr);
}

void HoldServer() {
    if (g_keeper || !g_watch.display || g_watch.connection_lost) return;
    g_keeper = XOpenDisplay(DisplayString(g_watch.display));
    if (g_keeper) XSetIOErrorExitHandler(g_keeper, OnIoExit, nullptr);
}

void ReleaseServer() {
    if (!g_keeper) return;
    XCloseDisplay(g_keeper);
    g_keeper = nullptr;
}

bool WindowLost() {
    return g_watch.window_lost;
}

bool ConnectionLost() {
    return g_watch.connection_lost;
}

bool WindowStillThere() {
    // Reading the connection shows a dead one at once, and SDL hands the window's
    // destruction to OnEvent.
    if (g_watch.display && !g_watch.window_lost) SDL_PumpEvents();
    return !g_watch.window_lost;
}

} // namespace detail

bool DestroyWindowFromOutside() {
    // Found through SDL, not through the watch, so that a watch that failed shows.
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!detail::g_display.window || !SDL_GetWindowWMInfo(detail::g_display.window, &info) ||
        info.subsystem != SDL_SYSWM_X11)
        return false;
    // A busy server may turn a connection away now and then.
    Display* other = nullptr;
    for (int attempt = 0; attempt < 5 && !other; ++attempt) {
        other = XOpenDisplay(DisplayString(info.info.x11.display));
        if (!other) SDL_Delay(50);
    }
    if (!other) return false;
    XDestroyWindow(other, info.info.x11.window);
    XSync(other, False);
    XCloseDisplay(other);
    return true;
}

#else // no X11: nothing to watch

namespace detail {
void BeginWindowWatch() {}
void WatchWindow(SDL_Window*) {}
void EndWindowWatch() {}
void HoldServer() {}
void ReleaseServer() {}
bool WindowLost() {
    return false;
}
bool ConnectionLost() {
    return false;
}
bool WindowStillThere() {
    return true;
}
} // namespace detail

bool DestroyWindowFromOutside() {
    return false;
}

#endif

} // namespace plat::gfx
