// The traveller's map that the item "Map of Divezuduv" shows: the lands of the game on one
// parchment sheet, laid out as the maps meet at their edges. From west to east the Heart of
// Tangletree, Eastern Tangletree and Aridell with its parish; Loneloft north of Aridell on the
// northern shore with its lighthouse; Bordertown on the Salted Coast south of Aridell, then
// Blackwater and the ruins of Vela to the east; Crakamir's sands north of Vela, walled off
// from Aridell by mountains that no road crosses. Zivadozi lies across the water from
// Bordertown, Lake Atria in the heart of the forest, Bastion Spire far off on its isle. The
// eight places quick travel reaches are marked and named in the game's own face.
//
// The game centres the picture on the screen and writes its prompt in white over the lowest
// strip, so that strip stays plain and dark enough for white letters.
#include "tools/artgen/draw.h"
#include "tools/artgen/ending_art_font.h"
#include "tools/artgen/noise.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/styles.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace qv::art {

namespace {

constexpr int kWidth = 520, kHeight = 400;
// The drawn map stays inside this frame; below it lies the prompt's strip.
constexpr int kFrameLeft = 14, kFrameTop = 14, kFrameRight = kWidth - 15, kFrameBottom = kHeight - 34;

constexpr Rgba kParchment = Col(222, 204, 160);
constexpr Rgba kBurnt = Col(160, 126, 80);
constexpr Rgba kSea = Col(112, 152, 168);
constexpr Rgba kInk = Col(70, 48, 30);
constexpr Rgba kForest = Col(96, 116, 62);
constexpr Rgba kSand = Col(218, 184, 118);
constexpr Rgba kRock = Col(150, 128, 100);
constexpr Rgba kMarsh = Col(120, 132, 90);
constexpr Rgba kRoad = Col(128, 80, 44);
constexpr Rgba kTown = Col(150, 36, 26);
// The names of the places quick travel reaches, and the title, are set in this ink only, so
// that a check can find their letters; the lands' own names are set in a softer one.
constexpr Rgba kLabel = Col(40, 22, 12);
constexpr Rgba kLabelSoft = Col(92, 64, 40);
// The prompt's strip: one plain colour of dark leather.
constexpr Rgba kStrip = Col(58, 40, 26);

enum class Land { Sea, Lake, Plain, Forest, Rock, Desert, Marsh };

struct Place {
    const char* name;
    float x, y;    // the marker
    float lx, ly;  // the label's anchor: its top edge, and its left, centre or right
    int align = 0; // -1 ends at lx, 0 centres on it, 1 starts at it
};

// The eight quick-travel destinations, each drawn where its arrival tile lies on its map:
// the grid's cells are 94 x 82 pixels from (24, 62), a map's column across and row down.
const std::vector<Place>& Destinations() {
    static const std::vector<Place> places = {
        {"Aridell", 279, 160, 287, 162, 1},        {"Bordertown", 252, 276, 252, 282, 0},
        {"Grimmhold East", 218, 155, 228, 116, 1}, {"Grimmhold West", 208, 152, 198, 116, -1},
        {"Blackwater", 380, 286, 380, 292, 0},     {"Vela", 479, 281, 479, 260, 0},
        {"Loneloft", 225, 72, 236, 64, 1},         {"Tangletree Ossuary", 45, 200, 28, 206, 1},
    };
    return places;
}

// The lands' names, in the softer ink and a smaller size.
const std::vector<Place>& Regions() {
    static const std::vector<Place> names = {
        {"Tangletree", 0, 0, 156, 168, 0},       {"Lake Atria", 0, 0, 82, 158, 0}, {"Crakamir", 0, 0, 448, 140, 0},
        {"Salted Coast", 0, 0, 202, 248, -1},    {"Zivadozi", 0, 0, 172, 348, 0},  {"Bastion Spire", 0, 0, 84, 58, 1},
        {"Timberland Plains", 0, 0, 258, 92, 0},
    };
    return names;
}

struct Noise {
    std::uint32_t seed;
    // Wobbles of a shore along x and along y, in pixels.
    float AlongX(float x, float amp, std::uint32_t k) const { return (Fbm(x, 0.0f, 26.0f, 3, seed + k) - 0.5f) * amp; }
    float AlongY(float y, float amp, std::uint32_t k) const { return (Fbm(0.0f, y, 26.0f, 3, seed + k) - 0.5f) * amp; }
};

bool InEllipse(float x, float y, float cx, float cy, float rx, float ry, float wobble) {
    const float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy < 1.0f + wobble;
}

// The shore north of the land: the northern sea reaches down to the forest west of the
// parish, leaves Loneloft's plains standing out as a headland, and ends at the mountains.
float NorthShore(float x, const Noise& n) {
    float y;
    if (x < 200)
        y = 104;
    else if (x < 220)
        y = 104 - (x - 200) / 20.0f * 50.0f;
    else if (x < 300)
        y = 54;
    else if (x < 318)
        y = 54 - (x - 300) / 18.0f * 50.0f;
    else
        y = 0;
    return y + n.AlongX(x, 14.0f, 1);
}

Land LandAt(float x, float y, const Noise& n) {
    // Islands first: Zivadozi across the bay from Bordertown, and Bastion Spire's isle.
    if (InEllipse(x, y, 172, 334, 30, 12, n.AlongX(x, 0.6f, 7))) return Land::Plain;
    if (InEllipse(x, y, 58, 66, 20, 11, n.AlongX(x, 0.5f, 8))) return Land::Rock;
    const bool south_sea = y > 308 + n.AlongX(x, 14.0f, 2) + (x > 400 ? 8.0f : 0.0f);
    const bool bay = x < 206 + n.AlongY(y, 16.0f, 3) && y > 236 + n.AlongX(x, 12.0f, 4);
    const bool west_sea = x < 30 + n.AlongY(y, 16.0f, 5);
    if (south_sea || bay || west_sea || y < NorthShore(x, n)) return Land::Sea;
    if (InEllipse(x, y, 82, 177, 19, 8, n.AlongX(x, 0.5f, 9))) return Land::Lake;
    if (InEllipse(x, y, 290, 260, 14, 9, n.AlongX(x, 0.6f, 10))) return Land::Marsh;
    if (x > 402 + n.AlongY(y, 10.0f, 11) && y < 236 + n.AlongX(x, 12.0f, 12)) return Land::Desert;
    if (x > 308 + n.AlongY(y, 10.0f, 13) && y < 230 + n.AlongX(x, 10.0f, 14)) return Land::Rock;
    if (x < 214 + n.AlongY(y, 10.0f, 15) && y > 112 && y < 238 + n.AlongX(x, 10.0f, 16)) return Land::Forest;
    return Land::Plain;
}

bool Watery(Land l) {
    return l == Land::Sea || l == Land::Lake;
}

// The paper, the lands' tints, the shore lines and the rings of shallow water off them.
void DrawLands(Canvas& c, const std::vector<Land>& land, std::uint32_t seed) {
    const auto at = [&](int x, int y) { return land[static_cast<std::size_t>(y) * kWidth + x]; };
    // Distance in steps from every water pixel to the nearest land, for the rings off shore.
    std::vector<int> dist(land.size(), -1);
    std::deque<int> open;
    for (int i = 0; i < static_cast<int>(land.size()); ++i)
        if (!Watery(land[static_cast<std::size_t>(i)])) {
            dist[static_cast<std::size_t>(i)] = 0;
            open.push_back(i);
        }
    while (!open.empty()) {
        const int i = open.front();
        open.pop_front();
        const int x = i % kWidth, y = i / kWidth;
        const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
        for (const auto& p : next) {
            if (p[0] < 0 || p[1] < 0 || p[0] >= kWidth || p[1] >= kHeight) continue;
            const auto j = static_cast<std::size_t>(p[1] * kWidth + p[0]);
            if (dist[j] >= 0) continue;
            dist[j] = dist[static_cast<std::size_t>(i)] + 1;
            open.push_back(static_cast<int>(j));
        }
    }
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            const float grain =
                ValueNoise(fx, fy, 19.0f, seed + 21) * 0.6f + ValueNoise(fx, fy, 4.0f, seed + 22) * 0.4f;
            Rgba col = Shade(kParchment, 0.9f + 0.14f * grain);
            const bool inside = x > kFrameLeft && x < kFrameRight && y > kFrameTop && y < kFrameBottom;
            if (inside) {
                const Land l = at(x, y);
                const int d = dist[static_cast<std::size_t>(y) * kWidth + x];
                switch (l) {
                case Land::Sea:
                case Land::Lake:
                    col = Mix(col, kSea, std::clamp(0.42f + d * 0.012f, 0.0f, 0.7f));
                    break;
                case Land::Forest:
                    col = Mix(col, kForest, 0.28f);
                    break;
                case Land::Rock:
                    col = Mix(col, kRock, 0.35f);
                    break;
                case Land::Desert:
                    col = Mix(col, kSand, 0.5f + 0.2f * grain);
                    break;
                case Land::Marsh:
                    col = Mix(col, kMarsh, 0.5f);
                    break;
                case Land::Plain:
                    col = Mix(col, kForest, 0.08f);
                    break;
                }
                // The shore's line, and the rings of shallow water a few steps off it.
                if (Watery(l) && d == 1)
                    col = kInk;
                else if (Watery(l) && (d == 5 || d == 10))
                    col = Mix(col, kInk, 0.28f);
            }
            c.Set(x, y, col);
        }
}

