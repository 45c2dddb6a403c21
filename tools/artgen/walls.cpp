// Walls (mostly the third object sheet): blocks that fill a whole cell and stand 52 pixels
// high, so that cells joined along a diagonal make one wall; posts; portcullises.
#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/artgen/noise.h"
#include "tools/artgen/objects.h"
#include "tools/artgen/palette.h"
#include "tools/common/rng.h"

namespace qv::art {

// Value noise over a face's pixel coordinates, for rock and moss.
float ValueNoiseFace(const FaceUV& f, std::uint32_t seed);

namespace {

struct WallMat {
    const char* name;
    Rgba col;
};

constexpr WallMat kMats[] = {
    {"stone", pal::kStone},      {"brick", pal::kBrick},       {"timber", pal::kPlaster}, {"palisade", pal::kWood},
    {"rock", Col(112, 102, 90)}, {"dungeon", pal::kStoneDark}, {"marble", pal::kMarble},
};

Rgba MatCol(const ObjCtx& k, const std::string& mat) {
    for (const WallMat& m : kMats)
        if (mat == m.name) return k.rl.Colour("col", m.col);
    k.rl.Fail("unknown wall material \"" + mat + "\"");
}

// The texture of one wall face at a point; `light` is the face's share of the light.
Rgba WallTexture(const std::string& mat, Rgba col, const FaceUV& f, float light, std::uint32_t seed) {
    if (mat == "stone" || mat == "dungeon" || mat == "marble")
        return AshlarFace(f, col, light, seed, mat == "marble" ? 13.0f : 9.0f, mat == "marble" ? 13.0f : 6.5f);
    if (mat == "brick") return AshlarFace(f, col, light, seed, 5.0f, 3.0f);
    if (mat == "timber") {
        // Plaster between dark beams: posts at the ends, a rail across the middle, a brace.
        float w = f.u > 0.01f ? f.su / f.u : 26.0f;
        bool beam = f.su < 2.2f || f.su > w - 2.2f || std::fabs(f.sv - 26.0f) < 1.6f || f.sv > 49.0f || f.sv < 2.0f ||
                    (f.sv < 26.0f && std::fabs(f.su - f.sv * w / 26.0f) < 1.6f);
        if (beam)
            return Shade(pal::kWoodDark,
                         light * (0.95f + 0.1f * Hash2(static_cast<int>(f.su), static_cast<int>(f.sv), seed)));
        return Shade(col,
                     light * (0.96f + 0.06f * Hash2(static_cast<int>(f.su * 2), static_cast<int>(f.sv * 2), seed)));
    }
    if (mat == "palisade") {
        float log = std::fmod(f.su, 4.3f) / 4.3f;
        float round = std::sin(log * kPi);
        Rgba c = Shade(col, light * (0.7f + 0.38f * round));
        if (std::fabs(f.sv - 36.0f) < 1.2f) c = Shade(pal::kIron, light);
        return c;
    }
    // Rock: lumpy, with dark fissures.
    float n = ValueNoiseFace(f, seed);
    Rgba c = Shade(col, light * (0.8f + 0.35f * n));
    if (n < 0.22f) c = Shade(col, light * 0.55f);
    return c;
}

// A crack through a wall face, in the face's own units (su along it, sv up from the
// ground): a jagged run of straight strokes from high on the face down toward its foot,
// widest in the middle, with a short branch. Drawn as a dark split with a lit lower lip and
// a shaded upper one, so it reads as broken stone, not as a painted line.
struct Crack {
    struct Stroke {
        float u0, v0, u1, v1, w; // ends and half width
    };
    std::vector<Stroke> strokes;

    Crack(std::uint32_t seed, float width) {
        tools::Rng rng(seed);
        float u = rng.Range(width * 0.35f, width * 0.65f), v = rng.Range(46.0f, 50.0f);
        float side = rng.Chance(0.5f) ? 1.0f : -1.0f;
        const int steps = 9;
        for (int i = 0; i < steps; ++i) {
            float t = (static_cast<float>(i) + 0.5f) / steps;
            float w = 0.3f + 0.8f * std::sin(t * kPi); // a hairline at its ends, widest half way
            if (rng.Chance(0.7f)) side = -side;        // mostly zig-zag, now and then straight on
            float nu = std::clamp(u + side * rng.Range(1.0f, 4.0f), 3.0f, width - 3.0f);
            float nv = v - rng.Range(3.0f, 5.5f);
            strokes.push_back({u, v, nu, nv, w});
            if (i == 2 || i == 4 || i == 6) { // hairline branches off to either side
                float bs = nu < width * 0.5f ? 1.0f : -1.0f;
                float bu = nu + bs * rng.Range(3.0f, 5.0f), bv = nv - rng.Range(0.5f, 3.0f);
                strokes.push_back({nu, nv, bu, bv, 0.35f});
                strokes.push_back({bu, bv, bu + bs * rng.Range(1.0f, 2.5f), bv - rng.Range(1.5f, 3.0f), 0.3f});
            }
            u = nu, v = nv;
        }
    }

