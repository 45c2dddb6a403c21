// The display's window, and full screen with or without a window manager. SDL's full screen
// on X11 asks the window manager for it and waits for the answer; where no manager runs
// (a bare X server) nobody answers: the window may never appear, or appear at its asked
// size while SDL draws and maps the pointer for the size of the screen. There the window is
// made borderless at the size and place of the screen instead, so the window, the picture
// letterboxed into it and the pointer all go by one size.
#include "platform/gfx_internal.h"

#include <cstring>

#ifdef QV_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace plat::gfx::detail {

namespace {

#ifdef QV_HAVE_X11
bool g_redirect_refused = false;

int OnSelectError(::Display*, XErrorEvent* e) {
    if (e->error_code == BadAccess) g_redirect_refused = true;
    return 0;
}

// A window manager is the one client that holds the root window's redirection of its
// children's placing: asking for it oneself is refused exactly when one runs.
bool X11ManagerRunning() {
    ::Display* display = XOpenDisplay(nullptr);
    if (!display) return true; // cannot tell: leave full screen to SDL
    g_redirect_refused = false;
    XSync(display, False);
    XErrorHandler previous = XSetErrorHandler(OnSelectError);
    XSelectInput(display, DefaultRootWindow(display), SubstructureRedirectMask);
    XSync(display, False);
    XSetErrorHandler(previous);
    const bool running = g_redirect_refused;
    // Closing gives the redirection back at once when it was had.
    XCloseDisplay(display);
    return running;
}
#endif

} // namespace

bool WindowManagerRunning() {
#ifdef QV_HAVE_X11
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "x11") == 0) return X11ManagerRunning();
#endif
    return true;
}

SDL_Window* CreateDisplayWindow(const char* title, int w, int h, bool full) {
    if (!full) return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_SHOWN);
    SDL_Rect screen{};
    if (WindowManagerRunning() || SDL_GetDisplayBounds(0, &screen) != 0 || screen.w < 1 || screen.h < 1)
        return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_SHOWN | SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_Window* window =
        SDL_CreateWindow(title, screen.x, screen.y, screen.w, screen.h, SDL_WINDOW_SHOWN | SDL_WINDOW_BORDERLESS);
    // Nobody else gives it the keyboard.
    if (window) SDL_SetWindowInputFocus(window);
    return window;
}

} // namespace plat::gfx::detail