// Small ink trees over the forest, scattered on a jittered grid.
void DrawTrees(Canvas& c, const std::vector<Land>& land, std::uint32_t seed) {
    for (int gy = 0; gy < kHeight; gy += 11)
        for (int gx = 0; gx < kWidth; gx += 11) {
            const float x = gx + Hash2(gx, gy, seed + 31) * 7.0f, y = gy + Hash2(gx, gy, seed + 32) * 7.0f;
            const int ix = static_cast<int>(x), iy = static_cast<int>(y);
            if (ix < 0 || iy < 0 || ix >= kWidth || iy >= kHeight) continue;
            const Land l = land[static_cast<std::size_t>(iy) * kWidth + ix];
            const bool plain_copse = l == Land::Plain && Hash2(gx, gy, seed + 33) < 0.12f;
            if (l != Land::Forest && !plain_copse) continue;
            DrawLine(c, x, y, x, y + 4, 1.0f, kInk);
            FillEllipse(c, x, y - 1, 3.0f, 3.5f, Mix(kForest, kInk, 0.35f));
            FillEllipse(c, x - 0.8f, y - 1.8f, 1.5f, 1.6f, Mix(kForest, kParchment, 0.25f));
        }
}

// Peaks lit from the upper left: the western face light, the eastern one in shadow.
void DrawPeak(Canvas& c, float x, float y, float s) {
    const Vec2 top{x, y - s}, left{x - s, y + s * 0.55f}, right{x + s * 0.95f, y + s * 0.55f};
    const Vec2 foot{x + s * 0.1f, y + s * 0.55f};
    FillPolygon(c, {top, left, foot}, Mix(kRock, kParchment, 0.35f));
    FillPolygon(c, {top, foot, right}, Mix(kRock, kInk, 0.35f));
    DrawPolyline(c, {left, top, right}, 1.0f, kInk);
    DrawLine(c, top.x - 1, top.y + 1, top.x + 1, top.y + 3, 0.8f, Col(236, 232, 220));
}

