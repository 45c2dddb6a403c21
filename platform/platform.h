// Start and stop of the whole platform layer.
#pragma once

#include <functional>

namespace plat {

// Starts SDL's event and timer parts and registers the built-in stream factories.
// Safe to call more than once.
void Startup();
// Closes the display and the audio device and stops SDL.
void Shutdown();
// Selects SDL's dummy video and audio drivers and the software renderer; call before
// Startup (tests, machines without a screen).
void UseHeadlessDrivers();
// Runs a hook in Shutdown, newest first (the display and the audio device register
// their closing when they open).
void AtShutdown(std::function<void()> hook);

namespace detail {
// Shutdown then runs its hooks but leaves SDL itself running: set by the display when the
// connection to its window system died, as stopping SDL would talk to it again.
void KeepSdlAtShutdown();
} // namespace detail

} // namespace plat
