// The title screen's layers drawn headless on the software renderer, each alone: where a
// frame of the main menu goes, and the hills drawn at scale 2 against the same hills drawn
// one to one from their doubled picture (checked to give the same pixels).
#include "bench/quick_start.h"
#include "frontend/doubled_picture.h"
#include "platform/pixmap.h"
#include "shell/startup_assets.h"

#include <cstdlib>

#include <benchmark/benchmark.h>

namespace {

namespace gfx = plat::gfx;

// Times one part of a title screen per benchmark: each registered case hands Layer a number, and
// Layer's loop makes only the draws for that number. The pictures are loaded once, in the first
// call of Ready, into one static Pictures that the cases share, so loading stays out of the timed
// loops. The doubled case first compares two frames made by Hills and gives up if a pixel is too
// far off.
struct Pictures {
    gfx::ImagePtr backdrop, foreground, doubled, firefly, title, rows;
};

// The first call does the work, and later calls only repeat its answer. After a failed start the
// pointers stay null, so the last line returns null again without a second try.
const Pictures* Ready() {
    static Pictures p;
    static bool tried = false;
    if (!tried) {
        tried = true;
        if (!qvbench::Quick_Start_On_35()) return nullptr;
        // The quick start leaves rasterising off; without this the draws would put no pixels down
        // to time or compare.
        gfx::SetRasterEnabled(true);
        p.backdrop = gfx::LoadImage(qv::GFXpath + "menu_backdrop.png");
        p.foreground = gfx::LoadImage(qv::GFXpath + "menu_foreground.png");
        if (p.foreground)
            p.doubled = gfx::ImageFromPixmap(qv::Doubled_Picture(p.foreground->cells[0].get()), 0, "doubled");
        p.firefly = gfx::LoadImage(qv::GFXpath + "menu_firefly.png");
        p.title = gfx::LoadImage(qv::GFXpath + "quarneth.png");
        p.rows = gfx::LoadAnimImage(qv::GFXpath + "mainmenu.png", 360, 36, 0, 10);
        if (p.title) gfx::MidHandleImage(p.title);
        if (p.rows) gfx::MidHandleImage(p.rows);
    }
    return p.backdrop && p.foreground && p.doubled && p.firefly && p.title && p.rows ? &p : nullptr;
}

// The hills at x, scaled or doubled, on a cleared screen, read back.
plat::PixmapPtr Hills(const Pictures& p, bool doubled, float x) {
    gfx::ResetDrawState();
    gfx::Cls();
    const float scale = doubled ? 1.0f : 2.0f;
    gfx::SetScale(scale, scale);
    gfx::DrawImage(doubled ? p.doubled : p.foreground, x, 0);
    // The second copy follows one picture width later and fills the right of the screen once x is
    // below -800.
    gfx::DrawImage(doubled ? p.doubled : p.foreground, x + 1600, 0);
    gfx::SetScale(1, 1);
    return gfx::GrabPixmap(0, 0, 800, 600);
}

void Layer(benchmark::State& state, int which) {
    const Pictures* p = Ready();
    if (!p) return state.SkipWithError("the game is not built");
    if (which == 5) {
        const auto want = Hills(*p, false, -37.5f), got = Hills(*p, true, -37.5f);
        // Compares the three low bytes of each pixel, a difference of up to 2 being accepted; the
        // top byte is left out.
        for (std::size_t i = 0; want && got && i < want->pixels.size(); ++i)
            for (int s = 0; s < 24; s += 8)
                if (std::abs(static_cast<int>((want->pixels[i] >> s) & 0xFF) -
                             static_cast<int>((got->pixels[i] >> s) & 0xFF)) > 2)
                    return state.SkipWithError("the doubled hills differ from the hills drawn at scale 2");
    }
    gfx::ResetDrawState();
    float bx = 0, fx = 0;
    for (auto _ : state) {
        // Set anew in each pass because case 2 leaves the scale at 2.
        gfx::SetBlend(gfx::ALPHABLEND);
        gfx::SetAlpha(1);
        gfx::SetScale(1, 1);
        switch (which) {
        case 0:
            gfx::Cls();
            break;
        case 1:
            gfx::DrawImage(p->backdrop, bx, 0);
            gfx::DrawImage(p->backdrop, bx + 800, 0);
            break;
        case 2:
            gfx::SetScale(2, 2);
            gfx::DrawImage(p->foreground, fx, 0);
            gfx::DrawImage(p->foreground, fx + 1600, 0);
            break;
        case 3:
            gfx::DrawImage(p->title, 400, 190);
            // Cells 0 to 3 go at y 380, 420, 460 and 500.
            for (int r = 0; r < 4; ++r) gfx::DrawImage(p->rows, 400, 380.0f + 40 * r, r);
            break;
        case 4:
            gfx::Flip(0);
            break;
        case 5:
            gfx::DrawImage(p->doubled, fx, 0);
            gfx::DrawImage(p->doubled, fx + 1600, 0);
            break;
        }
        bx -= 0.2f;
        fx -= 0.5f;
        // Each layer starts again after one picture width: fx, at 0.5 a frame, after 3200 frames.
        if (bx <= -800) bx = 0;
        if (fx <= -1600) fx = 0;
    }
}

BENCHMARK_CAPTURE(Layer, cls, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Layer, backdrop, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Layer, hills_at_scale_2, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Layer, hills_doubled, 5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Layer, title_and_rows, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Layer, present, 4)->Unit(benchmark::kMillisecond);

} // namespace