void DrawMountains(Canvas& c, std::uint32_t seed) {
    // The range east of the parish, north to south, in staggered rows; no road crosses it.
    int row = 0;
    for (float y = 58; y < 226; y += 15, ++row)
        for (float x = 320 + (row % 2) * 11.0f; x < 396; x += 22) {
            const float jx = (Hash2(static_cast<int>(x), static_cast<int>(y), seed + 41) - 0.5f) * 6.0f;
            const float s = 7.0f + Hash2(static_cast<int>(x), static_cast<int>(y), seed + 42) * 4.0f;
            DrawPeak(c, x + jx, y, s);
        }
    // The hills of Grimmhold's pass between the forest and the parish.
    DrawPeak(c, 196, 134, 6.0f);
    DrawPeak(c, 232, 130, 6.0f);
}

// Dunes over Crakamir's sands: short arcs, lit side up.
void DrawDunes(Canvas& c, const std::vector<Land>& land, std::uint32_t seed) {
    for (int gy = 0; gy < kHeight; gy += 12)
        for (int gx = 0; gx < kWidth; gx += 16) {
            const float x = gx + Hash2(gx, gy, seed + 51) * 8.0f, y = gy + Hash2(gx, gy, seed + 52) * 6.0f;
            const int ix = static_cast<int>(x), iy = static_cast<int>(y);
            if (ix < 0 || iy < 0 || ix >= kWidth || iy >= kHeight) continue;
            if (land[static_cast<std::size_t>(iy) * kWidth + ix] != Land::Desert) continue;
            std::vector<Vec2> arc;
            for (int i = 0; i <= 6; ++i) {
                const float t = i / 6.0f;
                arc.push_back({x - 6 + 12 * t, y - std::sin(t * kPi) * 3.0f});
            }
            DrawPolyline(c, arc, 1.0f, Mix(kSand, kInk, 0.45f));
        }
}

