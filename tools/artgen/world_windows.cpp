// The blank automap (the map paints its cells onto it as they are seen) and the container
// windows of chests and of stone hiding places: eight slots of 42 pixels in two rows of
// four from (23, 14), the close button right of x 196 above y 19 and the take-all button
// right of x 196 between y 19 and 39, as the window's pointer handling expects.
#include <cmath>

#include "tools/artgen/draw.h"
#include "tools/artgen/noise.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/styles.h"
#include "tools/artgen/text.h"
#include "tools/artgen/ui.h"

namespace qv::art {

namespace {

void DrawAutomap(Job& job) {
    Canvas& c = job.Cell(0);
    const float w = static_cast<float>(c.W()), h = static_cast<float>(c.H());
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x) {
            float n = Fbm(static_cast<float>(x), static_cast<float>(y), 14.0f, 3, job.Seed(0));
            float dx = (static_cast<float>(x) + 0.5f) / w - 0.5f, dy = (static_cast<float>(y) + 0.5f) / h - 0.5f;
            float vignette = 1.0f - 0.9f * (dx * dx + dy * dy);
            float k = (0.75f + 0.5f * n) * vignette;
            c.Set(x, y, Col(14 * k, 14 * k, 20 * k));
        }
}

constexpr int kSlotX = 23, kSlotY = 14, kSlot = 42;
constexpr int kButtonX = 197; // first column of the buttons (x > 196)

void DrawContainer(Job& job) {
    Canvas& c = job.Cell(0);
    const int w = c.W(), h = c.H();
    if (w < 220 || h < kSlotY + 2 * kSlot + 4) job.entry.Fail("a container window needs at least 220 x 102 pixels");
    const bool stone = job.entry.Str("mat", "wood") == "stone";
    if (!stone && job.entry.Str("mat", "wood") != "wood") job.entry.Fail("mat is wood or stone");
    if (stone)
        UiStone(c, 0, 0, w, h, job.Seed(0));
    else
        UiWood(c, 0, 0, w, h, job.Seed(0));
    UiGoldFrame(c, 1, 1, w - 2, h - 2, 2);
    if (!stone) {
        // Iron bands of the chest across its front.
        for (int x : {8, 204})
            for (int y = 3; y < h - 3; ++y) {
                c.Set(x, y, Col(70, 72, 78));
                c.Set(x + 1, y, Col(110, 112, 118));
                c.Set(x + 2, y, Col(50, 52, 56));
            }
        for (int y : {12, h - 14}) {
            UiRivet(c, 8, y);
            UiRivet(c, 204, y);
        }
    } else {
        // Cracks in the stone.
        PixelLine(c, 6, 30, 12, 52, Col(20, 19, 20));
        PixelLine(c, 12, 52, 9, 78, Col(20, 19, 20));
        PixelLine(c, 203, 60, 210, 88, Col(20, 19, 20));
    }
    // The slots.
    Rgba well = stone ? Col(18, 17, 18) : Col(26, 18, 12);
    UiGoldFrame(c, kSlotX - 2, kSlotY - 2, 4 * kSlot + 4, 2 * kSlot + 4, 1);
    for (int s = 0; s < 8; ++s) UiInset(c, kSlotX + kSlot * (s % 4), kSlotY + kSlot * (s / 4), kSlot, kSlot, well);
    // The close button (x > 196, y < 19) and the take-all button (x > 196, 19 < y < 39).
    // Both stay inside the gold trim (x 3 to w - 4, y 3 to h - 4).
    UiRaised(c, kButtonX + 1, 3, w - kButtonX - 5, 15, Col(120, 40, 32));
    DrawLine(c, 203, 6.5f, 211, 14.5f, 2, pal::kGoldLight);
    DrawLine(c, 211, 6.5f, 203, 14.5f, 2, pal::kGoldLight);
    UiRaised(c, kButtonX + 1, 20, w - kButtonX - 5, 18, pal::kPanelWood);
    DrawTextShadowed(c, kButtonX + 1, 26, "ALL", pal::kGoldLight, Col(0, 0, 0));
    // A hasp (chest) or a rune (stone) under the buttons.
    float cx = static_cast<float>(kButtonX) + 10, cy = 70;
    if (!stone) {
        FillRect(c, kButtonX + 4, 54, 13, 22, pal::kGoldDark);
        FillRect(c, kButtonX + 5, 55, 11, 20, pal::kGold);
        FillEllipse(c, cx, cy - 6, 2.2f, 2.2f, pal::kOutline);
        FillRect(c, kButtonX + 9, 64, 2, 5, pal::kOutline);
    } else {
        RingEllipse(c, cx, cy, 7, 7, 1.2f, Col(120, 140, 150));
        DrawLine(c, cx, cy - 5, cx, cy + 5, 1, Col(120, 140, 150));
        DrawLine(c, cx - 4, cy - 2, cx + 4, cy + 2, 1, Col(120, 140, 150));
    }
}

} // namespace

void AddWorldWindowStyles(std::vector<Style>& out) {
    out.push_back({"automap", {}, DrawAutomap});
    out.push_back({"container", {"mat"}, DrawContainer});
}

} // namespace qv::art
