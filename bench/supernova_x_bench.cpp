// Supernova as the player sees it: the same scene as qv_supernova_bench (30 creatures and
// 20 chests in reach on "35"), with the game in its window on an X server of the
// benchmark's own (Xvfb on QV_BENCH_DISPLAY, default 97) and the raster on, so that each
// of the spell's 51 frames is rasterised and presented for real. The spell's 20 ms pauses
// are taken by a fake clock; a player waits them on top.
//   BM_Supernova_Presented/30/20  frame_ms (wall), frame_cpu_ms (the game thread)
#include "bench/quick_start_x.h"
#include "bench/supernova_scene.h"

#include "creatures/entity.h"
#include "persistence/map_load.h"
#include "platform/gfx.h"
#include "platform/pixmap.h"
#include "render/game_screen.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_Supernova_Presented(benchmark::State& state) {
    if (const std::string& error = qvbench::Start_On_X(); !error.empty()) return state.SkipWithError(error.c_str());
    qvbench::Run_Supernova(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    // The last cast's smoke and blasts as they stand, kept beside the figures to be looked at.
    qv::Draw_Game_Screen();
    if (const plat::PixmapPtr shot = plat::gfx::GrabPixmap(0, 0, 800, 600))
        plat::SavePixmapPNG(*shot, std::string(QV_BENCH_OUT_DIR) + "/supernova_x.png");
}
BENCHMARK(BM_Supernova_Presented)->Args({30, 20})->ArgNames({"creatures", "chests"})->Unit(benchmark::kMillisecond);

} // namespace
