// Low map objects (mostly the first object sheet): barrels, crates, chests, furniture,
// rocks, bushes, remains and the like.
#include <cmath>

#include "tools/artgen/noise.h"
#include "tools/artgen/objects.h"
#include "tools/artgen/palette.h"

namespace qv::art {

namespace {

// The rule's "col" value wins and def is the fallback, so a drawer passes its usual material here
// and shades the result. Drawers that never call this, such as Stump and Logs, keep fixed colours
// whatever the rule says.
Rgba ColOr(const ObjCtx& k, Rgba def) {
    return k.rl.Colour("col", def);
}

// Callers run this before painting anything else, because later strokes have to cover the shadow.
// It is shifted 2 pixels right and 1 down from the cell's centre, and the default radii are 14 by
// 7.
void Shadow(ObjCtx& k, float rx = 14.0f, float ry = 7.0f) {
    GroundShadow(k.c, k.iso.cx + 2.0f, k.iso.cy + 1.0f, rx, ry, 0.3f);
}

// A barrel: staves with iron hoops; r is its screen half width.
void BarrelAt(ObjCtx& k, float gx, float gy, float r, float h, Rgba wood) {
    // The side callback gets s across the visible front and z up the height. Taking s from -1 to
    // 1, the shade is 0.90 at the left edge, peaks near 0.92 at about s = -0.63, and falls to 0.52
    // at the right edge, which makes the barrel look round and lit from the left.
    DrawCylinder(
        k.c, k.iso, gx, gy, r, 0, h,
        [&](float s, float z) {
            // The sine crosses zero at s = 0 and about ±0.63, and values under 0.12 around those
            // points become the dark seams between staves.
            float stave = std::fabs(std::sin(s * 5.0f));
            Rgba c = Shade(wood, 1.05f - 0.38f * (s + 1.0f) * 0.5f - 0.15f * s * s);
            if (stave < 0.12f) c = Shade(c, 0.75f);
            // Hoops sit at 20% and 80% of the height, each 2.4 units tall: for h = 24 they centre
            // on 4.8 and 19.2. They replace the colour computed so far, so stave seams do not cut
            // through the iron.
            if (std::fabs(z - h * 0.2f) < 1.2f || std::fabs(z - h * 0.8f) < 1.2f)
                c = Shade(pal::kIron, 1.1f - 0.4f * (s + 1) * 0.5f);
            return c;
        },
        [&](float x, float y) {
            // This is the squared distance from the centre, with no root taken, so the 0.72 limit
            // means a radius of about 0.85. Everything beyond that is the dark rim around the lid.
            float d = x * x + y * y;
            return d > 0.72f ? Shade(pal::kWoodDark, 1.0f) : Shade(wood, 1.08f - 0.05f * std::fabs(std::sin(x * 8.0f)));
        });
}

void Barrel(ObjCtx& k) {
    Shadow(k, 12, 6);
    BarrelAt(k, 0, 0, 10.0f, 24.0f, ColOr(k, pal::kWood));
}

void Barrels(ObjCtx& k) {
    Shadow(k, 16, 8);
    // The barrel at (-5, -5) lies furthest back and is painted first, so the two nearer ones
    // overlap it. The slightly different shades keep the three apart where they touch.
    BarrelAt(k, -5, -5, 8.0f, 20.0f, ColOr(k, pal::kWood));
    BarrelAt(k, 6, 1, 8.0f, 20.0f, Shade(ColOr(k, pal::kWood), 0.92f));
    BarrelAt(k, -2, 7, 8.0f, 20.0f, Shade(ColOr(k, pal::kWood), 1.05f));
}

// A powder keg: a squat dark barrel marked with a red band and a fuse.
void Keg(ObjCtx& k) {
    Shadow(k, 11, 5);
    BarrelAt(k, 0, 0, 9.0f, 18.0f, ColOr(k, Col(90, 62, 40)));
    // The mark is a flat 6 by 4 pixel patch placed over the finished barrel at height 10 of 18,
    // not a band that follows the curve. The fuse then starts at the centre of the top, height 18,
    // and its spark is one pixel set just above the line's end.
    Vec2 p = k.iso.P(0, 0, 10);
    FillRect(k.c, static_cast<int>(p.x) - 3, static_cast<int>(p.y) - 1, 6, 4, Col(180, 30, 24));
    Vec2 t = k.iso.P(0, 0, 18);
    DrawLine(k.c, t.x, t.y, t.x + 3, t.y - 5, 1.0f, Col(60, 50, 40));
    k.c.Set(static_cast<int>(t.x + 3), static_cast<int>(t.y - 6), Col(255, 200, 90));
}

void Crate(ObjCtx& k) {
    Rgba wood = ColOr(k, pal::kWoodLight);
    // An even var gives s = 9 and an 18-unit cube, an odd one s = 11 and a 22-unit cube. Height
    // must stay at twice s: the frame and brace tests below assume that all three faces are
    // squares of side 2s.
    float s = 9.0f + static_cast<float>(k.var % 2) * 2.0f, h = s * 2.0f;
    Shadow(k, 15, 7);
    Box b{-s, s, -s, s, 0, h};
    auto face = [&](float light) {
        // The inner lambda outlives the call that makes it, so it has to copy light; a reference
        // to that parameter would dangle by the time DrawBox runs it.
        return [wood, light, s](const FaceUV& f) {
            Rgba c = BoardFace(f, wood, light, 5.0f);
            bool frame = f.su < 1.8f || f.su > 2 * s - 1.8f || f.sv < 1.8f || f.sv > 2 * s - 1.8f;
            // On a square face su equals sv along one diagonal, so this strip runs from corner to
            // corner. With unequal sides it would miss the far corner.
            bool brace = std::fabs(f.su - f.sv) < 1.4f;
            if (frame || brace) c = Shade(wood, light * 0.8f);
            return c;
        };
    };
    // The three painters are for the top, the side that spans x, and the side that spans y. The
    // falling light values 1.1, 0.92 and 0.68 are what make the cube read as solid, and other
    // boxes here follow the same order.
    DrawBox(k.c, k.iso, b, face(1.1f), face(0.92f), face(0.68f));
}

// Chests: closed, open (lid up, inside dark with a glint) or broken. mat=iron gives
// banded iron chests and mat=stone stone coffers.
void Chest(ObjCtx& k) {
    std::string mat = k.rl.Str("mat", "wood");
    // Only "stone" changes the default body, while any mat other than "wood" gets iron bands. An
    // unknown mat therefore draws as a wooden body with iron edges.
    Rgba body = ColOr(k, mat == "stone" ? pal::kStone : pal::kWood);
    Rgba band = mat == "wood" ? pal::kBronze : pal::kIron;
    bool open = k.Is("state", "open");
    Shadow(k, 15, 7);
    Box b{-8, 8, -12, 12, 0, 13};
    auto face = [&](float light) {
        // Copying everything matters here for the same reason as in Crate: light belongs to the
        // outer call, which has ended when the painter is used.
        return [=](const FaceUV& f) {
            Rgba c = mat == "stone" ? Shade(body, light * (0.95f + 0.05f * std::sin(f.su)))
                                    : BoardFace(f, body, light, 4.5f);
            // Dividing su by u recovers the width of whichever face is being painted, so one
            // painter serves sides of different sizes. At su = 6 and u = 0.25 the width is 24, and
            // the bands cover su below 1.6 and above 22.4. The 99 stands in when u is zero, which
            // avoids a division by zero.
            if (mat != "stone" && (f.su < 1.6f || f.su > (f.u > 0 ? f.su / f.u : 99.0f) - 1.6f)) c = Shade(band, light);
            // Iron chests gain further straps 1.3 units wide, repeating every 6 units along the
            // face.
            if (mat == "iron" && std::fmod(f.su, 6.0f) < 1.3f) c = Shade(band, light);
            return c;
        };
    };
    DrawBox(k.c, k.iso, b, face(1.1f), face(0.92f), face(0.68f));
    if (open) {
        // Inside of the box, then the lid standing up along the back edge.
        FillPolygon(k.c, {k.iso.P(-7, -11, 13), k.iso.P(7, -11, 13), k.iso.P(7, 11, 13), k.iso.P(-7, 11, 13)},
                    Col(30, 20, 14));
        Vec2 g = k.iso.P(0, 0, 13);
        k.c.Set(static_cast<int>(g.x), static_cast<int>(g.y), pal::kGoldLight);
        k.c.Set(static_cast<int>(g.x) + 2, static_cast<int>(g.y) + 1, pal::kGold);
        // The raised lid starts at z = 13 directly behind the box's back edge at x = -8, so it
        // rises above the opening instead of covering it.
        Box lid{-10, -8, -12, 12, 13, 27};
        DrawBox(k.c, k.iso, lid, face(1.0f), face(0.95f), face(0.75f));
    } else {
        // The curved lid seen as a second, slightly narrower box, and the lock plate.
        Box lid{-8, 8, -12, 12, 13, 17};
        // The lid takes higher light values than the body (1.18 against 1.1 on top), which keeps
        // the two boxes distinct although they share a footprint. The lock comes last because it
        // straddles the lid and the front.
        DrawBox(k.c, k.iso, lid, face(1.18f), face(1.0f), face(0.74f));
        Vec2 l = k.iso.P(8, 0, 12);
        FillRect(k.c, static_cast<int>(l.x) - 1, static_cast<int>(l.y) - 2, 3, 4, pal::kGold);
    }
}

// The broken remains of a chest or object.
void Broken(ObjCtx& k) {
    Shadow(k, 15, 7);
    Rgba wood = ColOr(k, pal::kWood);
    // Planks start within 9 units of the centre and reach up to 7 further. The box stub is painted
    // afterwards, hiding their middles so that the ends stick out around it. Every draw advances
    // k.rng, so adding one changes all the later planks.
    for (int i = 0; i < 9; ++i) {
        float gx = k.rng.Range(-9, 9), gy = k.rng.Range(-9, 9), z = k.rng.Range(0, 5);
        Vec2 a = k.iso.P(gx, gy, z),
             b = k.iso.P(gx + k.rng.Range(-7, 7), gy + k.rng.Range(-7, 7), z + k.rng.Range(0, 8));
        DrawLine(k.c, a.x, a.y, b.x, b.y, 2.6f, Shade(wood, k.rng.Range(0.75f, 1.15f)));
    }
    Box b{-7, 7, -10, 10, 0, 5};
    DrawBox(k.c, k.iso, b, Shade(wood, 0.8f));
}

// Stone wells, fountains and troughs: water shown inside a stone rim.
void Water(ObjCtx& k) {
    std::string style = k.rl.Str("style", "well");
    Rgba stone = ColOr(k, pal::kStone);
    Shadow(k, 16, 8);
    Rgba water = Col(60, 110, 170);
    // The trough is finished here and returns, since it shares nothing with the round shapes
    // below. Any style other than "trough" or "fountain" is drawn as a well.
    if (style == "trough") {
        Box b{-6, 6, -12, 12, 0, 10};
        DrawBox(k.c, k.iso, b, stone);
        FillPolygon(k.c, {k.iso.P(-4, -10, 10), k.iso.P(4, -10, 10), k.iso.P(4, 10, 10), k.iso.P(-4, 10, 10)}, water);
        return;
    }
    float r = style == "fountain" ? 18.0f : 13.0f, h = style == "fountain" ? 8.0f : 12.0f;
    DrawCylinder(
        k.c, k.iso, 0, 0, r, 0, h,
        [&](float s, float z) {
            // Stones are laid in courses 4 units tall: three on the 12-unit well, two on the
            // 8-unit fountain. Adding row * 1.3 to the phase moves the upright seams from course
            // to course, so they do not line up into one long crack. The lowest 0.8 units of each
            // course form the mortar line.
            float row = std::floor(z / 4.0f);
            float seam = std::fabs(std::sin(s * 6.0f + row * 1.3f));
            Rgba c = Shade(stone, 1.02f - 0.34f * (s + 1.0f) * 0.5f);
            return seam < 0.1f || std::fmod(z, 4.0f) < 0.8f ? Shade(c, 0.7f) : c;
        },
        [&](float x, float y) {
            // Here x and y are fractions of the radius. Stone fills the ring beyond 0.8, so a
            // fountain of radius 18 holds water out to 14.4. The sine adds ripples of up to 6% in
            // brightness, and the middle 0.3 is lifted by 0.15.
            float d = std::sqrt(x * x + y * y);
            if (d > 0.8f) return Shade(stone, 1.1f);
            float w = std::sin((x + y) * 9.0f) * 0.06f;
            return Shade(water, 1.0f + w + (d < 0.3f ? 0.15f : 0.0f));
        });
    if (style == "fountain") {
        // The column begins at the basin's rim height and is painted after it, so it stands in
        // front of the water. The bowl then caps the column, one unit above its top.
        DrawCylinder(k.c, k.iso, 0, 0, 3.0f, h, h + 16, stone);
        Vec2 top = k.iso.P(0, 0, h + 17);
        FillEllipse(k.c, top.x, top.y, 5, 2.5f, Shade(stone, 1.1f));
        for (int i = 0; i < 4; ++i) {
            // The 0.4 turn keeps the four jets apart. Without it, two of them would have a cosine
            // of zero and fall along the same vertical line.
            float a = static_cast<float>(i) * kPi / 2 + 0.4f;
            DrawLine(k.c, top.x, top.y - 1, top.x + std::cos(a) * 9, top.y + 9 + std::sin(a) * 3, 1.0f,
                     Col(170, 210, 240, 0.8f));
        }
    } else {
        // The well's windlass on two posts.
        for (float side : {-1.0f, 1.0f}) {
            // Opposite signs for x and y place the posts left and right of the well on screen,
            // level with each other. The crossbar between them uses the same two corners, so move
            // them together.
            Vec2 a = k.iso.P(side * 11, -side * 11, h), b = k.iso.P(side * 11, -side * 11, h + 22);
            DrawLine(k.c, a.x, a.y, b.x, b.y, 2.0f, pal::kWoodDark);
        }
        Vec2 a = k.iso.P(-11, 11, h + 20), b = k.iso.P(11, -11, h + 20);
        DrawLine(k.c, a.x, a.y, b.x, b.y, 2.0f, pal::kWood);
        Vec2 m = k.iso.P(0, 0, h + 19);
        // The rope hangs from just under the crossbar and is measured in screen pixels, 12
        // straight down.
        DrawLine(k.c, m.x, m.y, m.x, m.y + 12, 1.0f, Col(150, 130, 90));
    }
}

// A low cupboard or dresser: closed, or open with shelves showing.
void Cabinet(ObjCtx& k) {
    Rgba wood = ColOr(k, pal::kWood);
    bool open = k.Is("state", "open");
    Shadow(k, 15, 7);
    Box b{-6, 6, -12, 12, 0, 26};
    DrawBox(
        k.c, k.iso, b, [&](const FaceUV& f) { return BoardFace(f, wood, 1.1f, 6.0f); },
        [&](const FaceUV& f) { return BoardFace(f, wood, 0.9f, 6.0f); },
        [&](const FaceUV& f) {
            // This is the front's width, equal to the box's y extent from -12 to 12, and the 24.5
            // below is its height of 26 less the 1.5 frame. Changing the box means changing these
            // as well.
            float w = 24.0f;
            Rgba c = Shade(wood, 0.7f);
            // The frame and the centre strip return first, so an open cabinet keeps its border and
            // middle post while the shelves fill only the space between.
            if (f.su < 1.5f || f.su > w - 1.5f || f.sv < 1.5f || f.sv > 24.5f || std::fabs(f.su - w * 0.5f) < 0.7f)
                return Shade(wood, 0.55f);
            if (open) return std::fmod(f.sv, 8.0f) < 1.2f ? Shade(wood, 0.6f) : Col(34, 24, 18);
            // The centre strip within 0.7 has already returned, so this one test leaves gold on
            // both sides of it, which gives each door its own handle.
            if (std::fabs(f.su - w * 0.5f) < 2.0f && std::fabs(f.sv - 14.0f) < 1.0f) return pal::kGold;
            return c;
        });
    if (open) {
        // These items on the shelves are placed by fixed canvas pixels rather than through k.iso,
        // so they do not follow if the box is moved or resized.
        FillRect(k.c, 38, 20, 2, 3, Col(200, 180, 120));
        FillRect(k.c, 34, 30, 3, 2, Col(150, 60, 60));
    }
}

void Sack(ObjCtx& k) {
    Shadow(k, 14, 7);
    Rgba cloth = ColOr(k, Col(176, 150, 104));
    // The remainder gives one to three sacks; var = 2, for instance, gives three. The first stands
    // at the centre and the others in front of it, each 6% darker than the one before, so
    // overlapping sacks stay readable.
    int n = 1 + k.var % 3;
    for (int i = 0; i < n; ++i) {
        float gx = i == 0 ? 0.0f : (i == 1 ? -7.0f : 6.0f), gy = i == 0 ? 0.0f : (i == 1 ? 5.0f : 6.0f);
        Vec2 p = k.iso.P(gx, gy, 0);
        FillLitEllipse(k.c, p.x, p.y - 8, 8, 9, Shade(cloth, 1.0f - 0.06f * static_cast<float>(i)));
        FillLitEllipse(k.c, p.x, p.y - 17, 3, 2.5f, Shade(cloth, 0.9f));
        // The tie is painted last because it has to cross the join between the body and the neck.
        DrawLine(k.c, p.x - 3, p.y - 15, p.x + 3, p.y - 15, 1.0f, Col(90, 70, 40));
    }
}

// A dropped bag of loot: a small tied pouch with a coin in front.
void LootBag(ObjCtx& k) {
    Shadow(k, 10, 5);
    Vec2 p = k.iso.P(0, 0, 0);
    // A rule's colour affects just the body of the pouch; the neck, cord and coin are fixed.
    FillLitEllipse(k.c, p.x, p.y - 6, 7, 7, ColOr(k, Col(150, 100, 60)));
    FillLitEllipse(k.c, p.x, p.y - 14, 3, 2, Col(130, 86, 50));
    DrawLine(k.c, p.x - 3, p.y - 12, p.x + 3, p.y - 12, 1.0f, pal::kGold);
    FillEllipse(k.c, p.x + 6, p.y, 2.2f, 1.3f, pal::kGold);
}

void Table(ObjCtx& k) {
    Rgba wood = ColOr(k, pal::kWood);
    Shadow(k, 16, 8);
    // The legs stop at height 14, where the top begins, and are painted first so that the top
    // hides their upper ends.
    for (float a : {-10.0f, 10.0f})
        for (float b : {-10.0f, 10.0f}) {
            Vec2 p = k.iso.P(a, b, 0), q = k.iso.P(a, b, 14);
            DrawLine(k.c, p.x, p.y, q.x, q.y, 2.0f, Shade(wood, 0.7f));
        }
    Box top{-12, 12, -12, 12, 14, 17};
    DrawBox(
        k.c, k.iso, top,
        [&](const FaceUV& f) {
            // Swapping su and sv turns the board pattern by a quarter, so the planks run along the
            // other axis of the top.
            return BoardFace({f.u, f.v, f.sv, f.su}, wood, 1.12f, 6.0f);
        },
        [&](const FaceUV&) { return Shade(wood, 0.85f); }, [&](const FaceUV&) { return Shade(wood, 0.65f); });
    // Odd values of var lay the table. Both items stand at z = 17, the upper surface of the top,
    // and must be painted after it.
    if (k.var % 2 == 1) { // a mug and a plate on it
        Vec2 m = k.iso.P(-3, 2, 17);
        FillRect(k.c, static_cast<int>(m.x), static_cast<int>(m.y) - 4, 3, 4, Col(150, 120, 80));
        Vec2 pl = k.iso.P(4, -3, 17);
        FillEllipse(k.c, pl.x, pl.y, 3.5f, 1.8f, Col(220, 214, 200));
    }
}

void Chair(ObjCtx& k) {
    Rgba wood = ColOr(k, pal::kWood);
    Shadow(k, 9, 5);
    for (float a : {-5.0f, 5.0f})
        for (float b : {-5.0f, 5.0f}) {
            Vec2 p = k.iso.P(a, b, 0), q = k.iso.P(a, b, 10);
            DrawLine(k.c, p.x, p.y, q.x, q.y, 1.5f, Shade(wood, 0.7f));
        }
    DrawBox(k.c, k.iso, Box{-6, 6, -6, 6, 10, 12}, wood);
    // A missing style still gives a chair with a back; only "stool" leaves it out. The back starts
    // at z = 12, on the seat's upper face.
    if (k.rl.Str("style") != "stool") DrawBox(k.c, k.iso, Box{-6, -4, -6, 6, 12, 26}, Shade(wood, 0.95f));
}

void Bench(ObjCtx& k) {
    Rgba wood = ColOr(k, pal::kWood);
    Shadow(k, 14, 6);
    for (float b : {-10.0f, 10.0f}) DrawBox(k.c, k.iso, Box{-3, 3, b - 1, b + 1, 0, 8}, Shade(wood, 0.8f));
    DrawBox(k.c, k.iso, Box{-4, 4, -12, 12, 8, 11}, wood);
}

void Bed(ObjCtx& k) {
    Rgba blanket = ColOr(k, Col(150, 50, 44));
    Shadow(k, 16, 8);
    // The bed is built from the frame up and then toward larger y: blanket from -12 to 6, pillow
    // from 6 to 11, end board from 11 to 13. The parts meet without overlapping, so moving one
    // edge means moving its neighbour's. A rule's colour changes the blanket alone.
    DrawBox(k.c, k.iso, Box{-9, 9, -13, 13, 0, 8}, pal::kWood);
    DrawBox(
        k.c, k.iso, Box{-8, 8, -12, 6, 8, 11},
        [&](const FaceUV& f) { return Shade(blanket, 1.1f - 0.05f * std::sin(f.sv)); },
        [&](const FaceUV&) { return Shade(blanket, 0.9f); }, [&](const FaceUV&) { return Shade(blanket, 0.7f); });
    DrawBox(k.c, k.iso, Box{-7, 7, 6, 11, 8, 12}, Col(226, 222, 210));
    DrawBox(k.c, k.iso, Box{-9, 9, 11, 13, 0, 18}, pal::kWoodDark);
}

void Rock(ObjCtx& k) {
    Rgba stone = ColOr(k, pal::kStone);
    int n = 1 + k.var % 3;
    Shadow(k, 15, 7);
    for (int i = 0; i < n; ++i) {
        // The first rock is centred and large, radius 9 to 13; extra ones are 4 to 7 and
        // scattered. With r = 10 the ellipse is 12 by 9 and centred 6 pixels up, so its base dips
        // 3 pixels below the ground point and the rock looks settled.
        float gx = i ? k.rng.Range(-8, 8) : 0.0f, gy = i ? k.rng.Range(-6, 8) : 0.0f;
        float r = i ? k.rng.Range(4, 7) : k.rng.Range(9, 13);
        Vec2 p = k.iso.P(gx, gy, 0);
        FillLitEllipse(k.c, p.x, p.y - r * 0.6f, r * 1.2f, r * 0.9f, Shade(stone, k.rng.Range(0.9f, 1.1f)), 1.3f);
    }
}

void Bush(ObjCtx& k) {
    Rgba leaf = ColOr(k, pal::kLeaf);
    bool berries = k.rl.Int("berries", 0) != 0;
    Shadow(k, 15, 7);
    for (int i = 0; i < 9; ++i) {
        float gx = k.rng.Range(-8, 8), gy = k.rng.Range(-8, 8), z = k.rng.Range(4, 16);
        Vec2 p = k.iso.P(gx, gy, z);
        FillLitEllipse(k.c, p.x, p.y, k.rng.Range(5, 8), k.rng.Range(4, 6), Shade(leaf, k.rng.Range(0.85f, 1.1f)),
                       1.2f);
    }
    for (int i = 0; i < 40; ++i) {
        int x = k.rng.Int(8, 44), y = k.rng.Int(5, 45);
        Rgba p = k.c.Get(x, y);
        // Highlights and berries go only on solid pixels that are greener than they are red, which
        // keeps them off empty canvas. A painted berry is red, so a later hit leaves it alone. A
        // leaf colour with no more green than red therefore gets neither highlights nor berries.
        // At most 10 of the 40 tries can become berries.
        if (p.a > 0.5f && p.g > p.r) k.c.Set(x, y, berries && i % 4 == 0 ? Col(190, 30, 40) : Shade(p, 1.2f));
    }
}

void Haystack(ObjCtx& k) {
    Shadow(k, 16, 8);
    Vec2 p = k.iso.P(0, 0, 0);
    FillLitEllipse(k.c, p.x, p.y - 12, 16, 14, ColOr(k, Col(206, 172, 80)), 1.1f);
    for (int i = 0; i < 30; ++i) {
        float x = p.x + k.rng.Range(-13, 13), y = p.y - 12 + k.rng.Range(-11, 11);
        // Straws are picked from a rectangle whose corners lie outside the round heap, so the
        // alpha test drops those that would start in the air or on faint shadow. The end offset is
        // drawn from k.rng only for accepted straws.
        if (k.c.Alpha(static_cast<int>(x), static_cast<int>(y)) > 0.5f)
            DrawLine(k.c, x, y, x + k.rng.Range(-2, 2), y + 2, 1.0f, Col(160, 126, 50));
    }
}

void Stump(ObjCtx& k) {
    Shadow(k, 11, 5);
    DrawCylinder(
        k.c, k.iso, 0, 0, 8, 0, 9,
        [&](float s, float) { return Shade(pal::kBark, 1.0f - 0.35f * (s + 1) * 0.5f + 0.05f * std::sin(s * 20)); },
        [&](float x, float y) {
            // The outer 15% of the radius is bark. Inside it the sine completes nearly two cycles
            // from centre to edge, which gives the growth rings.
            float d = std::sqrt(x * x + y * y);
            return d > 0.85f ? pal::kBark : Shade(pal::kWoodLight, 0.95f + 0.08f * std::sin(d * 14.0f));
        });
}

void Logs(ObjCtx& k) {
    Shadow(k, 15, 7);
    for (int i = 0; i < 5; ++i) {
        // Logs 0 to 2 lie at gx = -6, 0 and 6 with z = 3; logs 3 and 4 rest in the gaps at -3 and
        // 3 with z = 8. The lower row comes first so that the upper one covers it.
        float z = i < 3 ? 3.0f : 8.0f,
              gx = i < 3 ? static_cast<float>(i - 1) * 6.0f : static_cast<float>(i - 3) * 6.0f - 3.0f;
        Vec2 a = k.iso.P(gx, -11, z), b = k.iso.P(gx, 11, z);
        DrawLine(k.c, a.x, a.y, b.x, b.y, 6.0f, Shade(pal::kBark, 0.95f + 0.05f * static_cast<float>(i % 2)));
        // The pale cut end goes on b, the end nearer the viewer, after its log and before the next
        // one.
        FillEllipse(k.c, b.x, b.y, 3, 3, pal::kWoodLight);
        k.c.Set(static_cast<int>(b.x), static_cast<int>(b.y), pal::kWoodDark);
    }
}

// A rack of weapons leaning against a frame.
void Rack(ObjCtx& k) {
    Shadow(k, 15, 7);
    Box bar{-2, 2, -12, 12, 14, 16};
    for (float b : {-11.0f, 11.0f}) DrawBox(k.c, k.iso, Box{-2, 2, b - 1, b + 1, 0, 20}, pal::kWoodDark);
    DrawBox(k.c, k.iso, bar, pal::kWood);
    std::string what = k.rl.Str("what", "swords");
    for (int i = 0; i < 4; ++i) {
        float gy = -8.0f + static_cast<float>(i) * 5.0f;
        Vec2 foot = k.iso.P(3, gy, 0), top = k.iso.P(-1, gy, 26);
        Rgba metal = pal::kSteel;
        // Spears get a thin wooden shaft and a steel point added above it; any other value gets a
        // thicker steel blade with a bronze guard 6 pixels below its top. The four stand at gy =
        // -8, -3, 2 and 7, leaning from x = 3 at the foot to x = -1 at the top.
        DrawLine(k.c, foot.x, foot.y, top.x, top.y, what == "spears" ? 1.2f : 2.0f,
                 what == "spears" ? pal::kWood : metal);
        if (what == "spears")
            FillPolygon(k.c, {{top.x - 1.5f, top.y + 1}, {top.x + 1.5f, top.y + 1}, {top.x, top.y - 5}}, metal);
        else
            DrawLine(k.c, top.x - 2, top.y + 6, top.x + 2, top.y + 6, 1.0f, pal::kBronze);
    }
    if (what == "bows")
        for (int i = 0; i < 3; ++i) {
            Vec2 a = k.iso.P(3, -6.0f + static_cast<float>(i) * 6, 2),
                 b = k.iso.P(-1, -6.0f + static_cast<float>(i) * 6, 26);
            DrawLine(k.c, a.x - 2, a.y, b.x - 2, b.y, 1.4f, pal::kWoodLight);
        }
}

// A heap of bones with a skull on top.
void Bones(ObjCtx& k) {
    Shadow(k, 14, 7);
    for (int i = 0; i < 10; ++i) {
        float gx = k.rng.Range(-9, 9), gy = k.rng.Range(-9, 9), z = k.rng.Range(0, 5);
        Vec2 a = k.iso.P(gx, gy, z),
             b = k.iso.P(gx + k.rng.Range(-8, 8), gy + k.rng.Range(-8, 8), z + k.rng.Range(0, 4));
        DrawLine(k.c, a.x, a.y, b.x, b.y, 1.8f, Shade(pal::kBone, k.rng.Range(0.8f, 1.05f)));
        FillEllipse(k.c, b.x, b.y, 1.4f, 1.4f, pal::kBone);
    }
    // The skull is placed at height 9, above where the loose bones start, and painted after them.
    // The jaw and the eye pixels have to come after the skull's ellipse or it would erase them.
    Vec2 s = k.iso.P(0, 0, 9);
    FillLitEllipse(k.c, s.x, s.y, 5, 4.5f, pal::kBone);
    FillRect(k.c, static_cast<int>(s.x) - 3, static_cast<int>(s.y) + 3, 6, 2, Shade(pal::kBone, 0.85f));
    k.c.Set(static_cast<int>(s.x) - 2, static_cast<int>(s.y), Col(30, 20, 18));
    k.c.Set(static_cast<int>(s.x) + 1, static_cast<int>(s.y), Col(30, 20, 18));
}

void Skeleton(ObjCtx& k) {
    Vec2 h = k.iso.P(-8, 4, 2), p = k.iso.P(6, -2, 1);
    DrawLine(k.c, h.x, h.y, p.x, p.y, 1.6f, pal::kBone);
    // The four ribs sit at x = -5, -2.5, 0 and 2.5, beside the spine line from h to p. The legs
    // share p as the hip, and the skull goes last to cover the head end of the spine.
    for (int r = 0; r < 4; ++r) {
        Vec2 a = k.iso.P(-5.0f + static_cast<float>(r) * 2.5f, 1.5f, 1),
             b = k.iso.P(-5.0f + static_cast<float>(r) * 2.5f, 6.5f, 1);
        DrawLine(k.c, a.x, a.y, b.x, b.y, 1.0f, pal::kBone);
    }
    Vec2 l1 = k.iso.P(13, -6, 0), l2 = k.iso.P(12, 2, 0);
    DrawLine(k.c, p.x, p.y, l1.x, l1.y, 1.4f, pal::kBone);
    DrawLine(k.c, p.x, p.y, l2.x, l2.y, 1.4f, pal::kBone);
    FillLitEllipse(k.c, h.x - 2, h.y - 1, 3.5f, 3, pal::kBone);
}

// A faint warm light, also drawn with additive blending over lamp posts.
void GlowKind(ObjCtx& k) {
    Rgba col = ColOr(k, Col(255, 200, 110));
    // The centre is in canvas pixels: 26 is half of a 52-pixel cell, so a radius of 24 leaves a
    // margin of 2 pixels on the left and right. No shadow is drawn, as this is light and not a
    // solid thing.
    Glow(k.c, 26.0f, 26.0f, 24.0f, WithAlpha(col, 0.75f), 1.8f);
}

void Altar(ObjCtx& k) {
    Rgba stone = ColOr(k, pal::kStoneLight);
    Shadow(k, 16, 8);
    DrawBox(
        k.c, k.iso, Box{-9, 9, -12, 12, 0, 14}, [&](const FaceUV& f) { return AshlarFace(f, stone, 1.1f, 3u); },
        [&](const FaceUV& f) { return AshlarFace(f, stone, 0.9f, 4u); },
        [&](const FaceUV& f) { return AshlarFace(f, stone, 0.68f, 5u); });
    // Slab, cloth and candle each begin at the height where the part below ends (14, 16, 17), so a
    // change in the base height has to be carried upward. The flame pixel sits just above the
    // candle's end.
    DrawBox(k.c, k.iso, Box{-10, 10, -13, 13, 14, 16}, Shade(stone, 1.05f));
    DrawBox(k.c, k.iso, Box{-6, 6, -8, 8, 16, 17}, Col(140, 30, 30));
    Vec2 c = k.iso.P(0, -6, 17);
    DrawLine(k.c, c.x, c.y, c.x, c.y - 6, 2.0f, Col(236, 226, 200));
    k.c.Set(static_cast<int>(c.x), static_cast<int>(c.y) - 7, Col(255, 220, 120));
}

void Anvil(ObjCtx& k) {
    Shadow(k, 12, 6);
    // The block, waist and head are stacked from the ground up, each starting at the height where
    // the last one stopped. The head reaches y = -11 on one end and 9 on the other, so it
    // overhangs unevenly.
    DrawBox(k.c, k.iso, Box{-4, 4, -4, 4, 0, 9}, pal::kWoodDark);
    DrawBox(k.c, k.iso, Box{-3, 3, -5, 5, 9, 13}, pal::kIron);
    DrawBox(k.c, k.iso, Box{-4, 4, -11, 9, 13, 17}, Shade(pal::kIron, 1.1f));
}

void Cauldron(ObjCtx& k) {
    Shadow(k, 13, 6);
    Vec2 p = k.iso.P(0, 0, 0);
    FillLitEllipse(k.c, p.x, p.y - 9, 12, 9, Col(50, 50, 54), 1.2f);
    // The dark mouth is 10 by 4 and the liquid 8.5 by 3, which leaves a thin rim showing around
    // it. A rule's colour changes the liquid, while the glow above stays green.
    FillEllipse(k.c, p.x, p.y - 15, 10, 4, Col(30, 30, 32));
    FillEllipse(k.c, p.x, p.y - 14.5f, 8.5f, 3, ColOr(k, Col(90, 150, 60)));
    GlowLight(k.c, p.x, p.y - 15, 7, Col(120, 200, 90, 0.4f));
}

void Urn(ObjCtx& k) {
    Rgba clay = ColOr(k, Col(170, 100, 62));
    Shadow(k, 9, 4);
    Vec2 p = k.iso.P(0, 0, 0);
    FillLitEllipse(k.c, p.x, p.y - 9, 7, 9, clay, 1.2f);
    // The neck spans 21 to 17 pixels above the ground and the body's top is at 18, so they overlap
    // by a pixel and no gap shows. The dark mouth must follow the neck to lie on its upper edge.
    FillRect(k.c, static_cast<int>(p.x) - 3, static_cast<int>(p.y) - 21, 6, 4, Shade(clay, 0.9f));
    FillEllipse(k.c, p.x, p.y - 21, 4, 1.6f, Shade(clay, 0.5f));
    DrawLine(k.c, p.x - 6, p.y - 9, p.x + 6, p.y - 9, 1.0f, Shade(clay, 0.7f));
}

void Grave(ObjCtx& k) {
    Rgba stone = ColOr(k, pal::kStoneLight);
    Shadow(k, 12, 6);
    if (k.Is("style", "cross")) {
        Vec2 a = k.iso.P(0, 0, 0), b = k.iso.P(0, 0, 26);
        DrawLine(k.c, a.x, a.y, b.x, b.y, 3.0f, Shade(stone, 0.95f));
        DrawLine(k.c, b.x - 6, b.y + 6, b.x + 6, b.y + 6, 3.0f, stone);
        // A cross is just the two strokes, so it leaves before the slab and its rounded top are
        // drawn.
        return;
    }
    DrawBox(
        k.c, k.iso, Box{-2, 2, -7, 7, 0, 20}, [&](const FaceUV& f) { return Shade(stone, 1.1f - 0.05f * f.v); },
        [&](const FaceUV& f) {
            Rgba c = Shade(stone, 0.9f);
            if (std::fabs(f.su - 2.0f) < 0.6f) c = Shade(stone, 0.7f);
            return c;
        },
        [&](const FaceUV& f) {
            Rgba c = Shade(stone, 0.7f);
            // This imitates lettering on the broad face, which is 14 wide and 20 high. Lines begin
            // at multiples of 2.5, so full rows fall at sv = 10 and 12.5 with a sliver just past
            // 8, and the su limits keep a margin of 3 on both sides.
            if (f.sv > 8 && f.sv < 15 && std::fmod(f.sv, 2.5f) < 0.8f && f.su > 3 && f.su < 11) c = Shade(stone, 0.45f);
            return c;
        });
    Vec2 top = k.iso.P(0, 0, 20);
    // The ellipse is painted over the flat top edge to round it off.
    FillEllipse(k.c, top.x + 1, top.y, 6.5f, 3.5f, Shade(stone, 0.85f));
}

void Signpost(ObjCtx& k) {
    Shadow(k, 8, 4);
    Vec2 a = k.iso.P(0, 0, 0), b = k.iso.P(0, 0, 34);
    DrawLine(k.c, a.x, a.y, b.x, b.y, 2.2f, pal::kWoodDark);
    // The extra point at b.x + 13 makes the right end an arrow tip. The board is painted after the
    // post so that it appears nailed to its front.
    FillPolygon(
        k.c, {{b.x - 10, b.y + 3}, {b.x + 10, b.y + 3}, {b.x + 13, b.y + 6}, {b.x + 10, b.y + 9}, {b.x - 10, b.y + 9}},
        pal::kWoodLight);
    DrawLine(k.c, b.x - 8, b.y + 6, b.x + 8, b.y + 6, 1.0f, Shade(pal::kWoodDark, 0.8f));
}

// A lever on a stone base; state=down tips it the other way.
void Lever(ObjCtx& k) {
    Shadow(k, 10, 5);
    DrawBox(k.c, k.iso, Box{-5, 5, -5, 5, 0, 6}, pal::kStone);
    bool down = k.Is("state", "down");
    // Changing x and y with opposite signs makes the handle lean sideways on screen, to one side
    // or the other, at the same height of 22. The knob repeats the state in colour, green for down
    // and red for anything else.
    Vec2 a = k.iso.P(0, 0, 6), b = k.iso.P(down ? 8.0f : -8.0f, down ? -8.0f : 8.0f, 22);
    DrawLine(k.c, a.x, a.y, b.x, b.y, 2.0f, pal::kIron);
    FillLitEllipse(k.c, b.x, b.y, 3, 3, down ? Col(60, 160, 60) : Col(180, 40, 30));
}

void Fence(ObjCtx& k) {
    // Without "orient" the fence runs along y; only "b" turns it along x. Rails reach 13 units
    // either way and the outer posts stand at 11, so the rails stick out past them.
    bool alongX = k.rl.Str("orient", "a") == "b";
    Rgba wood = ColOr(k, pal::kWood);
    for (int i = 0; i < 3; ++i) {
        float t = -11.0f + static_cast<float>(i) * 11.0f;
        Vec2 a = alongX ? k.iso.P(t, 0, 0) : k.iso.P(0, t, 0), b = alongX ? k.iso.P(t, 0, 18) : k.iso.P(0, t, 18);
        DrawLine(k.c, a.x, a.y, b.x, b.y, 2.4f, Shade(wood, 0.8f));
    }
    for (float z : {7.0f, 14.0f}) {
        Vec2 a = alongX ? k.iso.P(-13, 0, z) : k.iso.P(0, -13, z), b = alongX ? k.iso.P(13, 0, z) : k.iso.P(0, 13, z);
        DrawLine(k.c, a.x, a.y, b.x, b.y, 2.0f, wood);
    }
}

// Unlit logs ready for a fire.
void Campfire(ObjCtx& k) {
    // The ring of ten stones has to come before the logs, which stand inside it and cross the
    // stones at the back. The three logs share one upper point at height 9, forming a tripod.
    for (int i = 0; i < 10; ++i) {
        float a = static_cast<float>(i) * 2 * kPi / 10;
        Vec2 p = k.iso.P(std::cos(a) * 10, std::sin(a) * 10, 0);
        FillLitEllipse(k.c, p.x, p.y - 1, 2.6f, 1.8f, pal::kStone);
    }
    for (int i = 0; i < 3; ++i) {
        float a = static_cast<float>(i) * 2 * kPi / 3;
        Vec2 p = k.iso.P(std::cos(a) * 7, std::sin(a) * 7, 0), q = k.iso.P(0, 0, 9);
        DrawLine(k.c, p.x, p.y, q.x, q.y, 2.6f, pal::kBark);
    }
}

void Plant(ObjCtx& k) {
    Shadow(k, 8, 4);
    DrawCylinder(k.c, k.iso, 0, 0, 6, 0, 8, Col(170, 96, 60));
    for (int i = 0; i < 7; ++i) {
        Vec2 b = k.iso.P(0, 0, 8);
        // Screen y grows downward, so -kPi / 2 points straight up, and the random part spreads the
        // leaves about 63 degrees to either side. All leaves start from the centre of the pot's
        // top.
        float a = -kPi / 2 + k.rng.Range(-1.1f, 1.1f);
        float l = k.rng.Range(8, 14);
        DrawLine(k.c, b.x, b.y, b.x + std::cos(a) * l, b.y + std::sin(a) * l, 2.0f,
                 Shade(ColOr(k, pal::kLeaf), k.rng.Range(0.9f, 1.3f)));
    }
}

// A stone coffin: closed, or open with its lid pushed aside.
void Tomb(ObjCtx& k) {
    Rgba stone = ColOr(k, pal::kStone);
    bool open = k.Is("state", "open");
    Shadow(k, 16, 8);
    DrawBox(
        k.c, k.iso, Box{-7, 7, -13, 13, 0, 11}, [&](const FaceUV& f) { return AshlarFace(f, stone, 1.1f, 7u, 13, 11); },
        [&](const FaceUV& f) { return AshlarFace(f, stone, 0.9f, 8u, 13, 11); },
        [&](const FaceUV& f) { return AshlarFace(f, stone, 0.68f, 9u, 13, 11); });
    if (open) {
        FillPolygon(k.c, {k.iso.P(-5, -11, 11), k.iso.P(5, -11, 11), k.iso.P(5, 11, 11), k.iso.P(-5, 11, 11)},
                    Col(20, 16, 14));
        DrawBox(k.c, k.iso, Box{-12, -6, -14, 10, 0, 4}, Shade(stone, 1.05f));
    } else {
        // The closed lid begins at the body's height of 11 and overhangs it by one unit on every
        // side. The crease across it is painted afterwards at the lid's own top, height 14.
        DrawBox(k.c, k.iso, Box{-8, 8, -14, 14, 11, 14}, Shade(stone, 1.08f));
        Vec2 c = k.iso.P(0, 0, 14);
        DrawLine(k.c, c.x - 6, c.y - 3, c.x + 6, c.y + 3, 1.0f, Shade(stone, 0.7f));
    }
}

void Mushrooms(ObjCtx& k) {
    Rgba cap = ColOr(k, Col(180, 50, 40));
    Shadow(k, 12, 6);
    for (int i = 0; i < 4; ++i) {
        float gx = k.rng.Range(-7, 7), gy = k.rng.Range(-7, 7), h = k.rng.Range(5, 14);
        Vec2 a = k.iso.P(gx, gy, 0), b = k.iso.P(gx, gy, h);
        DrawLine(k.c, a.x, a.y, b.x, b.y, 2.0f, Col(226, 216, 190));
        // The cap grows with the stem: a height of 10 gives radii of 6.5 by 4. It is painted over
        // the stem's top, and the light fleck over the cap.
        FillLitEllipse(k.c, b.x, b.y, h * 0.45f + 2, h * 0.25f + 1.5f, cap);
        k.c.Set(static_cast<int>(b.x), static_cast<int>(b.y - 1), Col(240, 230, 220));
    }
}

void Crystal(ObjCtx& k) {
    Rgba col = ColOr(k, Col(120, 180, 230));
    Shadow(k, 11, 5);
    for (int i = 0; i < 4; ++i) {
        float gx = k.rng.Range(-5, 5), gy = k.rng.Range(-5, 5), h = k.rng.Range(10, 24), lean = k.rng.Range(-4, 4);
        Vec2 a = k.iso.P(gx, gy, 0), b = k.iso.P(gx, gy, h);
        // The lean is added in screen pixels after projection, so it moves the tip sideways while
        // the base stays in place. The shoulders of the polygon are built from b and move along
        // with it.
        b.x += lean;
        FillPolygon(k.c, {{a.x - 3, a.y}, {a.x + 3, a.y}, {b.x + 1.5f, b.y + 3}, {b.x, b.y}, {b.x - 1.5f, b.y + 3}},
                    Shade(col, 0.85f));
        DrawLine(k.c, a.x - 1, a.y - 1, b.x - 0.5f, b.y + 2, 1.0f, Shade(col, 1.35f));
    }
    // The glow is laid over the finished crystals and takes their colour, so a rule's "col" tints
    // both.
    GlowLight(k.c, k.iso.cx, k.iso.cy - 10, 14, WithAlpha(col, 0.25f));
}

void Bucket(ObjCtx& k) {
    Shadow(k, 8, 4);
    DrawCylinder(k.c, k.iso, 0, 0, 6, 0, 10, ColOr(k, pal::kWood));
    Vec2 t = k.iso.P(0, 0, 10);
    // The water's radius of 4.5 is smaller than the bucket's 6, which leaves a wooden rim showing.
    // The handle's ring is painted last, over the water.
    FillEllipse(k.c, t.x, t.y, 4.5f, 2, Col(60, 100, 150));
    RingEllipse(k.c, t.x, t.y - 2, 6, 6, 1.0f, pal::kIron);
}

void Dummy(ObjCtx& k) {
    Shadow(k, 8, 4);
    Vec2 a = k.iso.P(0, 0, 0), b = k.iso.P(0, 0, 30);
    DrawLine(k.c, a.x, a.y, b.x, b.y, 2.0f, pal::kWoodDark);
    DrawLine(k.c, b.x - 9, b.y + 6, b.x + 9, b.y + 6, 2.0f, pal::kWoodDark);
    // The straw body covers the middle of the post and the head covers its tip, so both must
    // follow the two wooden strokes. The red ring shares the body's centre and goes on top.
    FillLitEllipse(k.c, b.x, b.y + 12, 6, 8, Col(200, 170, 100));
    FillLitEllipse(k.c, b.x, b.y - 1, 4, 4, Col(200, 170, 100));
    RingEllipse(k.c, b.x, b.y + 12, 3, 3, 1.0f, Col(180, 40, 30));
}

// The camping tent: one ridge tent 104 pixels wide over two cells side by side, cut in two;
// side=west is the part over the west cell, side=east the rest. Drawn and outlined whole,
// so the cut shows no seam.
void CampTent(ObjCtx& k) {
    // The whole tent is painted for either half, so both halves must come out the same apart from
    // the final shift. That is why nothing here draws from k.rng, and why the two cells need the
    // same "col" to match at the cut.
    Canvas big(2 * kTileW, k.c.H());
    const float ground = big.H() - 13.0f; // the diamond centres' row
    const Rgba cloth = ColOr(k, Col(164, 140, 96));
    GroundShadow(big, 54, ground + 2, 50, 10, 0.3f);
    // The gable of the west end, in shade, then the long slope facing the viewer, lit.
    FillPolygon(big, {{6, ground + 4}, {18, ground - 26}, {22, ground - 8}}, Shade(cloth, 0.72f));
    FillPolygon(big, {{18, ground - 26}, {88, ground - 26}, {100, ground + 4}, {6, ground + 4}}, [&](int x, int y) {
        // Panels sewn every 14 pixels, lighter toward the ridge.
        const float up = (ground + 4 - static_cast<float>(y)) / 30.0f;
        Rgba c = Shade(cloth, 0.86f + 0.26f * up);
        if ((x + 3) % 14 == 0) c = Shade(c, 0.8f);
        return c;
    });
    // The doorway under the ridge's middle, its flap tied back.
    FillPolygon(big, {{52, ground - 20}, {62, ground + 4}, {42, ground + 4}}, Col(40, 30, 22));
    FillPolygon(big, {{52, ground - 20}, {42, ground + 4}, {38, ground + 4}}, Shade(cloth, 1.12f));
    // The outline is taken before the poles and ropes are added, which leaves those thin strokes
    // without a border of their own.
    Outline(big, pal::kOutline);
    // Ridge pole ends and guy ropes to their pegs.
    DrawLine(big, 18, ground - 26, 14, ground - 31, 2.0f, pal::kWoodDark);
    DrawLine(big, 88, ground - 26, 92, ground - 31, 2.0f, pal::kWoodDark);
    DrawLine(big, 14, ground - 30, 2, ground + 6, 1.0f, Col(120, 104, 78));
    DrawLine(big, 92, ground - 30, 102, ground + 6, 1.0f, Col(120, 104, 78));
    // For the east half the tent is shifted left by one cell, so column 52 of the big canvas lands
    // on column 0; any other side keeps the first 52 columns.
    k.c.Draw(big, k.Is("side", "east") ? -kTileW : 0, 0);
}

} // namespace

// Kinds are appended to whatever out already holds. The drawers are private to this file, so this
// table is their way out. The braces name the keys a drawer reads besides "col", so a drawer that
// starts reading a new key needs it added here.
void AddSmallObjectKinds(std::vector<ObjKind>& out) {
    out.push_back({"barrel", {}, Barrel});
    out.push_back({"barrels", {}, Barrels});
    out.push_back({"keg", {}, Keg});
    out.push_back({"crate", {}, Crate});
    out.push_back({"chest", {"state", "mat"}, Chest});
    out.push_back({"broken", {}, Broken});
    out.push_back({"water", {"style"}, Water});
    out.push_back({"cabinet", {"state"}, Cabinet});
    out.push_back({"sack", {}, Sack});
    out.push_back({"lootbag", {}, LootBag});
    out.push_back({"table", {}, Table});
    out.push_back({"chair", {"style"}, Chair});
    out.push_back({"bench", {}, Bench});
    out.push_back({"bed", {}, Bed});
    out.push_back({"rock", {}, Rock});
    out.push_back({"bush", {"berries"}, Bush});
    out.push_back({"haystack", {}, Haystack});
    out.push_back({"stump", {}, Stump});
    out.push_back({"logs", {}, Logs});
    out.push_back({"rack", {"what"}, Rack});
    out.push_back({"bones", {}, Bones});
    out.push_back({"skeleton", {}, Skeleton});
    out.push_back({"glow", {}, GlowKind, false});
    out.push_back({"altar", {}, Altar});
    out.push_back({"anvil", {}, Anvil});
    out.push_back({"cauldron", {}, Cauldron});
    out.push_back({"urn", {}, Urn});
    out.push_back({"grave", {"style"}, Grave});
    out.push_back({"signpost", {}, Signpost});
    out.push_back({"lever", {"state"}, Lever});
    out.push_back({"fence", {"orient"}, Fence});
    out.push_back({"campfire", {}, Campfire});
    out.push_back({"plant", {}, Plant});
    out.push_back({"tomb", {"state"}, Tomb});
    out.push_back({"mushrooms", {}, Mushrooms});
    out.push_back({"crystal", {}, Crystal});
    out.push_back({"bucket", {}, Bucket});
    out.push_back({"dummy", {}, Dummy});
    // CampTent has already outlined its own large canvas before cutting it in two.
    out.push_back({"camp_tent", {"side"}, CampTent, false});
}

} // namespace qv::art
