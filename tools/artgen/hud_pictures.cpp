// Pictures of the heads-up display that show only now and then: the plaque over the map
// while the player is paralysed, and the trade screen's middle panel with its two buttons,
// whose places the trade screen's pointer tests fix.
#include "tools/artgen/draw.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/styles.h"
#include "tools/artgen/text.h"
#include "tools/artgen/ui.h"

#include <string>

namespace qv::art {

namespace {

// The panel stands at (320, 20); its buttons lie at x 343 to 452 and y 343 to 364 (the
// equipment window) and y 421 to 442 (leaving), on the screen.
constexpr int kTradeW = 150, kTradeH = 430;
constexpr int kButtonX = 23, kButtonW = 110, kButtonH = 22;
constexpr int kEquipY = 323, kLeaveY = 401;

void Caption(Canvas& c, int x, int y, int w, int h, const std::string& text, Rgba col, int scale) {
    DrawTextShadowed(c, x + (w - TextWidth(text, scale)) / 2, y + (h - TextHeight(scale)) / 2, text, col, pal::kOutline,
                     scale);
}

void Button(Canvas& c, int y, const std::string& caption) {
    FillRect(c, kButtonX, y, kButtonW, kButtonH, pal::kOutline);
    UiRaised(c, kButtonX + 1, y + 1, kButtonW - 2, kButtonH - 2, pal::kPanelWood);
    UiGoldFrame(c, kButtonX + 2, y + 2, kButtonW - 4, kButtonH - 4, 1);
    Caption(c, kButtonX, y, kButtonW, kButtonH, caption, pal::kText, 1);
}

// A dark stone plate with a red well and the warning in large letters.
void DrawWarningPlaque(Job& job) {
    Canvas& c = job.Cell(0);
    const int w = c.W(), h = c.H();
    if (w < 160 || h < 40) job.entry.Fail("the warning plaque needs at least 160 x 40 pixels");
    UiStone(c, 0, 0, w, h, job.Seed(0));
    UiGoldFrame(c, 1, 1, w - 2, h - 2, 2);
    UiInset(c, 8, 8, w - 16, h - 16, Col(70, 16, 18));
    const int scale = h >= 56 ? 3 : 2;
    Caption(c, 8, 8, w - 16, h - 16, Spaced(job.entry.Str("title", "PARALYZED")), pal::kGoldLight, scale);
    for (int x : {5, w - 7})
        for (int y : {5, h - 7}) UiRivet(c, x, y);
    Outline(c, pal::kOutline);
}

// Stone between the grids, a wooden band with the merchant's scales, and the two buttons.
void DrawTradePanel(Job& job) {
    Canvas& c = job.Cell(0);
    if (c.W() != kTradeW || c.H() != kTradeH) job.entry.Fail("the trade panel is 150 x 430 pixels");
    UiStone(c, 0, 0, kTradeW, kTradeH, job.Seed(0));
    UiGoldFrame(c, 1, 1, kTradeW - 2, kTradeH - 2, 2);
    UiWood(c, 10, 14, kTradeW - 20, 40, job.Seed(1));
    UiGoldFrame(c, 10, 14, kTradeW - 20, 40, 1);
    Caption(c, 10, 14, kTradeW - 20, 40, "TRADE", pal::kGoldLight, 2);
    // The balance: a beam on a post with two pans.
    const float cx = kTradeW / 2.0f;
    DrawLine(c, cx, 110, cx, 200, 3, pal::kGold);
    DrawLine(c, cx - 40, 115, cx + 40, 115, 3, pal::kGold);
    for (float side : {-40.0f, 40.0f}) {
        DrawLine(c, cx + side, 115, cx + side - 12, 150, 1, pal::kGoldDark);
        DrawLine(c, cx + side, 115, cx + side + 12, 150, 1, pal::kGoldDark);
        FillEllipse(c, cx + side, 152, 16, 4, pal::kGold);
    }
    FillRect(c, static_cast<int>(cx) - 18, 200, 36, 6, pal::kGoldDark);
    Button(c, kEquipY, "EQUIPMENT");
    Button(c, kLeaveY, "LEAVE");
    for (int x : {6, kTradeW - 8})
        for (int y : {6, kTradeH - 8}) UiRivet(c, x, y);
}

} // namespace

void AddHudPictureStyles(std::vector<Style>& out) {
    out.push_back({"warning_plaque", {"title"}, DrawWarningPlaque});
    out.push_back({"trade_panel", {}, DrawTradePanel});
}

} // namespace qv::art
