// Icons of weapons, armour, shields and jewellery. Weapons lie diagonally, grip at the
// lower left and point at the upper right.
#include <cmath>

#include "tools/artgen/icons.h"
#include "tools/artgen/iso.h"
#include "tools/artgen/palette.h"

namespace qv::art {

namespace {

// Runs up and to the right by len on both axes, so it ends at (x + len, y - len). Callers pick
// values that stop one pixel short of the guard: Sword passes (7, 35) and 5, which ends at (12,
// 30), and its guard is centred on (13, 29).
void Grip(Canvas& c, float x, float y, float len, Rgba wrap) {
    IconRod(c, x, y, x + len, y - len, 3.0f, wrap);
    FillEllipse(c, x - 1, y + 1, 2.2f, 2.2f, pal::kGold);
}

// Crosses the weapon at a right angle, from upper left to lower right. The factor 0.7 is close to
// 1 / sqrt(2), so half is the arm's length along the diagonal: 9 gives 6.3 pixels on each axis,
// about 8.9 in all.
void Guard(Canvas& c, float x, float y, float half, Rgba col) {
    DrawLine(c, x - half * 0.7f, y - half * 0.7f, x + half * 0.7f, y + half * 0.7f, 2.6f, col);
}

void Dagger(IconCtx& k) {
    Grip(k.c, 10, 32, 5, k.col2);
    Guard(k.c, 16, 26, 7, pal::kBronze);
    IconBlade(k.c, 16, 26, 29, 13, 4.0f, k.col);
}

// Grip, guard and blade are drawn in that order, so the root of the blade lies over the middle of
// the guard. Guard and blade share the point (13, 29); move both together, and the grip with them.
void Sword(IconCtx& k) {
    Grip(k.c, 7, 35, 5, k.col2);
    Guard(k.c, 13, 29, 9, pal::kGold);
    IconBlade(k.c, 13, 29, 36, 6, 4.5f, k.col);
}

void GreatSword(IconCtx& k) {
    Grip(k.c, 5, 37, 7, k.col2);
    Guard(k.c, 13, 29, 12, pal::kIron);
    IconBlade(k.c, 13, 29, 38, 4, 6.0f, k.col);
}

// The blade is one closed polygon: the first loop walks an edge from root to point, the second
// walks the other edge back. Running both loops in the same direction would make the outline cross
// itself.
void Scimitar(IconCtx& k) {
    Grip(k.c, 7, 35, 5, k.col2);
    Guard(k.c, 13, 29, 8, pal::kGold);
    std::vector<Vec2> pts;
    for (int i = 0; i <= 10; ++i) {
        float t = static_cast<float>(i) / 10.0f;
        // The sine terms are zero at both ends and largest in the middle, which gives the curve.
        // The edge goes from (13, 29) through (28, 20) at t = 0.5 to (35, 5).
        pts.push_back({13 + 22 * t + 4 * std::sin(t * kPi), 29 - 24 * t + 3 * std::sin(t * kPi)});
    }
    for (int i = 10; i >= 0; --i) {
        float t = static_cast<float>(i) / 10.0f;
        // The width shrinks from 5 at the root to 1 at the point. It is applied as 0.7 of itself
        // on both axes, so the second edge lies 3.5 pixels right and down at the root and 0.7 at
        // the tip.
        float w = 5.0f * (1.0f - t * 0.8f);
        pts.push_back({13 + 22 * t + 4 * std::sin(t * kPi) + w * 0.7f, 29 - 24 * t + 3 * std::sin(t * kPi) + w * 0.7f});
    }
    FillPolygon(k.c, pts, k.col);
}

// A broad chopping blade: machete or cleaver.
void Machete(IconCtx& k) {
    Grip(k.c, 7, 35, 6, k.col2);
    FillPolygon(k.c, {{13, 29}, {32, 10}, {37, 8}, {35, 15}, {18, 32}}, k.col);
    DrawLine(k.c, 13, 28, 32, 9, 1.0f, Shade(k.col, 1.3f));
}

// Serves both axe kinds. The greataxe gets a longer haft and a second blade behind it; another
// kind name would get the small axe.
void Axe(IconCtx& k) {
    bool big = k.rl.kind == "greataxe";
    IconRod(k.c, 7, 36, big ? 33.0f : 29.0f, big ? 8.0f : 12.0f, 3.0f, k.col2);
    // The head's corners are all offsets from (hx, hy), so this one point moves both blades and
    // the highlight. It has to stay near the upper end of the haft chosen above.
    float hx = big ? 28.0f : 25.0f, hy = big ? 12.0f : 15.0f;
    FillPolygon(k.c, {{hx - 2, hy - 2}, {hx + 4, hy - 10}, {hx + 12, hy - 4}, {hx + 11, hy + 6}, {hx + 2, hy + 4}},
                k.col);
    if (big) FillPolygon(k.c, {{hx - 3, hy + 1}, {hx - 10, hy - 5}, {hx - 6, hy - 11}, {hx, hy - 4}}, k.col);
    DrawLine(k.c, hx + 5, hy - 9, hx + 12, hy - 3, 1.0f, Shade(k.col, 1.35f));
}

void Mace(IconCtx& k) {
    IconRod(k.c, 8, 35, 27, 16, 3.0f, k.col2);
    FillLitEllipse(k.c, 29, 13, 7, 7, k.col, 1.2f);
    // Eight flanges stand 45 degrees apart. Each is a triangle with a base 3 pixels wide at radius
    // 6, inside the head's radius of 7 so that no gap shows, and a tip at radius 10. For i = 0 the
    // corners are (35, 14.5), (39, 13) and (35, 11.5).
    for (int i = 0; i < 8; ++i) {
        float a = static_cast<float>(i) * kPi / 4;
        FillPolygon(k.c,
                    {{29 + std::cos(a) * 6 - std::sin(a) * 1.5f, 13 + std::sin(a) * 6 + std::cos(a) * 1.5f},
                     {29 + std::cos(a) * 10, 13 + std::sin(a) * 10},
                     {29 + std::cos(a) * 6 + std::sin(a) * 1.5f, 13 + std::sin(a) * 6 - std::cos(a) * 1.5f}},
                    Shade(k.col, 0.9f));
    }
}

void Club(IconCtx& k) {
    FillPolygon(k.c, {{7, 36}, {10, 35}, {34, 12}, {33, 5}, {26, 6}, {6, 33}}, k.col);
    for (int i = 0; i < 3; ++i)
        FillEllipse(k.c, 26.0f + static_cast<float>(i) * 2, 12.0f - static_cast<float>(i) * 2, 1.2f, 1.2f,
                    Shade(k.col, 0.6f));
}

// A war hammer: a square-faced block across the end of the haft, a spike behind it.
void Hammer(IconCtx& k) {
    IconRod(k.c, 8, 35, 29, 12, 3.0f, k.col2);
    // Across the haft (along u) and along it (along v), about the head's centre.
    const float cx = 27, cy = 14, ux = 0.707f, uy = 0.707f, vx = 0.707f, vy = -0.707f;
    // Converts head coordinates to canvas pixels, so the block can be given as an upright
    // rectangle and still come out turned by 45 degrees. For example, at(-11, 0), the tip of the
    // spike, lands near (19.2, 6.2), up and to the left of the centre.
    const auto at = [&](float u, float v) { return Vec2{cx + u * ux + v * vx, cy + u * uy + v * vy}; };
    FillPolygon(k.c, {at(-3, -4.5f), at(9, -4.5f), at(9, 4.5f), at(-3, 4.5f)}, k.col);
    FillPolygon(k.c, {at(-3, -2.5f), at(-11, 0), at(-3, 2.5f)}, Shade(k.col, 0.9f));
    // Repaints the last 3 units of the block, u from 6 to 9, in a lighter shade to mark the
    // striking face. It must follow the block, which covers the same area.
    FillPolygon(k.c, {at(6, -4.5f), at(9, -4.5f), at(9, 4.5f), at(6, 4.5f)}, Shade(k.col, 1.2f));
}

void Flail(IconCtx& k) {
    IconRod(k.c, 7, 36, 18, 25, 3.0f, k.col2);
    // The links step 2.5 pixels right and up, from (20, 22) to (27.5, 14.5). The last centre lies
    // about 3.5 pixels from the ball's centre, inside its radius of 6, so the ball drawn next
    // overlaps the link and the chain looks attached.
    for (int i = 0; i < 4; ++i)
        RingEllipse(k.c, 20.0f + static_cast<float>(i) * 2.5f, 22.0f - static_cast<float>(i) * 2.5f, 1.4f, 1.4f, 0.9f,
                    pal::kIron);
    FillLitEllipse(k.c, 30, 12, 6, 6, k.col);
    // Six spikes, 60 degrees apart, start at radius 5 within the ball and end at 8.5, so about 2.5
    // pixels of each stand out.
    for (int i = 0; i < 6; ++i) {
        float a = static_cast<float>(i) * kPi / 3;
        DrawLine(k.c, 30 + std::cos(a) * 5, 12 + std::sin(a) * 5, 30 + std::cos(a) * 8.5f, 12 + std::sin(a) * 8.5f,
                 1.4f, k.col);
    }
}

// A mage's staff ends in an orb; a quarterstaff is a plain pole with iron caps at both
// ends and a wrapped grip in the middle.
void Staff(IconCtx& k) {
    // The two kinds use the main colour differently: here it paints the iron caps, while for the
    // mage's staff it paints the orb. In both, the second colour is the pole.
    if (k.rl.kind == "quarterstaff") {
        IconRod(k.c, 4, 38, 38, 4, 3.2f, k.col2);
        DrawLine(k.c, 4, 38, 8, 34, 3.8f, k.col);
        DrawLine(k.c, 34, 8, 38, 4, 3.8f, k.col);
        DrawLine(k.c, 18, 24, 24, 18, 3.8f, pal::kLeather);
        return;
    }
    IconRod(k.c, 6, 37, 33, 7, 3.2f, k.col2);
    FillLitEllipse(k.c, 34, 6, 4, 4, k.col);
    DrawLine(k.c, 12, 31, 15, 28, 3.6f, Shade(k.col2, 0.8f));
}

void Spear(IconCtx& k) {
    IconRod(k.c, 5, 38, 30, 12, 2.4f, k.col2);
    IconBlade(k.c, 28, 14, 38, 4, 5.0f, k.col);
    // A harpoon is the spear plus two barbs, which leave the head from the same point, (31, 11),
    // one to either side.
    if (k.rl.kind == "harpoon") {
        DrawLine(k.c, 31, 11, 28, 6, 1.6f, k.col);
        DrawLine(k.c, 31, 11, 36, 14, 1.6f, k.col);
    }
}

void BowIcon(IconCtx& k) {
    // The limbs bend away from the string; thicker at the grip.
    std::vector<Vec2> arc;
    // Seventeen points trace the bow from (13, 4) through the grip at (27, 21) to (13, 38). Both
    // ends have x = 13, so the string that joins the first and last points is vertical.
    for (int i = 0; i <= 16; ++i) {
        float t = static_cast<float>(i) / 16.0f;
        arc.push_back({13.0f + 14.0f * std::sin(t * kPi), 4.0f + t * 34.0f});
    }
    for (std::size_t i = 0; i + 1 < arc.size(); ++i) {
        // Segment 8, at the grip, is 3.6 wide; the width drops by 0.2 for each segment away from
        // it, down to 2.0 at the upper end. The 8 is half of the 16 segments, so change the two
        // together.
        float w = 3.6f - std::fabs(static_cast<float>(i) - 8.0f) * 0.2f;
        DrawLine(k.c, arc[i].x, arc[i].y, arc[i + 1].x, arc[i + 1].y, w, k.col);
    }
    DrawLine(k.c, arc.front().x, arc.front().y, arc.back().x, arc.back().y, 1.0f, Col(230, 226, 210));
    FillRect(k.c, 25, 18, 4, 6, k.col2);
}

void Arrows(IconCtx& k) {
    // The kind "arrow" gives one arrow; other names give a bundle of three.
    int n = k.rl.kind == "arrow" ? 1 : 3;
    for (int i = 0; i < n; ++i) {
        // The division n / 2 is on integers, which centres the bundle: n = 3 gives offsets -5, 0
        // and 5, and n = 1 gives 0.
        float o = static_cast<float>(i - n / 2) * 5.0f;
        IconRod(k.c, 8 + o, 34 + o * 0.2f, 32 + o, 10 + o * 0.2f, 1.8f, k.col2);
        FillPolygon(k.c, {{30 + o, 9 + o * 0.2f}, {36 + o, 5 + o * 0.2f}, {33 + o, 12 + o * 0.2f}}, k.col);
        FillPolygon(k.c, {{8 + o, 34}, {5 + o, 33}, {10 + o, 28}, {11 + o, 31}}, Col(230, 230, 220));
    }
}

// The arrows go first so that the quiver's body, whose top edge runs from (13, 14) to (29, 12),
// covers the lower ends of their shafts.
void Quiver(IconCtx& k) {
    for (int i = 0; i < 4; ++i) {
        float x = 16.0f + static_cast<float>(i) * 3.5f;
        DrawLine(k.c, x, 14, x + 2, 4, 1.4f, pal::kWoodLight);
        FillPolygon(k.c, {{x, 5}, {x + 4, 3}, {x + 3, 8}}, Col(230, 230, 220));
    }
    FillPolygon(k.c, {{13, 14}, {29, 12}, {30, 38}, {16, 39}}, k.col);
    DrawLine(k.c, 14, 20, 29.5f, 18, 1.6f, k.col2);
    DrawLine(k.c, 15, 32, 30, 30, 1.6f, k.col2);
}

void Bolts(IconCtx& k) {
    for (int i = 0; i < 4; ++i) {
        // Offsets run -6, -1.5, 3 and 7.5. The last puts a bolt's tip at x = 37.5, still inside
        // the 42-pixel cell; a fifth bolt at this spacing would reach the cell's edge.
        float o = static_cast<float>(i) * 4.5f - 6.0f;
        IconRod(k.c, 10 + o, 33, 26 + o, 14, 2.2f, k.col2);
        FillPolygon(k.c, {{24 + o, 13}, {30 + o, 8}, {28 + o, 16}}, k.col);
    }
}

void Knives(IconCtx& k) {
    for (int i = 0; i < 3; ++i) {
        // Offsets are -6, 0 and 6. Each handle ends at (15 + o, 28), exactly where its blade
        // starts.
        float o = static_cast<float>(i) * 6.0f - 6.0f;
        IconRod(k.c, 10 + o, 34, 15 + o, 28, 2.6f, k.col2);
        IconBlade(k.c, 15 + o, 28, 27 + o, 10, 3.2f, k.col);
    }
}

// Helm kinds: helm (visored), coif (mail hood), hat (pointed wizard's hat), hood, crown,
// horned helm, cap.
void Helm(IconCtx& k) {
    // Hat, hood and crown have silhouettes of their own and return early. The rest build on a
    // common dome; a name that no branch tests ends as the plain visored helm.
    const std::string& kind = k.rl.kind;
    if (kind == "hat") {
        FillEllipse(k.c, 21, 33, 17, 5, k.col);
        FillPolygon(k.c, {{11, 32}, {31, 32}, {24, 12}, {30, 3}, {19, 10}}, k.col);
        DrawLine(k.c, 12, 30, 30, 30, 2.0f, k.col2);
        for (int i = 0; i < 3; ++i) k.c.Set(17 + i * 4, 20 - i * 3, pal::kGoldLight);
        return;
    }
    if (kind == "hood") {
        FillPolygon(k.c, {{9, 36}, {12, 14}, {21, 5}, {30, 14}, {33, 36}, {27, 36}, {21, 24}, {15, 36}}, k.col);
        FillEllipse(k.c, 21, 25, 6, 8, Col(24, 18, 16));
        return;
    }
    if (kind == "crown") {
        FillPolygon(k.c, {{8, 30}, {8, 14}, {14, 22}, {21, 10}, {28, 22}, {34, 14}, {34, 30}}, k.col);
        FillRect(k.c, 8, 27, 27, 4, Shade(k.col, 0.85f));
        FillEllipse(k.c, 21, 24, 2.5f, 2.5f, k.col2);
        FillEllipse(k.c, 13, 25, 1.8f, 1.8f, k.col2);
        FillEllipse(k.c, 29, 25, 1.8f, 1.8f, k.col2);
        return;
    }
    // The common dome: an ellipse whose top is at y = 7, with a rectangle from its middle down to
    // row 34 that gives it straight sides. Coif and cap alter this shape, so it has to be drawn
    // before their branches.
    FillEllipse(k.c, 21, 21, 13, 14, k.col);
    FillRect(k.c, 8, 21, 27, 14, k.col);
    if (kind == "coif") {
        FillEllipse(k.c, 21, 25, 7, 8, Col(30, 24, 20));
        // Darkens every third pixel of a row and shifts odd rows by one, so the mail looks woven:
        // row 0 darkens x = 0, 3, 6 and row 1 darkens x = 2, 5, 8. The test on red leaves the face
        // opening alone, since its red is 30; keep that value below 40.
        Modulate(k.c, [&](int x, int y, Rgba p) {
            if (p.r < 40) return p;
            return ((x + (y % 2) * 1) % 3 == 0) ? Shade(p, 0.7f) : p;
        });
        return;
    }
    if (kind == "cap") {
        FillRect(k.c, 8, 26, 27, 9, Rgba{});
        // Overwrites rows 26 to 34 across the whole cell with a default Rgba, which leaves the
        // dome above the band. The band comes afterwards because its 2.5-pixel stroke around y =
        // 25 reaches into row 26.
        for (int y = 26; y < 35; ++y)
            for (int x = 0; x < 42; ++x) k.c.Set(x, y, Rgba{});
        DrawLine(k.c, 8, 25, 34, 25, 2.5f, k.col2);
        return;
    }
    // Visored helm: slit and nose guard; horns for the horned helm.
    FillRect(k.c, 11, 22, 21, 3, Col(20, 18, 18));
    FillRect(k.c, 20, 22, 3, 10, Shade(k.col, 0.85f));
    DrawLine(k.c, 21, 7, 21, 20, 1.6f, Shade(k.col, 1.25f));
    if (kind == "hornedhelm") {
        // The horns mirror each other about x = 21: a corner at x on the left has its twin at 42 -
        // x, as with 9 and 33. Apply a change to both polygons.
        FillPolygon(k.c, {{9, 16}, {2, 4}, {4, 2}, {12, 11}}, pal::kBone);
        FillPolygon(k.c, {{33, 16}, {40, 4}, {38, 2}, {30, 11}}, pal::kBone);
    }
}

// Body armour: jerkin (leather vest), hauberk (long coat), chain (mail shirt), plate
// (breastplate with skirt), robe.
void Torso(IconCtx& k) {
    const std::string& kind = k.rl.kind;
    // The long garments, hauberk and robe, end at y = 38 and the others at 33. The body outline
    // and the front seam both take their length from this value.
    float hem = kind == "hauberk" || kind == "robe" ? 38.0f : 33.0f;
    std::vector<Vec2> body = {{13, 6},  {17, 9},   {25, 9},   {29, 6},  {37, 11}, {35, 20},
                              {30, 18}, {31, hem}, {11, hem}, {12, 18}, {7, 20},  {5, 11}};
    FillPolygon(k.c, body, k.col);
    // The neck opening reuses the body's neckline points (17, 9) and (25, 9), so its upper edge
    // meets the garment's without a gap.
    FillPolygon(k.c, {{17, 9}, {21, 14}, {25, 9}}, Col(30, 24, 20));
    if (kind == "chain") {
        // Two sets of diagonals, three pixels apart, cross to form the mesh. Since 99 is a
        // multiple of three and larger than the cell, adding it keeps x - y positive without
        // moving the pattern.
        Modulate(k.c, [&](int x, int y, Rgba p) {
            return ((x + y) % 3 == 0 || (x - y + 99) % 3 == 0) ? Shade(p, 0.72f) : p;
        });
    } else if (kind == "plate") {
        FillPolygon(k.c, {{13, 13}, {29, 13}, {28, 26}, {21, 30}, {14, 26}}, Shade(k.col, 1.15f));
        DrawLine(k.c, 21, 13, 21, 29, 1.0f, Shade(k.col, 0.75f));
        for (int i = 0; i < 2; ++i)
            FillRect(k.c, 11, 29 + i * 3, 21, 2, Shade(k.col, 0.85f + 0.1f * static_cast<float>(i)));
    } else if (kind == "robe") {
        DrawLine(k.c, 21, 14, 21, 38, 1.5f, k.col2);
        DrawLine(k.c, 11, 22, 31, 22, 2.0f, k.col2);
    } else {
        DrawLine(k.c, 21, 14, 21, hem - 1, 1.0f, Shade(k.col, 0.6f));
        for (int i = 0; i < 4; ++i) k.c.Set(23, 16 + i * 4, k.col2);
        DrawLine(k.c, 11, 26, 31, 26, 2.2f, k.col2);
    }
}

void Cloak(IconCtx& k) {
    // The lower edge alternates between about 37 and 34, which makes the hem look draped.
    FillPolygon(k.c, {{15, 5}, {27, 5}, {36, 37}, {28, 34}, {21, 38}, {14, 34}, {6, 37}}, k.col);
    DrawLine(k.c, 15, 6, 27, 6, 2.4f, Shade(k.col, 0.8f));
    FillEllipse(k.c, 21, 7, 2.4f, 2.4f, k.col2);
    DrawLine(k.c, 17, 10, 13, 33, 1.0f, Shade(k.col, 0.75f));
    DrawLine(k.c, 25, 10, 29, 33, 1.0f, Shade(k.col, 0.75f));
}

void Belt(IconCtx& k) {
    RingEllipse(k.c, 21, 22, 17, 9, 4.0f, k.col);
    FillRect(k.c, 16, 26, 10, 8, k.col2);
    FillRect(k.c, 18, 28, 6, 4, Rgba{});
    // Empties x 18 to 23 and y 28 to 31, leaving the buckle as a frame 2 pixels thick on all
    // sides. The prong has to follow, or this loop would erase its middle.
    for (int y = 28; y < 32; ++y)
        for (int x = 18; x < 24; ++x) k.c.Set(x, y, Rgba{});
    DrawLine(k.c, 21, 27, 21, 33, 1.2f, Shade(k.col2, 1.2f));
}

void Gauntlet(IconCtx& k) {
    bool glove = k.rl.kind == "gloves";
    // A single outline goes up the thumb at the left, over the fingers and down the right side.
    // The points at y = 18 and 21 are the gaps between the fingers, so their order matters.
    FillPolygon(k.c,
                {{12, 38},
                 {12, 26},
                 {9, 18},
                 {12, 16},
                 {15, 21},
                 {15, 9},
                 {19, 8},
                 {20, 18},
                 {21, 7},
                 {25, 7},
                 {25, 18},
                 {27, 9},
                 {31, 10},
                 {30, 26},
                 {30, 38}},
                k.col);
    // Gauntlets get three dark joint lines at y = 28, 31 and 34; gloves get a cuff in the second
    // colour instead.
    if (!glove)
        for (int i = 0; i < 3; ++i) FillRect(k.c, 12, 28 + i * 3, 18, 1, Shade(k.col, 0.7f));
    else
        FillRect(k.c, 11, 31, 20, 7, k.col2);
}

void Legs(IconCtx& k) {
    FillPolygon(k.c, {{11, 5}, {31, 5}, {33, 38}, {24, 38}, {21, 16}, {18, 38}, {9, 38}}, k.col);
    FillRect(k.c, 11, 5, 21, 4, k.col2);
    if (k.rl.kind == "greaves") {
        FillPolygon(k.c, {{10, 22}, {19, 22}, {18, 30}, {11, 30}}, Shade(k.col, 1.15f));
        FillPolygon(k.c, {{23, 22}, {32, 22}, {31, 30}, {24, 30}}, Shade(k.col, 1.15f));
    }
}

void Boots(IconCtx& k) {
    for (int i = 0; i < 2; ++i) {
        // Offsets are -2 and 11, so the boots span x 4 to 20 and 17 to 33. The second overlaps the
        // toe of the first and is 10 percent darker, which keeps the two apart to the eye.
        float o = static_cast<float>(i) * 13.0f - 2.0f;
        FillPolygon(k.c, {{6 + o, 6}, {15 + o, 6}, {15 + o, 27}, {22 + o, 30}, {22 + o, 37}, {6 + o, 37}},
                    Shade(k.col, 1.0f - 0.1f * static_cast<float>(i)));
        // The cast loses nothing while the offsets are whole numbers, giving 4 and 17. A
        // fractional spacing would let the sole and band slip against the outline.
        FillRect(k.c, static_cast<int>(6 + o), 33, 16, 4, k.col2);
        if (k.rl.kind == "heavyboots") FillRect(k.c, static_cast<int>(6 + o), 10, 9, 3, pal::kIron);
    }
}

void Shield(IconCtx& k) {
    const std::string& kind = k.rl.kind;
    if (kind == "buckler" || kind == "roundshield") {
        float r = kind == "buckler" ? 13.0f : 17.0f;
        FillLitEllipse(k.c, 21, 21, r, r, k.col, 0.7f);
        RingEllipse(k.c, 21, 21, r, r, 2.2f, k.col2);
        FillLitEllipse(k.c, 21, 21, 4, 4, k.col2);
        if (kind == "roundshield")
            for (int i = -1; i <= 1; ++i)
                DrawLine(k.c, 21.0f + static_cast<float>(i) * 6, 6, 21.0f + static_cast<float>(i) * 6, 36, 1.0f,
                         Shade(k.col, 0.75f));
        return;
    }
    if (kind == "towershield") {
        FillRect(k.c, 9, 3, 24, 36, k.col);
        FillRect(k.c, 9, 3, 24, 2, k.col2);
        FillRect(k.c, 9, 37, 24, 2, k.col2);
        FillRect(k.c, 19, 5, 4, 32, k.col2);
        return;
    }
    // Reached by the kite shield and by names not tested above. Fill and rim list the same five
    // corners and must be changed together; the cross is centred on the same axis, x = 21.
    FillPolygon(k.c, {{7, 5}, {35, 5}, {35, 18}, {21, 39}, {7, 18}}, k.col);
    DrawPolyline(k.c, {{7, 5}, {35, 5}, {35, 18}, {21, 39}, {7, 18}}, 2.0f, k.col2, true);
    FillPolygon(k.c,
                {{19, 9},
                 {23, 9},
                 {23, 17},
                 {30, 17},
                 {30, 21},
                 {23, 21},
                 {23, 30},
                 {19, 30},
                 {19, 21},
                 {12, 21},
                 {12, 17},
                 {19, 17}},
                k.col2);
}

void Amulet(IconCtx& k) {
    // Plots 21 dots along a half circle of radius 13, from (34, 18) over the top to (8, 18). They
    // are about 2 pixels apart, so the chain reads as links, and the darker dot one row lower
    // gives each some depth. The two straight strands start where the arc ends.
    for (int i = 0; i <= 20; ++i) {
        float a = kPi * static_cast<float>(i) / 20.0f;
        k.c.Set(static_cast<int>(21 + std::cos(a) * 13), static_cast<int>(18 - std::sin(a) * 13), pal::kGold);
        k.c.Set(static_cast<int>(21 + std::cos(a) * 13), static_cast<int>(19 - std::sin(a) * 13), pal::kGoldDark);
    }
    DrawLine(k.c, 8, 18, 17, 27, 1.2f, pal::kGold);
    DrawLine(k.c, 34, 18, 25, 27, 1.2f, pal::kGold);
    FillPolygon(k.c, {{21, 22}, {28, 29}, {21, 38}, {14, 29}}, k.col2);
    // The stone is a smaller diamond inside the setting, so it must be drawn second; the rim that
    // stays visible is the second colour.
    FillPolygon(k.c, {{21, 25}, {25, 29}, {21, 34}, {17, 29}}, k.col);
    k.c.Set(20, 27, Col(255, 255, 255));
}

void Ring(IconCtx& k) {
    RingEllipse(k.c, 21, 24, 12, 10, 3.5f, k.col2);
    // The band's top is at y = 14 and the stone reaches down to 18, so drawing the stone later
    // makes it sit on the band.
    FillPolygon(k.c, {{21, 6}, {28, 12}, {21, 18}, {14, 12}}, k.col);
    DrawLine(k.c, 15, 12, 21, 7, 1.0f, Shade(k.col, 1.5f));
    k.c.Set(19, 10, Col(255, 255, 255));
}

} // namespace

// Each entry holds the name, the function, the main colour and the second colour. The name must
// match both the recipe and the strings that shared functions compare. Keep names unique over all
// three Add functions: DrawIcons does not stop at the first match, so a duplicate would be drawn
// on top in the same cell.
void AddGearIcons(std::vector<IconKind>& out) {
    const Rgba steel = pal::kSteel, wrap = pal::kLeather;
    out.push_back({"dagger", Dagger, steel, wrap});
    out.push_back({"sword", Sword, steel, wrap});
    out.push_back({"greatsword", GreatSword, steel, wrap});
    out.push_back({"scimitar", Scimitar, steel, wrap});
    out.push_back({"machete", Machete, steel, wrap});
    out.push_back({"axe", Axe, steel, pal::kWood});
    out.push_back({"greataxe", Axe, steel, pal::kWood});
    out.push_back({"mace", Mace, pal::kIron, pal::kWood});
    out.push_back({"club", Club, pal::kWood, pal::kWood});
    out.push_back({"hammer", Hammer, pal::kIron, pal::kWood});
    out.push_back({"flail", Flail, pal::kIron, pal::kWood});
    out.push_back({"staff", Staff, Col(120, 160, 220), pal::kWood});
    out.push_back({"quarterstaff", Staff, pal::kIron, pal::kWoodLight});
    out.push_back({"spear", Spear, steel, pal::kWood});
    out.push_back({"harpoon", Spear, steel, pal::kWood});
    out.push_back({"bow", BowIcon, pal::kWoodLight, pal::kLeather});
    out.push_back({"arrow", Arrows, steel, pal::kWoodLight});
    out.push_back({"arrows", Arrows, steel, pal::kWoodLight});
    out.push_back({"quiver", Quiver, pal::kLeather, pal::kBronze});
    out.push_back({"bolts", Bolts, steel, pal::kWood});
    out.push_back({"knives", Knives, steel, pal::kLeather});
    // These kinds share one pair of defaults, so a hat or hood comes out in steel and gold unless
    // its recipe line sets col and col2.
    for (const char* h : {"helm", "coif", "hat", "hood", "crown", "hornedhelm", "cap"})
        out.push_back({h, Helm, pal::kSteel, pal::kGold});
    for (const char* t : {"jerkin", "hauberk", "chain", "plate", "robe"})
        out.push_back({t, Torso, pal::kLeather, pal::kBronze});
    out.push_back({"cloak", Cloak, Col(44, 84, 52), pal::kGold});
    out.push_back({"belt", Belt, pal::kLeather, pal::kBronze});
    out.push_back({"gauntlets", Gauntlet, pal::kSteel, pal::kLeather});
    out.push_back({"gloves", Gauntlet, pal::kLeather, Col(90, 60, 36)});
    out.push_back({"legs", Legs, pal::kLeather, Col(70, 50, 30)});
    out.push_back({"greaves", Legs, pal::kSteel, pal::kLeather});
    out.push_back({"boots", Boots, pal::kLeather, Col(60, 40, 26)});
    out.push_back({"heavyboots", Boots, Col(90, 70, 50), pal::kIron});
    for (const char* s : {"buckler", "roundshield", "kiteshield", "towershield"})
        out.push_back({s, Shield, pal::kWood, pal::kIron});
    out.push_back({"amulet", Amulet, Col(200, 40, 50), pal::kGold});
    out.push_back({"ring", Ring, Col(60, 120, 220), pal::kGold});
}

} // namespace qv::art