    // How a point of the face looks: 0 untouched, 1 in the split, 2 on its lit lower lip,
    // 3 on its shaded upper lip.
    int At(float su, float sv) const {
        int best = 0;
        for (const Stroke& s : strokes) {
            float du = s.u1 - s.u0, dv = s.v1 - s.v0, len2 = du * du + dv * dv;
            float t = std::clamp(((su - s.u0) * du + (sv - s.v0) * dv) / len2, 0.0f, 1.0f);
            float pu = su - (s.u0 + du * t), pv = sv - (s.v0 + dv * t);
            float d = std::sqrt(pu * pu + pv * pv);
            if (d < s.w) return 1;
            if (d < s.w + 1.0f && s.w > 0.6f) best = pv < 0 ? 2 : 3;
        }
        return best;
    }
};

// A full wall block. feature: plain, window_l / window_r (a window on the left or right
// face), cracked, mossy, ore (veins of ore in rock). height=low makes the stub of a wall,
// a quarter of its height: the front walls of rooms and the near edges of cliffs, which
// would otherwise hide whoever stands behind them.
void Wall(ObjCtx& k) {
    std::string mat = k.rl.Str("mat", "stone");
    std::string feature = k.rl.Str("feature", "plain");
    const std::string height = k.rl.Str("height", "full");
    if (height != "full" && height != "low") k.rl.Fail("unknown wall height \"" + height + "\"");
    const float rise = height == "low" ? 13.0f : 52.0f;
    Rgba col = MatCol(k, mat);
    std::uint32_t seed = k.seed;
    const Crack crackL(seed + 101u, 26.0f), crackR(seed + 202u, 26.0f);
    auto face = [&](float light, bool leftFace) {
        const Crack& crack = leftFace ? crackL : crackR;
        return [=](const FaceUV& f) {
            // A timber stub keeps its sill beam at the cut, as the full wall has one at its top.
            if (mat == "timber" && f.sv > rise - 2.2f) return Shade(pal::kWoodDark, light);
            Rgba c = WallTexture(mat, col, f, light, seed);
            bool win = (feature == "window_l" && leftFace) || (feature == "window_r" && !leftFace);
            if (win && f.su > 8 && f.su < 18 && f.sv > 20 && f.sv < 38) {
                bool bars = std::fabs(f.su - 13) < 0.6f || std::fabs(f.sv - 29) < 0.6f;
                return bars ? Shade(pal::kWoodDark, light) : Col(30, 40, 56);
            }
            if (win && f.su > 7 && f.su < 19 && f.sv > 19 && f.sv < 39) return Shade(pal::kStoneLight, light);
            if (feature == "cracked") {
                int at = crack.At(f.su, f.sv);
                if (at == 1) return Shade(col, light * 0.22f);
                if (at == 2) return Shade(c, 1.25f);
                if (at == 3) return Shade(c, 0.7f);
            }
            if (feature == "mossy" &&
                f.sv < 18.0f * (0.6f + 0.8f * ValueNoiseFace({f.u, f.v, f.su, f.sv * 0.3f}, seed + 5u)))
                return Shade(Col(64, 100, 48),
                             light * (0.85f + 0.2f * Hash2(static_cast<int>(f.su), static_cast<int>(f.sv), 9u)));
            if (feature == "ore" && ValueNoiseFace({f.u, f.v, f.su * 1.5f, f.sv * 1.5f}, seed + 3u) > 0.8f)
                return Shade(Col(200, 160, 70), light);
            return c;
        };
    };
    auto top = [=](const FaceUV& f) {
        Rgba c = mat == "palisade" ? Shade(pal::kWoodDark, 1.0f) : Shade(col, 0.62f);
        if (f.su < 1.2f || f.sv < 1.2f) c = Shade(c, 1.5f);
        return c;
    };
    DrawBox(k.c, k.iso, Box{-13, 13, -13, 13, 0, rise}, top, face(0.95f, true), face(0.7f, false));
    if (mat == "palisade") {
        // Pointed tops of the logs along the two front edges.
        for (float t = -13.0f; t < 13.0f; t += 4.3f) {
            Vec2 a = k.iso.P(t + 2.15f, 13, rise), b = k.iso.P(13, -t - 2.15f, rise);
            FillPolygon(k.c, {{a.x - 2, a.y + 1}, {a.x + 2, a.y + 1}, {a.x, a.y - 4}}, Shade(col, 0.95f));
            FillPolygon(k.c, {{b.x - 2, b.y + 1}, {b.x + 2, b.y + 1}, {b.x, b.y - 4}}, Shade(col, 0.7f));
        }
    }
}

// A narrow post or column, for the ends and corners of walls.
void Post(ObjCtx& k) {
    std::string mat = k.rl.Str("mat", "stone");
    Rgba col = MatCol(k, mat);
    GroundShadow(k.c, k.iso.cx + 2, k.iso.cy + 1, 12, 6, 0.3f);
    if (mat == "rock") {
        Vec2 b = k.iso.P(0, 0, 0);
        FillPolygon(k.c, {{b.x - 10, b.y + 2}, {b.x + 10, b.y + 2}, {b.x + 3, b.y - 50}, {b.x - 3, b.y - 46}}, col);
        Modulate(k.c, [&](int x, int, Rgba p) {
            return p.a < 0.9f ? p : Shade(p, 1.15f - 0.45f * (static_cast<float>(x) - b.x + 10) / 20);
        });
        return;
    }
    if (mat == "marble" || mat == "dungeon") {
        DrawCylinder(k.c, k.iso, 0, 0, 8, 0, 52, col);
        DrawBox(k.c, k.iso, Box{-7, 7, -7, 7, 48, 52}, col);
        return;
    }
    std::uint32_t seed = k.seed;
    DrawBox(
        k.c, k.iso, Box{-6, 6, -6, 6, 0, 52}, [=](const FaceUV&) { return Shade(col, 0.62f); },
        [=](const FaceUV& f) { return WallTexture(mat, col, f, 0.95f, seed); },
        [=](const FaceUV& f) { return WallTexture(mat, col, f, 0.7f, seed); });
}

// A portcullis in a gap of a wall: state=down (lowered, blocking) or up (raised into the
// lintel, only its spikes showing). orient as for doors.
void Portcullis(ObjCtx& k) {
    bool b = k.rl.Str("orient", "a") == "b", up = k.Is("state", "up");
    Rgba stone = k.rl.Colour("col", pal::kStone);
    auto slab = [&](float a0, float a1, float t, float z0, float z1) {
        return b ? Box{a0, a1, -t, t, z0, z1} : Box{-t, t, a0, a1, z0, z1};
    };
    std::uint32_t seed = k.seed;
    auto stoneFace = [=](float light) { return [=](const FaceUV& f) { return AshlarFace(f, stone, light, seed); }; };
    FaceFn topF = [=](const FaceUV&) { return Shade(stone, 0.62f); };
    DrawBox(k.c, k.iso, slab(-13, -9.5f, 4, 0, 52), topF, stoneFace(0.95f), stoneFace(0.7f));
    DrawBox(k.c, k.iso, slab(9.5f, 13, 4, 0, 52), topF, stoneFace(0.95f), stoneFace(0.7f));
    float bottom = up ? 38.0f : 0.0f;
    // The grid of iron bars in the wall's plane.
    for (float a = -8.0f; a <= 8.0f; a += 4.0f) {
        Vec2 p = b ? k.iso.P(a, 0, bottom) : k.iso.P(0, a, bottom), q = b ? k.iso.P(a, 0, 42) : k.iso.P(0, a, 42);
        DrawLine(k.c, p.x, p.y, q.x, q.y, 1.6f, Shade(pal::kIron, 1.15f));
        FillPolygon(k.c, {{p.x - 1.2f, p.y - 1}, {p.x + 1.2f, p.y - 1}, {p.x, p.y + 3}}, pal::kSteel);
    }
    for (float z = bottom + 4.0f; z < 42.0f; z += 7.0f) {
        Vec2 p = b ? k.iso.P(-9.5f, 0, z) : k.iso.P(0, -9.5f, z), q = b ? k.iso.P(9.5f, 0, z) : k.iso.P(0, 9.5f, z);
        DrawLine(k.c, p.x, p.y, q.x, q.y, 1.4f, pal::kIron);
    }
    DrawBox(k.c, k.iso, slab(-13, 13, 4, 42, 52), topF, stoneFace(0.95f), stoneFace(0.7f));
}

} // namespace

float ValueNoiseFace(const FaceUV& f, std::uint32_t seed) {
    float a = Hash2(static_cast<int>(std::floor(f.su / 5.0f)), static_cast<int>(std::floor(f.sv / 5.0f)), seed);
    float b = Hash2(static_cast<int>(std::floor(f.su / 5.0f)) + 1, static_cast<int>(std::floor(f.sv / 5.0f)), seed);
    float c = Hash2(static_cast<int>(std::floor(f.su / 5.0f)), static_cast<int>(std::floor(f.sv / 5.0f)) + 1, seed);
    float d = Hash2(static_cast<int>(std::floor(f.su / 5.0f)) + 1, static_cast<int>(std::floor(f.sv / 5.0f)) + 1, seed);
    float tx = f.su / 5.0f - std::floor(f.su / 5.0f), ty = f.sv / 5.0f - std::floor(f.sv / 5.0f);
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

void AddWallKinds(std::vector<ObjKind>& out) {
    out.push_back({"wall", {"mat", "feature", "height"}, Wall});
    out.push_back({"post", {"mat"}, Post});
    out.push_back({"portcullis", {"state", "orient"}, Portcullis});
}

} // namespace qv::art
