// Supernova with 30 creatures and 20 chests in reach, on "35" with the premade fighter
// (the developer's quick start against the built game folder), headless with the layer's
// raster off: the game's own work for each of the 51 frames the spell presents (its flare,
// then one a victim), the drawing of the map with the spell's particles included. The
// spell's 20 ms pauses are its pace, not its cost: a fake clock takes them.
//   BM_Supernova_GameWork/30/20   frame_ms, frame_cpu_ms (bench/supernova_scene.h)
//   BM_Scene_Frame_GameWork       the same scene's plain frame, nothing cast: the floor.
// The figure the game must hold: under 1 ms a frame of the game's own work.
//
// Results, Release, this machine under load (8 cores shared, load average above 20):
//   Supernova frame: 0.65 ms on the game thread (0.9 to 1.3 ms wall, which also waits for
//   the sound mixer's lock); the plain frame 0.28 ms. More than half of a spell frame is
//   the particle pass of the map (each marked cell walks every live particle), which the
//   spell's smoke and blasts fill. On Xvfb (qv_supernova_x_bench), rasterised and
//   presented: 33.6 ms wall, 4.4 ms on the game thread, a frame.
#include "bench/supernova_scene.h"

#include "platform/gfx.h"
#include "render/game_screen.h"
#include "shell/system.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Supernova_GameWork(benchmark::State& state) {
    if (!qvbench::Quick_Start_On_35()) return state.SkipWithError("the game folder is not built");
    plat::gfx::SetRasterEnabled(false);
    qvbench::Run_Supernova(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}
BENCHMARK(BM_Supernova_GameWork)->Args({30, 20})->ArgNames({"creatures", "chests"})->Unit(benchmark::kMillisecond);

// The same scene's plain frame, drawn and presented with nothing cast: the floor under the
// spell's frames.
void BM_Scene_Frame_GameWork(benchmark::State& state) {
    if (!qvbench::Quick_Start_On_35()) return state.SkipWithError("the game folder is not built");
    plat::gfx::SetRasterEnabled(false);
    qvbench::Supernova_Scene scene;
    if (!qvbench::Make_Supernova_Scene(scene, 30, 20)) return state.SkipWithError("no room for the victims");
    plat::sys::FakeClock clock;
    for (auto _ : state) {
        qv::Draw_Game_Screen();
        qv::Sys->Xflip();
    }
}
BENCHMARK(BM_Scene_Frame_GameWork)->Unit(benchmark::kMicrosecond);

} // namespace