// Reeds of the Marshes of Boradan east of Bordertown.
void DrawReeds(Canvas& c, const std::vector<Land>& land) {
    for (int y = 250; y < 272; y += 5)
        for (int x = 276; x < 306; x += 5) {
            const int ox = x + (y / 5 % 2) * 2;
            if (land[static_cast<std::size_t>(y) * kWidth + ox] != Land::Marsh) continue;
            DrawLine(c, ox, y, ox - 1, y - 4, 0.8f, Mix(kMarsh, kInk, 0.5f));
            DrawLine(c, ox, y, ox + 1, y - 3, 0.8f, Mix(kMarsh, kInk, 0.5f));
        }
}

void DashedRoad(Canvas& c, const std::vector<Vec2>& pts, Rgba col, float dash, float gap) {
    float phase = 0.0f;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const Vec2 a = pts[i], b = pts[i + 1];
        const float len = std::hypot(b.x - a.x, b.y - a.y);
        for (float s = 0; s < len; s += 1.0f, phase += 1.0f) {
            if (std::fmod(phase, dash + gap) >= dash) continue;
            const float t = s / len;
            const float x = a.x + (b.x - a.x) * t, y = a.y + (b.y - a.y) * t;
            DrawLine(c, x, y, x, y, 1.4f, col);
        }
    }
}

// The roads run where the maps' edges open to each other: Tangletree's west road, the
// Grimmhold pass, Aridell's roads north to Loneloft and south to Bordertown, the coast road
// east to Blackwater and Vela; a faint trail through the dunes to Crakamir, and the ferry.
void DrawRoads(Canvas& c) {
    DashedRoad(c, {{45, 200}, {90, 195}, {118, 187}, {160, 170}, {208, 152}}, kRoad, 4, 2);
    DashedRoad(c, {{208, 152}, {218, 155}, {250, 158}, {279, 160}}, kRoad, 4, 2);
    DashedRoad(c, {{279, 160}, {274, 124}, {246, 96}, {225, 72}}, kRoad, 4, 2);
    DashedRoad(c, {{279, 160}, {272, 192}, {270, 226}, {252, 276}}, kRoad, 4, 2);
    DashedRoad(c, {{252, 276}, {286, 250}, {306, 252}, {342, 264}, {380, 286}}, kRoad, 4, 2);
    DashedRoad(c, {{380, 286}, {400, 277}, {440, 284}, {479, 281}}, kRoad, 4, 2);
    DashedRoad(c, {{479, 281}, {470, 232}, {452, 184}, {446, 108}}, Mix(kRoad, kSand, 0.35f), 2, 3);
    DashedRoad(c, {{246, 296}, {214, 316}, {186, 330}}, Mix(kInk, kSea, 0.3f), 2, 3);
}

