// The looks of the coast, the marsh, the ossuary, the repository's vaults and the goblin
// stockade (the fourth object sheet, objects 221 to 250): piers over water, moored boats,
// nets, the sand's edge; reeds and bog pools; walls of bones, stacked skulls, burial niches
// and urns; vault walls and shelves of numbered lockboxes; the goblins' spiked palisade,
// hide tents and totems. Flat looks (planks, sand, pools) lie on the cell's floor diamond,
// so they show over the floor that the map gives the cell (water under a pier).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/artgen/noise.h"
#include "tools/artgen/objects.h"
#include "tools/artgen/palette.h"

namespace qv::art {

namespace {

constexpr Rgba kSandBeach = Col(206, 184, 134);
constexpr Rgba kFoam = Col(232, 238, 236);
constexpr Rgba kReed = Col(128, 136, 64);
constexpr Rgba kBog = Col(48, 62, 40);
constexpr Rgba kHide = Col(150, 112, 72);
constexpr Rgba kGoblinRed = Col(150, 40, 28);
constexpr Rgba kBrass = Col(190, 150, 70);
constexpr Rgba kEye = Col(28, 20, 16);

void Shadow(ObjCtx& k, float rx, float ry, float alpha = 0.3f) {
    GroundShadow(k.c, k.iso.cx + 2.0f, k.iso.cy + 1.0f, rx, ry, alpha);
}

bool OrientB(const ObjCtx& k) {
    const std::string o = k.rl.Str("orient", "a");
    if (o != "a" && o != "b") k.rl.Fail("orient is a or b, not \"" + o + "\"");
    return o == "b";
}

// A point along the cell's middle line: orientation a runs along gx (up-left to down-right
// on the screen), b along gy.
Vec2 Along(const ObjCtx& k, bool b, float t, float across, float z) {
    return b ? k.iso.P(across, t, z) : k.iso.P(t, across, z);
}

// The floor diamond's pixels at the bottom of the cell, each given to fn with its place in
// ground units (gx, gy from -13 to 13).
template <typename Fn> void OnDiamond(ObjCtx& k, Fn fn) {
    const int top = k.c.H() - kTileH;
    for (int y = 0; y < kTileH; ++y)
        for (int x = 0; x < kTileW; ++x) {
            if (!InFloorDiamond(x, y)) continue;
            // Screen to ground: x - 26 = gx - gy, y - 13 = (gx + gy) / 2.
            const float sx = static_cast<float>(x) + 0.5f - 26.0f, sy = (static_cast<float>(y) + 0.5f - 13.0f) * 2.0f;
            const float gx = (sx + sy) * 0.5f, gy = (sy - sx) * 0.5f;
            const Rgba c = fn(gx, gy, x, y + top);
            if (c.a > 0) k.c.Blend(x, y + top, c);
        }
}

// A skull seen from the front at (x, y): a lit dome with two dark sockets and a jaw.
void Skull(Canvas& c, float x, float y, float r, Rgba bone) {
    FillLitEllipse(c, x, y, r, r * 0.9f, bone);
    FillRect(c, static_cast<int>(x - r * 0.55f), static_cast<int>(y + r * 0.6f), static_cast<int>(r * 1.1f) + 1, 2,
             Shade(bone, 0.8f));
    const int ey = static_cast<int>(y + r * 0.05f);
    c.Set(static_cast<int>(x - r * 0.4f), ey, kEye);
    c.Set(static_cast<int>(x + r * 0.35f), ey, kEye);
    if (r >= 3.0f) {
        c.Set(static_cast<int>(x - r * 0.4f) - 1, ey, kEye);
        c.Set(static_cast<int>(x + r * 0.35f) + 1, ey, kEye);
    }
}

// ---- coast and harbour

// Planks on posts over the water: a deck a little above the floor, its boards across the
// way it runs. end=post puts a mooring post with rope at its far end.
void Pier(ObjCtx& k) {
    const bool b = OrientB(k);
    const Rgba wood = k.rl.Colour("col", pal::kWoodLight);
    const std::uint32_t seed = k.seed;
    // Posts at the four corners, standing in the water below the deck.
    for (float s : {-11.0f, 11.0f})
        for (float t : {-11.0f, 11.0f}) {
            const Vec2 lo = Along(k, b, t, s, -5), hi = Along(k, b, t, s, 3);
            DrawLine(k.c, lo.x, lo.y, hi.x, hi.y, 2.6f, Shade(pal::kWoodDark, 0.8f));
        }
    auto top = [=](const FaceUV& f) {
        const float run = b ? f.sv : f.su; // along the boards' row
        const int board = static_cast<int>(std::floor(run / 3.25f));
        float light = 1.05f * (0.9f + 0.16f * Hash2(board, 3, seed));
        if (run - static_cast<float>(board) * 3.25f < 0.7f) light *= 0.55f;
        return Shade(wood,
                     light * (0.96f + 0.06f * Hash2(static_cast<int>(f.su * 2), static_cast<int>(f.sv * 2), seed)));
    };
    DrawBox(
        k.c, k.iso, Box{-13, 13, -13, 13, 2, 4}, top, [=](const FaceUV&) { return Shade(wood, 0.75f); },
        [=](const FaceUV&) { return Shade(wood, 0.55f); });
    const std::string end = k.rl.Str("end", "none");
    if (end != "post" && end != "none") k.rl.Fail("end is post or none");
    if (end == "post") {
        const Vec2 base = Along(k, b, 8, 0, 4);
        DrawCylinder(k.c, k.iso, b ? 0 : 8, b ? 8 : 0, 3, 4, 16, pal::kWoodDark);
        DrawLine(k.c, base.x - 3, base.y - 8, base.x + 3, base.y - 6, 1.2f, pal::kCloth);
        DrawLine(k.c, base.x + 3, base.y - 6, base.x + 9, base.y + 2, 1.0f, pal::kCloth);
    }
}

// A rowing boat at its mooring, bow toward the far corner; a rope to the near edge.
void Boat(ObjCtx& k) {
    const bool b = OrientB(k);
    const Rgba wood = k.rl.Colour("col", Col(120, 82, 50));
    GroundShadow(k.c, k.iso.cx, k.iso.cy + 2, 17, 8, 0.25f);
    auto hull = [&](float z, float shrink) {
        std::vector<Vec2> pts;
        for (int i = 0; i <= 16; ++i) {
            const float t = -1.0f + 2.0f * static_cast<float>(i) / 16.0f;
            const float half = 6.5f * std::sqrt(std::max(0.0f, 1.0f - t * t * (t > 0 ? 1.0f : 0.55f))) - shrink;
            pts.push_back(Along(k, b, t * 14.0f, std::max(half, 0.0f), z));
        }
        for (int i = 16; i >= 0; --i) {
            const float t = -1.0f + 2.0f * static_cast<float>(i) / 16.0f;
            const float half = 6.5f * std::sqrt(std::max(0.0f, 1.0f - t * t * (t > 0 ? 1.0f : 0.55f))) - shrink;
            pts.push_back(Along(k, b, t * 14.0f, -std::max(half, 0.0f), z));
        }
        return pts;
    };
    // The sides: the rim outline pushed down to the waterline, darker toward the keel.
    const std::vector<Vec2> rim = hull(7, 0), keel = hull(0, 2.5f);
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const Vec2 a = rim[i], c = keel[i];
        DrawLine(k.c, a.x, a.y, c.x, c.y, 2.2f, Shade(wood, 0.62f));
    }
    FillPolygon(k.c, rim, Shade(wood, 1.05f));
    FillPolygon(k.c, hull(6, 1.6f), Shade(wood, 0.72f));
    // Two thwarts and a pair of oars shipped along the boat.
    for (float t : {-5.0f, 4.0f}) {
        const Vec2 p = Along(k, b, t, -5, 6.5f), q = Along(k, b, t, 5, 6.5f);
        DrawLine(k.c, p.x, p.y, q.x, q.y, 1.8f, Shade(wood, 1.2f));
    }
    for (float s : {-2.0f, 2.0f}) {
        const Vec2 p = Along(k, b, -10, s, 7.5f), q = Along(k, b, 9, s, 7.5f);
        DrawLine(k.c, p.x, p.y, q.x, q.y, 1.0f, pal::kWoodLight);
    }
    const Vec2 bow = Along(k, b, 13, 0, 6), edge = Along(k, b, 13, 0, 0);
    DrawLine(k.c, bow.x, bow.y, edge.x + 6, edge.y + 5, 0.9f, pal::kCloth);
}

// Fishing nets hung to dry between two poles, cork floats along their foot.
void Nets(ObjCtx& k) {
    const bool b = OrientB(k);
    Shadow(k, 14, 6, 0.2f);
    const Vec2 p0 = Along(k, b, -11, 0, 0), p1 = Along(k, b, 11, 0, 0);
    const Vec2 t0 = Along(k, b, -11, 0, 36), t1 = Along(k, b, 11, 0, 36);
    const Rgba net = k.rl.Colour("col", Col(176, 168, 140));
    // The mesh: a sagging top line and crossing strands down to the floats.
    for (int i = 0; i <= 10; ++i) {
        const float t = static_cast<float>(i) / 10.0f;
        const Vec2 a = {t0.x + (t1.x - t0.x) * t, t0.y + (t1.y - t0.y) * t + std::sin(t * kPi) * 5.0f};
        const Vec2 c = {p0.x + (p1.x - p0.x) * t, p0.y + (p1.y - p0.y) * t - 8.0f};
        DrawLine(k.c, a.x, a.y, c.x + 3, c.y, 0.6f, WithAlpha(net, 0.9f));
        DrawLine(k.c, a.x, a.y, c.x - 3, c.y, 0.6f, WithAlpha(net, 0.9f));
        if (i % 2 == 0) FillEllipse(k.c, c.x, c.y + 1, 1.6f, 1.2f, Col(196, 120, 60));
    }
    for (const auto& [lo, hi] : {std::pair{p0, t0}, std::pair{p1, t1}})
        DrawLine(k.c, lo.x, lo.y, hi.x, hi.y - 3, 2.2f, pal::kWoodDark);
}

// A heap of net on the ground with floats and a coil of rope.
void NetPile(ObjCtx& k) {
    Shadow(k, 13, 6);
    const Rgba net = k.rl.Colour("col", Col(150, 142, 112));
    const Vec2 c = k.iso.P(0, 0, 0);
    FillLitEllipse(k.c, c.x - 2, c.y - 4, 12, 6, Shade(net, 0.9f), 0.8f);
    for (int i = 0; i < 18; ++i) {
        const float a = k.rng.Range(-11, 9), d = k.rng.Range(-5, 3);
        DrawLine(k.c, c.x + a, c.y - 4 + d, c.x + a + k.rng.Range(-4, 4), c.y - 4 + d + k.rng.Range(-2, 2), 0.7f,
                 Shade(net, 0.6f));
    }
    for (int i = 0; i < 4; ++i)
        FillLitEllipse(k.c, c.x - 8 + static_cast<float>(i) * 5.0f, c.y - 6 + k.rng.Range(-2, 2), 2, 1.5f,
                       Col(196, 120, 60));
    RingEllipse(k.c, c.x + 10, c.y - 1, 5, 2.6f, 1.4f, pal::kCloth);
    RingEllipse(k.c, c.x + 10, c.y - 2.5f, 4, 2, 1.2f, Shade(pal::kCloth, 0.85f));
}

// The sand's edge on a cell of water: side a puts the beach in the upper-left half of the
// cell, b in the upper-right, c and d the lower halves; foam runs along the waterline.
void Shore(ObjCtx& k) {
    const std::string side = k.rl.Str("side", "a");
    if (side != "a" && side != "b" && side != "c" && side != "d") k.rl.Fail("side is a, b, c or d");
    const Rgba sand = k.rl.Colour("col", kSandBeach);
    const std::uint32_t seed = k.seed;
    OnDiamond(k, [&](float gx, float gy, int x, int y) {
        // Distance into the beach across the waterline, which wavers a little.
        const float along = side == "a" || side == "d" ? gx : gy;
        const float across = side == "a" ? -gy : side == "b" ? -gx : side == "c" ? gx : gy;
        const float line = 1.5f * std::sin(along * 0.45f + static_cast<float>(seed % 7)) - 1.0f;
        const float d = across - line;
        if (d > 1.6f) return Grain(sand, 1.0f, x, y, seed);
        if (d > -0.4f) return kFoam;
        if (d > -2.4f) return WithAlpha(kFoam, 0.45f);
        return Rgba{};
    });
}

// Lobster pots: wicker cages stacked by the water.
void Pots(ObjCtx& k) {
    Shadow(k, 13, 6);
    const Rgba wicker = k.rl.Colour("col", Col(168, 130, 78));
    const float spots[3][3] = {{-5, 4, 0}, {5, -4, 0}, {0, 0, 9}};
    for (const auto& s : spots) {
        const Vec2 p = k.iso.P(s[0], s[1], s[2]);
        FillLitEllipse(k.c, p.x, p.y - 5, 7, 5.5f, wicker, 0.7f);
        for (float dx = -5; dx <= 5; dx += 2.5f)
            DrawLine(k.c, p.x + dx, p.y - 9, p.x + dx * 1.1f, p.y - 1, 0.6f, Shade(wicker, 0.55f));
        DrawLine(k.c, p.x - 6, p.y - 5, p.x + 6, p.y - 5, 0.6f, Shade(wicker, 0.55f));
        FillEllipse(k.c, p.x, p.y - 9.5f, 2.2f, 1.1f, Shade(wicker, 0.35f));
    }
}

// ---- marsh

// A clump of reeds and bulrushes; height=tall for the taller stand.
void Reeds(ObjCtx& k) {
    const float h = k.Is("height", "tall") ? 40.0f : 26.0f;
    const Rgba reed = k.rl.Colour("col", kReed);
    Shadow(k, 12, 5, 0.2f);
    const Vec2 c = k.iso.P(0, 0, 0);
    for (int i = 0; i < 26; ++i) {
        const float x = c.x + k.rng.Range(-13, 13), y = c.y + k.rng.Range(-5, 5);
        const float top = h * k.rng.Range(0.55f, 1.0f), lean = k.rng.Range(-4, 4);
        const Rgba col = Shade(reed, k.rng.Range(0.7f, 1.15f));
        DrawLine(k.c, x, y, x + lean, y - top, 1.0f, col);
        if (k.rng.Chance(0.3f)) {
            // A bulrush head, brown, a little below the stem's tip.
            const float hx = x + lean * 0.85f, hy = y - top * 0.85f;
            FillEllipse(k.c, hx, hy, 1.4f, 3.0f, Col(104, 64, 36));
        }
    }
}

// Still black water in the floor, its rim of mud and weed; lilies=1 floats pads on it.
void BogPool(ObjCtx& k) {
    const Rgba water = k.rl.Colour("col", kBog);
    const std::uint32_t seed = k.seed;
    OnDiamond(k, [&](float gx, float gy, int x, int y) {
        const float r = std::sqrt(gx * gx + gy * gy) + 3.0f * (Fbm(gx, gy, 6.0f, 2, seed) - 0.5f);
        if (r < 8.5f) {
            Rgba c = Shade(water, 0.8f + 0.3f * (gx + gy + 26.0f) / 52.0f);
            // A gleam of the sky on the water, toward the light.
            if (std::fabs(gx + gy + 6.0f) < 0.8f && gx - gy < 4.0f) c = Shade(c, 1.6f);
            return c;
        }
        if (r < 11.0f) return Grain(pal::kMud, 0.9f, x, y, seed);
        if (r < 12.5f) return WithAlpha(Grain(Col(80, 100, 52), 1.0f, x, y, seed + 1), 0.8f);
        return Rgba{};
    });
    const Vec2 c = k.iso.P(0, 0, 0);
    if (k.rl.Str("lilies", "0") == "1") {
        for (const Vec2 d : {Vec2{-5, -1}, Vec2{4, 2}, Vec2{1, -3}})
            FillLitEllipse(k.c, c.x + d.x, c.y + d.y, 2.6f, 1.3f, Col(70, 120, 50), 0.6f);
        FillEllipse(k.c, c.x + 4, c.y + 1.5f, 0.9f, 0.9f, Col(230, 220, 230));
    } else {
        RingEllipse(k.c, c.x + 3, c.y - 1, 2.2f, 1.1f, 0.7f, WithAlpha(Shade(water, 1.8f), 0.8f));
        FillEllipse(k.c, c.x - 4, c.y + 1, 0.9f, 0.7f, WithAlpha(Shade(water, 2.0f), 0.9f));
    }
}

// ---- ossuary

// A wall block laid of bones: rows of skulls between courses of long bones, packed in dark
// earth. feature=niches cuts a burial niche into each face, a skull resting in it.
void BoneWall(ObjCtx& k) {
    const Rgba bone = k.rl.Colour("col", pal::kBone);
    const bool niches = k.Is("feature", "niches");
    const std::uint32_t seed = k.seed;
    auto face = [=](float light) {
        return [=](const FaceUV& f) {
            if (niches && f.su > 7 && f.su < 19 && f.sv > 14 && f.sv < 34) {
                const float arch = 30.0f + 4.0f * std::sqrt(std::max(0.0f, 1.0f - (f.su - 13) * (f.su - 13) / 36.0f));
                if (f.sv < arch) return Shade(Col(36, 30, 26), light);
            }
            const int course = static_cast<int>(std::floor(f.sv / 7.0f));
            const float in = f.sv - static_cast<float>(course) * 7.0f;
            if (course % 2 == 0) {
                // A course of long bones, ends knobbed.
                const float u = std::fmod(f.su + static_cast<float>(course) * 3.0f, 9.0f);
                if (in < 1.0f) return Shade(Col(54, 44, 36), light);
                if (u < 1.2f || u > 7.8f) return Shade(bone, light * 0.95f);
                return Shade(bone, light * (in > 4.5f ? 0.8f : 0.98f) *
                                       (0.92f + 0.1f * Hash2(course, static_cast<int>(f.su / 9), seed)));
            }
            // A course of skulls: round pale faces with two dark sockets.
            const float u = std::fmod(f.su + static_cast<float>(course % 4) * 2.5f, 6.5f) - 3.25f, v = in - 3.6f;
            const float r2 = u * u + v * v * 1.2f;
            if (r2 > 8.0f) return Shade(Col(54, 44, 36), light);
            if (v > -0.2f && v < 1.2f && std::fabs(std::fabs(u) - 1.2f) < 0.6f) return Shade(kEye, light);
            return Shade(bone, light * (1.05f - 0.05f * r2));
        };
    };
    auto top = [=](const FaceUV&) { return Shade(Col(70, 58, 46), 0.9f); };
    DrawBox(k.c, k.iso, Box{-13, 13, -13, 13, 0, 52}, top, face(0.95f), face(0.7f));
    if (niches)
        for (const bool left : {true, false}) {
            // The skull in the niche sits on its sill, facing out of the face.
            const Vec2 p = left ? k.iso.P(0, 13, 19) : k.iso.P(13, 0, 19);
            Skull(k.c, p.x, p.y, 3.0f, Shade(bone, left ? 1.0f : 0.8f));
        }
}

// Skulls stacked in a heap, long bones among them.
void SkullPile(ObjCtx& k) {
    const Rgba bone = k.rl.Colour("col", pal::kBone);
    Shadow(k, 15, 7);
    const Vec2 c = k.iso.P(0, 0, 0);
    const int rows[4] = {5, 4, 3, 1};
    for (int r = 0; r < 4; ++r)
        for (int i = 0; i < rows[r]; ++i) {
            const float x = c.x + (static_cast<float>(i) - (rows[r] - 1) * 0.5f) * 6.5f + k.rng.Range(-0.8f, 0.8f);
            const float y = c.y - 3.0f - static_cast<float>(r) * 5.5f + k.rng.Range(-0.6f, 0.6f);
            if (r == 0 && i % 2 == 1) {
                const float a = k.rng.Range(-3, 3);
                DrawLine(k.c, x - 6, y + 2 + a * 0.3f, x + 6, y + 1 - a * 0.3f, 1.8f, Shade(bone, 0.85f));
            }
            Skull(k.c, x, y, 3.3f, Shade(bone, k.rng.Range(0.85f, 1.05f)));
        }
}

// Funerary urns on a low stone plinth, one tall and two small, lids sealed.
void Urns(ObjCtx& k) {
    const Rgba clay = k.rl.Colour("col", Col(150, 120, 96));
    Shadow(k, 15, 7);
    DrawBox(k.c, k.iso, Box{-12, 12, -12, 12, 0, 3}, pal::kStoneLight);
    const float spots[3][3] = {{-6, 5, 7}, {6, -5, 7}, {1, 1, 11}};
    for (const auto& s : spots) {
        const Vec2 p = k.iso.P(s[0], s[1], 3);
        const float h = s[2];
        FillLitEllipse(k.c, p.x, p.y - h * 0.55f, h * 0.48f, h * 0.6f, clay, 1.1f);
        FillRect(k.c, static_cast<int>(p.x - h * 0.22f), static_cast<int>(p.y - h * 1.25f),
                 static_cast<int>(h * 0.44f) + 1, static_cast<int>(h * 0.2f) + 1, Shade(clay, 0.85f));
        FillLitEllipse(k.c, p.x, p.y - h * 1.28f, h * 0.3f, h * 0.12f + 0.8f, Shade(clay, 0.7f));
        DrawLine(k.c, p.x - h * 0.45f, p.y - h * 0.6f, p.x + h * 0.45f, p.y - h * 0.6f, 0.8f, Shade(clay, 0.55f));
    }
}

// ---- the repository's vaults

// A wall block of the vaults: dressed dark stone with iron bands and rivets.
void VaultWall(ObjCtx& k) {
    const Rgba stone = k.rl.Colour("col", Col(96, 94, 98));
    const bool plated = k.Is("feature", "plated");
    const std::uint32_t seed = k.seed;
    auto face = [=](float light) {
        return [=](const FaceUV& f) {
            const bool band = std::fabs(f.sv - 10.0f) < 1.5f || std::fabs(f.sv - 42.0f) < 1.5f;
            if (band || (plated && f.sv > 16 && f.sv < 36 && f.su > 4 && f.su < 22)) {
                const bool rivet = std::fmod(f.su + 2.0f, 6.0f) < 1.0f &&
                                   (band ? std::fabs(std::fabs(f.sv - 26.0f) - 16.0f) < 0.6f
                                         : std::fabs(f.sv - 17.5f) < 0.7f || std::fabs(f.sv - 34.5f) < 0.7f);
                return Shade(rivet ? pal::kSteel : pal::kIron, light * (band ? 1.0f : 0.9f));
            }
            return AshlarFace(f, stone, light, seed, 13.0f, 8.0f);
        };
    };
    auto top = [=](const FaceUV& f) {
        Rgba c = Shade(stone, 0.6f);
        if (f.su < 1.2f || f.sv < 1.2f) c = Shade(c, 1.5f);
        return c;
    };
    DrawBox(k.c, k.iso, Box{-13, 13, -13, 13, 0, 52}, top, face(0.95f), face(0.7f));
}

// A 3 x 5 digit, for the lockboxes' brass plates.
void SmallDigit(Canvas& c, int x, int y, int d, Rgba ink) {
    static constexpr unsigned short kGlyphs[10] = {0x7B6F, 0x2492, 0x73E7, 0x73CF, 0x5BC9,
                                                   0x79CF, 0x79EF, 0x7249, 0x7BEF, 0x7BCF};
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
            if (kGlyphs[d] >> (14 - row * 3 - col) & 1) c.Set(x + col, y + row, ink);
}

// A shelf of numbered lockboxes: a frame of iron, four rows of two boxes on its front face,
// each box with its number on a brass plate and a keyhole. from=N numbers the boxes N, N+1,
// ... left to right, top row first.
void Lockboxes(ObjCtx& k) {
    const bool b = OrientB(k);
    const int from = k.rl.Int("from", 1);
    if (from < 1 || from > 92) k.rl.Fail("from is a lockbox number from 1 to 92");
    const Rgba iron = k.rl.Colour("col", Col(80, 84, 92));
    // The shelf stands at the back of its cell, its boxes facing the lower left (a) or the
    // lower right (b).
    const Box shelf = b ? Box{-13, -3, -13, 13, 0, 50} : Box{-13, 13, -13, -3, 0, 50};
    auto front = [=](const FaceUV& f) {
        const float w = 26.0f;
        const int row = static_cast<int>((48.0f - f.sv) / 11.0f);
        const float cu = std::fmod(f.su, w / 2.0f), cv = std::fmod(48.0f - f.sv, 11.0f);
        if (f.sv > 48.0f || f.sv < 4.0f || row > 3 || cu < 1.0f || cu > 12.0f || cv < 1.0f || cv > 10.0f)
            return Shade(iron, 0.7f);
        return Shade(Col(118, 112, 104), 0.95f - 0.04f * cv);
    };
    auto side = [=](const FaceUV&) { return Shade(iron, 0.55f); };
    auto top = [=](const FaceUV&) { return Shade(iron, 0.9f); };
    if (b)
        DrawBox(k.c, k.iso, shelf, top, side, front);
    else
        DrawBox(k.c, k.iso, shelf, top, front, side);
    // The plates and keyholes, upright on each box's middle.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 2; ++col) {
            const float u = 6.5f + 13.0f * static_cast<float>(col), z = 48.0f - 11.0f * static_cast<float>(row) - 4.0f;
            // The front face's su runs along gx (a: the face at gy = -3) or down gy (b: gx = -3).
            const Vec2 p = b ? k.iso.P(-3, 13 - u, z) : k.iso.P(-13 + u, -3, z);
            const int n = from + row * 2 + col;
            FillRect(k.c, static_cast<int>(p.x) - 4, static_cast<int>(p.y) - 3, 9, 7, Shade(kBrass, 0.6f));
            FillRect(k.c, static_cast<int>(p.x) - 3, static_cast<int>(p.y) - 2, 7, 5, kBrass);
            SmallDigit(k.c, static_cast<int>(p.x) - 3, static_cast<int>(p.y) - 2, n / 10, kEye);
            SmallDigit(k.c, static_cast<int>(p.x) + 1, static_cast<int>(p.y) - 2, n % 10, kEye);
            k.c.Set(static_cast<int>(p.x), static_cast<int>(p.y) + 4, kEye);
        }
}

