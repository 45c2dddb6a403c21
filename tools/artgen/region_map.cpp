// The traveller's map that the item "Map of Divezuduv" shows: a parchment sheet with the
// coast, the great river, the forests, the roads between the towns and a compass rose. The
// game centres it on the screen and writes its prompt near its bottom edge in dark ink, so
// the lowest strip stays plain paper.
#include "tools/artgen/draw.h"
#include "tools/artgen/noise.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/styles.h"
#include "tools/artgen/text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qv::art {

namespace {

constexpr Rgba kParchment = Col(222, 204, 160);
constexpr Rgba kBurnt = Col(160, 126, 80);
constexpr Rgba kSea = Col(150, 170, 160);
constexpr Rgba kInk = Col(70, 48, 30);
constexpr Rgba kForest = Col(96, 112, 64);
constexpr Rgba kRoad = Col(120, 82, 50);
constexpr Rgba kTown = Col(140, 40, 30);

// Land lies east of a wavering coast; the sea fills the west and the south-west corner.
bool IsSea(float x, float y, float w, float h, std::uint32_t seed) {
    const float coast = w * 0.22f + (y / h) * w * 0.12f + (Fbm(0.0f, y, 40.0f, 3, seed) - 0.5f) * w * 0.12f;
    // The bay of the south-west, its shores wavering like the coast's.
    const float bay_top = h * 0.76f + (Fbm(x, 0.0f, 30.0f, 3, seed + 3) - 0.5f) * 50.0f;
    const float bay_east = w * 0.42f + (Fbm(0.0f, y, 30.0f, 3, seed + 4) - 0.5f) * 60.0f;
    return x < coast || (y > bay_top && x < bay_east);
}

void DrawRegionMap(Job& job) {
    Canvas& c = job.Cell(0);
    const int w = c.W(), h = c.H();
    if (w < 300 || h < 240) job.entry.Fail("the region map needs at least 300 x 240 pixels");
    const std::uint32_t seed = job.Seed(0);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            const float n = ValueNoise(fx, fy, 19.0f, seed + 11) * 0.6f + ValueNoise(fx, fy, 4.0f, seed + 12) * 0.4f;
            const int edge = std::min({x, y, w - 1 - x, h - 1 - y});
            Rgba col = Shade(kParchment, 0.9f + 0.14f * n);
            // The map itself stays inside a margin; the bottom margin holds the game's prompt.
            const bool inside = x > 14 && x < w - 15 && y > 14 && y < h - 34;
            if (inside && IsSea(fx, fy, fw, fh, seed)) col = Mix(col, kSea, 0.55f);
            if (inside && Fbm(fx, fy, 28.0f, 3, seed + 5) > 0.66f && !IsSea(fx, fy, fw, fh, seed))
                col = Mix(col, kForest, 0.45f);
            const float burn = edge < 12 ? (12 - edge) / 12.0f : 0.0f;
            c.Set(x, y, Mix(col, kBurnt, std::clamp(burn * 0.85f, 0.0f, 1.0f)));
        }
    // The frame of the drawn map.
    for (int x = 14; x < w - 14; ++x) {
        c.Set(x, 14, kInk);
        c.Set(x, h - 34, kInk);
    }
    for (int y = 14; y <= h - 34; ++y) {
        c.Set(14, y, kInk);
        c.Set(w - 15, y, kInk);
    }
    // The great river from the northern hills to the sea.
    std::vector<Vec2> river;
    for (int i = 0; i <= 24; ++i) {
        const float t = i / 24.0f;
        const float y = 18.0f + t * (fh * 0.7f);
        const float x = fw * (0.62f - 0.3f * t) + std::sin(t * 9.0f) * 14.0f;
        river.push_back({x, y});
    }
    DrawPolyline(c, river, 2.2f, Mix(kSea, kInk, 0.35f));
    // Towns joined by roads; their places read as the lands of the game from north to south.
    const std::vector<Vec2> towns = {{fw * 0.70f, fh * 0.14f}, {fw * 0.80f, fh * 0.28f}, {fw * 0.52f, fh * 0.36f},
                                     {fw * 0.66f, fh * 0.52f}, {fw * 0.44f, fh * 0.62f}, {fw * 0.76f, fh * 0.66f},
                                     {fw * 0.58f, fh * 0.78f}};
    for (std::size_t i = 0; i + 1 < towns.size(); ++i) {
        const Vec2 a = towns[i], b = towns[i + 1];
        const int steps = static_cast<int>(std::hypot(b.x - a.x, b.y - a.y) / 5.0f);
        for (int s = 0; s < steps; s += 2) {
            const float t0 = static_cast<float>(s) / steps, t1 = static_cast<float>(s + 1) / steps;
            DrawLine(c, a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0, a.x + (b.x - a.x) * t1, a.y + (b.y - a.y) * t1,
                     1.2f, kRoad);
        }
    }
    for (const Vec2& t : towns) {
        FillRect(c, static_cast<int>(t.x) - 3, static_cast<int>(t.y) - 3, 7, 7, kInk);
        FillRect(c, static_cast<int>(t.x) - 2, static_cast<int>(t.y) - 2, 5, 5, kTown);
    }
    // The hills of the north-east as small peaks.
    for (int i = 0; i < 7; ++i) {
        const float x = fw * 0.84f + static_cast<float>(i % 3) * 14.0f - 14.0f,
                    y = 30.0f + static_cast<float>(i) * 9.0f;
        FillPolygon(c, {{x - 6, y + 5}, {x, y - 5}, {x + 6, y + 5}}, Mix(kBurnt, kInk, 0.3f));
    }
    // A compass rose in the sea.
    const float cx = 50.0f, cy = fh * 0.32f;
    FillDiamond(c, cx, cy, 5.0f, 22.0f, kInk);
    FillDiamond(c, cx, cy, 22.0f, 5.0f, Mix(kInk, kParchment, 0.3f));
    FillDiamond(c, cx, cy - 11.0f, 3.0f, 11.0f, pal::kGold);
    DrawText(c, static_cast<int>(cx) - 2, static_cast<int>(cy) - 34, "N", kInk);
    const std::string title = "DIVEZUDUV";
    DrawText(c, (w - TextWidth(title, 2)) / 2, 22, title, kInk, 2);
}

} // namespace

void AddRegionMapStyles(std::vector<Style>& out) {
    out.push_back({"region_map", {}, DrawRegionMap});
}

} // namespace qv::art