void TownMarker(Canvas& c, float x, float y, Rgba fill, int r) {
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    FillRect(c, ix - r - 1, iy - r - 1, 2 * r + 3, 2 * r + 3, kInk);
    FillRect(c, ix - r, iy - r, 2 * r + 1, 2 * r + 1, fill);
}

// The marks of the places: the destinations as red squares, Grimmhold's walls across the
// pass, the lighthouse on Loneloft's shore, the camps of Crakamir, Zivadozi's harbour town
// and Bastion Spire's tower.
void DrawLandmarks(Canvas& c) {
    // Grimmhold: a wall with towers over the pass.
    FillRect(c, 203, 141, 22, 6, kInk);
    FillRect(c, 204, 142, 20, 4, Mix(kRock, kParchment, 0.4f));
    for (int tx : {201, 211, 221}) {
        FillRect(c, tx, 137, 5, 9, kInk);
        FillRect(c, tx + 1, 138, 3, 7, Mix(kRock, kParchment, 0.3f));
    }
    // The lighthouse on the northern shore, its light shining out to sea.
    GlowLight(c, 288, 50, 12.0f, Col(255, 226, 150, 0.55f));
    FillPolygon(c, {{285, 62}, {287, 48}, {290, 48}, {292, 62}}, Col(236, 228, 210));
    DrawPolyline(c, {{285, 62}, {287, 48}, {290, 48}, {292, 62}}, 1.0f, kInk, true);
    FillRect(c, 287, 52, 4, 2, kTown);
    FillRect(c, 286, 45, 6, 3, kInk);
    // Bastion Spire: a tall white tower on its isle.
    FillPolygon(c, {{55, 70}, {57, 46}, {58, 40}, {59, 46}, {61, 70}}, Col(238, 234, 226));
    DrawPolyline(c, {{55, 70}, {57, 46}, {58, 40}, {59, 46}, {61, 70}}, 1.0f, kInk, true);
    FillRect(c, 57, 52, 2, 2, pal::kGold);
    // Crakamir's Southern Gate and Northern Sands: goblin camps as small tents.
    for (const Vec2 p : {Vec2{452, 184}, Vec2{446, 108}}) {
        FillPolygon(c, {{p.x - 5, p.y + 3}, {p.x, p.y - 4}, {p.x + 5, p.y + 3}}, Mix(kTown, kSand, 0.4f));
        DrawPolyline(c, {{p.x - 5, p.y + 3}, {p.x, p.y - 4}, {p.x + 5, p.y + 3}}, 1.0f, kInk, true);
    }
    // Zivadozi's harbour town.
    TownMarker(c, 180, 332, Mix(kTown, kParchment, 0.35f), 2);
    for (const Place& p : Destinations()) TownMarker(c, p.x, p.y, kTown, 2);
}

void DrawCompass(Canvas& c, float cx, float cy) {
    FillDiamond(c, cx, cy, 4.0f, 17.0f, kInk);
    FillDiamond(c, cx, cy, 17.0f, 4.0f, Mix(kInk, kParchment, 0.3f));
    FillDiamond(c, cx, cy - 8.5f, 2.5f, 8.5f, pal::kGold);
    RingEllipse(c, cx, cy, 10.0f, 10.0f, 1.0f, kInk);
}

