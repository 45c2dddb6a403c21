// The drawing layer's shortcuts to the same pixels (gfx::SetLeanDrawing: drawing straight
// into a window that keeps its back buffer, one-to-one copies sampled without filtering,
// opaque pictures copied without blending, nothing drawn under the heads-up panels) against
// the layer without them, side by side in one run: the busy view (tests/support/busy_view.h)
// of each shipped map of the built game folder, at noon and an hour after midnight, in an
// 800 x 600 window or full screen at 60 Hz on an X server of the benchmark's own (Xvfb,
// QV_BENCH_DISPLAY), with OpenGL (Mesa's llvmpipe there) or SDL's software renderer.
// Before any timing the run draws the whole frame both ways and reads it back; a frame in
// which one channel of a pixel differs by more than qvtest::TINT_TOLERANCE ends the run with
// an error. Then each frame is drawn and presented as the game paces it.
//   BM_Lean/<map>/<hour>/<renderer>/<window|full>/lean:N   fps, frame_ms, draw_ms (the
//   drawing up to the present), channel_diff.
// Filter with --benchmark_filter, e.g. 'BM_Lean/(35|44|14)/.*/opengl/window'.
#include "bench/busy_frames.h"
#include "bench/first_present.h"
#include "bench/quick_start.h"

#include "platform/gfx.h"
#include "platform/pixmap.h"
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

// The display the frames go to; reopened only when it changes.
std::string Use(bool software, bool full) {
    static int open = -1;
    const int want = (software ? 2 : 0) + (full ? 1 : 0);
    if (open == want) return "";
    open = -1;
    ::setenv("SDL_RENDER_DRIVER", software ? "software" : "opengl", 1);
    ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    if (std::string e = qvbench::Use_Screen(qvbench::Screen::Xvfb); !e.empty()) return e;
    if (!gfx::OpenDisplay(800, 600, full ? 32 : 0, 60)) return "the display did not open";
    open = want;
    return "";
}

// The whole frame as the game draws it, the heads-up display included, with the shortcuts
// or without. The clock, chance, frame count and particles are held as the tinted view holds
// them, so that every call draws the same scene.
plat::PixmapPtr Frame_Drawn(bool lean) {
    gfx::SetLeanDrawing(lean);
    plat::PixmapPtr frame;
    // The map view as the tinted view draws it; then the same frame again, read whole.
    if (!qvtest::Map_View_Drawn(true)) return nullptr;
    plat::sys::FakeClock clock;
    clock.Set(600'000);
    Sys->TGTicks = 1;
    plat::sys::SeedRnd(44);
    Draw_Game_Screen();
    frame = gfx::GrabPixmap(0, 0, 800, 600);
    gfx::Flip(0);
    gfx::SetLeanDrawing(true);
    return frame;
}

void BM_Lean(benchmark::State& state, const std::string& stem, int minute, bool software, bool full, bool lean) {
    if (!qvbench::Quick_Start_On_35()) return state.SkipWithError("the game folder is not built, or the start failed");
    if (const std::string e = Use(software, full); !e.empty()) return state.SkipWithError(e.c_str());
    if (Map_Filename != stem && !qvtest::Enter_Busy_Map(stem)) return state.SkipWithError("the map did not load");
    qvtest::Set_Minute(minute);
    gfx::SetRasterEnabled(true);
    // The frames just after a map is entered still change (its messages come in): the
    // comparison waits for the scene to settle.
    for (int i = 0; i < 3; ++i) Frame_Drawn(true);
    const plat::PixmapPtr plain = Frame_Drawn(false), own = Frame_Drawn(true);
    if (!plain || !own) return state.SkipWithError("no frame to read back");
    const int difference = qvtest::Largest_Channel_Difference(*plain, *own);
    if (difference > qvtest::TINT_TOLERANCE)
        return state.SkipWithError(
            ("the shortcuts change the frame by " + std::to_string(difference) + " in a channel").c_str());
    if (lean)
        plat::SavePixmapPNG(*own, std::string(QV_BENCH_OUT_DIR) + "/lean_" + stem + "_" +
                                      (minute == qvtest::NOON_MINUTE ? "noon" : "night") + "_" +
                                      (software ? "software" : "opengl") + (full ? "_full" : "_window") + ".png");
    gfx::SetLeanDrawing(lean);
    for (int i = 0; i < 3; ++i) {
        Draw_Game_Screen(); // the textures of this display made
        gfx::Flip(0);
    }
    qvbench::Time_Frames(state, [] { Sys->Xflip(); }); // paced as the game paces it
    state.counters["channel_diff"] = difference;
    gfx::SetLeanDrawing(true);
    gfx::SetRasterEnabled(false);
}

const bool registered = [] {
    const struct {
        const char* name;
        int minute;
    } hours[] = {{"noon", qvtest::NOON_MINUTE}, {"night", qvtest::NIGHT_MINUTE}};
    for (const bool software : {false, true})
        for (const bool full : {false, true})
            for (const std::string& stem : qvbench::Map_Stems())
                for (const auto& hour : hours)
                    for (const bool lean : {false, true}) {
                        const std::string name = "BM_Lean/" + stem + "/" + hour.name + "/" +
                                                 (software ? "software" : "opengl") + "/" + (full ? "full" : "window") +
                                                 "/lean:" + (lean ? "1" : "0");
                        auto* b = benchmark::RegisterBenchmark(name.c_str(), BM_Lean, stem, hour.minute, software, full,
                                                               lean);
                        b->Unit(benchmark::kMillisecond);
                        // A present is paced to 60 a second: two seconds of frames.
                        b->Iterations(120);
                    }
    return true;
}();

} // namespace
