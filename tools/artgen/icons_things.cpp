// Icons of the things the item sheet names that the gear and goods kinds do not draw: plain
// clothes, thrown and fist weapons, bracers and sandals, and the odd goods of the world
// (an urn, a crucible, a sextant, an ingot, larvae, a stinger, an acorn, dice, a spyglass,
// a chalice beside a candlestick, a stone or a lump of ore, an empty flask).
#include <cmath>

#include "tools/artgen/icons.h"
#include "tools/artgen/iso.h"
#include "tools/artgen/palette.h"

namespace qv::art {

namespace {

const Rgba kGlass = Col(200, 220, 230, 0.55f);
const Rgba kDark = Col(30, 24, 20);

// A plain shirt or tunic: short sleeves, an open neck, no armour; a tunic reaches lower and
// has a belt.
void Shirt(IconCtx& k) {
    const bool tunic = k.rl.kind == "tunic";
    const float hem = tunic ? 37.0f : 32.0f;
    FillPolygon(k.c,
                {{14, 6},
                 {18, 8},
                 {24, 8},
                 {28, 6},
                 {38, 13},
                 {34, 21},
                 {30, 18},
                 {30, hem},
                 {12, hem},
                 {12, 18},
                 {8, 21},
                 {4, 13}},
                k.col);
    FillPolygon(k.c, {{18, 8}, {21, 15}, {24, 8}}, kDark);
    // Laces at the neck and the folds of the cloth.
    DrawLine(k.c, 19, 11, 23, 13, 0.8f, k.col2);
    DrawLine(k.c, 23, 11, 19, 13, 0.8f, k.col2);
    DrawLine(k.c, 16, 19, 15, hem - 1, 0.8f, Shade(k.col, 0.8f));
    DrawLine(k.c, 26, 19, 27, hem - 1, 0.8f, Shade(k.col, 0.8f));
    if (tunic) DrawLine(k.c, 12, 27, 30, 27, 2.0f, k.col2);
}

// A rounded stone; ore has veins of its metal.
void Stone(IconCtx& k) {
    FillPolygon(k.c, {{10, 28}, {12, 17}, {20, 11}, {30, 13}, {35, 22}, {32, 32}, {20, 35}}, k.col);
    FillEllipse(k.c, 19, 18, 5, 3, Shade(k.col, 1.2f));
    if (k.rl.kind == "ore") {
        DrawLine(k.c, 14, 24, 22, 22, 1.4f, k.col2);
        DrawLine(k.c, 22, 22, 30, 26, 1.2f, k.col2);
        DrawLine(k.c, 20, 29, 27, 31, 1.2f, k.col2);
        for (Vec2 p : {Vec2{18, 23}, Vec2{28, 25}, Vec2{24, 30}}) k.c.Set(int(p.x), int(p.y), Shade(k.col2, 1.5f));
    }
}

// A throwing dart: a short shaft, a point and flights.
void Dart(IconCtx& k) {
    IconRod(k.c, 12, 30, 28, 14, 2.2f, pal::kWoodLight);
    IconBlade(k.c, 27, 15, 35, 7, 3.2f, k.col);
    FillPolygon(k.c, {{12, 30}, {6, 30}, {9, 27}}, k.col2);
    FillPolygon(k.c, {{12, 30}, {12, 36}, {15, 33}}, k.col2);
}

// A kama: a short handle and a curved blade at right angles.
void Sickle(IconCtx& k) {
    IconRod(k.c, 10, 36, 22, 14, 3.0f, k.col2);
    std::vector<Vec2> blade;
    for (int i = 0; i <= 8; ++i) {
        const float a = kPi * (1.1f + 0.1f * static_cast<float>(i));
        blade.push_back({22 + std::cos(a) * -13, 14 + std::sin(a) * 9});
    }
    for (int i = 8; i >= 0; --i) {
        const float a = kPi * (1.1f + 0.1f * static_cast<float>(i));
        blade.push_back({22 + std::cos(a) * -9, 14 + std::sin(a) * 5});
    }
    FillPolygon(k.c, blade, k.col);
}

// A cleaver: a broad square blade on a short handle.
void Cleaver(IconCtx& k) {
    FillPolygon(k.c, {{14, 6}, {34, 6}, {34, 24}, {14, 27}}, k.col);
    DrawLine(k.c, 15, 26, 34, 23, 1.0f, Shade(k.col, 1.35f));
    FillEllipse(k.c, 30, 10, 1.6f, 1.6f, kDark);
    IconRod(k.c, 16, 20, 6, 37, 4.0f, k.col2);
}

// Knuckles: four rings joined by a bar, spiked when the recipe gives a second colour of metal.
void Knuckles(IconCtx& k) {
    for (int i = 0; i < 4; ++i) RingEllipse(k.c, 11.0f + 7 * static_cast<float>(i), 18, 3.6f, 4.2f, 2.2f, k.col);
    FillRect(k.c, 7, 24, 29, 6, k.col);
    FillRect(k.c, 10, 30, 23, 4, Shade(k.col, 0.8f));
    if (k.rl.kind == "spikedknuckles")
        for (int i = 0; i < 4; ++i) {
            const float x = 11.0f + 7 * static_cast<float>(i);
            FillPolygon(k.c, {{x - 2, 14}, {x, 7}, {x + 2, 14}}, k.col2);
        }
}

// Bracers: two laced cuffs.
void Bracers(IconCtx& k) {
    for (int i = 0; i < 2; ++i) {
        const float x = 8.0f + 14 * static_cast<float>(i);
        FillPolygon(k.c, {{x, 8}, {x + 11, 8}, {x + 13, 34}, {x - 2, 34}}, k.col);
        for (int j = 0; j < 4; ++j) DrawLine(k.c, x + 2, 13.0f + 6 * j, x + 10, 13.0f + 6 * j, 1.0f, k.col2);
    }
}

// A sandal: a sole and straps, seen from the side.
void Sandals(IconCtx& k) {
    FillPolygon(k.c, {{6, 33}, {36, 31}, {38, 35}, {6, 37}}, Shade(k.col, 0.8f));
    DrawLine(k.c, 10, 32, 18, 20, 2.0f, k.col);
    DrawLine(k.c, 18, 20, 30, 31, 2.0f, k.col);
    DrawLine(k.c, 14, 26, 24, 26, 2.0f, k.col);
    DrawLine(k.c, 10, 32, 10, 14, 2.0f, k.col);
    DrawLine(k.c, 8, 16, 13, 16, 1.6f, k.col2);
}

// A slipper: a soft low shoe.
void Slipper(IconCtx& k) {
    FillPolygon(k.c, {{6, 34}, {8, 24}, {16, 22}, {30, 26}, {37, 31}, {36, 35}}, k.col);
    FillEllipse(k.c, 12, 24, 5, 2, kDark);
    DrawLine(k.c, 6, 35, 36, 35, 1.6f, k.col2);
}

// A sealed urn with a lid; a crucible is an open, squat clay pot with a lip.
void Urn(IconCtx& k) {
    if (k.rl.kind == "crucible") {
        FillPolygon(k.c, {{8, 14}, {34, 14}, {30, 34}, {12, 34}}, k.col);
        FillEllipse(k.c, 21, 14, 13, 4, Shade(k.col, 1.1f));
        FillEllipse(k.c, 21, 14, 10, 2.6f, k.col2);
        DrawLine(k.c, 6, 14, 10, 14, 2.0f, Shade(k.col, 0.9f));
        return;
    }
    FillLitEllipse(k.c, 21, 25, 12, 11, k.col);
    FillRect(k.c, 15, 8, 12, 8, k.col);
    FillRect(k.c, 13, 6, 16, 4, k.col2);
    FillEllipse(k.c, 21, 5, 3, 2, k.col2);
    DrawLine(k.c, 11, 24, 31, 24, 1.4f, k.col2);
}

// A sextant: an arc of brass with its arm and eyepiece.
void Sextant(IconCtx& k) {
    std::vector<Vec2> arc;
    for (int i = 0; i <= 10; ++i) {
        const float a = kPi * (0.25f + 0.05f * static_cast<float>(i));
        arc.push_back({21 + std::cos(a) * 16, 6 + std::sin(a) * 28});
    }
    DrawPolyline(k.c, arc, 2.4f, k.col);
    DrawLine(k.c, 21, 6, arc.front().x, arc.front().y, 1.8f, k.col);
    DrawLine(k.c, 21, 6, arc.back().x, arc.back().y, 1.8f, k.col);
    DrawLine(k.c, 21, 6, 24, 33, 1.4f, k.col2);
    FillRect(k.c, 26, 12, 9, 4, k.col2);
    FillEllipse(k.c, 21, 6, 2.5f, 2.5f, k.col);
}

// An ingot: a bar of metal seen from above and in front.
void Ingot(IconCtx& k) {
    FillPolygon(k.c, {{6, 26}, {12, 18}, {36, 18}, {30, 26}}, Shade(k.col, 1.25f));
    FillPolygon(k.c, {{6, 26}, {30, 26}, {30, 33}, {6, 33}}, k.col);
    FillPolygon(k.c, {{30, 26}, {36, 18}, {36, 25}, {30, 33}}, Shade(k.col, 0.8f));
    DrawLine(k.c, 14, 20, 30, 20, 1.0f, Col(255, 255, 255, 0.7f));
}

// Larvae: three pale grubs of rings.
void Larva(IconCtx& k) {
    const Vec2 at[3] = {{13, 16}, {27, 20}, {17, 30}};
    for (int n = 0; n < 3; ++n)
        for (int i = 0; i < 5; ++i) {
            const float x = at[n].x - 6 + 3 * static_cast<float>(i),
                        y = at[n].y + std::sin(static_cast<float>(i)) * 1.5f;
            FillLitEllipse(k.c, x, y, 2.6f, 3.2f, Shade(k.col, 0.9f + 0.04f * static_cast<float>(i)));
        }
    for (const Vec2& p : at) FillEllipse(k.c, p.x + 7, p.y, 1.6f, 1.6f, k.col2);
}

// A stinger: a long curved barb, dark at the tip.
void Stinger(IconCtx& k) {
    FillPolygon(k.c, {{10, 36}, {8, 26}, {14, 16}, {24, 9}, {36, 5}, {27, 13}, {19, 23}, {16, 36}}, k.col);
    FillPolygon(k.c, {{24, 9}, {36, 5}, {27, 13}}, k.col2);
    FillEllipse(k.c, 13, 35, 4, 2.5f, Shade(k.col, 0.8f));
}

// An acorn: a nut under its scaly cap and stalk.
void Acorn(IconCtx& k) {
    FillLitEllipse(k.c, 21, 25, 9, 11, k.col);
    FillEllipse(k.c, 21, 15, 11, 6, k.col2);
    FillRect(k.c, 10, 14, 23, 3, k.col2);
    Modulate(k.c, [&](int x, int y, Rgba p) {
        if (y < 10 || y > 19) return p;
        return (x + y) % 3 == 0 ? Shade(p, 0.75f) : p;
    });
    DrawLine(k.c, 21, 9, 23, 3, 1.8f, k.col2);
}

// Two dice, one showing five and one two.
void Dice(IconCtx& k) {
    FillRect(k.c, 6, 16, 16, 16, k.col);
    FillPolygon(k.c, {{20, 12}, {34, 8}, {38, 22}, {24, 26}}, Shade(k.col, 0.9f));
    for (Vec2 p : {Vec2{10, 20}, Vec2{18, 20}, Vec2{14, 24}, Vec2{10, 28}, Vec2{18, 28}})
        FillEllipse(k.c, p.x, p.y, 1.4f, 1.4f, k.col2);
    for (Vec2 p : {Vec2{26, 13}, Vec2{33, 20}}) FillEllipse(k.c, p.x, p.y, 1.4f, 1.4f, k.col2);
}

// A spyglass: three brass tubes, wider toward the lens.
void Spyglass(IconCtx& k) {
    IconRod(k.c, 8, 34, 16, 26, 5.0f, k.col);
    IconRod(k.c, 16, 26, 26, 16, 6.5f, Shade(k.col, 0.9f));
    IconRod(k.c, 26, 16, 34, 8, 8.0f, k.col);
    FillEllipse(k.c, 34, 8, 3.6f, 3.6f, Col(120, 170, 210));
    DrawLine(k.c, 16, 26, 18, 28, 1.4f, k.col2);
    DrawLine(k.c, 24, 14, 28, 18, 1.4f, k.col2);
}

// Things of an altar: a chalice beside a candlestick with its candle.
void Altarware(IconCtx& k) {
    // The chalice: cup, stem and foot.
    FillPolygon(k.c, {{4, 12}, {20, 12}, {17, 21}, {7, 21}}, k.col);
    FillEllipse(k.c, 12, 12, 8, 2.4f, Shade(k.col, 1.2f));
    FillEllipse(k.c, 12, 16, 2, 1.4f, k.col2);
    FillRect(k.c, 11, 21, 3, 11, k.col);
    FillEllipse(k.c, 12, 34, 7, 2.6f, k.col);
    // The candlestick: a base, a shaft, a cup and a lit candle.
    FillEllipse(k.c, 30, 36, 7, 2.6f, k.col);
    FillRect(k.c, 29, 18, 3, 18, k.col);
    FillEllipse(k.c, 30, 18, 5, 2, k.col);
    FillRect(k.c, 28, 9, 5, 9, Col(236, 226, 200));
    FillEllipse(k.c, 30, 6, 1.6f, 2.6f, pal::kFlame);
}

// A flask of clear glass with nothing in it.
void EmptyFlask(IconCtx& k) {
    FillRect(k.c, 18, 5, 6, 7, kGlass);
    FillRect(k.c, 10, 12, 22, 26, kGlass);
    FillRect(k.c, 17, 3, 8, 4, k.col2);
    DrawLine(k.c, 10, 37, 32, 37, 1.0f, Col(230, 240, 250, 0.8f));
    DrawLine(k.c, 14, 15, 14, 30, 1.4f, Col(255, 255, 255, 0.85f));
    DrawLine(k.c, 28, 18, 28, 26, 1.0f, Col(255, 255, 255, 0.5f));
}

} // namespace

void AddThingIcons(std::vector<IconKind>& out) {
    out.push_back({"shirt", Shirt, pal::kCloth, Col(90, 70, 50)});
    out.push_back({"tunic", Shirt, Col(150, 140, 110), pal::kLeather});
    out.push_back({"stone", Stone, pal::kStone, pal::kStoneLight});
    out.push_back({"ore", Stone, pal::kStoneDark, pal::kGold});
    out.push_back({"dart", Dart, pal::kSteel, Col(200, 60, 50)});
    out.push_back({"sickle", Sickle, pal::kSteel, pal::kWoodDark});
    out.push_back({"cleaver", Cleaver, pal::kSteel, pal::kWoodDark});
    out.push_back({"knuckles", Knuckles, pal::kIron, pal::kSteel});
    out.push_back({"spikedknuckles", Knuckles, pal::kIron, pal::kSteel});
    out.push_back({"bracers", Bracers, pal::kLeather, pal::kBronze});
    out.push_back({"sandals", Sandals, pal::kLeather, pal::kBronze});
    out.push_back({"slippers", Slipper, Col(120, 60, 90), pal::kGold});
    out.push_back({"urn", Urn, Col(170, 110, 70), Col(90, 60, 40)});
    out.push_back({"crucible", Urn, Col(200, 180, 150), Col(60, 40, 30)});
    out.push_back({"sextant", Sextant, pal::kBronze, pal::kIron});
    out.push_back({"ingot", Ingot, Col(200, 210, 230), Col(0, 0, 0)});
    out.push_back({"larva", Larva, Col(236, 226, 196), Col(110, 80, 50)});
    out.push_back({"stinger", Stinger, Col(200, 170, 80), Col(40, 30, 20)});
    out.push_back({"acorn", Acorn, Col(170, 110, 50), Col(110, 80, 50)});
    out.push_back({"dice", Dice, pal::kBone, Col(30, 24, 20)});
    out.push_back({"spyglass", Spyglass, pal::kBronze, pal::kGoldDark});
    out.push_back({"altarware", Altarware, pal::kGold, Col(170, 30, 40)});
    out.push_back({"emptyflask", EmptyFlask, kGlass, Col(150, 110, 70)});
}

} // namespace qv::art