// A heavy strongbox on the floor, bound in iron, a hasp and padlock on its lid.
void Strongbox(ObjCtx& k) {
    const Rgba wood = k.rl.Colour("col", pal::kWoodDark);
    Shadow(k, 14, 7);
    auto face = [=](float light) {
        return [=](const FaceUV& f) {
            if (f.su < 1.6f || std::fabs(f.su - f.su / std::max(f.u, 0.01f) + 1.6f) < 1.6f || f.sv < 1.4f ||
                f.sv > 12.6f)
                return Shade(pal::kIron, light);
            return BoardFace(f, wood, light, 3.5f);
        };
    };
    DrawBox(
        k.c, k.iso, Box{-9, 9, -7, 7, 0, 14}, [=](const FaceUV& f) { return BoardFace(f, wood, 1.1f, 3.5f); },
        face(0.95f), face(0.7f));
    const Vec2 lock = k.iso.P(0, 7, 10);
    FillRect(k.c, static_cast<int>(lock.x) - 2, static_cast<int>(lock.y) - 2, 5, 6, kBrass);
    k.c.Set(static_cast<int>(lock.x), static_cast<int>(lock.y) + 1, kEye);
}

// ---- the goblin stockade

// The goblins' palisade: crude stakes of uneven height along the cell's middle line, lashed
// together, sharpened, with spikes thrust out toward the viewer. orient a or b.
void GoblinPalisade(ObjCtx& k) {
    const bool b = OrientB(k);
    const Rgba wood = k.rl.Colour("col", Col(112, 82, 52));
    Shadow(k, 15, 7, 0.25f);
    for (float t = -12.0f; t <= 12.0f; t += 3.4f) {
        const float h = 36.0f + k.rng.Range(-6.0f, 8.0f), lean = k.rng.Range(-1.0f, 1.0f);
        const Vec2 lo = Along(k, b, t, 0, 0), hi = Along(k, b, t + lean, 0, h);
        const Rgba c = Shade(wood, k.rng.Range(0.75f, 1.05f));
        DrawLine(k.c, lo.x, lo.y, hi.x, hi.y + 3, 3.0f, c);
        FillPolygon(k.c, {{hi.x - 1.6f, hi.y + 3}, {hi.x + 1.6f, hi.y + 3}, {hi.x, hi.y - 3}}, Shade(c, 1.15f));
    }
    // Two lashings of rope across the stakes.
    for (float z : {12.0f, 28.0f}) {
        const Vec2 p = Along(k, b, -13, 0.5f, z), q = Along(k, b, 13, 0.5f, z);
        DrawLine(k.c, p.x, p.y, q.x, q.y, 1.2f, Col(150, 130, 90));
    }
    // Spikes thrust out low toward the viewer's side, iron-tipped.
    for (float t = -9.0f; t <= 9.0f; t += 6.0f) {
        const Vec2 root = Along(k, b, t, 0, 16), tip = Along(k, b, t + 2.0f, 9, 9);
        DrawLine(k.c, root.x, root.y, tip.x, tip.y, 1.8f, Shade(wood, 0.9f));
        FillEllipse(k.c, tip.x, tip.y, 1.0f, 1.0f, pal::kSteel);
    }
    if (k.rl.Str("skull", "0") == "1") {
        const Vec2 s = Along(k, b, 1, 1, 30);
        Skull(k.c, s.x, s.y, 3.2f, pal::kBone);
    }
}