// A name with a halo of paper round its letters, so that it reads over roads and trees.
void Label(Canvas& c, const Typeface& face, const Place& p, Rgba ink, bool bold) {
    const int w = face.Width(p.name);
    const int x = p.align < 0    ? static_cast<int>(p.lx) - w
                  : p.align == 0 ? static_cast<int>(p.lx) - w / 2
                                 : static_cast<int>(p.lx);
    const int y = static_cast<int>(p.ly);
    const Rgba halo = WithAlpha(Shade(kParchment, 1.05f), 0.8f);
    for (const auto& d : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}, std::pair{-1, -1},
                          std::pair{1, 1}, std::pair{1, -1}, std::pair{-1, 1}})
        for (int shift = 0; shift <= (bold ? 1 : 0); ++shift)
            face.Draw(c, x + shift + d.first, y + d.second, p.name, halo);
    face.Draw(c, x, y, p.name, ink);
    // Set twice a pixel apart, the small letters stand out of the paper as a bold face would.
    if (bold) face.Draw(c, x + 1, y, p.name, ink);
}

void DrawFrameAndStrip(Canvas& c) {
    for (int x = kFrameLeft; x <= kFrameRight; ++x) {
        c.Set(x, kFrameTop, kInk);
        c.Set(x, kFrameBottom, kInk);
        c.Set(x, kFrameTop + 2, Mix(kInk, kParchment, 0.5f));
        c.Set(x, kFrameBottom - 2, Mix(kInk, kParchment, 0.5f));
    }
    for (int y = kFrameTop; y <= kFrameBottom; ++y) {
        c.Set(kFrameLeft, y, kInk);
        c.Set(kFrameRight, y, kInk);
        c.Set(kFrameLeft + 2, y, Mix(kInk, kParchment, 0.5f));
        c.Set(kFrameRight - 2, y, Mix(kInk, kParchment, 0.5f));
    }
    // The burnt edge of the sheet round the drawn map.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const int edge = std::min({x, y, kWidth - 1 - x, kHeight - 1 - y});
            if (edge >= 12) continue;
            c.Set(x, y, Mix(c.Get(x, y), kBurnt, (12 - edge) / 12.0f * 0.85f));
        }
    // The prompt's strip below the frame: one plain colour, the game's white letters on it.
    FillRect(c, 0, kFrameBottom + 3, kWidth, kHeight - kFrameBottom - 3, kStrip);
}

void DrawRegionMap(Job& job) {
    Canvas& c = job.Cell(0);
    if (c.W() != kWidth || c.H() != kHeight)
        job.entry.Fail("the region map is laid out for " + std::to_string(kWidth) + " x " + std::to_string(kHeight) +
                       " pixels");
    const std::uint32_t seed = job.Seed(0);
    std::unique_ptr<Typeface> title, names, lands;
    try {
        title = std::make_unique<Typeface>(StoryFontPath(), 22);
        names = std::make_unique<Typeface>(StoryFontPath(), 12);
        lands = std::make_unique<Typeface>(StoryFontPath(), 10);
    } catch (const std::runtime_error& e) {
        job.entry.Fail(e.what());
    }
    const Noise noise{seed};
    std::vector<Land> land(static_cast<std::size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            land[static_cast<std::size_t>(y) * kWidth + x] =
                LandAt(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, noise);
    DrawLands(c, land, seed);
    DrawTrees(c, land, seed);
    DrawDunes(c, land, seed);
    DrawReeds(c, land);
    DrawMountains(c, seed);
    DrawRoads(c);
    DrawLandmarks(c);
    DrawCompass(c, 470, 340);
    DrawFrameAndStrip(c);
    for (const Place& p : Regions()) Label(c, *lands, p, kLabelSoft, false);
    for (const Place& p : Destinations()) Label(c, *names, p, kLabel, true);
    Label(c, *title, {"Map of Divezuduv", 0, 0, kWidth / 2.0f, 20, 0}, kLabel, false);
}

} // namespace

void AddRegionMapStyles(std::vector<Style>& out) {
    out.push_back({"region_map", {}, DrawRegionMap});
}

} // namespace qv::art
