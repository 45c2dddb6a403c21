// What the benchmarks of the modal screens share: the display their frames go to (headless,
// or an 800 x 600 window on an X server of the benchmark's own), and the time from the
// start of an opening to the first frame it presents, which is what a player waits for.
// Header-only: each benchmark program is one source file.
#pragma once

#include "bench/xvfb.h"
#include "platform/gfx.h"

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace qvbench {

enum class Screen { Headless, Xvfb };

// Reopens the game's display for `screen`. The display presents without pacing: a frame
// goes out as soon as it is drawn, so the time measured is the work and not a wait for
// the next 60th of a second. Empty when done, else what went wrong.
inline std::string Use_Screen(Screen screen) {
    static std::unique_ptr<bench::Xvfb> server;
    if (screen == Screen::Xvfb) {
        if (!server) server = std::make_unique<bench::Xvfb>();
        if (!server->Ok()) return server->Error();
        ::setenv("DISPLAY", bench::DisplayName().c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
    } else {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    // A server just started may refuse its first client for a moment.
    for (int tries = 0; tries < 20; ++tries) {
        if (plat::gfx::OpenDisplay(800, 600, 0, 0)) return "";
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return "the display could not be opened";
}

// Runs `open` (a whole modal screen, to its end) and gives the seconds from its start to
// its first present; `at_present` runs inside every present, with the count of presents so
// far, to give the input that closes the screen. Nothing when it presented no frame.
inline std::optional<double> Seconds_To_First_Present(const std::function<void()>& open,
                                                      const std::function<void(int)>& at_present) {
    using clock = std::chrono::steady_clock;
    std::optional<clock::time_point> first;
    int presents = 0;
    plat::gfx::SetFlipHook([&] {
        if (!first) first = clock::now();
        at_present(++presents);
    });
    const clock::time_point start = clock::now();
    open();
    plat::gfx::SetFlipHook(nullptr);
    if (!first) return std::nullopt;
    return std::chrono::duration<double>(*first - start).count();
}

} // namespace qvbench
