// The pictures of the reading window and the quest journal: the note sheet (a parchment
// leaf), the big text window (the same leaf in a dark wooden frame), the journal's heading
// plate and the bullet before each entry. The game writes its dark text over the paper.
#include "tools/artgen/draw.h"
#include "tools/artgen/noise.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/styles.h"
#include "tools/artgen/text.h"
#include "tools/artgen/ui.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace qv::art {

namespace {

constexpr Rgba kPaper = Col(226, 208, 168);
constexpr Rgba kPaperEdge = Col(168, 138, 92);
constexpr Rgba kInk = Col(60, 40, 26);

// Parchment over the rectangle: mottled, browning toward its edges.
void Paper(Canvas& c, int x0, int y0, int w, int h, std::uint32_t seed) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const float n = ValueNoise(static_cast<float>(x), static_cast<float>(y), 23.0f, seed) * 0.6f +
                            ValueNoise(static_cast<float>(x), static_cast<float>(y), 5.0f, seed + 7) * 0.4f;
            const int edge = std::min({x - x0, y - y0, x0 + w - 1 - x, y0 + h - 1 - y});
            const float burn = edge < 14 ? (14 - edge) / 14.0f : 0.0f;
            Rgba col = Shade(kPaper, 0.9f + 0.14f * n);
            col = Mix(col, kPaperEdge, std::clamp(burn * 0.8f + (n > 0.92f ? 0.25f : 0.0f), 0.0f, 1.0f));
            c.Set(x, y, col);
        }
}

void DrawNoteSheet(Job& job) {
    Canvas& c = job.Cell(0);
    if (c.W() < 376 || c.H() < 420) job.entry.Fail("the note sheet needs at least 376 x 420 pixels");
    Paper(c, 0, 0, c.W(), c.H(), job.Seed(0));
    Outline(c, kPaperEdge);
}

void DrawTextWindow(Job& job) {
    Canvas& c = job.Cell(0);
    const int w = c.W(), h = c.H();
    if (w < 376 || h < 420) job.entry.Fail("the text window needs at least 376 x 420 pixels");
    UiWood(c, 0, 0, w, h, job.Seed(0));
    UiGoldFrame(c, 1, 1, w - 2, h - 2, 2);
    // The paper leaves the text from x 23 and the button row near the bottom clear.
    Paper(c, 10, 10, w - 20, h - 20, job.Seed(1));
    UiGoldFrame(c, 9, 9, w - 18, h - 18, 1);
    for (int x : {5, w - 7})
        for (int y : {5, h - 7}) UiRivet(c, x, y);
}

// A dark ribbon with gold ends; the heading stands above the first entry.
void DrawJournalHeader(Job& job) {
    Canvas& c = job.Cell(0);
    const int w = c.W(), h = c.H();
    if (w < 40 || h < 16) job.entry.Fail("the journal header needs at least 40 x 16 pixels");
    FillRect(c, 6, 4, w - 12, h - 8, Col(96, 34, 28));
    for (int x = 6; x < w - 6; ++x) {
        c.Set(x, 4, Col(140, 60, 44));
        c.Set(x, h - 5, Col(60, 20, 16));
    }
    FillDiamond(c, 6.0f, h / 2.0f, 6.0f, h / 2.0f - 2.0f, pal::kGold);
    FillDiamond(c, w - 7.0f, h / 2.0f, 6.0f, h / 2.0f - 2.0f, pal::kGold);
    // The ribbon's title, large where it fits, centred.
    const std::string_view title = "QUEST JOURNAL";
    const int scale = TextWidth(title, 2) <= w - 28 && h >= 22 ? 2 : 1;
    DrawTextShadowed(c, (w - TextWidth(title, scale)) / 2, (h - 7 * scale) / 2, title, pal::kGoldLight, pal::kOutline,
                     scale);
    Outline(c, pal::kOutline);
}

void DrawBullet(Job& job) {
    Canvas& c = job.Cell(0);
    const float r = std::min(c.W(), c.H()) / 2.0f;
    FillDiamond(c, c.W() / 2.0f, c.H() / 2.0f, r - 0.5f, r - 0.5f, kInk);
    c.Set(c.W() / 2, c.H() / 2, Col(150, 110, 70));
}

} // namespace

void AddReadingStyles(std::vector<Style>& out) {
    out.push_back({"note_sheet", {}, DrawNoteSheet});
    out.push_back({"text_window", {}, DrawTextWindow});
    out.push_back({"journal_header", {}, DrawJournalHeader});
    out.push_back({"bullet", {}, DrawBullet});
}

} // namespace qv::art
