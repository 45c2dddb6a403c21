// The options menu's panel and its caption strip: the panel is dark stone in a gold frame;
// the captions of the five buttons (cells 0 to 4) and their glows (cells 5 to 9). The
// panel of keyboard shortcuts that F3 shows over the map view is made the same way.
#include <sstream>
#include <string>
#include <utility>
#include <vector>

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

// The shortcuts: a title, then one row a binding, its key in gold in a dark well on the
// left and what it does in light text beside it. Each entry of labels is "key:what".
void DrawShortcutsPanel(Job& job) {
    Canvas& c = job.Cell(0);
    UiStone(c, 0, 0, c.W(), c.H(), job.Seed(0));
    UiGoldFrame(c, 2, 2, c.W() - 4, c.H() - 4, 3);
    for (int x : {9, c.W() - 11})
        for (int y : {9, c.H() - 11}) UiRivet(c, x, y);
    const std::string title = Spaced(job.entry.Str("title", "KEYBOARD SHORTCUTS"));
    const Rgba shadow = Col(0, 0, 0, 0.9f);
    DrawTextShadowed(c, (c.W() - TextWidth(title, 2)) / 2, 16, title, pal::kGoldLight, shadow, 2);
    std::vector<std::pair<std::string, std::string>> rows;
    std::stringstream ss(job.entry.Str("labels"));
    for (std::string r; std::getline(ss, r, ',');) {
        const auto colon = r.find(':');
        if (colon == std::string::npos || colon == 0) job.entry.Fail("each row is key:what, \"" + r + "\" is not");
        rows.emplace_back(Spaced(r.substr(0, colon)), Spaced(r.substr(colon + 1)));
    }
    if (rows.empty()) job.entry.Fail("labels names no binding");
    constexpr int top = 44, key_x = 24, key_w = 96, text_x = key_x + key_w + 14;
    const int pitch = (c.H() - top - 16) / static_cast<int>(rows.size());
    if (pitch < TextHeight(2) + 6) job.entry.Fail("too many rows for the panel's height");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int y = top + pitch * static_cast<int>(i);
        const auto& [key, what] = rows[i];
        if (text_x + TextWidth(what, 2) > c.W() - 14 || TextWidth(key, 2) > key_w - 8)
            job.entry.Fail("the row \"" + key + "\" does not fit the panel's width");
        UiInset(c, key_x, y, key_w, TextHeight(2) + 6, pal::kPanelStoneDark);
        DrawTextShadowed(c, key_x + (key_w - TextWidth(key, 2)) / 2, y + 3, key, pal::kGoldLight, shadow, 2);
        DrawTextShadowed(c, text_x, y + 3, what, pal::kText, shadow, 2);
    }
}

} // namespace

void AddOptionsArtStyles(std::vector<Style>& out) {
    out.push_back({"options_panel", {"title"}, DrawOptionsPanel});
    out.push_back({"options_captions", {"names"}, DrawOptionsCaptions});
    out.push_back({"shortcuts_panel", {"title", "labels"}, DrawShortcutsPanel});
}

} // namespace qv::art
