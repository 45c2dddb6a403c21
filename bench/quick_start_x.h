// The quick start of bench/quick_start.h with the game in its window on an X server of the
// benchmark's own (Xvfb on QV_BENCH_DISPLAY, default 97), LAUNCH clicked in the launch
// window as a player clicks it, from beside the game while its start-up waits. The raster
// is on from then. Header-only: each benchmark program is one source file.
#pragma once

#include "bench/quick_start.h"
#include "bench/xvfb.h"

#include "creatures/entity.h"
#include "persistence/map_load.h"
#include "platform/gfx.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

namespace qvbench {

// Empty when the game runs on the server, else what went wrong; tried once a run. The
// server outlives the game's own end.
inline const std::string& Start_On_X() {
    static std::unique_ptr<bench::Xvfb> server;
    static std::string error = "not tried";
    static bool tried = false;
    if (tried) return error;
    tried = true;
    server = std::make_unique<bench::Xvfb>();
    if (!server->Ok()) return error = server->Error();
    ::setenv("DISPLAY", bench::DisplayName().c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::thread clicker([] {
        for (int tries = 0; tries < 20; ++tries) {
            const std::string launch = bench::Xvfb::WaitForWindow("Launch Menu", 10);
            if (launch.empty()) return;
            bench::Xvfb::Xdo({"mousemove", "--window", launch, "165", "420"});
            bench::Xvfb::Xdo({"mousedown", "1"});
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            bench::Xvfb::Xdo({"mouseup", "1"});
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
    });
    const bool started = Quick_Start_On_35(false);
    clicker.join();
    if (!started)
        return error = "the game did not start on " + bench::DisplayName() + " (player " +
                       (qv::Player ? "made" : "none") + ", map \"" + qv::Map_Filename + "\")";
    plat::gfx::SetRasterEnabled(true);
    error.clear();
    return error;
}

} // namespace qvbench
