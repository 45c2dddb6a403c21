// Body armour, leg armour and heavy boots: shells a little larger than the torso, limbs and
// boots of the body beneath, following the same joints.
#include "tools/artgen/overlay_dress.h"
#include "tools/artgen/palette.h"

namespace qv::art {

namespace {

const Rgba kLeather = pal::kLeather;
const Rgba kDarkLeather = Col(86, 56, 34);
const Rgba kStrap = Col(58, 38, 24);
const Rgba kChain = Col(150, 154, 160);
const Rgba kPlate = pal::kSteel;
const Rgba kPlateLight = Col(214, 218, 224);
const Rgba kIron = Col(112, 116, 124);

// The torso's shell: shoulders, chest and waist of the body, widened by `grow` and ending
// `below` pixels under the hips' height.
void Shell(Dressing& d, float grow, float below, Rgba col, Finish f) {
    const FigureJoints& j = d.J();
    float lean = j.lean, z = j.hipZ;
    d.Slab(
        {{5.0f + grow, lean, z + 10.7f}, {4.2f + grow, lean * 0.6f, z + 6.0f}, {3.6f + grow, lean * 0.2f, z - below}},
        2.7f + grow * 0.8f, col, f, 0.06f);
}

void Belt(Dressing& d, Rgba col) {
    const FigureJoints& j = d.J();
    float lean = j.lean * 0.2f, z = j.hipZ;
    d.Slab({{4.4f, lean, z + 1.9f}, {4.4f, lean, z + 0.4f}}, 3.25f, col, Finish::Plain, 0.08f);
}

// Sleeves over the upper arms, `reach` of the way to the elbows.
void Sleeves(Dressing& d, float reach, float w, Rgba col, Finish f) {
    const FigureJoints& j = d.J();
    for (int i = 0; i < 2; ++i) d.Capsule(j.shoulder[i], Lerp(j.shoulder[i], j.elbow[i], reach), w, col, f);
}

// A skirt or tassets: a flap over each thigh that swings with it.
void Skirt(Dressing& d, float reach, float w, Rgba col, Finish f) {
    const FigureJoints& j = d.J();
    for (int i = 0; i < 2; ++i)
        d.Capsule(j.hip[i] + V3{0, 0, 1.2f}, Lerp(j.hip[i], j.knee[i], reach), w, col, f, 0.03f);
}

// A strip down the front of the chest: lacing, a ridge.
void FrontStrip(Dressing& d, float grow, float w, Rgba col) {
    const FigureJoints& j = d.J();
    float lean = j.lean, z = j.hipZ, front = 2.7f + grow * 0.8f + 0.05f;
    d.Capsule({0, lean + front, z + 10.0f}, {0, lean * 0.3f + front, z + 2.2f}, w, col, Finish::Plain, 0.07f);
}

} // namespace

void DressLeatherJerkin(Dressing& d) {
    Shell(d, 0.45f, 0.2f, kLeather, Finish::Plain);
    FrontStrip(d, 0.45f, 0.9f, kStrap);
    Belt(d, kStrap);
}

void DressLeatherHauberk(Dressing& d) {
    Shell(d, 0.55f, 0.4f, kDarkLeather, Finish::Studs);
    Sleeves(d, 0.85f, 3.8f, kDarkLeather, Finish::Studs);
    Skirt(d, 0.5f, 5.0f, kDarkLeather, Finish::Studs);
    Belt(d, kStrap);
}

void DressChainJerkin(Dressing& d) {
    Shell(d, 0.5f, 0.4f, kChain, Finish::Chain);
    Sleeves(d, 0.6f, 3.8f, kChain, Finish::Chain);
    Skirt(d, 0.3f, 4.8f, kChain, Finish::Chain);
    Belt(d, kStrap);
}

void DressPlateArmour(Dressing& d) {
    const FigureJoints& j = d.J();
    Shell(d, 0.6f, 0.3f, kPlate, Finish::Plain);
    FrontStrip(d, 0.6f, 1.0f, kPlateLight);
    Sleeves(d, 1.0f, 3.7f, kPlate, Finish::Plain);
    for (int i = 0; i < 2; ++i) {
        float s = i == 0 ? -1.0f : 1.0f;
        d.Disc(j.shoulder[i] + V3{s * 0.4f, 0, 0.8f}, 2.5f, kPlateLight, Finish::Plain, 0.05f);
    }
    Skirt(d, 0.38f, 4.9f, kPlate, Finish::Plain);
    Belt(d, kIron);
}

namespace {

// Thigh and shin down to a little below the top of the boot.
void LegShells(Dressing& d, float w, Rgba col, Finish f) {
    const FigureJoints& j = d.J();
    for (int i = 0; i < 2; ++i) {
        d.Capsule(j.hip[i], j.knee[i], w, col, f);
        d.Capsule(j.knee[i], Lerp(j.ankle[i], j.foot[i], 0.3f), w - 0.3f, col, f);
    }
}

} // namespace

void DressChainLegs(Dressing& d) {
    LegShells(d, 4.1f, kChain, Finish::Chain);
}

void DressPlateLegs(Dressing& d) {
    LegShells(d, 4.2f, kPlate, Finish::Plain);
    const FigureJoints& j = d.J();
    for (int i = 0; i < 2; ++i) d.Disc(j.knee[i] + V3{0, 0.9f, 0}, 1.9f, kPlateLight, Finish::Plain, 0.05f);
}

// Mail boots with iron toe caps, higher than the plain boots beneath.
void DressHeavyBoots(Dressing& d) {
    const FigureJoints& j = d.J();
    for (int i = 0; i < 2; ++i) {
        d.Capsule(Lerp(j.knee[i], j.foot[i], 0.42f), j.foot[i], 4.1f, kChain, Finish::Chain);
        d.Capsule(j.foot[i], j.foot[i] + V3{0, 2.9f, 0.25f}, 3.3f, kIron, Finish::Plain, 0.02f);
    }
}

} // namespace qv::art
