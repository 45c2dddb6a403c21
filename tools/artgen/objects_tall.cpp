// Tall map objects (mostly the second object sheet, 52 x 78 cells): doors and gates in
// two orientations, shelves, braziers, lamps, statues, portals, stairs and the like.
//
// Orientation a stands in a wall that runs from lower left to upper right (its face looks
// to the lower right); orientation b in a wall from upper left to lower right.
#include <algorithm>
#include <cmath>

#include "tools/artgen/noise.h"
#include "tools/artgen/objects.h"
#include "tools/artgen/palette.h"

namespace qv::art {

namespace {

Rgba ColOr(const ObjCtx& k, Rgba def) {
    return k.rl.Colour("col", def);
}
bool OrientB(const ObjCtx& k) {
    return k.rl.Str("orient", "a") == "b";
}

// A slab in the plane of a wall of the given orientation: `along` spans the wall,
// `thick` its depth, both centred on the cell unless offset.
Box WallSlab(bool b, float a0, float a1, float thick, float z0, float z1, float off = 0.0f) {
    if (b) return Box{a0, a1, off - thick, off + thick, z0, z1};
    return Box{off - thick, off + thick, a0, a1, z0, z1};
}

// Faces of a slab: the front (the face toward the viewer) gets `front`, the rest plain.
void DrawSlab(ObjCtx& k, bool b, const Box& box, Rgba col, const FaceFn& front) {
    Rgba t = TopLight(col), l = LeftLight(col), r = RightLight(col);
    FaceFn plainL = [l](const FaceUV&) { return l; };
    FaceFn plainR = [r](const FaceUV&) { return r; };
    DrawBox(
        k.c, k.iso, box, [t](const FaceUV&) { return t; }, b && front ? front : plainL, !b && front ? front : plainR);
}

void Doorway(ObjCtx& k, bool b, Rgba frame) {
    DrawSlab(k, b, WallSlab(b, -13, -10.5f, 3, 0, 52), frame, nullptr);
    DrawSlab(k, b, WallSlab(b, 10.5f, 13, 3, 0, 52), frame, nullptr);
    DrawSlab(k, b, WallSlab(b, -13, 13, 3, 42, 52), frame, [&](const FaceUV& f) {
        return Shade(frame, (b ? 0.92f : 0.7f) * (std::fmod(f.su, 6.5f) < 0.8f ? 0.8f : 1.0f));
    });
}

// Doors: state=closed|open, mat=wood|iron. A door stands in the low walls of a house's
// near side and is no taller than they are: a hero in the room behind a shut door still
// shows over it, and so does the floor of the cell straight behind it on the screen, which
// takes the click of a player walking up to the door from there (a taller door would cover
// that cell, and a click on it would only describe the door from too far to use it). The
// open door keeps only its far post, with the leaf hanging swung back out of the doorway
// against it, so the doorway's floor and the floor beyond it show and take a click, not the
// door (a near post would stand on the doorway's floor, in front of the floor beyond; the
// low wall beside it ends the doorway there).
constexpr float kDoorTop = 20.0f;  // the posts and the lintel's top
constexpr float kLeafTop = 16.0f;  // the leaf, under the lintel
constexpr float kSwing = 105.0f;   // degrees the open leaf turns out of its closed place
constexpr float kLeafOpen = 10.0f; // the leaf's length as it shows swung back

void Door(ObjCtx& k) {
    bool b = OrientB(k), open = k.Is("state", "open");
    std::string mat = k.rl.Str("mat", "wood");
    Rgba leaf = ColOr(k, mat == "iron" ? pal::kIron : pal::kWood);
    Rgba frame = mat == "iron" ? pal::kStoneDark : pal::kWoodDark;
    float light = b ? 0.92f : 0.7f;
    FaceFn panel = [=](const FaceUV& f) {
        Rgba c = mat == "iron" ? Shade(leaf, light * (std::fmod(f.su, 5.0f) < 1.0f ? 0.8f : 1.0f))
                               : BoardFace({f.u, f.v, f.sv, f.su}, leaf, light, 4.0f);
        if (std::fabs(f.sv - 4.0f) < 1.2f || std::fabs(f.sv - 12.5f) < 1.2f) c = Shade(pal::kIron, light);
        if (std::fabs(f.su - 17.5f) < 1.2f && std::fabs(f.sv - 8.5f) < 1.2f) c = pal::kGold;
        if (mat == "iron" && std::fmod(f.su, 5.0f) < 1.0f && std::fmod(f.sv, 6.0f) < 1.0f)
            c = Shade(pal::kSteel, light);
        return c;
    };
    // The far post stands at the wall's upper end on the screen, the near one at its lower.
    DrawSlab(k, b, WallSlab(b, -13, -10.5f, 3, 0, kDoorTop), frame, nullptr);
    if (!open) {
        DrawSlab(k, b, WallSlab(b, 10.5f, 13, 3, 0, kDoorTop), frame, nullptr);
        DrawSlab(k, b, WallSlab(b, -13, 13, 3, kLeafTop, kDoorTop), frame,
                 [&](const FaceUV& f) { return Shade(frame, light * (std::fmod(f.su, 6.5f) < 0.8f ? 0.8f : 1.0f)); });
        DrawSlab(k, b, WallSlab(b, -10.5f, 10.5f, 1.2f, 0, kLeafTop), leaf, panel);
        return;
    }
    // The leaf turned out toward the viewer and on past the square, its hinge at the far
    // post: a thin upright panel from the hinge to its swung end.
    const float turn = kSwing * kDeg;
    const float along = std::cos(turn) * kLeafOpen, out = std::sin(turn) * kLeafOpen;
    const float hinge = -10.5f, face = 1.5f;
    auto ground = [&](float a, float c, float z) { return b ? k.iso.P(a, c, z) : k.iso.P(c, a, z); };
    const Vec2 h0 = ground(hinge, face, 0), h1 = ground(hinge, face, kLeafTop);
    const Vec2 e0 = ground(hinge + along, face + out, 0), e1 = ground(hinge + along, face + out, kLeafTop);
    const float width = std::fabs(e0.x - h0.x);
    FillPolygon(k.c, {h0, e0, e1, h1}, [&](int x, int y) {
        const float su = std::fabs(static_cast<float>(x) + 0.5f - h0.x) / std::max(width, 1.0f) * 21.0f;
        const float base = h0.y + (e0.y - h0.y) * (static_cast<float>(x) + 0.5f - h0.x) / (e0.x - h0.x);
        const float sv = base - (static_cast<float>(y) + 0.5f);
        return panel({su / 21.0f, sv / kLeafTop, sv, su});
    });
}

// Wide double gates of timber for town walls.
void Gate(ObjCtx& k) {
    bool b = OrientB(k), open = k.Is("state", "open");
    Rgba wood = ColOr(k, pal::kWood);
    float light = b ? 0.92f : 0.7f;
    DrawSlab(k, b, WallSlab(b, -13, -11.5f, 3.5f, 0, 54), pal::kWoodDark, nullptr);
    DrawSlab(k, b, WallSlab(b, 11.5f, 13, 3.5f, 0, 54), pal::kWoodDark, nullptr);
    FaceFn logs = [=](const FaceUV& f) {
        float w = std::fmod(f.su, 3.5f);
        Rgba c = Shade(wood, light * (w < 0.8f ? 0.7f : 1.0f));
        if (std::fabs(f.sv - 8) < 1.4f || std::fabs(f.sv - 34) < 1.4f) c = Shade(pal::kIron, light);
        return c;
    };
    if (!open) {
        DrawSlab(k, b, WallSlab(b, -11.5f, 11.5f, 1.2f, 0, 46), wood, logs);
    } else {
        DrawBox(k.c, k.iso, b ? Box{-12.5f, -10.5f, 1, 12, 0, 46} : Box{1, 12, -12.5f, -10.5f, 0, 46}, wood);
    }
}

// A bookshelf: coloured spines on four shelves, facing the viewer.
void Bookshelf(ObjCtx& k) {
    bool b = OrientB(k);
    Rgba wood = ColOr(k, pal::kWoodDark);
    float light = b ? 0.92f : 0.7f;
    std::uint32_t seed = k.seed;
    FaceFn front = [=](const FaceUV& f) {
        if (f.su < 1.5f || f.su > 24.5f || f.sv < 2.0f || f.sv > 42.0f) return Shade(wood, light);
        float shelf = std::fmod(f.sv - 2.0f, 10.0f);
        if (shelf < 1.5f) return Shade(wood, light * 1.1f);
        int book = static_cast<int>(f.su / 2.0f);
        int row = static_cast<int>((f.sv - 2.0f) / 10.0f);
        float h = Hash2(book, row, seed);
        if (shelf > 6.0f + h * 3.5f) return Col(20, 14, 10);
        static const Rgba spines[] = {Col(130, 40, 36), Col(40, 70, 120), Col(50, 100, 50), Col(140, 110, 50),
                                      Col(90, 50, 90)};
        Rgba c = spines[static_cast<int>(h * 5.0f) % 5];
        if (std::fmod(f.su, 2.0f) < 0.5f) c = Shade(c, 0.7f);
        return Shade(c, light * 1.15f);
    };
    DrawSlab(k, b, b ? Box{-12, 12, -4, 4, 0, 44} : Box{-4, 4, -12, 12, 0, 44}, wood, front);
}

void Wardrobe(ObjCtx& k) {
    bool b = OrientB(k), open = k.Is("state", "open");
    Rgba wood = ColOr(k, pal::kWood);
    float light = b ? 0.92f : 0.7f;
    FaceFn front = [=](const FaceUV& f) {
        if (f.su < 1.5f || f.su > 20.5f || f.sv < 1.5f || f.sv > 40.5f || std::fabs(f.su - 11) < 0.6f)
            return Shade(wood, light * 0.75f);
        if (open) return f.sv > 30 && f.sv < 31.5f ? Shade(pal::kIron, light) : Col(26, 18, 14);
        if (std::fabs(f.sv - 22) < 1 && (std::fabs(f.su - 9) < 0.8f || std::fabs(f.su - 13) < 0.8f)) return pal::kGold;
        return BoardFace({f.u, f.v, f.sv, f.su}, wood, light, 5.0f);
    };
    DrawSlab(k, b, b ? Box{-11, 11, -5, 5, 0, 42} : Box{-5, 5, -11, 11, 0, 42}, wood, front);
    if (open) {
        Box leaf = b ? Box{-13, -11, 5, 13, 1, 41} : Box{5, 13, -13, -11, 1, 41};
        DrawBox(k.c, k.iso, leaf, wood);
    }
}

// A brazier on a tall stand. Its bowl is placed so that the game's flame over object 121
// (foot at 24, 12 of the cell) stands in it; lit=1 makes the coals glow.
void Brazier(ObjCtx& k) {
    bool lit = k.rl.Int("lit", 0) != 0;
    GroundShadow(k.c, k.iso.cx + 2, k.iso.cy + 1, 9, 4, 0.3f);
    const float gx = -1, gy = 1;
    for (int i = 0; i < 3; ++i) {
        float a = static_cast<float>(i) * 2 * kPi / 3 + 0.5f;
        Vec2 f = k.iso.P(gx + std::cos(a) * 7, gy + std::sin(a) * 7, 0), t = k.iso.P(gx, gy, 14);
        DrawLine(k.c, f.x, f.y, t.x, t.y, 1.6f, pal::kIron);
    }
    Vec2 a = k.iso.P(gx, gy, 14), bpt = k.iso.P(gx, gy, 46);
    DrawLine(k.c, a.x, a.y, bpt.x, bpt.y, 2.4f, Shade(pal::kIron, 1.1f));
    Vec2 bowl = k.iso.P(gx, gy, 49);
    FillLitEllipse(k.c, bowl.x, bowl.y, 9, 4.5f, pal::kIron);
    FillEllipse(k.c, bowl.x, bowl.y - 2, 7.5f, 2.6f, lit ? Col(230, 110, 30) : Col(40, 34, 30));
    if (lit) {
        for (int i = 0; i < 8; ++i)
            k.c.Set(static_cast<int>(bowl.x) - 5 + i, static_cast<int>(bowl.y) - 2 - (i % 2), Col(255, 220, 120));
        GlowLight(k.c, bowl.x, bowl.y - 3, 10, Col(255, 150, 60, 0.35f));
    }
}

// A lamp post; the game draws the warm glow of object 40 over its lantern.
void LampPost(ObjCtx& k) {
    GroundShadow(k.c, k.iso.cx + 2, k.iso.cy + 1, 7, 3, 0.3f);
    DrawBox(k.c, k.iso, Box{-3, 3, -3, 3, 0, 4}, pal::kStoneDark);
    Vec2 a = k.iso.P(0, 0, 4), b = k.iso.P(0, 0, 40);
    DrawLine(k.c, a.x, a.y, b.x, b.y, 2.4f, Col(40, 40, 44));
    DrawBox(
        k.c, k.iso, Box{-3.5f, 3.5f, -3.5f, 3.5f, 40, 50}, [&](const FaceUV&) { return Col(40, 40, 44); },
        [&](const FaceUV& f) {
            return f.su > 1 && f.su < 6 && f.sv > 1 && f.sv < 9 ? Col(255, 220, 140) : Col(40, 40, 44);
        },
        [&](const FaceUV& f) {
            return f.su > 1 && f.su < 6 && f.sv > 1 && f.sv < 9 ? Col(230, 180, 100) : Col(30, 30, 34);
        });
    Vec2 cap = k.iso.P(0, 0, 52);
    FillPolygon(k.c, {{cap.x - 6, cap.y + 2}, {cap.x + 6, cap.y + 2}, {cap.x, cap.y - 4}}, Col(50, 50, 56));
}

// Statues on a plinth: style=knight|robed|beast.
void Statue(ObjCtx& k) {
    Rgba stone = ColOr(k, pal::kStoneLight);
    GroundShadow(k.c, k.iso.cx + 2, k.iso.cy + 1, 14, 7, 0.3f);
    DrawBox(
        k.c, k.iso, Box{-8, 8, -8, 8, 0, 8}, [&](const FaceUV& f) { return AshlarFace(f, stone, 1.1f, 21u, 16, 8); },
        [&](const FaceUV& f) { return AshlarFace(f, stone, 0.9f, 22u, 16, 8); },
        [&](const FaceUV& f) { return AshlarFace(f, stone, 0.68f, 23u, 16, 8); });
    Vec2 base = k.iso.P(0, 0, 8);
    float x = base.x, y = base.y;
    std::string style = k.rl.Str("style", "knight");
    Canvas fig(k.c.W(), k.c.H());
    if (style == "beast") {
        FillEllipse(fig, x, y - 10, 9, 8, stone);
        FillEllipse(fig, x + 3, y - 22, 5, 5, stone);
        FillPolygon(fig, {{x - 8, y - 14}, {x - 16, y - 30}, {x - 4, y - 20}}, stone);
        FillPolygon(fig, {{x + 8, y - 14}, {x + 14, y - 32}, {x + 6, y - 18}}, stone);
        FillPolygon(fig, {{x + 1, y - 26}, {x + 2, y - 31}, {x + 4, y - 26}}, stone);
    } else {
        FillPolygon(fig, {{x - 6, y}, {x + 6, y}, {x + 5, y - 26}, {x - 5, y - 26}}, stone);
        FillEllipse(fig, x, y - 31, 4, 4.5f, stone);
        FillEllipse(fig, x, y - 24, 7, 3, stone);
        if (style == "knight") {
            DrawLine(fig, x + 7, y - 2, x + 7, y - 36, 2.0f, stone);
            DrawLine(fig, x + 4, y - 28, x + 10, y - 28, 1.5f, stone);
            FillPolygon(fig, {{x - 10, y - 22}, {x - 4, y - 22}, {x - 4, y - 10}, {x - 7, y - 7}, {x - 10, y - 10}},
                        Shade(stone, 0.9f));
        } else {
            FillPolygon(fig, {{x - 5, y - 34}, {x + 5, y - 34}, {x + 2, y - 38}, {x - 2, y - 38}}, stone);
        }
    }
    // Light the figure from the upper left across its width.
    Modulate(fig, [&](int px, int, Rgba p) {
        return Shade(p, 1.12f - 0.4f * (static_cast<float>(px) - x + 10.0f) / 20.0f);
    });
    LightEdges(fig);
    k.c.Draw(fig, 0, 0);
}

void Pillar(ObjCtx& k) {
    Rgba stone = ColOr(k, pal::kStoneLight);
    float r = k.rl.Int("r", 8);
    GroundShadow(k.c, k.iso.cx + 2, k.iso.cy + 1, r + 4, (r + 4) * 0.5f, 0.3f);
    DrawBox(k.c, k.iso, Box{-r * 0.75f, r * 0.75f, -r * 0.75f, r * 0.75f, 0, 5}, stone);
    DrawCylinder(
        k.c, k.iso, 0, 0, r, 5, 46,
        [&](float s, float) {
            float flute = std::fabs(std::sin(s * 7.0f));
            return Shade(stone, (1.06f - 0.4f * (s + 1) * 0.5f) * (flute < 0.2f ? 0.85f : 1.0f));
        },
        [&](float, float) { return Shade(stone, 1.1f); });
    DrawBox(k.c, k.iso, Box{-r * 0.8f, r * 0.8f, -r * 0.8f, r * 0.8f, 46, 52}, stone);
}

void Obelisk(ObjCtx& k) {
    Rgba stone = ColOr(k, pal::kStoneDark);
    Rgba rune = k.rl.Colour("rune", Col(80, 200, 120));
    GroundShadow(k.c, k.iso.cx + 2, k.iso.cy + 1, 12, 6, 0.3f);
    DrawBox(k.c, k.iso, Box{-7, 7, -7, 7, 0, 4}, stone);
    std::vector<Vec2> left = {k.iso.P(-5, 5, 4), k.iso.P(5, 5, 4), k.iso.P(2, 2, 50), k.iso.P(-2, 2, 50)};
    std::vector<Vec2> right = {k.iso.P(5, 5, 4), k.iso.P(5, -5, 4), k.iso.P(2, -2, 50), k.iso.P(2, 2, 50)};
    FillPolygon(k.c, left, Shade(stone, 1.0f));
    FillPolygon(k.c, right, Shade(stone, 0.7f));
    Vec2 tip = k.iso.P(0, 0, 58);
    FillPolygon(k.c, {k.iso.P(-2, 2, 50), k.iso.P(2, 2, 50), tip}, Shade(stone, 1.15f));
    FillPolygon(k.c, {k.iso.P(2, 2, 50), k.iso.P(2, -2, 50), tip}, Shade(stone, 0.8f));
    for (int i = 0; i < 4; ++i) {
        Vec2 p = k.iso.P(0, 4.5f - static_cast<float>(i) * 0.5f, 14.0f + static_cast<float>(i) * 9.0f);
        FillRect(k.c, static_cast<int>(p.x) - 3, static_cast<int>(p.y) - 1, 2, 3, rune);
        k.c.Set(static_cast<int>(p.x) - 1, static_cast<int>(p.y), rune);
    }
}

void Menhir(ObjCtx& k) {
    Rgba stone = ColOr(k, pal::kStone);
    GroundShadow(k.c, k.iso.cx + 2, k.iso.cy + 1, 12, 6, 0.3f);
    Vec2 b = k.iso.P(0, 0, 0);
    FillPolygon(k.c,
                {{b.x - 9, b.y + 2},
                 {b.x + 9, b.y + 2},
                 {b.x + 7, b.y - 30},
                 {b.x + 2, b.y - 44},
                 {b.x - 5, b.y - 40},
                 {b.x - 8, b.y - 20}},
                stone);
    Modulate(k.c, [&](int x, int y, Rgba p) {
        if (p.a < 0.9f) return p;
        return Shade(p, 1.15f - 0.45f * (static_cast<float>(x) - b.x + 9.0f) / 18.0f + 0.05f * Hash2(x, y, 5u));
    });
    LightEdges(k.c);
}

// A stone arch round a shimmering field; a usable way to another place.
void Portal(ObjCtx& k) {
    Rgba field = ColOr(k, Col(90, 140, 230));
    bool b = OrientB(k);
    Vec2 c = k.iso.P(0, 0, 24);
    for (int y = 0; y < k.c.H(); ++y)
        for (int x = 0; x < k.c.W(); ++x) {
            float dx = (static_cast<float>(x) + 0.5f - c.x) / 10.0f, dy = (static_cast<float>(y) + 0.5f - c.y) / 22.0f;
            float d = dx * dx + dy * dy;
            if (d > 1.0f) continue;
            float swirl = std::sin(std::atan2(dy, dx) * 3.0f + std::sqrt(d) * 9.0f);
            k.c.Blend(x, y, WithAlpha(Shade(field, 1.0f + 0.3f * swirl), 0.85f));
        }
    Doorway(k, b, pal::kStone);
}

// Stairs: dir=down shows steps sinking into a dark opening, dir=up steps rising to a
// landing. A way to another level.
void Stairs(ObjCtx& k) {
    bool b = OrientB(k), down = k.rl.Str("dir", "down") == "down";
    Rgba stone = ColOr(k, pal::kStone);
    if (down) {
        FillPolygon(k.c, {k.iso.P(-11, -11), k.iso.P(11, -11), k.iso.P(11, 11), k.iso.P(-11, 11)}, Col(12, 10, 10));
        for (int i = 0; i < 4; ++i) {
            float t = static_cast<float>(i) * 5.0f;
            Box s = b ? Box{-10, 10, -10 + t, -6 + t, -2 - t * 0.8f, -t * 0.8f}
                      : Box{-10 + t, -6 + t, -10, 10, -2 - t * 0.8f, -t * 0.8f};
            DrawBox(k.c, k.iso, s, Shade(stone, 1.0f - 0.15f * static_cast<float>(i)));
        }
        // A low wall round the opening.
        DrawBox(k.c, k.iso, Box{-13, 13, -13, -11, 0, 8}, stone);
        DrawBox(k.c, k.iso, Box{-13, -11, -11, 13, 0, 8}, stone);
        return;
    }
    for (int i = 0; i < 5; ++i) {
        float t = static_cast<float>(i) * 5.2f;
        Box s = b ? Box{-11, 11, 13 - t - 5.2f, 13 - t, 0, 6 + static_cast<float>(i) * 6}
                  : Box{13 - t - 5.2f, 13 - t, -11, 11, 0, 6 + static_cast<float>(i) * 6};
        DrawBox(k.c, k.iso, s, stone);
    }
}

void Ladder(ObjCtx& k) {
    Vec2 a = k.iso.P(-2, -6, 0), b = k.iso.P(-8, -12, 56), c = k.iso.P(-2, 6, 0), d = k.iso.P(-8, -0, 56);
    DrawLine(k.c, a.x, a.y, b.x, b.y, 2.0f, pal::kWood);
    DrawLine(k.c, c.x, c.y, d.x, d.y, 2.0f, pal::kWood);
    for (int i = 1; i < 9; ++i) {
        float t = static_cast<float>(i) / 9.0f;
        DrawLine(k.c, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, c.x + (d.x - c.x) * t, c.y + (d.y - c.y) * t, 1.4f,
                 pal::kWoodLight);
    }
}

void CaveMouth(ObjCtx& k) {
    Rgba rock = ColOr(k, Col(110, 100, 90));
    Vec2 b = k.iso.P(0, 0, 0);
    FillLitEllipse(k.c, b.x, b.y - 18, 25, 22, rock, 1.3f);
    for (int y = 0; y < k.c.H(); ++y)
        for (int x = 0; x < k.c.W(); ++x) {
            float dx = (static_cast<float>(x) + 0.5f - b.x) / 10.0f,
                  dy = (static_cast<float>(y) + 0.5f - (b.y - 2)) / 18.0f;
            if (dx * dx + dy * dy < 1.0f && static_cast<float>(y) < b.y + 4) k.c.Set(x, y, Col(10, 8, 8));
        }
}

void Tent(ObjCtx& k) {
    Rgba cloth = ColOr(k, Col(170, 60, 50));
    GroundShadow(k.c, k.iso.cx + 2, k.iso.cy + 1, 18, 9, 0.3f);
    Vec2 apex = k.iso.P(0, 0, 40);
    FillPolygon(k.c, {k.iso.P(-13, 13), k.iso.P(13, 13), apex}, Shade(cloth, 1.0f));
    FillPolygon(k.c, {k.iso.P(13, 13), k.iso.P(13, -13), apex}, Shade(cloth, 0.7f));
    FillPolygon(k.c, {k.iso.P(-3, 13), k.iso.P(3, 13), k.iso.P(0, 13, 16)}, Col(30, 20, 16));
    DrawLine(k.c, apex.x, apex.y, apex.x, apex.y - 6, 1.2f, pal::kWoodDark);
}

void Cage(ObjCtx& k) {
    GroundShadow(k.c, k.iso.cx + 2, k.iso.cy + 1, 14, 7, 0.3f);
    DrawBox(k.c, k.iso, Box{-10, 10, -10, 10, 0, 3}, pal::kIron);
    for (int i = 0; i < 6; ++i) {
        float t = -10.0f + static_cast<float>(i) * 4.0f;
        for (Vec2 p : {k.iso.P(t, 10), k.iso.P(10, t), k.iso.P(t, -10), k.iso.P(-10, t)})
            DrawLine(k.c, p.x, p.y - 3, p.x, p.y - 40, 1.0f, Shade(pal::kIron, 1.2f));
    }
    DrawBox(k.c, k.iso, Box{-10, 10, -10, 10, 40, 43}, pal::kIron);
}

void Banner(ObjCtx& k) {
    Rgba cloth = ColOr(k, Col(150, 30, 30));
    Vec2 a = k.iso.P(0, 0, 0), b = k.iso.P(0, 0, 56);
    DrawLine(k.c, a.x, a.y, b.x, b.y, 2.0f, pal::kWoodDark);
    FillPolygon(
        k.c, {{b.x + 1, b.y + 2}, {b.x + 16, b.y + 6}, {b.x + 16, b.y + 30}, {b.x + 9, b.y + 25}, {b.x + 1, b.y + 28}},
        cloth);
    FillEllipse(k.c, b.x + 8.5f, b.y + 14, 3, 3, pal::kGold);
    k.c.Set(static_cast<int>(b.x), static_cast<int>(b.y) - 1, pal::kGold);
}

// A carved totem of the goblins: stacked grimacing heads.
void Totem(ObjCtx& k) {
    Rgba wood = ColOr(k, Col(120, 90, 60));
    GroundShadow(k.c, k.iso.cx + 2, k.iso.cy + 1, 9, 4, 0.3f);
    for (int i = 0; i < 3; ++i) {
        float z0 = static_cast<float>(i) * 16.0f;
        DrawCylinder(k.c, k.iso, 0, 0, 7, z0, z0 + 15, i % 2 ? Shade(wood, 0.9f) : wood);
        Vec2 f = k.iso.P(3, 3, z0 + 9);
        k.c.Set(static_cast<int>(f.x) - 3, static_cast<int>(f.y), Col(220, 40, 30));
        k.c.Set(static_cast<int>(f.x) + 1, static_cast<int>(f.y), Col(220, 40, 30));
        FillRect(k.c, static_cast<int>(f.x) - 3, static_cast<int>(f.y) + 4, 5, 1, Col(240, 230, 210));
    }
    Vec2 t = k.iso.P(0, 0, 48);
    FillPolygon(k.c, {{t.x - 12, t.y}, {t.x + 12, t.y}, {t.x + 8, t.y - 5}, {t.x - 8, t.y - 5}}, Col(60, 110, 60));
}

void Pedestal(ObjCtx& k) {
    bool active = k.rl.Str("state", "idle") == "active";
    Rgba stone = ColOr(k, pal::kMarble);
    GroundShadow(k.c, k.iso.cx + 2, k.iso.cy + 1, 11, 5, 0.3f);
    DrawBox(k.c, k.iso, Box{-7, 7, -7, 7, 0, 4}, stone);
    DrawCylinder(k.c, k.iso, 0, 0, 5, 4, 24, stone);
    DrawBox(k.c, k.iso, Box{-7, 7, -7, 7, 24, 28}, stone);
    Vec2 o = k.iso.P(0, 0, 33);
    FillLitEllipse(k.c, o.x, o.y, 5, 5, active ? Col(150, 200, 255) : Col(70, 70, 90));
    if (active) GlowLight(k.c, o.x, o.y, 18, Col(140, 190, 255, 0.55f));
}

void Throne(ObjCtx& k) {
    Rgba wood = ColOr(k, pal::kWoodDark);
    GroundShadow(k.c, k.iso.cx + 2, k.iso.cy + 1, 14, 7, 0.3f);
    DrawBox(k.c, k.iso, Box{-10, 10, -12, 12, 0, 4}, pal::kStone);
    DrawBox(k.c, k.iso, Box{-7, 7, -8, 8, 4, 16}, wood);
    DrawBox(k.c, k.iso, Box{-7, 7, -8, 8, 16, 18}, Col(140, 30, 40));
    DrawBox(k.c, k.iso, Box{-9, -6, -8, 8, 4, 44}, wood);
    Vec2 top = k.iso.P(-7.5f, 0, 45);
    FillEllipse(k.c, top.x, top.y, 3, 3, pal::kGold);
}

void Scarecrow(ObjCtx& k) {
    Vec2 a = k.iso.P(0, 0, 0), b = k.iso.P(0, 0, 46);
    DrawLine(k.c, a.x, a.y, b.x, b.y, 2.0f, pal::kWoodDark);
    DrawLine(k.c, b.x - 14, b.y + 10, b.x + 14, b.y + 10, 2.0f, pal::kWoodDark);
    FillPolygon(k.c, {{b.x - 7, b.y + 8}, {b.x + 7, b.y + 8}, {b.x + 5, b.y + 26}, {b.x - 5, b.y + 26}},
                Col(120, 100, 70));
    FillLitEllipse(k.c, b.x, b.y + 2, 4.5f, 4.5f, Col(210, 180, 110));
    FillPolygon(k.c, {{b.x - 8, b.y - 1}, {b.x + 8, b.y - 1}, {b.x, b.y - 8}}, Col(90, 70, 40));
}

void Fireplace(ObjCtx& k) {
    bool b = OrientB(k);
    Rgba stone = ColOr(k, pal::kBrick);
    float light = b ? 0.92f : 0.7f;
    FaceFn front = [=](const FaceUV& f) {
        bool hole = f.su > 6 && f.su < 20 && f.sv < 18;
        if (hole) return f.sv < 3 ? Col(230, 110, 30) : Col(20, 14, 12);
        return AshlarFace(f, stone, light, 33u, 6, 4);
    };
    DrawSlab(k, b, b ? Box{-13, 13, -5, 5, 0, 52} : Box{-5, 5, -13, 13, 0, 52}, stone, front);
}

} // namespace

void AddTallObjectKinds(std::vector<ObjKind>& out) {
    out.push_back({"door", {"state", "orient", "mat"}, Door});
    out.push_back({"gate", {"state", "orient"}, Gate});
    out.push_back({"bookshelf", {"orient"}, Bookshelf});
    out.push_back({"wardrobe", {"state", "orient"}, Wardrobe});
    out.push_back({"brazier", {"lit"}, Brazier});
    out.push_back({"lamppost", {}, LampPost});
    out.push_back({"statue", {"style"}, Statue});
    out.push_back({"pillar", {"r"}, Pillar});
    out.push_back({"obelisk", {"rune"}, Obelisk});
    out.push_back({"menhir", {}, Menhir});
    out.push_back({"portal", {"orient"}, Portal});
    out.push_back({"stairs", {"dir", "orient"}, Stairs});
    out.push_back({"ladder", {}, Ladder});
    out.push_back({"cavemouth", {}, CaveMouth});
    out.push_back({"tent", {}, Tent});
    out.push_back({"cage", {}, Cage});
    out.push_back({"banner", {}, Banner});
    out.push_back({"totem", {}, Totem});
    out.push_back({"pedestal", {"state"}, Pedestal});
    out.push_back({"throne", {}, Throne});
    out.push_back({"scarecrow", {}, Scarecrow});
    out.push_back({"fireplace", {"orient"}, Fireplace});
}

} // namespace qv::art
