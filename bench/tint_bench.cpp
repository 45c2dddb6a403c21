// Tinted maps with the software renderer: the busy view (tests/support/busy_view.h) of each
// shipped map of the built game folder, at noon and an hour after midnight, each cell in the
// colour of its map, its hour and its lights. Each figure is taken twice, side by side in one
// run: `copies:1` draws tinted pictures from tinted copies of their cells, as the game does,
// `copies:0` lets SDL tint them itself, as the game did before. Before any timing the run
// draws the frame both ways and checks that no channel of any pixel differs by more than
// qvtest::TINT_TOLERANCE; a run that differs ends with an error.
//   BM_Tinted/<map>/<hour>/headless/copies:N    headless (SDL's dummy driver), frame_ms;
//   BM_Tinted/<map>/<hour>/window/copies:N      in a window at 60 Hz on an X server of the
//                                               benchmark's own (Xvfb, QV_BENCH_DISPLAY),
//                                               each frame presented: fps, frame_ms;
//   BM_Tinted/<map>/<hour>/fullscreen/copies:N  the same at full screen.
// The hours of a map without day and night (underground, indoors) give the same colours.
// Filter with --benchmark_filter, e.g. 'BM_Tinted/(44|14|35)/.*/window'.
#include "bench/busy_frames.h"
#include "bench/first_present.h"
#include "bench/quick_start.h"

#include "animation/effects.h"
#include "platform/gfx.h"
#include "platform/sys.h"
#include "render/game_screen.h"
#include "shell/system.h"
#include "tests/support/tinted_view.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace qv;
namespace gfx = plat::gfx;

enum class Where { Headless, Window, FullScreen };

// The display the frames go to; reopened only when it changes.
std::string Use(Where where) {
    static int open = -1;
    if (open == static_cast<int>(where)) return "";
    open = -1;
    if (where == Where::Headless) {
        if (std::string e = qvbench::Use_Screen(qvbench::Screen::Headless); !e.empty()) return e;
    } else {
        // The software renderer in a window of the server, or over the whole of it.
        ::setenv("SDL_RENDER_DRIVER", "software", 1);
        if (std::string e = qvbench::Use_Screen(qvbench::Screen::Xvfb); !e.empty()) return e;
        if (!gfx::OpenDisplay(800, 600, where == Where::FullScreen ? 32 : 0, 60)) return "the display did not open";
    }
    open = static_cast<int>(where);
    return "";
}

void BM_Tinted(benchmark::State& state, const std::string& stem, int minute, Where where, bool copies) {
    if (!qvbench::Quick_Start_On_35()) return state.SkipWithError("the game folder is not built, or the start failed");
    if (const std::string e = Use(where); !e.empty()) return state.SkipWithError(e.c_str());
    if (Map_Filename != stem && !qvtest::Enter_Busy_Map(stem)) return state.SkipWithError("the map did not load");
    qvtest::Set_Minute(minute);
    gfx::SetRasterEnabled(true);
    const plat::PixmapPtr sdl = qvtest::Map_View_Drawn(false), own = qvtest::Map_View_Drawn(true);
    if (!sdl || !own) return state.SkipWithError("no frame to read back");
    const int difference = qvtest::Largest_Channel_Difference(*sdl, *own);
    if (difference > qvtest::TINT_TOLERANCE)
        return state.SkipWithError(
            ("the tinted copies differ from SDL's tint by " + std::to_string(difference) + " in a channel").c_str());
    // The map view as drawn on the server, kept beside the figures to be looked at.
    if (where != Where::Headless && copies)
        plat::SavePixmapPNG(*own, std::string(QV_BENCH_OUT_DIR) + "/tint_" + stem + "_" +
                                      (minute == qvtest::NOON_MINUTE ? "noon" : "night") +
                                      (where == Where::Window ? "_window" : "_fullscreen") + ".png");
    for (int i = 0; i < 3; ++i) qvtest::Map_View_Drawn(copies); // the textures of this display made
    gfx::SetTintedCopies(copies);
    qvbench::Time_Frames(state, [where] {
        if (where == Where::Headless)
            gfx::Flip(0);
        else
            Sys->Xflip(); // paced as the game paces it
    });
    state.counters["channel_diff"] = difference;
    gfx::SetTintedCopies(true);
    gfx::SetRasterEnabled(false);
}

const bool registered = [] {
    const struct {
        const char* name;
        Where where;
    } places[] = {{"headless", Where::Headless}, {"window", Where::Window}, {"fullscreen", Where::FullScreen}};
    const struct {
        const char* name;
        int minute;
    } hours[] = {{"noon", qvtest::NOON_MINUTE}, {"night", qvtest::NIGHT_MINUTE}};
    for (const auto& place : places)
        for (const std::string& stem : qvbench::Map_Stems())
            for (const auto& hour : hours)
                for (const bool copies : {false, true}) {
                    const std::string name =
                        "BM_Tinted/" + stem + "/" + hour.name + "/" + place.name + "/copies:" + (copies ? "1" : "0");
                    auto* b =
                        benchmark::RegisterBenchmark(name.c_str(), BM_Tinted, stem, hour.minute, place.where, copies);
                    b->Unit(benchmark::kMillisecond);
                    // A present is paced to 60 a second: two seconds of frames.
                    if (place.where != Where::Headless) b->Iterations(120);
                }
    return true;
}();

} // namespace
