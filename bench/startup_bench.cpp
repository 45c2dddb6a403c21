// The whole start-up as a process: from exec of the built game program (headless: dummy
// video and audio, a new empty home folder each run) to its first presented frame, the
// launch window. The program runs unchanged; a preloaded library (first_frame/) stamps
// the moment of the first present and ends the process there. The peak memory up to that
// frame is reported too.
//
// BM_ExecToFirstFrame_Xvfb_OpenGL: the same on an X server of its own (bench/xvfb.h), with
// the OpenGL renderer (Mesa's llvmpipe there), as a player's start-up opens its window.
#include "bench/bench_process.h"
#include "bench/xvfb.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The built program, or another build's game folder given in QV_BENCH_BASELINE (as the
// window benchmark takes it) for a comparison.
const std::string kProgram =
    std::string(std::getenv("QV_BENCH_BASELINE") ? std::getenv("QV_BENCH_BASELINE") : QV_GAME_DIR) + "/quarneth";
const std::string kShim = QV_FIRST_FRAME_SHIM;

// CLOCK_MONOTONIC, which steady_clock reads on Linux, as the shim writes it.
bench::Clock::time_point FromSeconds(double s) {
    return bench::Clock::time_point(
        std::chrono::duration_cast<bench::Clock::duration>(std::chrono::duration<double>(s)));
}

// Runs the program to its first frame once per iteration, in `env` and a new home.
void ToFirstFrame(benchmark::State& state, const std::vector<std::string>& env) {
    long peak_kb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        char home_template[] = "/tmp/qv_startup_home_XXXXXX";
        const char* home = ::mkdtemp(home_template);
        if (!home) return state.SkipWithError("no scratch home");
        state.ResumeTiming();
        std::vector<std::string> all = env;
        all.insert(all.end(), {"HOME=" + std::string(home), "SDL_AUDIODRIVER=dummy", "LD_PRELOAD=" + kShim,
                               "QV_FIRST_FRAME_FD=3"});
        const bench::ProcessResult r = bench::Spawn(kProgram, {kProgram}, all, 3);
        std::error_code ec;
        fs::remove_all(home, ec);
        if (!r.ok) return state.SkipWithError(r.error.c_str());
        double at = 0;
        long kb = 0;
        if (std::sscanf(r.out.c_str(), "%lf %ld", &at, &kb) != 2)
            return state.SkipWithError("the program ended without presenting a frame");
        state.SetIterationTime(std::chrono::duration<double>(FromSeconds(at) - r.started).count());
        peak_kb = std::max(peak_kb, kb);
    }
    state.counters["peak_MB"] = static_cast<double>(peak_kb) / 1024.0;
}

void BM_ExecToFirstFrame(benchmark::State& state) {
    ToFirstFrame(state, {"SDL_VIDEODRIVER=dummy"});
}
BENCHMARK(BM_ExecToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_ExecToFirstFrame_Xvfb_OpenGL(benchmark::State& state) {
    bench::Xvfb x;
    if (!x.Ok()) return state.SkipWithError(x.Error().c_str());
    ToFirstFrame(state, bench::Xvfb::Env({"SDL_RENDER_DRIVER=opengl", "LIBGL_ALWAYS_SOFTWARE=1"}));
}
BENCHMARK(BM_ExecToFirstFrame_Xvfb_OpenGL)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace
