// The looks of Crakamir's desert and its goblins: the Goblin Obelisk, the goblin idols, the
// keyhole stone and the oasis spring (objects 97 to 100), and, among the object decals of
// the second sheet, palms, rock outcrops, dry scrub, bleached bones, goblin banners and war
// drums. Every picture stands on the floor diamond at the bottom of its tall cell.
#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/artgen/noise.h"
#include "tools/artgen/objects.h"
#include "tools/artgen/palette.h"

namespace qv::art {

namespace {

constexpr Rgba kBlackStone = Col(44, 42, 50);
constexpr Rgba kRuneGreen = Col(120, 255, 140);
constexpr Rgba kGoblinSkin = Col(96, 120, 64);
constexpr Rgba kSandstone = Col(190, 148, 96);
constexpr Rgba kBleached = Col(236, 230, 212);
constexpr Rgba kGoblinRed = Col(150, 36, 26);

// The two visible faces of a square shaft narrowing from half width h0 at z0 to h1 at z1,
// each face coloured by fn(face, s, t): s from 0 to 1 across the face, t up it.
template <typename Fn> void Shaft(ObjCtx& k, float h0, float h1, float z0, float z1, Fn fn) {
    const Iso& iso = k.iso;
    for (int face = 0; face < 2; ++face) {
        std::vector<Vec2> pts =
            face == 0 ? std::vector<Vec2>{iso.P(-h0, h0, z0), iso.P(h0, h0, z0), iso.P(h1, h1, z1), iso.P(-h1, h1, z1)}
                      : std::vector<Vec2>{iso.P(h0, h0, z0), iso.P(h0, -h0, z0), iso.P(h1, -h1, z1), iso.P(h1, h1, z1)};
        FillPolygon(k.c, pts, [&](int x, int y) {
            const float t = std::clamp((iso.cy + h0 - static_cast<float>(y) - z0) / (z1 - z0), 0.0f, 1.0f);
            const float h = h0 + (h1 - h0) * t;
            const float s = face == 0 ? (static_cast<float>(x) - (iso.cx - 2 * h)) / (2 * h)
                                      : (static_cast<float>(x) - iso.cx) / (2 * h);
            return fn(face, std::clamp(s, 0.0f, 1.0f), t, x, y);
        });
    }
}

// ---- objects 97 to 100

// The Goblin Obelisk: a tall shaft of black stone on a stepped base, its faces cut with
// runes that glow green, a pointed cap.
void GoblinObelisk(ObjCtx& k) {
    GroundShadow(k.c, k.iso.cx + 3, k.iso.cy + 1, 16, 7, 0.35f);
    DrawBox(k.c, k.iso, Box{-11, 11, -11, 11, 0, 5}, Shade(kBlackStone, 1.1f));
    DrawBox(k.c, k.iso, Box{-8.5f, 8.5f, -8.5f, 8.5f, 5, 9}, kBlackStone);
    const std::uint32_t seed = k.seed;
    Shaft(k, 6.5f, 3.5f, 9, 92, [&](int face, float s, float t, int x, int y) {
        const float light = face == 0 ? 1.0f : 0.66f;
        Rgba c = Grain(kBlackStone, light, x, y, seed);
        // A band of runes down the middle of each face: short strokes in rows.
        const int row = static_cast<int>(t * 15.0f);
        const float fr = t * 15.0f - static_cast<float>(row);
        const bool stroke = std::abs(s - 0.5f) < 0.22f && fr > 0.25f && fr < 0.75f &&
                            Hash2(static_cast<int>(s * 6.0f), row + face * 31, seed) > 0.45f;
        if (stroke && row % 2 == 0) c = Mix(kRuneGreen, Col(60, 160, 80), 1.0f - light);
        return c;
    });
    const Vec2 tip = k.iso.P(0, 0, 104);
    FillPolygon(k.c, {k.iso.P(-3.5f, 3.5f, 92), k.iso.P(3.5f, 3.5f, 92), tip}, Shade(kBlackStone, 1.2f));
    FillPolygon(k.c, {k.iso.P(3.5f, 3.5f, 92), k.iso.P(3.5f, -3.5f, 92), tip}, Shade(kBlackStone, 0.8f));
    // The runes' light on the stone around them, and a spark at the cap.
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = k.iso.P(0, 5.0f - static_cast<float>(i), 22.0f + 18.0f * static_cast<float>(i));
        GlowLight(k.c, p.x - 4, p.y, 6, Col(90, 255, 120, 0.22f));
    }
    GlowLight(k.c, tip.x, tip.y + 6, 5, Col(120, 255, 150, 0.3f));
}

// A goblin idol: a squat stone goblin on a plinth, big ears, tusks, red eyes, its hands on
// its belly.
void GoblinIdol(ObjCtx& k) {
    const Rgba stone = k.rl.Colour("col", Col(112, 118, 96));
    GroundShadow(k.c, k.iso.cx + 2, k.iso.cy + 1, 13, 6, 0.35f);
    DrawBox(k.c, k.iso, Box{-9, 9, -9, 9, 0, 9}, Shade(pal::kStoneDark, 1.1f));
    const Vec2 base = k.iso.P(0, 0, 9);
    // Legs, then the round belly, then the head.
    FillLitEllipse(k.c, base.x - 5, base.y - 4, 4, 5, stone);
    FillLitEllipse(k.c, base.x + 5, base.y - 4, 4, 5, Shade(stone, 0.85f));
    FillLitEllipse(k.c, base.x, base.y - 16, 10, 11, stone);
    FillLitEllipse(k.c, base.x - 9, base.y - 16, 3, 6, Shade(stone, 0.95f));
    FillLitEllipse(k.c, base.x + 9, base.y - 16, 3, 6, Shade(stone, 0.8f));
    FillRect(k.c, static_cast<int>(base.x) - 6, static_cast<int>(base.y) - 15, 12, 2, Shade(stone, 0.7f));
    const float hy = base.y - 33;
    FillPolygon(k.c, {{base.x - 7, hy - 2}, {base.x - 19, hy - 8}, {base.x - 7, hy + 3}}, Shade(stone, 1.05f));
    FillPolygon(k.c, {{base.x + 7, hy - 2}, {base.x + 19, hy - 8}, {base.x + 7, hy + 3}}, Shade(stone, 0.8f));
    FillLitEllipse(k.c, base.x, hy, 8, 8, stone);
    FillRect(k.c, static_cast<int>(base.x) - 5, static_cast<int>(hy) - 2, 10, 1, Shade(stone, 0.6f));
    for (int side : {-1, 1}) {
        const int ex = static_cast<int>(base.x) + side * 3 - (side > 0 ? 1 : 0);
        FillRect(k.c, ex, static_cast<int>(hy), 2, 2, Col(255, 60, 30));
        k.c.Set(static_cast<int>(base.x) + side * 3, static_cast<int>(hy) + 6, kBleached);
        k.c.Set(static_cast<int>(base.x) + side * 3, static_cast<int>(hy) + 5, kBleached);
    }
    FillRect(k.c, static_cast<int>(base.x) - 3, static_cast<int>(hy) + 4, 6, 1, Col(40, 30, 26));
    GlowLight(k.c, base.x, hy + 1, 5, Col(255, 80, 40, 0.25f));
}

// The keyhole stone: a squared block of dark stone whose front faces hold four keyholes
// rimmed in the goblin keys' colours: red and blue on the left face, gold and green on the
// right.
void KeyholeStone(ObjCtx& k) {
    GroundShadow(k.c, k.iso.cx + 2, k.iso.cy + 1, 14, 6, 0.35f);
    const std::uint32_t seed = k.seed;
    const Rgba stone = Col(70, 66, 72);
    auto face = [=](float light, bool left) {
        return [=](const FaceUV& f) {
            Rgba c = AshlarFace(f, stone, light, seed, 11.0f, 9.0f);
            const Rgba rims[2][2] = {{Col(200, 40, 30), Col(50, 90, 210)}, {Col(220, 180, 60), Col(60, 170, 70)}};
            for (int i = 0; i < 2; ++i) {
                // A round plate of the key's colour with the keyhole's bow and slot cut in it.
                const float hx = (f.u - (0.28f + 0.44f * static_cast<float>(i))) * 6.5f, hy = (f.sv - 28.0f) / 4.0f;
                const float d = std::sqrt(hx * hx + hy * hy);
                if (d < 1.0f) c = Shade(rims[left ? 0 : 1][i], light * (1.15f - 0.25f * hy));
                const bool bow = std::sqrt(hx * hx + (hy - 0.3f) * (hy - 0.3f)) < 0.33f;
                const bool slot = std::abs(hx) < 0.16f && hy < 0.3f && hy > -0.7f;
                if (bow || slot) c = Col(10, 8, 10);
            }
            return c;
        };
    };
    DrawBox(
        k.c, k.iso, Box{-9, 9, -9, 9, 0, 44},
        [=](const FaceUV& f) { return Grain(stone, 1.15f, static_cast<int>(f.su), static_cast<int>(f.sv), seed); },
        face(1.0f, true), face(0.7f, false));
    DrawBox(k.c, k.iso, Box{-10.5f, 10.5f, -10.5f, 10.5f, 44, 48}, Shade(stone, 0.9f));
}

// The oasis spring: clear water welling up in a ring of pale rocks, a few reeds at its rim.
void OasisSpring(ObjCtx& k) {
    const Vec2 c = k.iso.P(0, 0, 1);
    FillEllipse(k.c, c.x, c.y, 17, 8.5f, Col(120, 100, 70));
    FillEllipse(k.c, c.x, c.y, 14, 7, [&](int x, int y) {
        const float dx = (static_cast<float>(x) - c.x) / 14.0f, dy = (static_cast<float>(y) - c.y) / 7.0f;
        const float r = std::sqrt(dx * dx + dy * dy);
        const float ring = std::sin(r * 18.0f) * 0.5f + 0.5f;
        return Mix(Col(70, 160, 190), Col(150, 220, 230), ring * (1.0f - r) * 0.8f);
    });
    FillEllipse(k.c, c.x, c.y, 2.5f, 1.2f, Col(230, 250, 250));
    for (int i = 0; i < 11; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / 11.0f + 0.3f;
        const float rx = 15.5f + k.rng.Range(-1, 1), ry = 7.8f;
        const float x = c.x + std::cos(a) * rx, y = c.y + std::sin(a) * ry;
        FillLitEllipse(k.c, x, y - 1.5f, k.rng.Range(3.0f, 4.5f), k.rng.Range(2.2f, 3.2f), Col(214, 200, 170));
    }
    for (int i = 0; i < 6; ++i) {
        const float x = c.x - 14.0f + static_cast<float>(i) * 1.8f, y = c.y - 3.0f;
        DrawLine(k.c, x, y, x - 2.0f + static_cast<float>(i % 3), y - 10.0f - static_cast<float>(i % 2) * 4.0f, 1.0f,
                 Col(90, 130, 60));
    }
}

// ---- object decals: the desert

// A date palm: a scaly trunk curving up to a crown of arching fronds with dates beneath.
void Palm(ObjCtx& k) {
    const bool lean = k.rl.Int("lean", 0) != 0;
    GroundShadow(k.c, k.iso.cx + 10, k.iso.cy + 2, 20, 7, 0.3f);
    const Vec2 foot = k.iso.P(0, 0, 0);
    const float sway = lean ? 9.0f : 4.0f;
    const float height = lean ? 80.0f : 88.0f;
    auto trunk = [&](float t) { return Vec2{foot.x + sway * t * t - 2.0f * t, foot.y - height * t}; };
    // The trunk, bottom up: bands of old frond bases, lit on the left.
    for (int y = 0; y <= static_cast<int>(height); ++y) {
        const float t = static_cast<float>(y) / height;
        const Vec2 p = trunk(t);
        const float w = 3.4f - 1.3f * t + (y < 4 ? 1.5f : 0.0f);
        for (int dx = static_cast<int>(-w); dx <= static_cast<int>(w); ++dx) {
            const float s = (static_cast<float>(dx) + w) / (2.0f * w);
            const bool band = (y + static_cast<int>(s * 3.0f)) % 4 == 0;
            Rgba c = Shade(Col(146, 112, 74), 1.15f - 0.5f * s);
            if (band) c = Shade(c, 0.7f);
            k.c.Set(static_cast<int>(p.x) + dx, static_cast<int>(p.y), c);
        }
    }
    const Vec2 top = trunk(1.0f);
    // Fronds: each rises a little from the crown, then arches over and hangs, its leaflets
    // on both sides; the far ones darker.
    const int fronds = 11;
    for (int pass = 0; pass < 2; ++pass)
        for (int f = 0; f < fronds; ++f) {
            const float a = 2.0f * kPi * static_cast<float>(f) / static_cast<float>(fronds) + 0.3f;
            const float dx = std::cos(a), dy = std::sin(a) * 0.5f;
            const bool far = dy < 0;
            if ((pass == 0) != far) continue;
            const float len = 21.0f + 3.0f * Hash2(f, 1, k.seed);
            const Rgba leaf = far ? Col(48, 92, 40) : (f % 2 ? Col(70, 128, 50) : Col(86, 146, 58));
            Vec2 p = top;
            for (int s = 1; s <= 12; ++s) {
                const float u = static_cast<float>(s) / 12.0f;
                const Vec2 q{top.x + dx * len * u, top.y + dy * len * u - 9.0f * u + 13.0f * u * u};
                DrawLine(k.c, p.x, p.y, q.x, q.y, 1.6f, Shade(leaf, 0.8f));
                const float lw = 4.5f * std::sin(u * kPi) + 1.0f;
                DrawLine(k.c, q.x, q.y, q.x - dy * lw - 0.5f, q.y + dx * lw * 0.5f + lw * 0.6f, 1.0f, leaf);
                DrawLine(k.c, q.x, q.y, q.x + dy * lw + 0.5f, q.y - dx * lw * 0.5f + lw * 0.6f, 1.0f,
                         Shade(leaf, 1.1f));
                p = q;
            }
        }
    for (int i = 0; i < 6; ++i)
        FillEllipse(k.c, top.x - 4.0f + static_cast<float>(i) * 1.6f, top.y + 3.0f + static_cast<float>(i % 2), 1.5f,
                    1.8f, i % 2 ? Col(120, 70, 30) : Col(96, 54, 24));
}

// A rock outcrop of wind-carved sandstone: a few great lumps leaning together, their faces
// banded with strata and cut by dark clefts.
void Outcrop(ObjCtx& k) {
    const bool small = k.rl.Str("size", "large") == "small";
    const float s = small ? 0.55f : 1.0f;
    GroundShadow(k.c, k.iso.cx + 4, k.iso.cy + 1, 22 * s, 9 * s, 0.35f);
    const std::uint32_t seed = k.seed;
    const Vec2 foot = k.iso.P(0, 0, 0);
    // Lumps from the back to the front: x offset, foot y offset, half width, height.
    const float lumps[4][4] = {{-6, -4, 11, 58}, {8, -3, 10, 44}, {-12, 3, 9, 30}, {5, 5, 12, 24}};
    for (const auto& l : lumps) {
        const float x = foot.x + l[0] * s, y = foot.y + l[1] * s, w = l[2] * s, h = l[3] * s;
        std::vector<Vec2> pts;
        for (int i = 0; i <= 12; ++i) {
            const float t = static_cast<float>(i) / 12.0f;
            const float side = -1.0f + 2.0f * t;
            const float bulge = 1.0f - side * side * 0.5f;
            const float rough = 2.5f * (Hash2(i, static_cast<int>(l[3]), seed) - 0.5f);
            pts.push_back({x + side * w * (0.75f + 0.25f * bulge), y - h * (0.55f + 0.45f * bulge) + rough});
        }
        pts.push_back({x + w, y});
        pts.push_back({x - w, y});
        FillPolygon(k.c, pts, [&](int px, int py) {
            const float u = (static_cast<float>(px) - (x - w)) / (2.0f * w);
            const float strata = std::sin(static_cast<float>(py) * 0.9f + u * 1.5f + static_cast<float>(seed % 5));
            float light = 1.2f - 0.6f * u + 0.06f * strata;
            if (std::abs(u - 0.62f - 0.1f * std::sin(static_cast<float>(py) * 0.3f)) < 0.03f) light *= 0.55f;
            return Grain(kSandstone, light, px, py, seed);
        });
    }
}

// Dry thorn scrub: a low tangle of grey-brown twigs with a few dusty leaves.
void Scrub(ObjCtx& k) {
    GroundShadow(k.c, k.iso.cx + 2, k.iso.cy + 1, 12, 5, 0.3f);
    const Vec2 foot = k.iso.P(0, 0, 0);
    for (int i = 0; i < 22; ++i) {
        const float a = kPi * (1.05f + 0.9f * k.rng.Range(0, 1));
        const float len = k.rng.Range(8.0f, 18.0f);
        const float x1 = foot.x + std::cos(a) * len, y1 = foot.y + std::sin(a) * len * 0.9f;
        DrawLine(k.c, foot.x + k.rng.Range(-2, 2), foot.y, x1, y1, 1.0f, i % 3 ? Col(110, 92, 70) : Col(140, 120, 92));
        if (i % 4 == 0) FillEllipse(k.c, x1, y1, 1.5f, 1.0f, Col(120, 128, 70));
    }
}

// The ribs of some great beast bleached white: a half-buried spine along the cell and five
// pairs of ribs arching up out of the sand, the middle ones highest.
void Ribcage(ObjCtx& k) {
    GroundShadow(k.c, k.iso.cx + 2, k.iso.cy + 1, 18, 7, 0.25f);
    const Vec2 a = k.iso.P(-13, 0, 1), b = k.iso.P(13, 0, 1);
    DrawLine(k.c, a.x, a.y, b.x, b.y, 3.0f, Shade(kBleached, 0.8f));
    for (int i = 0; i < 5; ++i) {
        const float t = -10.0f + static_cast<float>(i) * 5.0f;
        const float h = 26.0f - std::abs(t) * 1.1f;
        // Far ribs first, so the near ones cross over them.
        for (int side : {-1, 1}) {
            Vec2 p = k.iso.P(t, 0, 2);
            for (int s = 1; s <= 10; ++s) {
                const float u = static_cast<float>(s) / 10.0f;
                const Vec2 q = k.iso.P(t + 1.5f * u, static_cast<float>(side) * 11.0f * std::sin(u * kPi * 0.5f),
                                       2 + h * std::sin(u * kPi * 0.85f));
                DrawLine(k.c, p.x, p.y, q.x, q.y, 2.4f - 1.2f * u, side < 0 ? Shade(kBleached, 0.78f) : kBleached);
                p = q;
            }
        }
    }
}

// A horned skull of a desert ox lying on the sand.
void HornedSkull(ObjCtx& k) {
    GroundShadow(k.c, k.iso.cx + 1, k.iso.cy + 1, 12, 5, 0.3f);
    const Vec2 c = k.iso.P(0, 0, 5);
    for (int side : {-1, 1}) {
        Vec2 p{c.x + static_cast<float>(side) * 4.0f, c.y - 3.0f};
        for (int s = 1; s <= 8; ++s) {
            const float u = static_cast<float>(s) / 8.0f;
            const Vec2 q{c.x + static_cast<float>(side) * (4.0f + 12.0f * u), c.y - 3.0f - 9.0f * std::sin(u * 2.2f)};
            DrawLine(k.c, p.x, p.y, q.x, q.y, 2.4f * (1.0f - u) + 0.6f, Col(200, 190, 160));
            p = q;
        }
    }
    FillLitEllipse(k.c, c.x, c.y, 6, 5, kBleached);
    FillLitEllipse(k.c, c.x, c.y + 5, 3.5f, 3, Shade(kBleached, 0.9f));
    FillRect(k.c, static_cast<int>(c.x) - 4, static_cast<int>(c.y) - 1, 2, 2, Col(40, 34, 28));
    FillRect(k.c, static_cast<int>(c.x) + 2, static_cast<int>(c.y) - 1, 2, 2, Col(40, 34, 28));
}

// ---- object decals: the goblins

// The goblins' mark on a banner: a grinning face with tusks and slanted eyes.
void GoblinSigil(Canvas& c, float x, float y, float r, Rgba col) {
    FillEllipse(c, x, y, r, r * 1.05f, col);
    FillPolygon(c, {{x - r, y - r * 0.2f}, {x - r * 1.9f, y - r * 0.9f}, {x - r * 0.7f, y + r * 0.2f}}, col);
    FillPolygon(c, {{x + r, y - r * 0.2f}, {x + r * 1.9f, y - r * 0.9f}, {x + r * 0.7f, y + r * 0.2f}}, col);
    const Rgba hole = Col(220, 190, 90);
    FillPolygon(c, {{x - r * 0.7f, y - r * 0.35f}, {x - r * 0.15f, y - r * 0.1f}, {x - r * 0.6f, y}}, hole);
    FillPolygon(c, {{x + r * 0.7f, y - r * 0.35f}, {x + r * 0.15f, y - r * 0.1f}, {x + r * 0.6f, y}}, hole);
    FillRect(c, static_cast<int>(x - r * 0.5f), static_cast<int>(y + r * 0.45f), static_cast<int>(r), 1, hole);
}

// A goblin banner: on a pole with a skull at its top, or (side=r/l) hung on a wall's face.
void GoblinBanner(ObjCtx& k) {
    const Rgba cloth = k.rl.Colour("col", kGoblinRed);
    const std::string side = k.rl.Str("side", "");
    if (!side.empty()) {
        Canvas face(26, 52);
        FillRect(face, 3, 4, 20, 2, pal::kWoodDark);
        FillPolygon(face, {{4, 6}, {22, 6}, {22, 40}, {19, 36}, {16, 42}, {13, 37}, {10, 42}, {7, 36}, {4, 40}}, cloth);
        GoblinSigil(face, 13, 20, 4.5f, Col(26, 20, 18));
        LayOnWallFace(k.c, k.iso, face, side == "r");
        return;
    }
    GroundShadow(k.c, k.iso.cx + 2, k.iso.cy + 1, 7, 3, 0.3f);
    const Vec2 foot = k.iso.P(0, 0, 0), top = k.iso.P(0, 0, 92);
    DrawLine(k.c, foot.x, foot.y, top.x, top.y, 2.4f, pal::kWoodDark);
    DrawLine(k.c, top.x - 13, top.y + 8, top.x + 13, top.y + 8, 2.0f, pal::kWoodDark);
    FillPolygon(k.c,
                {{top.x - 12, top.y + 9},
                 {top.x + 12, top.y + 9},
                 {top.x + 12, top.y + 52},
                 {top.x + 7, top.y + 46},
                 {top.x + 3, top.y + 55},
                 {top.x - 2, top.y + 47},
                 {top.x - 7, top.y + 54},
                 {top.x - 12, top.y + 47}},
                [&](int x, int y) {
                    return Shade(cloth,
                                 0.85f + 0.25f * std::sin(static_cast<float>(x) * 0.5f) + 0.04f * Hash2(x, y, 4u));
                });
    GoblinSigil(k.c, top.x, top.y + 26, 6.0f, Col(26, 20, 18));
    FillLitEllipse(k.c, top.x, top.y - 2, 4, 3.5f, kBleached);
    k.c.Set(static_cast<int>(top.x) - 2, static_cast<int>(top.y) - 2, Col(30, 24, 20));
    k.c.Set(static_cast<int>(top.x) + 1, static_cast<int>(top.y) - 2, Col(30, 24, 20));
}

// A goblin war drum: a great hide drum on a frame of lashed poles, two beaters on top.
void WarDrum(ObjCtx& k) {
    GroundShadow(k.c, k.iso.cx + 2, k.iso.cy + 1, 15, 6, 0.35f);
    const std::uint32_t seed = k.seed;
    for (float gx : {-9.0f, 9.0f}) {
        const Vec2 a = k.iso.P(gx, 9, 0), b = k.iso.P(gx * 0.6f, 6, 30);
        DrawLine(k.c, a.x, a.y, b.x, b.y, 1.8f, pal::kWoodDark);
    }
    DrawCylinder(
        k.c, k.iso, 0, 0, 12, 6, 30,
        [=](float s, float h) {
            const bool lace = std::fmod(std::abs(s * 8.0f + h * 0.25f), 1.0f) < 0.18f && h > 3 && h < 21;
            Rgba c = Shade(Col(120, 58, 36), 0.95f - 0.25f * s);
            if (h < 3 || h > 21) c = Shade(Col(150, 120, 80), 0.9f - 0.2f * s);
            return lace ? Col(200, 180, 140) : Grain(c, 1.0f, static_cast<int>(s * 20), static_cast<int>(h), seed);
        },
        [=](float x, float y) { return Shade(Col(206, 176, 126), 1.0f - 0.1f * (x + y)); });
    const Vec2 top = k.iso.P(0, 0, 30);
    DrawLine(k.c, top.x - 6, top.y - 1, top.x + 4, top.y - 8, 1.6f, pal::kWood);
    DrawLine(k.c, top.x + 6, top.y + 1, top.x - 2, top.y - 9, 1.6f, pal::kWood);
    FillEllipse(k.c, top.x + 4, top.y - 8, 1.8f, 1.6f, kBleached);
    FillEllipse(k.c, top.x - 2, top.y - 9, 1.8f, 1.6f, kBleached);
}

} // namespace

void AddEastObjectKinds(std::vector<ObjKind>& out) {
    out.push_back({"goblin_obelisk", {}, GoblinObelisk});
    out.push_back({"goblin_idol", {}, GoblinIdol});
    out.push_back({"keyhole_stone", {}, KeyholeStone});
    out.push_back({"oasis_spring", {}, OasisSpring});
    out.push_back({"palm", {"lean"}, Palm});
    out.push_back({"outcrop", {"size"}, Outcrop});
    out.push_back({"scrub", {}, Scrub});
    out.push_back({"ribcage", {}, Ribcage});
    out.push_back({"horned_skull", {}, HornedSkull});
    out.push_back({"goblin_banner", {"side"}, GoblinBanner});
    out.push_back({"war_drum", {}, WarDrum});
}

} // namespace qv::art