// A goblin tent of stitched hides over crooked poles, the poles' ends crossing at its peak.
void HideTent(ObjCtx& k) {
    const Rgba hide = k.rl.Colour("col", kHide);
    Shadow(k, 17, 8);
    const Vec2 peak = k.iso.P(0, 0, 34);
    const Vec2 l = k.iso.P(-12, 12, 0), f = k.iso.P(12, 12, 0), r = k.iso.P(12, -12, 0);
    const std::uint32_t seed = k.seed;
    // The two faces toward the viewer, patched with hides of different shades.
    auto patched = [&](Vec2 a, Vec2 c, float light) {
        FillPolygon(k.c, {a, c, peak}, [&](int x, int y) {
            const float n = ValueNoise(static_cast<float>(x), static_cast<float>(y), 6.0f, seed);
            Rgba col = Shade(hide, light * (n > 0.6f ? 1.12f : n < 0.3f ? 0.82f : 0.96f));
            if (std::fabs(n - 0.6f) < 0.02f || std::fabs(n - 0.3f) < 0.02f) col = Shade(col, 0.6f); // seams
            return col;
        });
    };
    patched(l, f, 0.98f);
    patched(f, r, 0.72f);
    // The door flap, dark, and a painted mark of the clan.
    const Vec2 d0 = k.iso.P(-2, 12, 0), d1 = k.iso.P(6, 12, 0), d2 = k.iso.P(2, 12, 16);
    FillPolygon(k.c, {d0, d1, d2}, Col(40, 28, 20));
    const Vec2 m = k.iso.P(9, 5, 16);
    FillEllipse(k.c, m.x, m.y, 2.5f, 2.5f, kGoblinRed);
    for (const Vec2 d : {Vec2{-4, -6}, Vec2{3, -7}, Vec2{0, -8}})
        DrawLine(k.c, peak.x, peak.y + 2, peak.x + d.x, peak.y + d.y, 1.4f, pal::kWoodDark);
}

