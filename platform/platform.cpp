#include "platform/platform.h"

#include <SDL.h>
#include <cstdlib>
#include <functional>
#include <vector>

namespace plat {

namespace detail {
void RegisterIncbinFactory();

std::vector<std::function<void()>>& ShutdownHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
} // namespace detail

namespace {
bool g_started = false;
bool g_keep_sdl = false;
} // namespace

void detail::KeepSdlAtShutdown() {
    g_keep_sdl = true;
}

void AtShutdown(std::function<void()> hook) {
    detail::ShutdownHooks().push_back(std::move(hook));
}

void UseHeadlessDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
}

void Startup() {
    if (g_started) return;
    g_started = true;
    SDL_SetMainReady();
    // SDL drops a press that it takes in within 10 ms of taking in a focus change, to spare
    // programs the click that focused their window. It measures when it takes the events
    // in, not when they were made: a game busy when a window of its own was given the
    // focus (as the launch menu gives way to the game, or a window manager focuses it on
    // the click) takes both in one pump later, and the player's press was lost. Every
    // press is the player's.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A renderer named by SDL's variable (as a player picks OpenGL or the software one)
    // would otherwise issue every draw alone: SDL queues them only for a renderer it chose
    // itself. Queued, the draws of one picture page in a row go to the driver as one, which
    // spares OpenGL without a graphics card most of its work per draw. The variable
    // SDL_RENDER_BATCHING still decides where it is set.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Init(SDL_INIT_TIMER | SDL_INIT_EVENTS);
    detail::RegisterIncbinFactory();
}

void Shutdown() {
    if (!g_started) return;
    // Newest first: the display and the audio device close before SDL stops.
    auto& hooks = detail::ShutdownHooks();
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) (*it)();
    hooks.clear();
    if (!g_keep_sdl) SDL_Quit();
    g_started = false;
}

} // namespace plat
