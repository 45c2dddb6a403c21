// The drawing layer's costs: one full frame of tinted, blended map cells on the headless
// software renderer, and decoding a large PNG.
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
