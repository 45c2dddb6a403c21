// The built game played on an X server of its own, as a person plays it: Xvfb with no window
// manager, the game in a temporary home, xdotool's instant clicks and key taps, and pictures
// of the real window taken from the server.
#pragma once

#include "platform/pixmap.h"
#include "tests/support/temp_home.h"
#include "tests/support/xvfb_server.h"

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace qvtest {

// A top-level window on the server.
struct XWindowInfo {
    bool found = false;
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
};

// The mean colour and the share of pixels that fit a test, over a rectangle of the game's
// 800 x 600 picture.
struct Area {
    int x, y, w, h;
};

class XSession {
public:
    // Starts the server (screen w x h) and connects to it; Ready() says whether it worked.
    XSession(int screen_w, int screen_h, const std::string& shot_folder);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    bool Ready() const { return display_ != nullptr; }
    const std::string& Display() const { return server_.display; }

    // Starts the game with this session's display and home; false when it could not start.
    bool StartGame(const std::string& exe, const std::string& log);
    // Waits up to ms for the game to end; its exit status, or -1 (still running), or
    // 128 + signal.
    int WaitGame(int ms);
    bool GameRunning();
    // Ends the server at once, as a display that dies.
    void KillServer();
    const std::string& Home() const { return home_.Path(); }

    // The mapped top-level window whose name begins with the prefix.
    XWindowInfo Window(const std::string& name_prefix);
    // Polls every 100 ms for up to ms until the window is there.
    XWindowInfo WaitWindow(const std::string& name_prefix, int ms);

    // The whole screen, saved as the next numbered picture named after the step.
    plat::PixmapPtr Shot(const std::string& step);
    // The game's picture, letterboxed into the window as the game draws it: logical (x, y)
    // of the 800 x 600 picture to screen pixels.
    void SetGameWindow(const XWindowInfo& w);
    int ScreenX(double x) const;
    int ScreenY(double y) const;
    // The share of the area's pixels (in the game's picture) that the test accepts.
    double Share(const plat::Pixmap& shot, Area a, const std::function<bool(int r, int g, int b)>& fits) const;
    // The share of the area's pixels that differ between two shots by more than a little.
    double Changed(const plat::Pixmap& a, const plat::Pixmap& b, Area area) const;
    // Polls pictures every 250 ms for up to ms until the test holds; the last picture is
    // saved under the step's name either way.
    bool WaitFor(const std::string& step, int ms, const std::function<bool(const plat::Pixmap&)>& holds);

    // xdotool: an instant click at a place of the game's picture, or at a screen place;
    // a key tap by its X name.
    bool Click(double x, double y);
    bool ClickScreen(int x, int y);
    // The left button held there for a while, as a player walks.
    bool Hold(double x, double y, double seconds);
    bool Tap(const std::string& key);
    // The pointer moved to a place of the game's picture, nothing pressed.
    bool Move(double x, double y);
    // Text typed key after key, delay_ms apart, as fast typing sends it.
    bool Type(const std::string& text, int delay_ms);

private:
    plat::PixmapPtr Grab();
    void Save(const plat::Pixmap& pm, const std::string& step);
    bool Xdotool(const std::vector<std::string>& args);

    XvfbServer server_;
    TempDir home_;
    std::string shots_;
    int shot_count_ = 0;
    int screen_w_, screen_h_;
    void* display_ = nullptr; // Xlib's Display
    pid_t game_ = -1;
    pid_t wm_ = -1; // the window manager, when one was asked for
    int game_status_ = -1;
    double scale_ = 1, off_x_ = 0, off_y_ = 0;
};

// Colour tests on 0..255 components.
bool Gold(int r, int g, int b);
bool Red(int r, int g, int b);
bool Blue(int r, int g, int b);
bool Green(int r, int g, int b);
bool Light(int r, int g, int b);
bool Brown(int r, int g, int b);

} // namespace qvtest
