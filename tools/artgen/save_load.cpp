// The pictures of saving and loading: the slot panel of the save and load dialogs (cell 0
// load, cell 1 save), the caret of the name entries, the plaque shown while a map or a
// saved game loads, and the drifting fog laid over foggy maps.
//
// The slot panel lies at (150, 179) on the screen. Its ten rows start at y 20 of the cell
// and are 18 apart (the screen rows 199 + 18 (n - 1)); the names are written from x 160 and
// the dates end at x 470 (screen 310 and 620); the pointer picks a row over x 156..477 and
// y 19..198 (screen 306..627, 198..377). The text well holds all of that; the title stands
// in the free column to its left.
#include <cmath>

#include "tools/artgen/draw.h"
#include "tools/artgen/noise.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/styles.h"
#include "tools/artgen/text.h"
#include "tools/artgen/ui.h"

namespace qv::art {

namespace {

constexpr int kPanelW = 500, kPanelH = 220;
constexpr int kRowsTop = 20, kRowStep = 18, kRows = 10;
// The well around the hover area (x 155..477, rows 18..197), with a margin.
constexpr int kWellX = 150, kWellY = 14, kWellW = 334, kWellH = 190;

void DrawTitle(Canvas& c, const char* first, const char* second) {
    // Two words stacked and centred in the column left of the well.
    const int column = kWellX - 8;
    const int scale = 3;
    const int y0 = kPanelH / 2 - TextHeight(scale) - 6;
    for (int i = 0; i < 2; ++i) {
        const char* word = i == 0 ? first : second;
        const int x = 8 + (column - 8 - TextWidth(word, scale)) / 2;
        DrawTextShadowed(c, x, y0 + i * (TextHeight(scale) + 12), word, pal::kGoldLight, pal::kOutline, scale);
    }
}

void DrawSaveLoadPanel(Job& job) {
    if (job.Count() != 2) job.entry.Fail("the slot panel comes as two cells, load and save");
    for (int i = 0; i < 2; ++i) {
        Canvas& c = job.Cell(i);
        if (c.W() != kPanelW || c.H() != kPanelH) job.entry.Fail("a slot panel cell is 500 x 220 pixels");
        UiStone(c, 0, 0, kPanelW, kPanelH, job.Seed(0));
        // A wooden board behind the title.
        UiWood(c, 10, 40, kWellX - 20, kPanelH - 80, job.Seed(1));
        UiGoldFrame(c, 10, 40, kWellX - 20, kPanelH - 80, 1);
        UiGoldFrame(c, 1, 1, kPanelW - 2, kPanelH - 2, 2);
        UiInset(c, kWellX, kWellY, kWellW, kWellH, Col(26, 24, 26));
        UiGoldFrame(c, kWellX - 1, kWellY - 1, kWellW + 2, kWellH + 2, 1);
        // Faint rules between the rows, so the eye follows a slot from name to date.
        for (int r = 1; r < kRows; ++r) {
            const int y = kRowsTop - 2 + r * kRowStep;
            for (int x = kWellX + 6; x < kWellX + kWellW - 6; ++x) c.Blend(x, y, Col(120, 96, 50, 0.35f));
        }
        DrawTitle(c, i == 0 ? "LOAD" : "SAVE", "GAME");
        for (int x : {6, kPanelW - 8})
            for (int y : {6, kPanelH - 8}) UiRivet(c, x, y);
    }
}

// The caret: a thin light bar with a soft edge, standing in the picture's lowest 14 rows
// under a clear head. Both name entries draw the picture from its top-left corner well
// above their text: the save dialog 38 pixels above the row of the slot being named, the
// character editor 36 pixels above the name. Rows 38 to 51 thus lie along the text in both
// (the 12-pixel game font of a slot's row, the editor's 16-pixel name).
constexpr int kCaretBar = 14;

void DrawCaret(Job& job) {
    Canvas& c = job.Cell(0);
    if (c.H() < kCaretBar) job.entry.Fail("the caret needs at least 14 rows for its bar");
    for (int y = c.H() - kCaretBar; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x) c.Set(x, y, x == 0 ? pal::kText : Shade(pal::kText, 0.8f));
}

// The plaque: a small stone tablet in a gold frame with "LOADING..." in the middle.
void DrawLoadingPlaque(Job& job) {
    Canvas& c = job.Cell(0);
    const int w = c.W(), h = c.H();
    if (w < 120 || h < 32) job.entry.Fail("the loading plaque needs at least 120 x 32 pixels");
    UiStone(c, 0, 0, w, h, job.Seed(0));
    UiGoldFrame(c, 1, 1, w - 2, h - 2, 2);
    UiInset(c, 8, 8, w - 16, h - 16, Col(26, 24, 26));
    const char* text = "LOADING...";
    const int scale = h >= 48 ? 2 : 1;
    DrawTextShadowed(c, (w - TextWidth(text, scale)) / 2, (h - TextHeight(scale)) / 2, text, pal::kGoldLight,
                     pal::kOutline, scale);
    Outline(c, pal::kOutline);
}

// The fog: soft light grey wisps whose alpha follows periodic noise, so the picture tiles
// every cell-width without a seam.
void DrawFog(Job& job) {
    Canvas& c = job.Cell(0);
    const int w = c.W(), h = c.H();
    if (w != h) job.entry.Fail("the fog picture is square");
    const std::uint32_t seed = job.Seed(0);
    // Lattice cells of 75, 37.5 and 18.75 pixels: 4, 8 and 16 of them across the picture.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float n = 0, sum = 0, amp = 1;
            for (int octave = 0; octave < 3; ++octave) {
                const int period = 4 << octave;
                const float cell = static_cast<float>(w) / static_cast<float>(period);
                n += amp * PeriodicNoise(static_cast<float>(x), static_cast<float>(y), cell, period,
                                         seed + static_cast<std::uint32_t>(octave) * 7919u);
                sum += amp;
                amp *= 0.5f;
            }
            n /= sum;
            // Wisps where the noise is high, clear air elsewhere.
            const float t = std::fmax(0.0f, std::fmin(1.0f, (n - 0.42f) / 0.4f));
            const float a = t * t * (3 - 2 * t) * 0.55f;
            const float grey = 200 + 30 * t;
            c.Set(x, y, Col(grey, grey, grey + 6, a));
        }
}

} // namespace

void AddSaveLoadStyles(std::vector<Style>& out) {
    out.push_back({"saveload_panel", {}, DrawSaveLoadPanel});
    out.push_back({"caret", {}, DrawCaret});
    out.push_back({"loading_plaque", {}, DrawLoadingPlaque});
    out.push_back({"fog", {}, DrawFog});
}

} // namespace qv::art
