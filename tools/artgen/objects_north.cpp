// Object decals of the second sheet for the north and the Citadel: the Citadel's dark stone
// laid over a wall block, the lighthouse's whitewash and its fire basket's iron crown, the
// giants' camp (a huge hide tent over two cells, the bonfire's logs, bones, a totem, a
// skull) and Shadowmirk's halls (shelves of books, pale arcane lights, stacks of books).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/artgen/noise.h"
#include "tools/artgen/objects.h"
#include "tools/artgen/palette.h"

namespace qv::art {

namespace {

constexpr Rgba kBasalt = Col(52, 50, 60);
constexpr Rgba kEmberRune = Col(255, 96, 40);
constexpr Rgba kWhitewash = Col(226, 222, 210);
constexpr Rgba kBandRed = Col(170, 40, 34);
constexpr Rgba kHide = Col(150, 112, 76);
constexpr Rgba kBone = Col(224, 216, 192);
constexpr Rgba kArcane = Col(200, 230, 255);

const Box kWall{-13, 13, -13, 13, 0, 52};

// side=r or side=l; "" when the line gives none.
std::string Side(const ObjCtx& k) {
    const std::string s = k.rl.Str("side", "");
    if (!s.empty() && s != "r" && s != "l") k.rl.Fail("side is r or l, not \"" + s + "\"");
    return s;
}

// ---- the Citadel's dark stone

// Dark basalt blocks over both faces and the top of a wall block; with rune=1 a goblin rune
// glows ember red on the face that side names.
void Darkstone(ObjCtx& k) {
    const std::uint32_t seed = k.seed;
    const std::string side = Side(k);
    const bool rune = k.rl.Int("rune", 0) != 0;
    auto face = [=](float light, bool right) {
        return [=](const FaceUV& f) {
            Rgba c = AshlarFace(f, kBasalt, light, seed + (right ? 5u : 0u), 13.0f, 8.0f);
            if (rune && side == (right ? "r" : "l")) {
                const float x = f.su - 13.0f, y = f.sv - 30.0f;
                const bool mark = (std::abs(x) < 1.0f && std::abs(y) < 10.0f) ||
                                  (std::abs(y - 6.0f + std::abs(x) * 0.8f) < 1.0f && std::abs(x) < 6.0f) ||
                                  (std::abs(y + 6.0f - std::abs(x) * 0.6f) < 0.9f && std::abs(x) < 5.0f);
                if (mark) c = Shade(kEmberRune, 0.85f + 0.2f * light);
            }
            return c;
        };
    };
    DrawBox(
        k.c, k.iso, kWall,
        [=](const FaceUV& f) {
            return Grain(Shade(kBasalt, 1.15f), 1.0f, static_cast<int>(f.su), static_cast<int>(f.sv), seed);
        },
        face(0.95f, false), face(0.68f, true));
}

// ---- the lighthouse

// The tower's whitewash over a stone wall block's face, with a broad red band across it.
void LighthouseBand(ObjCtx& k) {
    const std::uint32_t seed = k.seed;
    Canvas face(26, 52);
    for (int y = 0; y < 52; ++y)
        for (int x = 0; x < 26; ++x) {
            const bool band = y >= 18 && y < 32;
            const bool seam = (y % 8 == 0) || ((x + (y / 8) * 6) % 13 == 0);
            Rgba c = band ? kBandRed : kWhitewash;
            c = Grain(c, seam ? 0.86f : 1.0f, x, y, seed);
            face.Set(x, y, c);
        }
    LayOnWallFace(k.c, k.iso, face, Side(k) != "l");
}

// The lantern room's great fire basket: an iron crown round the brazier under it (120, or
// 121 with the game's flame): two stout posts from the floor, two rim bands before the
// bowl, and prongs curling outward at the top. Nothing of it lies over the flame's place
// above the bowl.
void FireCrown(ObjCtx& k) {
    const Rgba iron = Col(56, 54, 58), lit = Col(124, 120, 122);
    // The brazier's bowl sits 49 pixels above the ground a little left of the centre.
    const Vec2 bowl = k.iso.P(-1, 1, 49);
    for (int side : {-1, 1}) {
        const float sx = bowl.x + static_cast<float>(side) * 17.0f;
        const float sg = static_cast<float>(side);
        const Vec2 foot = k.iso.P(sg * 10.0f, -sg * 10.0f, 0);
        DrawLine(k.c, foot.x, foot.y, sx, bowl.y + 4, 3.0f, iron);
        DrawLine(k.c, foot.x - sg, foot.y, sx - sg, bowl.y + 4, 1.0f, side < 0 ? lit : Shade(iron, 1.2f));
        DrawLine(k.c, sx, bowl.y + 4, sx, bowl.y - 20, 2.6f, iron);
        DrawLine(k.c, sx - sg, bowl.y + 4, sx - sg, bowl.y - 20, 1.0f, side < 0 ? lit : Shade(iron, 1.2f));
        // Prongs curl out and up, away from the flame.
        for (int p = 0; p < 2; ++p) {
            const float ox = sg * (3.0f + 3.0f * static_cast<float>(p));
            DrawLine(k.c, sx, bowl.y - 20, sx + ox, bowl.y - 27 - 3.0f * static_cast<float>(p), 1.6f, iron);
            FillEllipse(k.c, sx + ox, bowl.y - 27 - 3.0f * static_cast<float>(p), 1.3f, 1.3f, lit);
        }
        FillLitEllipse(k.c, foot.x, foot.y, 3.0f, 1.8f, iron);
    }
    // Two bands round the front of the bowl, riveted.
    for (int band = 0; band < 2; ++band) {
        const float by = bowl.y + 3 + 9.0f * static_cast<float>(band);
        for (int i = 0; i <= 32; ++i) {
            const float a = kPi * static_cast<float>(i) / 32.0f;
            const float x = bowl.x + std::cos(a) * 17.0f, y = by + std::sin(a) * 6.5f;
            FillRect(k.c, static_cast<int>(x), static_cast<int>(y), 2, 2, i % 8 == 4 ? lit : iron);
        }
    }
}

// ---- the giants' camp

// A giant's tent of stitched hides on a frame of whole tree trunks, drawn as one picture
// 104 pixels wide whose west and east halves fall on two neighbouring cells of a map row.
void GiantTent(ObjCtx& k) {
    const std::string half = k.rl.Str("half", "west");
    if (half != "west" && half != "east") k.rl.Fail("half is west or east");
    const float off = half == "west" ? 0.0f : -52.0f; // the picture's x in this cell
    const float H = k.height();
    const float cx = 52.0f + off, base = H - 14.0f, apex = 14.0f;
    const std::uint32_t seed = k.seed;
    // The shadow and the floor of hides under the door.
    FillEllipse(k.c, cx + 4, base + 2, 50, 11, Col(0, 0, 0, 0.3f));
    // The cone: shaded from the left, hides in patches, seams of sinew.
    FillPolygon(k.c, {{cx, apex}, {cx + 48, base}, {cx - 48, base}}, [&](int x, int y) {
        const float t = (static_cast<float>(y) - apex) / (base - apex);
        const float s = t > 0 ? (static_cast<float>(x) - cx) / (48.0f * t) : 0.0f;
        const int patch = static_cast<int>(std::floor(s * 3.0f + 3.0f)) * 7 + static_cast<int>(t * 5.0f);
        Rgba c = Shade(kHide, (1.1f - 0.35f * (s + 1.0f) * 0.5f) * (0.86f + 0.22f * Hash2(patch, 1, seed)));
        if (std::fmod(std::abs(s * 3.0f), 1.0f) < 0.05f || std::fmod(t * 5.0f, 1.0f) < 0.04f) c = Shade(c, 0.65f);
        if (Hash2(x, y, seed) > 0.985f) c = Shade(c, 1.25f);
        // The curved bottom: a fraction of the base ellipse.
        const float ex = (static_cast<float>(x) - cx) / 48.0f, ey = (static_cast<float>(y) - base + 8.0f) / 10.0f;
        if (ey > 0 && ex * ex + ey * ey > 1.0f) return Rgba{};
        return c;
    });
    // The door: a dark opening with a flap tied back.
    FillPolygon(k.c, {{cx, base - 46}, {cx + 11, base + 1}, {cx - 11, base + 1}}, Col(30, 20, 14));
    FillPolygon(k.c, {{cx, base - 46}, {cx + 11, base + 1}, {cx + 17, base - 2}}, Shade(kHide, 0.7f));
    // The frame's trunks through the smoke hole.
    for (int i = -1; i <= 1; ++i)
        DrawLine(k.c, cx + static_cast<float>(i) * 3.0f, apex + 6, cx + static_cast<float>(i) * 9.0f, apex - 12, 2.6f,
                 pal::kBark);
    // A ring of skulls over the door.
    for (int i = -2; i <= 2; ++i)
        FillLitEllipse(k.c, cx + static_cast<float>(i) * 5.0f, base - 52 + std::abs(static_cast<float>(i)) * 2.0f, 2.0f,
                       1.8f, kBone);
    for (int y = 0; y < k.c.H(); ++y)
        for (int x = 0; x < k.c.W(); ++x)
            if (k.c.Get(x, y).a < 0.02f) k.c.Set(x, y, Rgba{});
}

// The giants' bonfire: whole logs stacked in a cone round floor decal 52, whose flame the
// game draws over them, in a ring of boulders. The flame's place at the middle stays open.
void Bonfire(ObjCtx& k) {
    const Vec2 c = k.iso.P(0, 0, 0);
    for (int i = 0; i < 9; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / 9.0f + 0.2f;
        const float x = c.x + std::cos(a) * 21.0f, y = c.y + std::sin(a) * 10.0f;
        FillLitEllipse(k.c, x, y - 2, 4.2f, 3.2f, i % 2 ? Col(112, 108, 100) : Col(90, 86, 82));
    }
    for (int i = 0; i < 7; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / 7.0f;
        const float fx = c.x + std::cos(a) * 15.0f, fy = c.y + std::sin(a) * 7.0f;
        const float tx = c.x + std::cos(a) * 5.0f, ty = c.y + std::sin(a) * 2.5f - 24.0f;
        // Logs behind the middle are hidden by the flame; those in front are drawn whole.
        if (std::sin(a) < -0.2f) continue;
        DrawLine(k.c, fx, fy, tx, ty, 4.0f, Col(88, 60, 38));
        DrawLine(k.c, fx - 1, fy, tx - 1, ty, 1.2f, Col(124, 90, 60));
        FillEllipse(k.c, tx, ty, 2.0f, 1.6f, Col(40, 26, 20));
    }
}

// Giant bones: two great ivory tusks rising from the ground and curving toward each other
// into an arch, a thighbone lying before them.
void GiantBones(ObjCtx& k) {
    GroundShadow(k.c, k.iso.cx + 2, k.iso.cy + 1, 20, 8, 0.3f);
    const Rgba ivory = Col(232, 222, 190);
    for (int side : {-1, 1}) {
        const float sg = static_cast<float>(side);
        const Vec2 root = k.iso.P(sg * 9.0f, -sg * 9.0f, 0);
        Vec2 p = root;
        for (int s = 1; s <= 16; ++s) {
            const float u = static_cast<float>(s) / 16.0f;
            // Up and out, then curling back in over the middle.
            const Vec2 q{root.x + sg * (4.0f * std::sin(u * kPi) - 14.0f * u * u), root.y - 64.0f * std::sin(u * 1.4f)};
            const float w = 5.5f * (1.0f - u) + 1.2f;
            DrawLine(k.c, p.x, p.y, q.x, q.y, w, side < 0 ? ivory : Shade(ivory, 0.8f));
            DrawLine(k.c, p.x - sg * w * 0.3f, p.y, q.x - sg * w * 0.3f, q.y, 1.0f,
                     Shade(ivory, side < 0 ? 1.12f : 0.9f));
            p = q;
        }
        FillLitEllipse(k.c, root.x, root.y, 5.0f, 2.5f, Col(120, 100, 70));
    }
    const Vec2 a = k.iso.P(-9, 9, 2), b = k.iso.P(9, 9, 2);
    DrawLine(k.c, a.x, a.y, b.x, b.y, 3.5f, Shade(kBone, 0.92f));
    FillLitEllipse(k.c, a.x, a.y, 3.5f, 3.0f, kBone);
    FillLitEllipse(k.c, b.x, b.y, 3.5f, 3.0f, kBone);
}

// The giants' totem: a whole trunk carved with three stacked faces, painted, with horns
// and a hide streamer at the top.
void GiantTotem(ObjCtx& k) {
    GroundShadow(k.c, k.iso.cx + 3, k.iso.cy + 1, 12, 5, 0.35f);
    const std::uint32_t seed = k.seed;
    DrawCylinder(
        k.c, k.iso, 0, 0, 8, 0, 96,
        [=](float s, float h) {
            const int face = static_cast<int>(h / 30.0f);
            const float fh = h - static_cast<float>(face) * 30.0f;
            Rgba c = Grain(pal::kBark, 1.05f - 0.35f * (s + 1.0f) * 0.5f, static_cast<int>(s * 20), static_cast<int>(h),
                           seed);
            if (std::abs(s) < 0.55f) {
                if (fh > 18 && fh < 22 && std::abs(std::abs(s) - 0.28f) < 0.12f) c = Col(230, 220, 190);
                if (fh > 7 && fh < 11 && std::abs(s) < 0.35f) c = face % 2 ? Col(170, 40, 30) : Col(40, 70, 140);
                if (fh > 1 && fh < 3) c = Shade(c, 0.55f);
            }
            return c;
        },
        [=](float, float) { return Shade(pal::kBark, 1.2f); });
    const Vec2 top = k.iso.P(0, 0, 96);
    for (int side : {-1, 1}) {
        Vec2 p{top.x + static_cast<float>(side) * 6.0f, top.y};
        for (int s = 1; s <= 6; ++s) {
            const Vec2 q{p.x + static_cast<float>(side) * 2.2f, p.y - 2.0f + static_cast<float>(s) * 0.2f};
            DrawLine(k.c, p.x, p.y, q.x, q.y, 2.6f - 0.3f * static_cast<float>(s), kBone);
            p = q;
        }
    }
    DrawLine(k.c, top.x + 6, top.y + 6, top.x + 12, top.y + 30, 3.0f, Shade(kHide, 0.8f));
}

// A giant's skull, as big as a barrel, half sunk in the ground.
void GiantSkull(ObjCtx& k) {
    GroundShadow(k.c, k.iso.cx + 2, k.iso.cy + 1, 16, 6, 0.35f);
    const Vec2 c = k.iso.P(0, 0, 12);
    FillLitEllipse(k.c, c.x, c.y, 14, 12, kBone);
    FillLitEllipse(k.c, c.x + 1, c.y + 10, 9, 5, Shade(kBone, 0.9f));
    FillEllipse(k.c, c.x - 5, c.y + 1, 3.5f, 3.0f, Col(36, 30, 26));
    FillEllipse(k.c, c.x + 6, c.y + 1, 3.5f, 3.0f, Col(36, 30, 26));
    FillPolygon(k.c, {{c.x, c.y + 4}, {c.x - 2, c.y + 8}, {c.x + 2, c.y + 8}}, Col(50, 40, 34));
    for (int i = -3; i <= 3; ++i)
        FillRect(k.c, static_cast<int>(c.x) + i * 2, static_cast<int>(c.y) + 12, 1, 3, Col(90, 80, 66));
}

// ---- Shadowmirk

// Shelves of books over a wall's face: four boards, each loaded with spines of many colours.
void BookShelves(ObjCtx& k) {
    tools::Rng rng = k.rng;
    Canvas face(26, 52);
    FillRect(face, 1, 2, 24, 48, Col(58, 40, 26));
    const Rgba spines[] = {Col(120, 30, 30), Col(40, 60, 110),   Col(50, 90, 50), Col(130, 100, 40),
                           Col(80, 50, 90),  Col(150, 140, 120), Col(70, 44, 30)};
    for (int shelf = 0; shelf < 4; ++shelf) {
        const int y1 = 13 + shelf * 12;
        FillRect(face, 1, y1, 24, 2, Col(92, 64, 40));
        int x = 2;
        while (x < 24) {
            const int w = 1 + static_cast<int>(rng.Range(0, 2.5f));
            const int h = 7 + static_cast<int>(rng.Range(0, 3.5f));
            const Rgba c = spines[static_cast<int>(rng.Range(0, 6.99f))];
            FillRect(face, x, y1 - h, std::min(w, 24 - x), h, c);
            face.Set(x, y1 - h + 2, Shade(c, 1.4f));
            x += w + (rng.Range(0, 1) > 0.85f ? 1 : 0);
        }
    }
    LayOnWallFace(k.c, k.iso, face, Side(k) != "l");
}

// A pale arcane light: a cold orb that floats over a slim iron stand, or (side=r/l) over a
// bracket on a wall's face, with a halo round it.
void ArcaneLight(ObjCtx& k) {
    const std::string side = Side(k);
    Vec2 orb{};
    if (side.empty()) {
        GroundShadow(k.c, k.iso.cx + 2, k.iso.cy + 1, 7, 3, 0.3f);
        const Vec2 foot = k.iso.P(0, 0, 0), top = k.iso.P(0, 0, 44);
        for (int i = 0; i < 3; ++i) {
            const float a = static_cast<float>(i) * 2.0f * kPi / 3.0f + 0.4f;
            const Vec2 f = k.iso.P(std::cos(a) * 6, std::sin(a) * 6, 0);
            DrawLine(k.c, f.x, f.y, foot.x, foot.y - 8, 1.4f, pal::kIron);
        }
        DrawLine(k.c, foot.x, foot.y - 8, top.x, top.y, 1.8f, pal::kIron);
        DrawLine(k.c, top.x - 5, top.y - 2, top.x, top.y, 1.2f, pal::kIron);
        DrawLine(k.c, top.x + 5, top.y - 2, top.x, top.y, 1.2f, pal::kIron);
        orb = {top.x, top.y - 8};
    } else {
        const bool right = side == "r";
        // The bracket stands out from the face's middle, 34 pixels up the wall.
        const Vec2 at = right ? k.iso.P(13, 0, 34) : k.iso.P(0, 13, 34);
        DrawLine(k.c, at.x, at.y, at.x + (right ? 4.0f : -4.0f), at.y + 2, 1.6f, pal::kIron);
        DrawLine(k.c, at.x, at.y + 5, at.x + (right ? 4.0f : -4.0f), at.y + 2, 1.2f, pal::kIron);
        orb = {at.x + (right ? 5.0f : -5.0f), at.y - 4};
    }
    // A soft halo, a ring of cold light and the orb itself, with motes drifting round it.
    Glow(k.c, orb.x, orb.y, 15, WithAlpha(kArcane, 0.5f), 1.6f);
    RingEllipse(k.c, orb.x, orb.y, 8.0f, 8.0f, 1.0f, WithAlpha(Col(230, 244, 255), 0.55f));
    FillLitEllipse(k.c, orb.x, orb.y, 5.0f, 5.0f, kArcane, 0.4f);
    FillEllipse(k.c, orb.x - 1.5f, orb.y - 1.5f, 1.8f, 1.8f, Col(255, 255, 255));
    for (int i = 0; i < 5; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / 5.0f + 0.7f;
        const float r = 10.0f + 3.0f * Hash2(i, 2, k.seed);
        k.c.Blend(static_cast<int>(orb.x + std::cos(a) * r), static_cast<int>(orb.y + std::sin(a) * r * 0.8f),
                  Col(220, 240, 255, 0.9f));
    }
}

// Stacks of old books on the floor, one lying open.
void BookStacks(ObjCtx& k) {
    GroundShadow(k.c, k.iso.cx + 2, k.iso.cy + 1, 14, 6, 0.3f);
    const Rgba covers[] = {Col(110, 30, 30), Col(40, 56, 100), Col(60, 84, 50), Col(120, 90, 50), Col(76, 50, 84)};
    const float spots[3][2] = {{-6, 4}, {5, -4}, {6, 7}};
    for (int s = 0; s < 3; ++s) {
        float z = 0;
        const int n = 3 + (s * 2 + k.var) % 4;
        for (int i = 0; i < n; ++i) {
            const float h = 2.5f + static_cast<float>((i + s) % 2);
            const float w = 5.0f - static_cast<float>((i * 3 + s) % 3) * 0.6f;
            const Rgba c = covers[(i + s * 2) % 5];
            DrawBox(
                k.c, k.iso,
                Box{spots[s][0] - w, spots[s][0] + w, spots[s][1] - w * 0.7f, spots[s][1] + w * 0.7f, z, z + h},
                [=](const FaceUV&) { return Shade(c, 1.1f); }, [=](const FaceUV&) { return Col(226, 214, 180); },
                [=](const FaceUV&) { return Shade(c, 0.7f); });
            z += h;
        }
    }
    const Vec2 o = k.iso.P(-4, -6, 0.5f);
    FillPolygon(k.c, {{o.x - 8, o.y}, {o.x, o.y - 3}, {o.x + 8, o.y}, {o.x, o.y + 3}}, Col(234, 224, 196));
    DrawLine(k.c, o.x, o.y - 3, o.x, o.y + 3, 1.0f, Col(150, 130, 100));
}

} // namespace

void AddNorthObjectKinds(std::vector<ObjKind>& out) {
    out.push_back({"darkstone", {"side", "rune"}, Darkstone});
    out.push_back({"lighthouse_band", {"side"}, LighthouseBand});
    out.push_back({"fire_crown", {}, FireCrown, false});
    out.push_back({"giant_tent", {"half"}, GiantTent});
    out.push_back({"bonfire", {}, Bonfire});
    out.push_back({"giant_bones", {}, GiantBones});
    out.push_back({"giant_totem", {}, GiantTotem});
    out.push_back({"giant_skull", {}, GiantSkull});
    out.push_back({"book_shelves", {"side"}, BookShelves});
    out.push_back({"arcane_light", {"side"}, ArcaneLight, false});
    out.push_back({"book_stacks", {}, BookStacks});
}

} // namespace qv::art
