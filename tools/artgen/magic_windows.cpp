// The spell book and the alchemy window. The book's panel shows its list well with the
// scroll arrows beside the track, the level icons' band, the drag and close corners and the
// OK strip where the book's input finds them; its level icons are light, since the book
// tints them. The alchemy panel shows its three slot wells, the Mix button, the drag
// handle and the close box at the window's places.
#include <string>

#include "tools/artgen/draw.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/styles.h"
#include "tools/artgen/text.h"
#include "tools/artgen/ui.h"

namespace qv::art {

namespace {

const Rgba kWell = Col(20, 16, 14);
const Rgba kShadow = Col(0, 0, 0);

void Centred(Canvas& c, int cx, int y, std::string_view text, int scale = 1) {
    DrawTextShadowed(c, cx - TextWidth(text, scale) / 2, y, text, pal::kGoldLight, kShadow, scale);
}

// Four gold ridges in the drag corner.
void DragGrip(Canvas& c, int x, int y) {
    UiRaised(c, x + 2, y + 2, 20, 20, pal::kPanelWood);
    for (int i = 0; i < 4; ++i) DrawLine(c, x + 6 + 3.0f * i, y + 18, x + 18, y + 6 + 3.0f * i, 1, pal::kGold);
}

// A red plate with a light cross.
void CloseBox(Canvas& c, int x, int y, int w, int h) {
    UiRaised(c, x, y, w, h, Col(120, 30, 24));
    const float cx = x + w / 2.0f, cy = y + h / 2.0f;
    DrawLine(c, cx - 5, cy - 5, cx + 5, cy + 5, 2, pal::kGoldLight);
    DrawLine(c, cx - 5, cy + 5, cx + 5, cy - 5, 2, pal::kGoldLight);
}

void Arrow(Canvas& c, float cx, float tip, float base) {
    FillPolygon(c, {{cx, tip}, {cx + 4, base}, {cx - 4, base}}, pal::kGoldLight);
}

void DrawSpellTablet(Job& job) {
    Canvas& c = job.Cell(0);
    const int w = c.W(), h = c.H();
    if (w < 300 || h < 300) job.entry.Fail("the spell book needs 300 x 300 pixels");
    UiStone(c, 0, 0, w, h, job.Seed(0));
    UiGoldFrame(c, 1, 1, w - 2, h - 2, 2);
    DragGrip(c, 0, 0);
    CloseBox(c, 262, 3, 32, 18);
    Centred(c, 140, 9, "SPELL BOOK", 2);
    DrawTextShadowed(c, 22, 40, "SPELL", pal::kGoldLight, kShadow);
    DrawTextShadowed(c, 228, 40, "MANA", pal::kGoldLight, kShadow);
    // The list: nine rows of 15 pixels from dy 52, dx 14 to 255.
    UiInset(c, 12, 50, 246, 138, kWell);
    for (int r = 1; r < 9; ++r) FillRect(c, 14, 51 + 15 * r, 242, 1, Col(34, 28, 24));
    // Scroll arrows above and below the 8 x 104 track at (262, 67).
    UiRaised(c, 260, 54, 11, 12, pal::kPanelWood);
    Arrow(c, 265.5f, 56, 63);
    UiInset(c, 261, 66, 10, 106, Col(8, 8, 8));
    UiRaised(c, 260, 174, 11, 12, pal::kPanelWood);
    Arrow(c, 265.5f, 183, 176);
    // The level icons' band, dy 210 to 272, the icons drawn at dy 218.
    Centred(c, 140, 201, "CASTING LEVEL");
    // The first icon stands at dx 0: the band is a recess that runs out through the book's
    // left frame, so no frame lies behind the icons.
    UiInset(c, 0, 214, 280, 54, kWell);
    for (int i = 0; i < 6; ++i) UiInset(c, 46 * i + 1, 217, 44, 48, kWell);
    // The OK strip from dy 272 to the bottom.
    UiRaised(c, 4, 273, w - 8, h - 276, pal::kPanelWood);
    Centred(c, w / 2, 280, "OK", 2);
}

// A light rune stone with the level's pips: the book's colour makes it dim or bright.
void DrawSpellLevels(Job& job) {
    for (int i = 0; i < job.Count(); ++i) {
        Canvas& c = job.Cell(i);
        c.Clear();
        const float m = c.W() / 2.0f;
        FillEllipse(c, m, m, m - 3, m - 3, Col(236, 236, 236));
        RingEllipse(c, m, m, m - 3, m - 3, 2, Col(160, 160, 160));
        RingEllipse(c, m, m, m - 9, m - 9, 1, Col(200, 200, 200));
        const std::string digit = std::to_string(i + 1);
        DrawText(c, static_cast<int>(m) - TextWidth(digit, 3) / 2, static_cast<int>(m) - TextHeight(3) / 2, digit,
                 Col(96, 96, 96), 3);
    }
}

void DrawMixer(Job& job) {
    Canvas& c = job.Cell(0);
    const int w = c.W(), h = c.H();
    if (w < 160 || h < 190) job.entry.Fail("the alchemy window needs 160 x 190 pixels");
    UiWood(c, 0, 0, w, h, job.Seed(0));
    UiGoldFrame(c, 1, 1, w - 2, h - 2, 2);
    DragGrip(c, 0, 0);
    CloseBox(c, 137, 3, 20, 18);
    Centred(c, 80, 9, "ALCHEMY");
    // The vessel (58 to 102, 33 to 75), the reagent (31 to 73) and the reactant (86 to 128)
    // at rows 86 to 128.
    UiGoldFrame(c, 58, 33, 45, 43, 1);
    UiInset(c, 59, 34, 43, 41, kWell);
    Centred(c, 80, 78, "VESSEL");
    UiGoldFrame(c, 31, 86, 43, 43, 1);
    UiInset(c, 32, 87, 41, 41, kWell);
    UiGoldFrame(c, 86, 86, 43, 43, 1);
    UiInset(c, 87, 87, 41, 41, kWell);
    Centred(c, 52, 132, "REAGENT");
    Centred(c, 107, 132, "REACTANT");
    // The Mix button, 14 to 144 by 158 to 185.
    UiRaised(c, 15, 159, 129, 26, Col(96, 64, 34));
    Centred(c, 80, 165, "MIX", 2);
}

} // namespace

void AddMagicWindowStyles(std::vector<Style>& out) {
    out.push_back({"spell_tablet", {}, DrawSpellTablet});
    out.push_back({"spell_levels", {}, DrawSpellLevels});
    out.push_back({"mixer_panel", {}, DrawMixer});
}

} // namespace qv::art
