// The drawing layer's costs on the headless software renderer: a full frame of tinted,
// blended map cells, pixmaps and lines drawn every frame, the draw log, and decoding a
// large PNG.
#include "platform/gfx.h"
#include "platform/pixmap.h"
#include "platform/platform.h"
#include "platform/sys.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

namespace gfx = plat::gfx;

void StartHeadless() {
    static bool started = false;
    if (started) return;
    started = true;
    plat::UseHeadlessDrivers();
    plat::sys::SetHeadless(true);
    plat::Startup();
}

// A strip of 20 cells of 52 x 26, each a diamond of its own colour on transparent black.
gfx::ImagePtr MakeStrip() {
    auto pm = plat::CreatePixmap(52 * 20, 26);
    pm->has_alpha = false;
    for (int c = 0; c < 20; ++c)
        for (int y = 0; y < 26; ++y)
            for (int x = 0; x < 52; ++x) {
                const int dx = x < 26 ? 25 - x : x - 26, dy = y < 13 ? 12 - y : y - 13;
                const bool inside = dx + 2 * dy <= 25;
                pm->At(c * 52 + x, y) =
                    inside ? 0xFF000000u | static_cast<std::uint32_t>(60 + c * 9) << 16 | 0x7040u : 0xFF000000u;
            }
    return gfx::AnimImageFromPixmap(pm, 52, 26, 0, 20, gfx::DEFAULT_IMAGE_FLAGS, "strip");
}

void BM_Frame2000TintedBlendedCells(benchmark::State& state) {
    StartHeadless();
    if (!gfx::OpenDisplay(800, 600, 0, 0)) {
        state.SkipWithError("no display");
        return;
    }
    auto strip = MakeStrip();
    gfx::ResetDrawState();
    for (auto _ : state) {
        gfx::Cls();
        gfx::SetAlpha(0.75f);
        for (int i = 0; i < 2000; ++i) {
            gfx::SetColor(150 + i % 100, 200 - i % 50, 120 + i % 120);
            gfx::DrawImage(strip, static_cast<float>((i % 40) * 20 - 10), static_cast<float>((i / 40) * 12 - 6),
                           i % 20);
        }
        gfx::Flip(0);
    }
    gfx::CloseDisplay();
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_Frame2000TintedBlendedCells)->Unit(benchmark::kMillisecond);

// A picture redrawn every frame, as the automap panel and the cached screen strips are:
// as a pixmap, against an image of the same pixels. Each frame clears the screen, draws
// it `draws` times and presents, so the cost the pixmap adds shows against a real frame.
plat::PixmapPtr PanelPixmap(int side) {
    auto pm = plat::CreatePixmap(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            plat::WritePixel(*pm, x, y,
                             (x + y) % 7 == 0 ? 0u : 0xFF000000u | static_cast<std::uint32_t>(x * 3) << 8 | y);
    return pm;
}

void PixmapFrames(benchmark::State& state, bool as_image) {
    StartHeadless();
    if (!gfx::OpenDisplay(800, 600, 0, 0)) return state.SkipWithError("no display");
    const int side = static_cast<int>(state.range(0)), draws = static_cast<int>(state.range(1));
    auto pm = PanelPixmap(side);
    auto img = gfx::ImageFromPixmap(pm, 0, "panel");
    gfx::ResetDrawState();
    for (auto _ : state) {
        gfx::Cls();
        for (int i = 0; i < draws; ++i) {
            const int x = (i * 37) % (800 - side), y = (i * 53) % (600 - side);
            if (as_image)
                gfx::DrawImage(img, static_cast<float>(x), static_cast<float>(y));
            else
                gfx::DrawPixmap(*pm, x, y);
        }
        gfx::Flip(0);
    }
    gfx::CloseDisplay();
    state.SetItemsProcessed(state.iterations() * draws);
}
void BM_FramePixmap(benchmark::State& state) {
    PixmapFrames(state, false);
}
void BM_FrameImageOfPixmapSize(benchmark::State& state) {
    PixmapFrames(state, true);
}
// The automap's 200 x 200 once a frame; a strip of the screen several times a frame; many
// small ones, where the cost of each call shows most.
BENCHMARK(BM_FramePixmap)
    ->Args({200, 1})
    ->Args({200, 20})
    ->Args({512, 4})
    ->Args({32, 500})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameImageOfPixmapSize)
    ->Args({200, 1})
    ->Args({200, 20})
    ->Args({512, 4})
    ->Args({32, 500})
    ->Unit(benchmark::kMicrosecond);

// Lines of every slope, as the outlines and the pointer's guides draw them.
void BM_FrameLines(benchmark::State& state) {
    StartHeadless();
    if (!gfx::OpenDisplay(800, 600, 0, 0)) return state.SkipWithError("no display");
    gfx::ResetDrawState();
    for (auto _ : state) {
        gfx::Cls();
        for (int i = 0; i < 2000; ++i) {
            const float a = static_cast<float>(i % 360);
            gfx::DrawLine(400, 300, 400 + a - 180, 300 + static_cast<float>((i * 7) % 300) - 150);
        }
        gfx::Flip(0);
    }
    gfx::CloseDisplay();
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_FrameLines)->Unit(benchmark::kMillisecond);

// The cost of the draw log on the calls of a busy frame, off and on; raster off, so only
// the calls and the log are timed.
void DrawLogCalls(benchmark::State& state, bool logging) {
    StartHeadless();
    if (!gfx::OpenDisplay(800, 600, 0, 0)) return state.SkipWithError("no display");
    auto strip = MakeStrip();
    strip->name = "pak::iso_tileset_base_decals.png";
    gfx::ResetDrawState();
    gfx::SetRasterEnabled(false);
    if (logging) gfx::StartDrawLog();
    for (auto _ : state) {
        gfx::ClearDrawLog();
        for (int i = 0; i < 2000; ++i) {
            gfx::DrawImage(strip, static_cast<float>(i % 800), static_cast<float>(i % 600), i % 20);
            gfx::DrawRect(0, 0, 4, 4);
        }
        gfx::Flip(0);
    }
    gfx::StopDrawLog();
    gfx::ClearDrawLog();
    gfx::SetRasterEnabled(true);
    gfx::CloseDisplay();
    state.SetItemsProcessed(state.iterations() * 4000);
}
void BM_DrawLogOff(benchmark::State& state) {
    DrawLogCalls(state, false);
}
void BM_DrawLogOn(benchmark::State& state) {
    DrawLogCalls(state, true);
}
BENCHMARK(BM_DrawLogOff)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawLogOn)->Unit(benchmark::kMicrosecond);

void BM_DecodePng1024(benchmark::State& state) {
    auto pm = plat::CreatePixmap(1024, 1024);
    std::uint32_t seed = 12345;
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 1024; ++x) {
            seed = seed * 1664525u + 1013904223u;
            // Smooth colour fields with some noise, like painted art.
            pm->At(x, y) = 0xFF000000u | static_cast<std::uint32_t>((x / 4) & 0xFF) << 16 |
                           static_cast<std::uint32_t>((y / 4) & 0xFF) << 8 | ((seed >> 24) & 0x1F);
        }
    const auto png = plat::EncodePNG(*pm, 6);
    for (auto _ : state) {
        auto back = plat::DecodePNG(png.data(), png.size());
        benchmark::DoNotOptimize(back);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(png.size()));
}
BENCHMARK(BM_DecodePng1024)->Unit(benchmark::kMillisecond);

} // namespace
