// Supernova as the player sees it: the same scene as qv_supernova_bench (30 creatures and
// 20 chests in reach on "35"), with the game in its window on an X server of the
// benchmark's own (Xvfb on QV_BENCH_DISPLAY, default 97) and the raster on, so that each
// of the spell's 51 frames is rasterised and presented for real. The spell's 20 ms pauses
// are taken by a fake clock; a player waits them on top.
//   BM_Supernova_Presented/30/20  frame_ms (wall), frame_cpu_ms (the game thread)
#include "bench/supernova_scene.h"
#include "bench/xvfb.h"

#include "creatures/entity.h"
#include "persistence/map_load.h"
#include "platform/gfx.h"
#include "platform/pixmap.h"
#include "render/game_screen.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

namespace {

std::string& Start_Error() {
    static std::string error;
    return error;
}

// The X server and the game on it, once a run; the server outlives the game's own end.
bool Started_On_X() {
    static std::unique_ptr<bench::Xvfb> server;
    static int state = 0; // 0 not tried, 1 ready, -1 failed
    if (state != 0) return state == 1;
    state = -1;
    server = std::make_unique<bench::Xvfb>();
    if (!server->Ok()) {
        Start_Error() = server->Error();
        return false;
    }
    ::setenv("DISPLAY", bench::DisplayName().c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The launch window reads the real pointer of the server: LAUNCH is clicked there, as
    // a player clicks it, from beside the game while its start-up waits.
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
    const bool started = qvbench::Quick_Start_On_35(false);
    clicker.join();
    if (!started) {
        Start_Error() = "the game did not start on " + bench::DisplayName() + " (player " +
                        (qv::Player ? "made" : "none") + ", map \"" + qv::Map_Filename + "\")";
        return false;
    }
    plat::gfx::SetRasterEnabled(true);
    state = 1;
    return true;
}

void BM_Supernova_Presented(benchmark::State& state) {
    if (!Started_On_X()) return state.SkipWithError(Start_Error().c_str());
    qvbench::Run_Supernova(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    // The last cast's smoke and blasts as they stand, kept beside the figures to be looked at.
    qv::Draw_Game_Screen();
    if (const plat::PixmapPtr shot = plat::gfx::GrabPixmap(0, 0, 800, 600))
        plat::SavePixmapPNG(*shot, std::string(QV_BENCH_OUT_DIR) + "/supernova_x.png");
}
BENCHMARK(BM_Supernova_Presented)->Args({30, 20})->ArgNames({"creatures", "chests"})->Unit(benchmark::kMillisecond);

} // namespace
