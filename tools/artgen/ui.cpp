/*
 * Paints the surfaces of interface panels straight into a canvas, one pixel at a time. Nothing is
 * kept between calls and later paint covers earlier, so callers lay the ground first and then the
 * trim and wells. Stone and wood are patterned by canvas position, not by the rectangle's corner,
 * so neighbouring areas with the same seed run on without a break. Light falls from the upper left
 * throughout the bevels.
 */
#include "tools/artgen/ui.h"

#include <cmath>

#include "tools/artgen/draw.h"
#include "tools/artgen/noise.h"
#include "tools/artgen/palette.h"

namespace qv::art {

void UiStone(Canvas& c, int x, int y, int w, int h, std::uint32_t seed) {
    const int bw = 24, bh = 12;
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            int px = x + i, py = y + j;
            int row = py / bh;
            // Odd rows are shifted by half a block: joints fall at 0, 24, 48 in row 0 and at 12,
            // 36, 60 in row 1.
            int off = (row % 2) ? bw / 2 : 0;
            int col = (px + off) / bw;
            bool mortar = (py % bh) == 0 || ((px + off) % bw) == 0;
            float n = Fbm(static_cast<float>(px), static_cast<float>(py), 6.0f, 3, seed);
            // The hash depends on the block alone and gives it one tone; the noise adds grain
            // within it.
            float k = 0.85f + 0.3f * Hash2(col, row, seed) + 0.25f * (n - 0.5f);
            Rgba p = mortar ? pal::kPanelStoneDark : Shade(pal::kPanelStone, k);
            // Upper edge of each block a little lighter.
            if (!mortar && (py % bh) == 1) p = Shade(p, 1.15f);
            c.Set(px, py, p);
        }
    }
}

void UiWood(Canvas& c, int x, int y, int w, int h, std::uint32_t seed) {
    const int ph = 9;
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            int px = x + i, py = y + j;
            int plank = py / ph;
            // The inner sine bends the grain from row to row, and the plank number shifts it so
            // that planks differ.
            float grain = std::sin(static_cast<float>(px) * 0.09f +
                                   std::sin(static_cast<float>(py) * 0.7f + static_cast<float>(plank)) * 2.0f);
            float k = 0.9f + 0.15f * Hash2(plank, 3, seed) + 0.06f * grain;
            Rgba p = (py % ph) == 0 ? Shade(pal::kPanelWood, 0.55f) : Shade(pal::kPanelWood, k);
            c.Set(px, py, p);
        }
    }
}

void UiGoldFrame(Canvas& c, int x, int y, int w, int h, int t) {
    for (int k = 0; k < t; ++k) {
        // Runs from 0 at the outermost ring to 1 at the innermost; a frame one pixel thick would
        // divide by zero, hence the test.
        float f = t > 1 ? static_cast<float>(k) / static_cast<float>(t - 1) : 0.0f;
        Rgba lit = Mix(pal::kGoldLight, pal::kGold, f), dark = Mix(pal::kGold, pal::kGoldDark, f);
        int x0 = x + k, y0 = y + k, x1 = x + w - 1 - k, y1 = y + h - 1 - k;
        for (int i = x0; i <= x1; ++i) {
            c.Set(i, y0, lit);
            c.Set(i, y1, dark);
        }
        // The columns come after the rows and so decide the corners: upper right dark, lower left
        // lit.
        for (int j = y0; j <= y1; ++j) {
            c.Set(x0, j, lit);
            c.Set(x1, j, dark);
        }
    }
    // A dark line outside and inside keeps the trim crisp on any ground.
    for (int i = x - 1; i <= x + w; ++i) {
        c.Set(i, y - 1, pal::kOutline);
        c.Set(i, y + h, pal::kOutline);
    }
    for (int j = y - 1; j <= y + h; ++j) {
        c.Set(x - 1, j, pal::kOutline);
        c.Set(x + w, j, pal::kOutline);
    }
}

void UiInset(Canvas& c, int x, int y, int w, int h, Rgba fill) {
    // Alpha is forced to 1, so a well hides the panel beneath it even with a translucent fill.
    FillRect(c, x, y, w, h, WithAlpha(fill, 1.0f));
    for (int i = x; i < x + w; ++i) {
        c.Set(i, y, Col(6, 6, 6));
        c.Set(i, y + 1, Shade(fill, 0.6f));
        c.Set(i, y + h - 1, Shade(pal::kPanelStone, 1.4f));
    }
    for (int j = y; j < y + h; ++j) {
        c.Set(x, j, Col(6, 6, 6));
        c.Set(x + 1, j, Shade(fill, 0.6f));
        c.Set(x + w - 1, j, Shade(pal::kPanelStone, 1.4f));
    }
}

void UiRaised(Canvas& c, int x, int y, int w, int h, Rgba face) {
    VerticalGradient(c, x, y, w, h, Shade(face, 1.2f), Shade(face, 0.8f));
    // The edges go over the gradient, so they must follow it.
    for (int i = x; i < x + w; ++i) {
        c.Set(i, y, Shade(face, 1.6f));
        c.Set(i, y + h - 1, Shade(face, 0.45f));
    }
    for (int j = y; j < y + h; ++j) {
        c.Set(x, j, Shade(face, 1.5f));
        c.Set(x + w - 1, j, Shade(face, 0.45f));
    }
}

void UiRivet(Canvas& c, int x, int y) {
    c.Set(x, y, pal::kGoldLight);
    c.Set(x + 1, y, pal::kGold);
    c.Set(x, y + 1, pal::kGold);
    c.Set(x + 1, y + 1, pal::kGoldDark);
}

} // namespace qv::art
