// The options menu's panel and its caption strip: the panel is dark stone in a gold frame;
// the captions of the five buttons (cells 0 to 4) and their glows (cells 5 to 9).
#include <sstream>

#include "tools/artgen/draw.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/styles.h"
#include "tools/artgen/text.h"
#include "tools/artgen/ui.h"

namespace qv::art {

namespace {

void DrawOptionsPanel(Job& job) {
    Canvas& c = job.Cell(0);
    UiStone(c, 0, 0, c.W(), c.H(), job.Seed(0));
    UiGoldFrame(c, 2, 2, c.W() - 4, c.H() - 4, 3);
    for (int x : {9, c.W() - 11})
        for (int y : {9, c.H() - 11}) UiRivet(c, x, y);
    const std::string title = Spaced(job.entry.Str("title", "OPTIONS"));
    DrawTextShadowed(c, (c.W() - TextWidth(title, 2)) / 2, 14, title, pal::kGoldLight, Col(0, 0, 0, 0.9f), 2);
}

void DrawOptionsCaptions(Job& job) {
    std::vector<std::string> names;
    std::stringstream ss(job.entry.Str("names"));
    for (std::string n; std::getline(ss, n, ',');) names.push_back(Spaced(n));
    const int buttons = job.Count() / 2;
    if (static_cast<int>(names.size()) != buttons) job.entry.Fail("names needs one caption a button");
    for (int k = 0; k < buttons; ++k) {
        const std::string& text = names[static_cast<std::size_t>(k)];
        Canvas& cap = job.Cell(k);
        const int w = cap.W(), h = cap.H();
        UiRaised(cap, 4, 4, w - 8, h - 8, pal::kPanelWood);
        UiGoldFrame(cap, 4, 4, w - 8, h - 8, 1);
        const int x = (w - TextWidth(text, 2)) / 2, y = (h - TextHeight(2)) / 2;
        DrawTextShadowed(cap, x, y, text, pal::kText, Col(0, 0, 0, 0.9f), 2);
        Canvas& glow = job.Cell(k + buttons);
        Glow(glow, static_cast<float>(w) / 2, static_cast<float>(h) / 2, static_cast<float>(w) * 0.5f,
             Col(250, 210, 110, 0.45f), 2.5f);
        DrawTextShadowed(glow, x, y, text, pal::kGoldLight, Col(0, 0, 0, 0.6f), 2);
    }
}

} // namespace

void AddOptionsArtStyles(std::vector<Style>& out) {
    out.push_back({"options_panel", {"title"}, DrawOptionsPanel});
    out.push_back({"options_captions", {"names"}, DrawOptionsCaptions});
}

} // namespace qv::art