// A totem of the clans: a pole carved with grinning faces, painted red and green, horns at
// its head and a skull bound on top.
void GoblinTotem(ObjCtx& k) {
    const Rgba wood = k.rl.Colour("col", Col(120, 88, 56));
    Shadow(k, 9, 4);
    DrawCylinder(
        k.c, k.iso, 0, 0, 4.5f, 0, 44,
        [&](float s, float h) {
            Rgba c = Shade(wood, 1.0f - 0.3f * s);
            const int band = static_cast<int>(h / 11.0f);
            const float in = std::fmod(h, 11.0f);
            if (in < 1.0f) return Shade(c, 0.55f);
            if (band % 2 == 1 && in > 3 && in < 9) c = Mix(c, band == 1 ? kGoblinRed : Col(70, 110, 50), 0.6f);
            // A grinning face on each carved band: eyes and a wide mouth.
            if (std::fabs(s) < 0.6f &&
                ((in > 6.5f && in < 8.0f && std::fabs(std::fabs(s) - 0.3f) < 0.12f) || (in > 2.5f && in < 3.6f)))
                c = Shade(c, 0.35f);
            return c;
        },
        [&](float, float) { return Shade(wood, 0.8f); });
    const Vec2 top = k.iso.P(0, 0, 44);
    for (const float side : {-1.0f, 1.0f}) {
        DrawLine(k.c, top.x + side * 3, top.y + 1, top.x + side * 9, top.y - 6, 1.8f, pal::kBone);
        DrawLine(k.c, top.x + side * 9, top.y - 6, top.x + side * 8, top.y - 10, 1.2f, pal::kBone);
    }
    Skull(k.c, top.x, top.y - 3, 4.0f, pal::kBone);
    // Feathers hanging from the horns.
    for (const float side : {-1.0f, 1.0f})
        DrawLine(k.c, top.x + side * 8, top.y - 5, top.x + side * 9, top.y + 4, 1.2f, Col(40, 40, 44));
}

