// The pictures of resting and of the end of a life: the hourglass that turns in the corner
// while the player camps, and the death screen's panels, one for each axiom, with a few
// lines of our own about what the character believed.
#include "tools/artgen/draw.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/styles.h"
#include "tools/artgen/text.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace qv::art {

namespace {

// The sand runs down over the cells before the last; the last shows it all run through,
// as the glass waits to be turned.
void DrawHourglass(Job& job) {
    const int n = job.Count();
    for (int i = 0; i < n; ++i) {
        Canvas& c = job.Cell(i);
        const float w = static_cast<float>(c.W()), h = static_cast<float>(c.H());
        const float cx = w / 2, top = h * 0.16f, bottom = h * 0.84f, mid = h / 2;
        const float half = w * 0.26f, neck = w * 0.03f;
        const float run = n > 1 ? std::min(1.0f, static_cast<float>(i) / static_cast<float>(n - 1)) : 1.0f;
        const Rgba glass = Col(150, 170, 190, 0.35f);
        const Rgba sand = Col(226, 190, 120);
        // The two bulbs of glass.
        FillPolygon(c, {{cx - half, top}, {cx + half, top}, {cx + neck, mid}, {cx - neck, mid}}, glass);
        FillPolygon(c, {{cx - neck, mid}, {cx + neck, mid}, {cx + half, bottom}, {cx - half, bottom}}, glass);
        // The sand left above narrows toward the neck as it drains.
        const float upper = (mid - top) * (1.0f - run);
        if (upper > 0.5f) {
            const float y0 = mid - upper, k = upper / (mid - top);
            FillPolygon(c, {{cx - half * k, y0}, {cx + half * k, y0}, {cx + neck, mid}, {cx - neck, mid}}, sand);
        }
        // The heap below grows from the floor of the glass.
        const float lower = (bottom - mid) * run * 0.8f;
        if (lower > 0.5f)
            FillPolygon(c, {{cx - half, bottom}, {cx + half, bottom}, {cx, bottom - lower}}, Shade(sand, 0.9f));
        if (i < n - 1) DrawLine(c, cx, mid, cx, bottom - lower, 1, sand);
        // The glass's edges, lit from the upper left.
        DrawPolyline(c, {{cx - half, top}, {cx - neck, mid}, {cx - half, bottom}}, 1, Col(220, 230, 240, 0.8f));
        DrawPolyline(c, {{cx + half, top}, {cx + neck, mid}, {cx + half, bottom}}, 1, Col(110, 120, 135, 0.8f));
        // The wooden caps and posts.
        const int capw = static_cast<int>(half * 2 + 10), capx = static_cast<int>(cx) - capw / 2;
        FillRect(c, capx, static_cast<int>(top) - 5, capw, 5, pal::kWood);
        FillRect(c, capx, static_cast<int>(bottom), capw, 5, pal::kWoodDark);
        FillRect(c, capx + 1, static_cast<int>(top), 2, static_cast<int>(bottom - top), pal::kWoodLight);
        FillRect(c, capx + capw - 3, static_cast<int>(top), 2, static_cast<int>(bottom - top), pal::kWoodDark);
        Outline(c, pal::kOutline);
    }
}

// A dark panel with a gold rule under the heading and the lines below it, light on dark.
// The words come from the manifest: lines separated by '|', '_' for a blank, the first
// line the heading.
void DrawDeathText(Job& job) {
    Canvas& c = job.Cell(0);
    const int w = c.W(), h = c.H();
    std::vector<std::string> lines;
    std::stringstream ss(job.entry.Str("labels"));
    for (std::string l; std::getline(ss, l, '|');) lines.push_back(Spaced(l));
    if (lines.empty()) job.entry.Fail("a death panel needs its lines");
    constexpr int kHead = 3, kBody = 2;
    int height = TextHeight(kHead) + 20;
    for (std::size_t i = 1; i < lines.size(); ++i) height += TextHeight(kBody) + 10;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (TextWidth(lines[i], i == 0 ? kHead : kBody) > w - 20) job.entry.Fail("\"" + lines[i] + "\" is too wide");
    if (height > h - 20) job.entry.Fail("the lines do not fit the panel's height");

    VerticalGradient(c, 0, 0, w, h, Col(10, 10, 16), Col(24, 20, 28));
    FillRect(c, 0, 0, w, 1, pal::kGoldDark);
    FillRect(c, 0, h - 1, w, 1, pal::kGoldDark);
    int y = (h - height) / 2;
    const auto centred = [&](const std::string& text, Rgba col, int scale) {
        DrawTextShadowed(c, (w - TextWidth(text, scale)) / 2, y, text, col, pal::kOutline, scale);
    };
    centred(lines[0], pal::kGoldLight, kHead);
    y += TextHeight(kHead) + 8;
    FillRect(c, w / 4, y, w / 2, 1, pal::kGold);
    y += 12;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        centred(lines[i], pal::kText, kBody);
        y += TextHeight(kBody) + 10;
    }
}

} // namespace

void AddRestAndDeathStyles(std::vector<Style>& out) {
    out.push_back({"hourglass", {}, DrawHourglass});
    out.push_back({"death_text", {"labels"}, DrawDeathText});
}

} // namespace qv::art
