// Icons of potions, scrolls, wands, reagents, gems, coins, keys, lights, food, books and
// other goods.
#include <cmath>

#include "tools/artgen/icons.h"
#include "tools/artgen/iso.h"
#include "tools/artgen/palette.h"

namespace qv::art {

namespace {

// Partly transparent, at 0.55. The vessels paint it first and the liquid over it, so the bare
// glass shows mainly above the liquid.
const Rgba kGlass = Col(200, 220, 230, 0.55f);

// Bottles: potion (round flask), vial (slim), bottle (tall), flask (square).
void Potion(IconCtx& k) {
    // Each branch paints glass, then liquid, then a stopper in the second colour. A name other
    // than vial, bottle or flask gives the round flask.
    const std::string& kind = k.rl.kind;
    Rgba liquid = k.col;
    if (kind == "vial") {
        FillRect(k.c, 17, 8, 8, 28, kGlass);
        // The liquid begins 8 rows below the top of the glass and both end at row 35, so the vial
        // looks part full. The ellipse after it rounds off the bottom.
        FillRect(k.c, 17, 16, 8, 20, liquid);
        FillEllipse(k.c, 21, 36, 4, 2, liquid);
        FillRect(k.c, 16, 4, 10, 4, k.col2);
    } else if (kind == "bottle") {
        FillRect(k.c, 18, 4, 6, 10, kGlass);
        FillRect(k.c, 12, 14, 18, 24, kGlass);
        FillRect(k.c, 12, 20, 18, 18, liquid);
        FillRect(k.c, 17, 2, 8, 4, k.col2);
        // The label covers rows 24 to 30, within the liquid's rows 20 to 37, so it has to come
        // after the liquid.
        FillRect(k.c, 14, 24, 14, 7, Col(226, 214, 180));
    } else if (kind == "flask") {
        FillRect(k.c, 18, 5, 6, 7, kGlass);
        FillRect(k.c, 10, 12, 22, 26, kGlass);
        FillRect(k.c, 10, 18, 22, 20, liquid);
        FillRect(k.c, 17, 3, 8, 4, k.col2);
    } else {
        FillRect(k.c, 18, 5, 6, 10, kGlass);
        FillEllipse(k.c, 21, 26, 12, 12, kGlass);
        // The liquid's ellipse is one pixel narrower on each side than the glass and both reach
        // down to y = 38, which leaves a thin glass wall at the sides and an empty space at the
        // top.
        FillEllipse(k.c, 21, 28, 11, 10, liquid);
        FillRect(k.c, 17, 3, 8, 4, k.col2);
    }
    // A glint on the glass.
    DrawLine(k.c, 15, 20, 15, 25, 1.4f, Col(255, 255, 255, 0.85f));
}

void Scroll(IconCtx& k) {
    // Parchment, rollers and writing have fixed colours; the recipe's main colour reaches only the
    // wax seal.
    FillPolygon(k.c, {{8, 10}, {30, 6}, {34, 30}, {12, 34}}, Col(226, 210, 170));
    FillLitEllipse(k.c, 9, 11, 3, 4, Col(200, 180, 140));
    FillLitEllipse(k.c, 33, 31, 3, 4, Col(200, 180, 140));
    // The lines of writing rise 3 pixels over 15, close to the slope of the sheet's upper edge,
    // which rises 4 over 22. Tilt both if the sheet changes.
    for (int i = 0; i < 4; ++i)
        DrawLine(k.c, 13, 15.0f + static_cast<float>(i) * 4, 28, 12.0f + static_cast<float>(i) * 4, 1.0f,
                 Col(110, 90, 70));
    FillEllipse(k.c, 23, 29, 4, 3.5f, k.col);
    k.c.Set(22, 28, Shade(k.col, 1.5f));
}

void Wand(IconCtx& k) {
    IconRod(k.c, 8, 35, 30, 12, 2.6f, k.col2);
    FillLitEllipse(k.c, 31, 11, 3.6f, 3.6f, k.col);
    // The glow shares its centre, (31, 11), with the tip but has more than twice the radius, so it
    // spreads past the tip. Three sparks follow at (34, 5), (35, 8) and (36, 11).
    GlowLight(k.c, 31, 11, 8, WithAlpha(k.col, 0.5f));
    for (int i = 0; i < 3; ++i) k.c.Set(34 + i, 5 + i * 3, Shade(k.col, 1.6f));
}

void Orb(IconCtx& k) {
    FillLitEllipse(k.c, 21, 19, 13, 13, k.col, 1.3f);
    // The ball reaches down to y = 32 and the stand starts at 31, so drawing the stand second
    // makes the ball rest in it.
    FillRect(k.c, 13, 31, 16, 6, k.col2);
    GlowLight(k.c, 17, 15, 6, Col(255, 255, 255, 0.5f));
}

void Herb(IconCtx& k) {
    DrawLine(k.c, 21, 38, 21, 10, 1.6f, Shade(k.col, 0.7f));
    for (int i = 0; i < 5; ++i) {
        // Leaves alternate sides as they go down the stem: even i points left to x = 9 and odd i
        // right to x = 33. Five leaves therefore give three on the left and two on the right.
        float y = 12.0f + static_cast<float>(i) * 5.0f, s = i % 2 ? 1.0f : -1.0f;
        FillPolygon(k.c, {{21, y + 2}, {21 + s * 12, y - 2}, {21 + s * 5, y + 4}},
                    Shade(k.col, 0.9f + 0.05f * static_cast<float>(i)));
    }
    FillEllipse(k.c, 21, 8, 3, 3, k.col2);
}

void Flower(IconCtx& k) {
    DrawLine(k.c, 21, 38, 22, 18, 1.6f, pal::kLeaf);
    FillPolygon(k.c, {{21, 30}, {30, 26}, {23, 32}}, pal::kLeaf);
    // Six petals of radius 4 sit 6 pixels from the centre. Neighbours are also 6 apart, less than
    // their width of 8, so they overlap into a closed ring. They leave a hole of radius 2, which
    // the disc of radius 3 then covers.
    for (int i = 0; i < 6; ++i) {
        float a = static_cast<float>(i) * kPi / 3;
        FillEllipse(k.c, 22 + std::cos(a) * 6, 14 + std::sin(a) * 6, 4, 4, k.col);
    }
    FillEllipse(k.c, 22, 14, 3, 3, k.col2);
}

void Mushroom(IconCtx& k) {
    FillRect(k.c, 17, 20, 8, 17, Col(230, 220, 196));
    FillLitEllipse(k.c, 21, 18, 15, 9, k.col, 1.1f);
    FillRect(k.c, 6, 19, 31, 8, Rgba{});
    // Cuts away the lower half of the cap's ellipse to give it a flat underside. Columns 17 to 24
    // are passed over because the stem stands there; a change to the stem's x or width needs the
    // same change in this test.
    for (int y = 19; y < 27; ++y)
        for (int x = 6; x < 37; ++x)
            if (x < 17 || x > 24) k.c.Set(x, y, Rgba{});
    // Spots sit at x = 13, 18, 23 and 28, alternating between y = 13 and 15, all above the row
    // where the cap is cut.
    for (int i = 0; i < 4; ++i)
        FillEllipse(k.c, 13.0f + static_cast<float>(i) * 5, 13.0f + static_cast<float>(i % 2) * 2, 1.5f, 1.2f, k.col2);
}

void Root(IconCtx& k) {
    std::vector<Vec2> p = {{18, 5}, {24, 5}, {26, 16}, {23, 26}, {20, 36}, {17, 26}, {15, 16}};
    FillPolygon(k.c, p, k.col);
    // Both side roots start inside the main root's outline, so they join it without a gap.
    DrawLine(k.c, 24, 22, 32, 30, 1.4f, k.col);
    DrawLine(k.c, 17, 20, 9, 27, 1.4f, k.col);
    DrawLine(k.c, 20, 4, 15, 1, 1.6f, pal::kLeaf);
    DrawLine(k.c, 22, 4, 27, 1, 1.6f, pal::kLeaf);
}

void BoneIcon(IconCtx& k) {
    IconRod(k.c, 10, 32, 32, 10, 4.0f, k.col);
    // Two knobs at each end, one on either side of the shaft's axis, form the cleft ends of the
    // bone.
    for (Vec2 e : {Vec2{9, 31}, Vec2{11, 34}, Vec2{31, 8}, Vec2{34, 11}}) FillEllipse(k.c, e.x, e.y, 3, 3, k.col);
}

void Skull(IconCtx& k) {
    FillLitEllipse(k.c, 21, 18, 13, 12, k.col);
    // The jaw starts at row 26, above the cranium's lower end at y = 30, so the two merge.
    // Sockets, nose and teeth come later, as they lie on top of both.
    FillRect(k.c, 14, 26, 14, 9, k.col);
    FillEllipse(k.c, 16, 19, 3.5f, 3.5f, Col(30, 24, 20));
    FillEllipse(k.c, 26, 19, 3.5f, 3.5f, Col(30, 24, 20));
    FillPolygon(k.c, {{21, 23}, {23, 27}, {19, 27}}, Col(30, 24, 20));
    for (int i = 0; i < 4; ++i) FillRect(k.c, 15 + i * 3, 31, 1, 4, Col(60, 50, 40));
}

void Feather(IconCtx& k) {
    FillPolygon(k.c, {{10, 36}, {14, 24}, {28, 6}, {33, 8}, {24, 24}}, k.col);
    // The quill lies over the vane and starts beyond its lower end, at (9, 38), so a bare piece of
    // it shows.
    DrawLine(k.c, 9, 38, 31, 7, 1.0f, k.col2);
}

void Eye(IconCtx& k) {
    FillLitEllipse(k.c, 21, 21, 13, 12, Col(236, 230, 220));
    // The main colour is the iris alone. Iris and pupil share a centre 2 pixels right of and 1
    // above the eyeball's, which makes the eye look aside; move them together.
    FillEllipse(k.c, 23, 20, 7, 7, k.col);
    FillEllipse(k.c, 23, 20, 3, 3, Col(10, 10, 10));
    DrawLine(k.c, 10, 27, 6, 32, 1.2f, Col(180, 40, 40));
}

void Powder(IconCtx& k) {
    FillLitEllipse(k.c, 21, 30, 16, 8, k.col, 1.2f);
    FillLitEllipse(k.c, 21, 26, 10, 8, Shade(k.col, 1.05f), 1.2f);
    // Scatters twelve grains of varied brightness using the cell's own generator. The range is a
    // rectangle whose corners lie outside the heap, (8, 24) for one, so some grains can fall
    // beside it. An extra random draw before this loop would rearrange them all.
    for (int i = 0; i < 12; ++i) k.c.Set(k.rng.Int(8, 34), k.rng.Int(24, 36), Shade(k.col, k.rng.Range(0.7f, 1.4f)));
}

void CrystalIcon(IconCtx& k) {
    FillPolygon(k.c, {{21, 3}, {30, 14}, {27, 38}, {15, 38}, {12, 14}}, k.col);
    // Repaints the half left of x = 21 in a lighter shade, so the crystal shows two faces with an
    // edge down the middle.
    FillPolygon(k.c, {{21, 3}, {21, 38}, {15, 38}, {12, 14}}, Shade(k.col, 1.2f));
    DrawLine(k.c, 17, 12, 16, 30, 1.0f, Shade(k.col, 1.6f));
}

void Blob(IconCtx& k) {
    FillLitEllipse(k.c, 21, 26, 15, 11, WithAlpha(k.col, 0.85f), 1.3f);
    // A smaller lump overlaps the body at the upper left: it reaches down to y = 22, and the body
    // begins at y = 15.
    FillLitEllipse(k.c, 15, 17, 6, 5, WithAlpha(k.col, 0.85f), 1.3f);
    FillEllipse(k.c, 15, 22, 2.4f, 2, Col(255, 255, 255, 0.7f));
}

void Pearl(IconCtx& k) {
    FillLitEllipse(k.c, 21, 22, 10, 10, k.col, 1.4f);
    FillEllipse(k.c, 17, 18, 2.4f, 2.4f, Col(255, 255, 255, 0.9f));
}

void Gem(IconCtx& k) {
    FillPolygon(k.c, {{11, 15}, {16, 8}, {26, 8}, {31, 15}, {21, 35}}, k.col);
    // The lighter top facet shares the corners (11, 15) and (31, 15) with the whole stone. The two
    // lines below run from that edge to the point at (21, 35) and divide the lower part into three
    // facets.
    FillPolygon(k.c, {{11, 15}, {31, 15}, {26, 8}, {16, 8}}, Shade(k.col, 1.3f));
    DrawLine(k.c, 16, 15, 21, 35, 1.0f, Shade(k.col, 0.75f));
    DrawLine(k.c, 26, 15, 21, 35, 1.0f, Shade(k.col, 0.85f));
    k.c.Set(17, 10, Col(255, 255, 255));
    k.c.Set(18, 11, Col(255, 255, 255));
}

// Gold: a few coins, a pile, or a heap with a pouch, by how many.
void Coins(IconCtx& k) {
    // A "coin" is one large coin and "coins" are four; "gold", like other names, gives nine and
    // the pouch.
    int n = k.rl.kind == "coin" ? 1 : (k.rl.kind == "coins" ? 4 : 9);
    for (int i = 0; i < n; ++i) {
        // The single coin stays at (21, 24) and takes no random numbers. Otherwise x varies from
        // 10 to 32, and with a radius of 7 the coins stay between 3 and 39, inside the cell.
        float x = 21 + (n == 1 ? 0.0f : k.rng.Range(-11, 11)), y = 24 + (n == 1 ? 0.0f : k.rng.Range(-6, 10));
        // In the heap, coins 6 to 8 are raised by 8 pixels. They are drawn last, so they form an
        // upper layer on the first six.
        if (n == 9 && i > 5) y -= 8;
        float rx = n == 1 ? 11.0f : 7.0f, ry = n == 1 ? 7.0f : 4.5f;
        FillLitEllipse(k.c, x, y, rx, ry, k.col);
        RingEllipse(k.c, x, y, rx, ry, 1.0f, Shade(k.col, 0.7f));
        FillRect(k.c, static_cast<int>(x) - 2, static_cast<int>(y), 4, 1, Shade(k.col, 0.75f));
    }
    if (n == 9) {
        FillLitEllipse(k.c, 30, 16, 7, 8, pal::kLeather);
        DrawLine(k.c, 27, 9, 33, 9, 1.4f, pal::kGold);
    }
}

void Key(IconCtx& k) {
    RingEllipse(k.c, 12, 14, 7, 7, 2.8f, k.col);
    IconRod(k.c, 16, 18, 33, 35, 3.0f, k.col);
    FillRect(k.c, 26, 30, 4, 5, k.col);
    FillRect(k.c, 31, 34, 3, 5, k.col);
    // DrawIcons sets var to the cell's distance from the first cell of its recipe line. The
    // second, fifth and eighth keys of a line therefore get a stone in the bow, and the others
    // stay plain.
    if (k.var % 3 == 1) FillEllipse(k.c, 12, 14, 2.5f, 2.5f, k.col2);
}

void Lockpick(IconCtx& k) {
    for (int i = 0; i < 2; ++i) {
        // Whole-number offsets, 0 and 6, keep the handle's integer rectangle in line with the
        // pick, which is drawn with floats.
        float o = static_cast<float>(i) * 6.0f;
        IconRod(k.c, 8 + o, 34, 30 + o, 12, 1.6f, k.col);
        DrawLine(k.c, 30 + o, 12, 33 + o, 13, 1.4f, k.col);
        FillRect(k.c, static_cast<int>(6 + o), 33, 5, 4, k.col2);
    }
}

void Torch(IconCtx& k) {
    IconRod(k.c, 11, 37, 25, 15, 4.0f, pal::kWood);
    FillLitEllipse(k.c, 27, 12, 5, 5, Col(100, 70, 40));
    // The flame overlaps the torch's head, and a smaller inner flame in the second colour goes on
    // top. The uneven upper points, at y = 2, 0 and 5, make the tongues.
    FillPolygon(k.c, {{23, 10}, {31, 9}, {31, 2}, {28, 5}, {26, 0}, {24, 5}}, k.col);
    FillPolygon(k.c, {{26, 9}, {29, 8}, {28, 4}}, k.col2);
}

void Lantern(IconCtx& k) {
    RingEllipse(k.c, 21, 7, 5, 4, 1.2f, pal::kIron);
    FillRect(k.c, 13, 11, 16, 3, pal::kIron);
    FillRect(k.c, 14, 14, 14, 18, k.col);
    // The bar splits the lit pane in two. The flame comes last and lies across the bar, so it
    // looks nearer than the frame.
    FillRect(k.c, 20, 14, 2, 18, pal::kIron);
    FillRect(k.c, 13, 32, 16, 4, pal::kIron);
    FillEllipse(k.c, 21, 24, 3, 4, k.col2);
}

void Candle(IconCtx& k) {
    FillRect(k.c, 16, 14, 10, 22, k.col);
    // The holder covers the foot of the candle, which ends at row 35. Above, the wick runs from y
    // = 14 to 11, where the flame's base begins.
    FillEllipse(k.c, 21, 36, 10, 3, pal::kBronze);
    DrawLine(k.c, 21, 14, 21, 11, 1.0f, Col(40, 30, 20));
    FillPolygon(k.c, {{19, 11}, {23, 11}, {21, 4}}, Col(255, 200, 80));
}

void Apple(IconCtx& k) {
    FillLitEllipse(k.c, 21, 24, 13, 12, k.col, 1.2f);
    DrawLine(k.c, 21, 13, 23, 6, 1.6f, pal::kWoodDark);
    FillPolygon(k.c, {{23, 9}, {31, 6}, {26, 11}}, pal::kLeaf);
}

void Bread(IconCtx& k) {
    FillLitEllipse(k.c, 21, 24, 17, 10, k.col, 1.1f);
    // Three slanted cuts start at x = 13, 20 and 27, each leaning 4 pixels to the right.
    for (int i = 0; i < 3; ++i)
        DrawLine(k.c, 13.0f + static_cast<float>(i) * 7, 20, 17.0f + static_cast<float>(i) * 7, 27, 1.4f,
                 Shade(k.col, 0.7f));
}

void Cheese(IconCtx& k) {
    // The darker side and the lighter top meet along the edge from (6, 30) to (36, 22). Both
    // polygons contain these points, so move them in both.
    FillPolygon(k.c, {{6, 30}, {36, 22}, {36, 32}, {6, 38}}, Shade(k.col, 0.85f));
    FillPolygon(k.c, {{6, 30}, {20, 12}, {36, 22}}, k.col);
    FillEllipse(k.c, 20, 22, 2, 1.5f, Shade(k.col, 0.7f));
    FillEllipse(k.c, 27, 31, 2, 2, Shade(k.col, 0.65f));
}

void Meat(IconCtx& k) {
    FillLitEllipse(k.c, 18, 24, 13, 11, k.col, 1.1f);
    FillEllipse(k.c, 16, 23, 6, 5, Shade(k.col, 1.25f));
    IconRod(k.c, 27, 16, 35, 7, 3.4f, pal::kBone);
    FillEllipse(k.c, 35, 6, 2.5f, 2.5f, pal::kBone);
}

void Fish(IconCtx& k) {
    FillLitEllipse(k.c, 19, 21, 14, 7, k.col, 1.2f);
    FillPolygon(k.c, {{31, 21}, {39, 14}, {39, 28}}, Shade(k.col, 0.9f));
    k.c.Set(11, 19, Col(20, 20, 20));
}

void Egg(IconCtx& k) {
    FillLitEllipse(k.c, 21, 22, 10, 14, k.col, 1.2f);
    // The bands appear only if the second colour differs from the shell in red or green. The
    // defaults are equal, so an egg is plain until its recipe line sets one of the colours.
    if (k.col2.r != k.col.r || k.col2.g != k.col.g) {
        DrawLine(k.c, 12, 20, 30, 18, 2.0f, k.col2);
        DrawLine(k.c, 12, 27, 30, 25, 2.0f, Shade(k.col2, 0.8f));
    }
}

void Mug(IconCtx& k) {
    FillRect(k.c, 11, 12, 18, 25, k.col2);
    // The drink fills rows 9 to 13 and the mug starts at row 12, so it is painted second to cover
    // the rim and stand above it.
    FillRect(k.c, 11, 9, 18, 5, k.col);
    RingEllipse(k.c, 31, 24, 6, 7, 2.4f, k.col2);
    for (int i = 0; i < 3; ++i) FillRect(k.c, 11, 17 + i * 7, 18, 1, Shade(k.col2, 0.7f));
}

void Pie(IconCtx& k) {
    FillEllipse(k.c, 21, 28, 17, 8, Shade(k.col, 0.8f));
    FillLitEllipse(k.c, 21, 24, 16, 8, k.col);
    for (int i = 0; i < 4; ++i)
        DrawLine(k.c, 10.0f + static_cast<float>(i) * 7, 20, 13.0f + static_cast<float>(i) * 7, 28, 1.2f,
                 Shade(k.col, 0.7f));
}

void Book(IconCtx& k) {
    FillPolygon(k.c, {{8, 10}, {30, 6}, {34, 32}, {12, 36}}, k.col);
    // The page edges take the cover's lower side, (12, 36) to (34, 32), as their upper side, so
    // the book shows no gap.
    FillPolygon(k.c, {{12, 36}, {34, 32}, {34, 35}, {12, 39}}, Col(230, 222, 200));
    DrawLine(k.c, 8, 10, 12, 36, 2.0f, Shade(k.col, 0.7f));
    FillPolygon(k.c, {{16, 15}, {26, 13}, {27, 21}, {17, 23}}, k.col2);
}

void Note(IconCtx& k) {
    FillPolygon(k.c, {{10, 6}, {32, 6}, {32, 36}, {10, 36}}, k.col);
    // Line lengths repeat as 14, 11 and 8 pixels, giving the ragged right margin of handwriting.
    for (int i = 0; i < 6; ++i) FillRect(k.c, 13, 10 + i * 4, 14 - (i % 3) * 3, 1, Col(90, 80, 60));
    // A map is a note with a red route over the writing; the route's last point, (28, 24), also
    // carries the mark.
    if (k.rl.kind == "map") {
        DrawLine(k.c, 13, 30, 20, 20, 1.2f, Col(180, 40, 30));
        DrawLine(k.c, 20, 20, 28, 24, 1.2f, Col(180, 40, 30));
        k.c.Set(28, 24, Col(220, 30, 30));
    }
}

void Bag(IconCtx& k) {
    FillLitEllipse(k.c, 21, 26, 14, 12, k.col, 1.1f);
    FillPolygon(k.c, {{15, 14}, {27, 14}, {24, 8}, {18, 8}}, Shade(k.col, 0.9f));
    DrawLine(k.c, 15, 14, 27, 14, 1.6f, k.col2);
}

void Rope(IconCtx& k) {
    // Three nested rings with radii 14 by 10, 10 by 7 and 6 by 4 look like a coil. Each inner one
    // is 8 percent darker.
    for (int r = 0; r < 3; ++r)
        RingEllipse(k.c, 21, 22, 14.0f - static_cast<float>(r) * 4, 10.0f - static_cast<float>(r) * 3, 2.6f,
                    Shade(k.col, 1.0f - 0.08f * static_cast<float>(r)));
}

void Tool(IconCtx& k) {
    IconRod(k.c, 8, 36, 30, 12, 3.0f, pal::kWood);
    // A shovel gets a square blade; other names, "pick" included, get the curved head.
    if (k.rl.kind == "shovel")
        FillPolygon(k.c, {{26, 12}, {34, 4}, {40, 10}, {32, 18}}, k.col);
    else
        FillPolygon(k.c, {{20, 6}, {30, 8}, {36, 18}, {33, 19}, {28, 12}, {20, 9}}, k.col);
}

void Bandage(IconCtx& k) {
    FillLitEllipse(k.c, 21, 21, 13, 13, k.col);
    RingEllipse(k.c, 21, 21, 5, 5, 1.6f, Shade(k.col, 0.8f));
    FillRect(k.c, 19, 28, 4, 10, k.col2);
}

void Idol(IconCtx& k) {
    FillPolygon(k.c, {{14, 38}, {28, 38}, {26, 22}, {16, 22}}, k.col);
    // The head reaches down to y = 24, over the body's top at 22, which hides the join.
    FillLitEllipse(k.c, 21, 15, 8, 9, k.col);
    FillEllipse(k.c, 18, 14, 1.5f, 1.5f, k.col2);
    FillEllipse(k.c, 24, 14, 1.5f, 1.5f, k.col2);
    FillRect(k.c, 12, 28, 18, 3, Shade(k.col, 0.8f));
}

void Horn(IconCtx& k) {
    std::vector<Vec2> pts;
    for (int i = 0; i <= 10; ++i) {
        float t = static_cast<float>(i) / 10.0f;
        float w = 1.0f + 7.0f * t;
        float x = 6 + 28 * t, y = 30 - 22 * t * t;
        pts.push_back({x, y - w});
        // Upper points are appended and lower points inserted at the front, so the list runs along
        // the lower edge from mouth to tip and back along the upper one. That gives a closed
        // outline that does not cross itself.
        pts.insert(pts.begin(), {x, y + w});
    }
    FillPolygon(k.c, pts, k.col);
    // The opening fits the last step of the loop: t = 1 gives the centre (34, 8) and a half width
    // of 8. Adjust it if the curve or the width changes.
    FillEllipse(k.c, 34, 8, 3, 8, Shade(k.col, 0.6f));
}

void Hourglass(IconCtx& k) {
    FillRect(k.c, 10, 4, 22, 3, pal::kWood);
    FillRect(k.c, 10, 35, 22, 3, pal::kWood);
    FillPolygon(k.c, {{12, 7}, {30, 7}, {22, 21}, {30, 35}, {12, 35}, {20, 21}}, kGlass);
    // Sand is painted over the glass in two parts, a heap at the bottom and a remainder that
    // narrows towards the neck at y = 21.
    FillPolygon(k.c, {{16, 29}, {26, 29}, {29, 35}, {13, 35}}, k.col);
    FillPolygon(k.c, {{15, 11}, {27, 11}, {21, 19}}, k.col);
}

// A cross-shaped relic set with a stone.
void Relic(IconCtx& k) {
    FillRect(k.c, 18, 4, 6, 34, k.col);
    FillRect(k.c, 8, 13, 26, 6, k.col);
    FillLitEllipse(k.c, 21, 16, 4, 4, k.col2);
}

void Misc(IconCtx& k) {
    // A small wooden box with a clasp: an odd item or trinket.
    Iso iso{21, 30};
    DrawBox(k.c, iso, Box{-9, 9, -9, 9, 0, 12}, k.col);
    // The clasp's place is derived from the box: its limit 9 on the first axis, the middle of -9
    // to 9 on the second, and half of the height 12. Resizing the box means updating these
    // numbers.
    Vec2 p = iso.P(9, 0, 6);
    FillRect(k.c, static_cast<int>(p.x) - 1, static_cast<int>(p.y) - 2, 3, 4, k.col2);
}

} // namespace

// Registers name, function, main colour and second colour, in that order. Where the second colour
// is Col(0, 0, 0), the function does not read it, so setting col2 in the recipe changes nothing
// for that kind. Potion, Coins, Note and Tool serve several names and tell them apart by the
// recipe line's kind, so renaming an entry also means changing the comparison there.
void AddGoodsIcons(std::vector<IconKind>& out) {
    for (const char* p : {"potion", "vial", "bottle", "flask"})
        out.push_back({p, Potion, Col(190, 30, 40), Col(150, 110, 70)});
    out.push_back({"scroll", Scroll, Col(170, 30, 30), Col(0, 0, 0)});
    out.push_back({"wand", Wand, Col(120, 180, 255), pal::kWoodDark});
    out.push_back({"orb", Orb, Col(120, 160, 230), pal::kGold});
    out.push_back({"herb", Herb, pal::kLeaf, Col(230, 230, 240)});
    out.push_back({"flower", Flower, Col(200, 80, 160), Col(240, 210, 80)});
    out.push_back({"mushroom", Mushroom, Col(180, 50, 40), Col(240, 230, 220)});
    out.push_back({"root", Root, Col(170, 130, 90), pal::kLeaf});
    out.push_back({"bone", BoneIcon, pal::kBone, pal::kBone});
    out.push_back({"skull", Skull, pal::kBone, pal::kBone});
    out.push_back({"feather", Feather, Col(220, 220, 230), Col(120, 110, 100)});
    out.push_back({"eye", Eye, Col(60, 140, 60), Col(0, 0, 0)});
    out.push_back({"powder", Powder, Col(200, 190, 170), Col(0, 0, 0)});
    out.push_back({"crystal", CrystalIcon, Col(130, 190, 230), Col(0, 0, 0)});
    out.push_back({"blob", Blob, Col(170, 220, 200), Col(0, 0, 0)});
    out.push_back({"pearl", Pearl, Col(236, 232, 224), Col(0, 0, 0)});
    out.push_back({"gem", Gem, Col(200, 30, 50), Col(0, 0, 0)});
    for (const char* c : {"coin", "coins", "gold"}) out.push_back({c, Coins, pal::kGold, pal::kGold});
    out.push_back({"key", Key, pal::kBronze, Col(200, 40, 40)});
    out.push_back({"lockpick", Lockpick, pal::kSteel, pal::kLeather});
    out.push_back({"torch", Torch, Col(255, 150, 40), Col(255, 230, 140)});
    out.push_back({"lantern", Lantern, Col(250, 210, 120), Col(255, 250, 220)});
    out.push_back({"candle", Candle, Col(236, 226, 200), Col(0, 0, 0)});
    out.push_back({"apple", Apple, Col(190, 40, 36), Col(0, 0, 0)});
    out.push_back({"bread", Bread, Col(200, 150, 80), Col(0, 0, 0)});
    out.push_back({"cheese", Cheese, Col(236, 200, 90), Col(0, 0, 0)});
    out.push_back({"meat", Meat, Col(170, 70, 60), Col(0, 0, 0)});
    out.push_back({"fish", Fish, Col(140, 170, 190), Col(0, 0, 0)});
    out.push_back({"egg", Egg, Col(236, 226, 206), Col(236, 226, 206)});
    out.push_back({"mug", Mug, Col(240, 230, 200), pal::kWood});
    out.push_back({"pie", Pie, Col(200, 140, 70), Col(0, 0, 0)});
    out.push_back({"book", Book, Col(120, 40, 36), pal::kGold});
    out.push_back({"note", Note, Col(226, 214, 180), Col(0, 0, 0)});
    out.push_back({"map", Note, Col(216, 200, 160), Col(0, 0, 0)});
    out.push_back({"bag", Bag, Col(150, 110, 70), pal::kLeather});
    out.push_back({"rope", Rope, Col(190, 160, 110), Col(0, 0, 0)});
    out.push_back({"shovel", Tool, pal::kIron, Col(0, 0, 0)});
    out.push_back({"pick", Tool, pal::kIron, Col(0, 0, 0)});
    out.push_back({"bandage", Bandage, Col(236, 232, 220), Col(200, 60, 60)});
    out.push_back({"idol", Idol, pal::kGold, Col(200, 30, 40)});
    out.push_back({"horn", Horn, Col(220, 200, 160), Col(0, 0, 0)});
    out.push_back({"hourglass", Hourglass, Col(220, 200, 140), Col(0, 0, 0)});
    out.push_back({"relic", Relic, pal::kGold, Col(200, 30, 40)});
    out.push_back({"misc", Misc, pal::kWood, pal::kGold});
}

} // namespace qv::art