// A barricade of sharpened stakes crossed in pairs on a beam, points toward both sides.
void Stakes(ObjCtx& k) {
    const bool b = OrientB(k);
    const Rgba wood = k.rl.Colour("col", Col(120, 88, 56));
    Shadow(k, 15, 7, 0.25f);
    const Vec2 p = Along(k, b, -13, 0, 6), q = Along(k, b, 13, 0, 6);
    DrawLine(k.c, p.x, p.y, q.x, q.y, 3.0f, Shade(wood, 0.8f));
    for (float t = -10.0f; t <= 10.0f; t += 5.0f) {
        for (const float s : {-1.0f, 1.0f}) {
            const Vec2 lo = Along(k, b, t, -s * 9, 0), hi = Along(k, b, t, s * 9, 18);
            DrawLine(k.c, lo.x, lo.y, hi.x, hi.y, 2.2f, Shade(wood, s > 0 ? 1.0f : 0.8f));
            FillPolygon(k.c, {{hi.x - 1.2f, hi.y + 1}, {hi.x + 1.2f, hi.y + 1}, {hi.x + s * 1.0f, hi.y - 3}},
                        Shade(pal::kWoodLight, 1.1f));
        }
    }
}

} // namespace

void AddLandObjectKinds(std::vector<ObjKind>& out) {
    out.push_back({"pier", {"orient", "end"}, Pier});
    out.push_back({"boat", {"orient"}, Boat});
    out.push_back({"nets", {"orient"}, Nets});
    out.push_back({"netpile", {}, NetPile});
    out.push_back({"shore", {"side"}, Shore, false});
    out.push_back({"pots", {}, Pots});
    out.push_back({"reeds", {"height"}, Reeds});
    out.push_back({"bogpool", {"lilies"}, BogPool, false});
    out.push_back({"bonewall", {"feature"}, BoneWall});
    out.push_back({"skullpile", {}, SkullPile});
    out.push_back({"urns", {}, Urns});
    out.push_back({"vaultwall", {"feature"}, VaultWall});
    out.push_back({"lockboxes", {"orient", "from"}, Lockboxes});
    out.push_back({"strongbox", {}, Strongbox});
    out.push_back({"goblin_palisade", {"orient", "skull"}, GoblinPalisade});
    out.push_back({"hidetent", {}, HideTent});
    out.push_back({"goblin_totem", {}, GoblinTotem});
    out.push_back({"stakes", {"orient"}, Stakes});
}

} // namespace qv::art
