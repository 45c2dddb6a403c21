// The panels of the game screen: the right-hand column (SOL1.png, drawn at x 570), the
// bottom panel under the map (SOL2.png, at y 448) and the quick-travel list (QT1-3.png).
// Wells and slots sit exactly where the game draws into them; the coordinates below are
// the screen's, less the panel's position.
#include <sstream>

#include "tools/artgen/draw.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/styles.h"
#include "tools/artgen/text.h"
#include "tools/artgen/ui.h"

namespace qv::art {

namespace {

std::vector<std::string> Names(const Entry& e, const std::string& key) {
    std::vector<std::string> out;
    std::stringstream ss(e.Str(key));
    for (std::string n; std::getline(ss, n, ',');) out.push_back(Spaced(n));
    return out;
}

void Label(Canvas& c, int cx, int y, const std::string& text, Rgba col) {
    DrawTextShadowed(c, cx - TextWidth(text) / 2, y, text, col, Col(0, 0, 0, 0.9f));
}

// A well for a bar of 88 x 11 drawn at (x, y): one pixel of dark frame round it.
void BarTrough(Canvas& c, int x, int y) {
    UiInset(c, x - 1, y - 1, 90, 13, Col(12, 10, 10));
}

void QuickSlot(Canvas& c, int x, int y) {
    UiInset(c, x - 1, y - 1, 44, 44, Col(20, 18, 18));
    UiGoldFrame(c, x - 2, y - 2, 46, 46, 1);
}

// The right-hand column, 230 x 600 at screen x 570.
void DrawSideColumn(Job& job) {
    Canvas& c = job.Cell(0);
    const int ox = 570;
    UiStone(c, 0, 0, c.W(), c.H(), job.Seed(0));
    // Buttons of the heads-up bar: x 587-786, y 3-68.
    UiInset(c, 587 - ox - 2, 1, 204, 70, Col(16, 14, 14));
    // The automap and quick-travel panel: 200 x 200 at (586, 76).
    UiGoldFrame(c, 586 - ox - 3, 73, 206, 206, 2);
    UiInset(c, 586 - ox - 1, 75, 202, 202, Col(6, 6, 8));
    // Status lines, centred on x 685, y 295 to 365.
    UiInset(c, 8, 288, 214, 80, Col(14, 12, 14));
    // Bars on a wooden plaque: health and mana at y 387, load and experience at y 440.
    UiWood(c, 6, 372, 218, 102, job.Seed(0) + 1);
    UiGoldFrame(c, 6, 372, 218, 102, 2);
    const std::vector<std::string> labels = Names(job.entry, "labels");
    const int barX[2] = {588 - ox, 695 - ox};
    const int barY[2] = {387, 440};
    for (int r = 0; r < 2; ++r)
        for (int b = 0; b < 2; ++b) {
            BarTrough(c, barX[b], barY[r]);
            std::size_t li = static_cast<std::size_t>(r * 2 + b);
            if (li < labels.size()) Label(c, barX[b] + 44, barY[r] - 10, labels[li], pal::kGoldLight);
        }
    // Eight quick slots, two rows of four.
    UiWood(c, 6, 476, 218, 116, job.Seed(0) + 2);
    UiGoldFrame(c, 6, 476, 218, 116, 2);
    const int slotX[4] = {587, 639, 692, 744};
    for (int r = 0; r < 2; ++r)
        for (int s = 0; s < 4; ++s) QuickSlot(c, slotX[s] - ox, r ? 537 : 482);
    // Gold trim down the edge that meets the map, and round the whole column.
    UiGoldFrame(c, 0, 0, c.W(), c.H(), 3);
    for (int y : {10, 290, 590}) {
        UiRivet(c, 5, y);
        UiRivet(c, c.W() - 7, y);
    }
}

// The bottom panel, 570 x 152 at screen y 448: the message log well (lines from x 25,
// y 471 to 583) and the two log arrows at the left edge (x below 16, y 469-488 and
// 570-589).
void DrawBottomPanel(Job& job) {
    Canvas& c = job.Cell(0);
    const int oy = 448;
    UiStone(c, 0, 0, c.W(), c.H(), job.Seed(0));
    UiInset(c, 19, 468 - oy, c.W() - 21, 120, Col(12, 11, 12));
    UiGoldFrame(c, 17, 466 - oy, c.W() - 17, 124, 1);
    auto arrow = [&](int y, bool up) {
        UiRaised(c, 1, y - oy, 14, 19, pal::kPanelStone);
        float cy = static_cast<float>(y - oy) + 9.5f;
        if (up)
            FillPolygon(c, {{3.5f, cy + 4}, {12.5f, cy + 4}, {8, cy - 4}}, pal::kGold);
        else
            FillPolygon(c, {{3.5f, cy - 4}, {12.5f, cy - 4}, {8, cy + 4}}, pal::kGold);
    };
    arrow(469, true);
    arrow(570, false);
    UiGoldFrame(c, 0, 0, c.W(), c.H(), 2);
}

// The quick-travel list: a header band (y 0-23) and eight rows of 22 pixels, each row's
// destination shown dim, as while it is locked; QT2 and QT3 draw lit and highlighted rows.
void DrawTravelBack(Job& job) {
    Canvas& c = job.Cell(0);
    FillRect(c, 0, 0, c.W(), c.H(), Col(12, 11, 12));
    UiWood(c, 0, 0, c.W(), 24, job.Seed(0));
    for (int x = 0; x < c.W(); ++x) c.Set(x, 23, pal::kGold);
    std::string title = Spaced(job.entry.Str("title", "Quick_Travel"));
    DrawTextShadowed(c, (c.W() - TextWidth(title)) / 2, 8, title, pal::kGoldLight, Col(0, 0, 0));
    DrawTextShadowed(c, (c.W() - TextWidth(title)) / 2 + 1, 8, title, pal::kGoldLight, Col(0, 0, 0, 0));
    std::vector<std::string> names = Names(job.entry, "names");
    for (std::size_t b = 0; b < names.size(); ++b) {
        int y = 24 + static_cast<int>(b) * 22;
        for (int x = 4; x < c.W() - 4; ++x) c.Set(x, y + 21, Col(34, 30, 28));
        DrawText(c, 14, y + 8, names[b], pal::kTextDim);
    }
}

void DrawTravelRows(Job& job, bool highlight) {
    std::vector<std::string> names = Names(job.entry, "names");
    if (static_cast<int>(names.size()) != job.Count()) job.entry.Fail("names must list one destination for each cell");
    for (int i = 0; i < job.Count(); ++i) {
        Canvas& c = job.Cell(i);
        if (highlight) {
            VerticalGradient(c, 0, 0, c.W(), c.H(), Col(120, 92, 36), Col(70, 52, 20));
            UiGoldFrame(c, 1, 1, c.W() - 2, c.H() - 2, 1);
        } else {
            VerticalGradient(c, 0, 0, c.W(), c.H(), Col(40, 34, 30), Col(24, 20, 20));
            for (int x = 4; x < c.W() - 4; ++x) c.Set(x, c.H() - 1, Col(60, 50, 40));
        }
        const std::string& n = names[static_cast<std::size_t>(i)];
        Rgba col = highlight ? Col(255, 246, 214) : pal::kText;
        DrawTextShadowed(c, 14, 8, n, col, Col(0, 0, 0));
        DrawText(c, 15, 8, n, col);
        FillPolygon(c, {{5, 8}, {10, 11.5f}, {5, 15}}, highlight ? pal::kGoldLight : pal::kGold);
    }
}

void DrawTravelLit(Job& job) {
    DrawTravelRows(job, false);
}
void DrawTravelHighlight(Job& job) {
    DrawTravelRows(job, true);
}

} // namespace

void AddPanelStyles(std::vector<Style>& out) {
    out.push_back({"side_column", {"labels"}, DrawSideColumn});
    out.push_back({"bottom_panel", {}, DrawBottomPanel});
    out.push_back({"travel_back", {"names", "title"}, DrawTravelBack});
    out.push_back({"travel_rows", {"names"}, DrawTravelLit});
    out.push_back({"travel_rows_hl", {"names"}, DrawTravelHighlight});
}

} // namespace qv::art
