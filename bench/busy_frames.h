// What the benchmarks of the busy view share: the shipped maps of the built game folder,
// and the figures of a run of frames each drawn and then presented.
// Header-only: each benchmark program is one source file.
#pragma once

#include "render/game_screen.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace qvbench {

// The stems of the maps in the game folder's data, in order.
inline std::vector<std::string> Map_Stems() {
    std::vector<std::string> stems;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(std::string(QV_GAME_DIR) + "/data", ec))
        if (e.path().extension() == ".map") stems.push_back(e.path().stem().string());
    std::sort(stems.begin(), stems.end());
    return stems;
}

// One game screen drawn and presented by `present` per iteration: fps, frame_ms and draw_ms
// (the drawing alone, up to the present).
inline void Time_Frames(benchmark::State& state, const std::function<void()>& present) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    double work = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        qv::Draw_Game_Screen();
        work += std::chrono::duration<double>(Clock::now() - t0).count();
        present();
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const auto n = static_cast<double>(state.iterations());
    state.counters["fps"] = n / seconds;
    state.counters["frame_ms"] = 1000.0 * seconds / n;
    state.counters["draw_ms"] = 1000.0 * work / n;
}

} // namespace qvbench
