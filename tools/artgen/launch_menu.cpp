// The launch menu's background (330 x 460): a title, three wells for the choice rows the
// launcher writes its labels into (rows at y 208-246, 267-303 and 322-361, labels centred
// on x 165) and the launch button below y 383.
#include <cmath>
#include <sstream>

#include "tools/artgen/draw.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/styles.h"
#include "tools/artgen/text.h"
#include "tools/artgen/ui.h"

namespace qv::art {

namespace {

void Centred(Canvas& c, int y, const std::string& text, Rgba col, int scale) {
    DrawTextShadowed(c, (c.W() - TextWidth(text, scale)) / 2, y, text, col, Col(0, 0, 0, 0.9f), scale);
}

// A moon over a peak and a tower: the emblem above the choices.
void Emblem(Canvas& c, float cx, float top) {
    FillEllipse(c, cx, top + 40, 58, 44, Col(16, 18, 30));
    GlowLight(c, cx + 22, top + 22, 26, Col(90, 110, 150, 0.35f));
    FillEllipse(c, cx + 22, top + 22, 11, 11, Col(226, 226, 200));
    FillEllipse(c, cx + 27, top + 19, 10, 10, Col(16, 18, 30));
    auto inside = [&](int x, int y, Rgba col) {
        float dx = (static_cast<float>(x) + 0.5f - cx) / 57, dy = (static_cast<float>(y) + 0.5f - top - 40) / 43;
        return dx * dx + dy * dy <= 1 ? col : Rgba{};
    };
    FillPolygon(
        c, {{cx - 58, top + 86}, {cx - 20, top + 30}, {cx + 4, top + 56}, {cx + 24, top + 40}, {cx + 58, top + 86}},
        [&](int x, int y) { return inside(x, y, Col(44, 52, 60)); });
    FillPolygon(c, {{cx - 20, top + 30}, {cx - 12, top + 40}, {cx - 26, top + 42}}, pal::kSnow);
    FillRect(c, static_cast<int>(cx) - 8, static_cast<int>(top) + 36, 12, 42, Col(60, 56, 54));
    FillPolygon(c, {{cx - 10, top + 37}, {cx - 2, top + 26}, {cx + 6, top + 37}}, Col(110, 50, 40));
    FillRect(c, static_cast<int>(cx) - 3, static_cast<int>(top) + 46, 3, 5, pal::kFlame);
    RingEllipse(c, cx, top + 40, 60, 46, 2, pal::kGold);
}

void DrawLaunchMenu(Job& job) {
    Canvas& c = job.Cell(0);
    const int w = c.W(), h = c.H();
    if (w < 200 || h < 440) job.entry.Fail("the launch menu needs at least 200 x 440 pixels");
    UiStone(c, 0, 0, w, h, job.Seed(0));
    UiGoldFrame(c, 2, 2, w - 4, h - 4, 3);
    for (int x : {8, w - 10})
        for (int y : {8, h - 10}) UiRivet(c, x, y);
    Centred(c, 22, Spaced(job.entry.Str("title", "Quarneth_Vorn")), pal::kGoldLight, 3);
    Centred(c, 52, "LAUNCH MENU", pal::kTextDim, 1);
    Emblem(c, static_cast<float>(w) / 2, 70);
    // The choice rows, each with its caption in the top corner of its well.
    std::vector<std::string> captions = {"Renderer", "Colour depth", "Screen mode"};
    std::stringstream ss(job.entry.Str("rows"));
    std::vector<std::string> given;
    for (std::string r; std::getline(ss, r, ',');) given.push_back(Spaced(r));
    if (!given.empty()) {
        if (given.size() != 3) job.entry.Fail("rows names the three choice rows");
        captions = given;
    }
    const int rowTop[3] = {208, 267, 322}, rowBottom[3] = {246, 303, 361};
    for (int r = 0; r < 3; ++r) {
        int y0 = rowTop[r], y1 = rowBottom[r];
        UiGoldFrame(c, 18, y0 - 1, w - 36, y1 - y0 + 3, 1);
        UiInset(c, 19, y0, w - 38, y1 - y0 + 1, Col(14, 12, 14));
        DrawText(c, 25, y0 + 3, captions[static_cast<std::size_t>(r)], pal::kGold);
    }
    // The launch button fills the width below y 383.
    UiWood(c, 6, 383, w - 12, h - 383 - 6, job.Seed(0) + 1);
    UiGoldFrame(c, 6, 383, w - 12, h - 383 - 6, 2);
    const int bx = 40, by = 396, bw = w - 80, bh = h - 383 - 30;
    UiRaised(c, bx, by, bw, bh, Col(110, 72, 34));
    UiGoldFrame(c, bx + 3, by + 3, bw - 6, bh - 6, 1);
    Centred(c, by + (bh - TextHeight(3)) / 2, "LAUNCH", pal::kGoldLight, 3);
}

} // namespace

void AddLaunchMenuStyles(std::vector<Style>& out) {
    out.push_back({"launch_menu", {"title", "rows"}, DrawLaunchMenu});
}

} // namespace qv::art
