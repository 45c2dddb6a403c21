// The title screen's layers drawn headless on the software renderer, each alone and the
// whole frame as the menu draws it: where a frame of the main menu goes.
#include "bench/quick_start.h"
#include "shell/startup_assets.h"

#include <benchmark/benchmark.h>

namespace {

namespace gfx = plat::gfx;

struct Pictures {
    gfx::ImagePtr backdrop, foreground, firefly, title, rows;
};

const Pictures* Ready() {
    static Pictures p;
    static bool tried = false;
    if (!tried) {
        tried = true;
        if (!qvbench::Quick_Start_On_35()) return nullptr;
        gfx::SetRasterEnabled(true);
        p.backdrop = gfx::LoadImage(qv::GFXpath + "menu_backdrop.png");
        p.foreground = gfx::LoadImage(qv::GFXpath + "menu_foreground.png");
        p.firefly = gfx::LoadImage(qv::GFXpath + "menu_firefly.png");
        p.title = gfx::LoadImage(qv::GFXpath + "quarneth.png");
        p.rows = gfx::LoadAnimImage(qv::GFXpath + "mainmenu.png", 360, 36, 0, 10);
        if (p.title) gfx::MidHandleImage(p.title);
        if (p.rows) gfx::MidHandleImage(p.rows);
    }
    return p.backdrop && p.foreground && p.firefly && p.title && p.rows ? &p : nullptr;
}

void Layer(benchmark::State& state, int which) {
    const Pictures* p = Ready();
    if (!p) return state.SkipWithError("the game is not built");
    gfx::ResetDrawState();
    float bx = 0, fx = 0;
    for (auto _ : state) {
        gfx::SetBlend(gfx::ALPHABLEND);
        gfx::SetAlpha(1);
        gfx::SetScale(1, 1);
        switch (which) {
        case 0: gfx::Cls(); break;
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
            for (int r = 0; r < 4; ++r) gfx::DrawImage(p->rows, 400, 380.0f + 40 * r, r);
            break;
        case 4: gfx::Flip(0); break;
        }
        bx -= 0.2f;
        fx -= 0.5f;
        if (bx <= -800) bx = 0;
        if (fx <= -1600) fx = 0;
    }
}

BENCHMARK_CAPTURE(Layer, cls, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Layer, backdrop, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Layer, foreground, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Layer, title_and_rows, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Layer, present, 4)->Unit(benchmark::kMillisecond);

} // namespace
