// The kinds of two-legged body: people, and the monsters that walk like them.
#include "tools/artgen/creature_folk.h"
#include "tools/artgen/palette.h"

namespace qv::art {

namespace {

// Gives each kind of two-legged body its proportions and colours. A kind's function sets the Frame
// fields that differ from the defaults, takes its Paint from PaintFor, repaints parts where the
// kind demands it and passes the result to BuildHumanoid, which does the posing and drawing. Where
// a kind must force part of the look, it changes a copy, since the look comes in as const. Extras
// outside the shared body are added after that call. AddFolkBodies at the end ties the functions
// to names, attack kinds and look settings.
void Person(Rig& rig, RigView& view, const Look& look, const Motion& m) {
    BuildHumanoid(rig, view, look, m, Frame{}, PaintFor(look));
}

void Woman(Rig& rig, RigView& view, const Look& look, const Motion& m) {
    Frame f;
    f.shoulder = 4.4f;
    f.waist = 3.3f;
    f.armW = 2.8f;
    f.leg = 7.5f;
    f.head = 3.8f;
    BuildHumanoid(rig, view, look, m, f, PaintFor(look));
}

// The belly comes from waist and depth: a waist of 5.0 against the usual 3.7 nearly matches the
// 5.4 shoulders. Legs of 7.2 set the hips at 14.1 rather than 15.3.
void Stout(Rig& rig, RigView& view, const Look& look, const Motion& m) {
    Frame f;
    f.shoulder = 5.4f;
    f.waist = 5.0f;
    f.depth = 3.2f;
    f.legW = 4.0f;
    f.leg = 7.2f;
    BuildHumanoid(rig, view, look, m, f, PaintFor(look));
}

// hunch and shuffle do nothing in BuildHumanoid itself; they can reach the picture only through
// the stance that StanceFor makes from the frame.
void Beggar(Rig& rig, RigView& view, const Look& look, const Motion& m) {
    Frame f;
    f.hunch = 2.5f;
    f.shuffle = 0.7f;
    f.shoulder = 4.6f;
    BuildHumanoid(rig, view, look, m, f, PaintFor(look));
}

void Thug(Rig& rig, RigView& view, const Look& look, const Motion& m) {
    Frame f;
    f.shoulder = 5.8f;
    f.waist = 4.2f;
    f.armW = 3.6f;
    f.legW = 3.9f;
    f.depth = 2.7f;
    f.hunch = 0.8f;
    BuildHumanoid(rig, view, look, m, f, PaintFor(look));
}

// Short legs and torso, even with a head larger than a man's, bring it to about 29.8 high against
// 35.8 for the default frame, both standing straight.
void Goblin(Rig& rig, RigView& view, const Look& look, const Motion& m) {
    Frame f;
    f.leg = 5.6f;
    f.torso = 8.0f;
    f.shoulder = 4.2f;
    f.waist = 3.2f;
    f.upperArm = 5.2f;
    f.foreArm = 5.0f;
    f.legW = 3.0f;
    f.armW = 2.6f;
    f.head = 4.4f;
    f.hunch = 1.8f;
    f.ears = true;
    Paint p = PaintFor(look);
    p.eyes = Col(250, 210, 60);
    BuildHumanoid(rig, view, look, m, f, p);
}

// The goblin who carries the bombs: as short, but round in the belly and broad in the
// shoulders, with a big bald head.
void GoblinBrute(Rig& rig, RigView& view, const Look& look, const Motion& m) {
    Frame f;
    f.leg = 5.2f;
    f.torso = 8.0f;
    f.shoulder = 5.0f;
    f.waist = 5.0f;
    f.depth = 3.6f;
    f.upperArm = 5.0f;
    f.foreArm = 4.8f;
    f.legW = 3.6f;
    f.armW = 3.2f;
    f.head = 4.8f;
    f.hunch = 1.2f;
    f.shuffle = 0.8f;
    f.ears = true;
    Paint p = PaintFor(look);
    p.eyes = Col(250, 120, 40);
    BuildHumanoid(rig, view, look, m, f, p);
    // A sack of bombs humped on its back, two black bombs showing at its mouth.
    if (m.act != Act::Dead && m.act != Act::Falling) {
        // Placed from the frame: 3.6 + 3.0 = 6.6 behind the middle and 10.4 + 6.0 = 16.4 up, a
        // little under the shoulders at about 18.2.
        V3 sack{-4.0f, -f.depth - 3.0f, 2 * f.leg + f.torso * 0.75f}; // slung over the left shoulder
        rig.Ball(sack, 6.0f, 6.0f, pal::kLeather, -0.3f);
        for (float sa : {-1.0f, 1.0f}) rig.Ball(sack + V3{sa * 2.4f, -0.5f, 5.0f}, 2.0f, 2.0f, Col(34, 32, 36), -0.29f);
    }
}

// A giant: built as a man, but half again as tall and twice as broad, thick in the neck,
// the belly and the limbs, with big hands. The sheet draws it as large as its tall cell holds.
void Giant(Rig& rig, RigView& view, const Look& look, const Motion& m) {
    // About 50.5 high when straight, 1.4 times the default 35.8. Shoulders, waist and limb widths
    // grow by more than the lengths do, which gives the bulk.
    Frame f;
    f.leg = 11.5f;
    f.hipW = 4.0f;
    f.torso = 16.0f;
    f.shoulder = 9.0f;
    f.waist = 7.6f;
    f.depth = 5.0f;
    f.upperArm = 9.5f;
    f.foreArm = 9.0f;
    f.legW = 6.4f;
    f.armW = 5.4f;
    f.handR = 2.8f;
    f.head = 5.4f;
    f.neck = 1.2f;
    f.hunch = 1.0f;
    f.shuffle = 0.8f;
    BuildHumanoid(rig, view, look, m, f, PaintFor(look));
}

void Skeleton(Rig& rig, RigView& view, const Look& look, const Motion& m) {
    Frame f;
    // bony switches the torso to spine and ribs, thins neck and limbs and drops the beard, but a
    // skirt, apron or tabard from the garb is still drawn.
    f.bony = true;
    f.shoulder = 4.4f;
    f.waist = 2.6f;
    f.depth = 1.8f;
    f.head = 3.7f;
    Paint p = PaintFor(look);
    p.skin = pal::kBone;
    p.legs = pal::kBone;
    p.boots = Shade(pal::kBone, 0.9f);
    p.sleeve = pal::kBone;
    p.shirt = pal::kBone;
    Look k = look;
    // Hair is drawn from the look, not the paint, so baldness has to be set on a copy of the look.
    k.hairstyle = "bald";
    BuildHumanoid(rig, view, k, m, f, p);
}

void Zombie(Rig& rig, RigView& view, const Look& look, const Motion& m) {
    Frame f;
    f.hunch = 2.0f;
    f.armsFwd = 82;
    f.shuffle = 0.6f;
    Look k = look;
    // The garb must change before PaintFor reads it; done later, the drab colours and bare arms of
    // the rags would be missing.
    k.garb = "rags";
    Paint p = PaintFor(k);
    p.eyes = Col(210, 40, 30);
    BuildHumanoid(rig, view, k, m, f, p);
}

void Troll(Rig& rig, RigView& view, const Look& look, const Motion& m) {
    Frame f;
    f.leg = 11.0f;
    f.hipW = 3.8f;
    f.torso = 15.0f;
    f.shoulder = 8.5f;
    f.waist = 6.0f;
    f.depth = 4.2f;
    f.upperArm = 10.0f;
    f.foreArm = 10.0f;
    f.legW = 6.0f;
    f.armW = 5.0f;
    f.handR = 2.6f;
    f.head = 4.8f;
    f.neck = 0.5f;
    f.hunch = 4.0f;
    f.tusks = true;
    Paint p = PaintFor(look);
    // Shirt, sleeves and legs all take the skin colour, and boots a darker shade of it, so the
    // clothed shapes read as a bare body.
    p.shirt = look.skin;
    p.sleeve = look.skin;
    p.legs = look.skin;
    p.boots = Shade(look.skin, 0.8f);
    p.belt = look.col2;
    p.apron = look.col2; // a loincloth
    p.eyes = Col(240, 200, 60);
    BuildHumanoid(rig, view, look, m, f, p);
}

void Golem(Rig& rig, RigView& view, const Look& look, const Motion& m) {
    Frame f;
    f.blocky = true;
    f.leg = 10.5f;
    f.hipW = 4.4f;
    f.torso = 15.0f;
    f.shoulder = 9.0f;
    f.waist = 6.5f;
    f.depth = 4.8f;
    f.upperArm = 9.5f;
    f.foreArm = 9.5f;
    f.legW = 7.0f;
    f.armW = 6.0f;
    f.handR = 3.4f;
    f.head = 4.2f;
    f.neck = 0.2f;
    f.hunch = 1.5f;
    f.shuffle = 0.6f;
    Paint p = PaintFor(look);
    // One colour for the whole stone body; skin matters too, because head and forearms are painted
    // with it.
    p.skin = p.shirt = p.sleeve = p.legs = p.boots = p.belt = look.col;
    p.eyes = look.eyes;
    p.eyeGlow = true;
    Look k = look;
    k.hairstyle = "bald";
    BuildHumanoid(rig, view, k, m, f, p);
}

void Minotaur(Rig& rig, RigView& view, const Look& look, const Motion& m) {
    Frame f;
    f.leg = 11.0f;
    f.hipW = 3.6f;
    f.torso = 15.0f;
    f.shoulder = 8.0f;
    f.waist = 5.2f;
    f.depth = 3.8f;
    f.upperArm = 9.0f;
    f.foreArm = 8.5f;
    f.legW = 5.4f;
    f.armW = 4.6f;
    f.handR = 2.2f;
    f.head = 4.6f;
    f.neck = 1.0f;
    f.hunch = 2.5f;
    f.snout = true;
    Paint p = PaintFor(look);
    // A single hide colour from col; the look's own skin has no effect on this kind.
    p.shirt = p.sleeve = p.skin = look.col;
    p.legs = look.col;
    p.boots = Col(40, 30, 24);
    p.belt = pal::kLeather;
    p.apron = look.col2;
    p.eyes = Col(220, 40, 30);
    Look k = look;
    k.hairstyle = "bald";
    // Replaces whatever headgear the look names, so a helm can't hide the eyes of this kind.
    k.head = "horns";
    BuildHumanoid(rig, view, k, m, f, p);
}

void Sentinel(Rig& rig, RigView& view, const Look& look, const Motion& m) {
    Frame f;
    f.leg = 11.5f;
    f.hipW = 3.2f;
    f.torso = 14.5f;
    f.shoulder = 7.2f;
    f.waist = 4.8f;
    f.depth = 3.2f;
    f.upperArm = 8.4f;
    f.foreArm = 8.0f;
    f.legW = 4.8f;
    f.armW = 4.2f;
    f.handR = 2.0f;
    f.head = 5.0f;
    f.neck = 2.0f;
    Paint p = PaintFor(look);
    p.shirt = look.col;
    p.sleeve = Shade(look.col, 0.85f);
    p.legs = Shade(look.col, 0.9f);
    p.boots = Shade(look.col, 0.75f);
    p.belt = pal::kGold;
    p.tabard = look.col2;
    p.skin = Shade(look.col, 0.9f); // gauntlets
    Look k = look;
    k.head = "helm";
    BuildHumanoid(rig, view, k, m, f, p);
    // Worked out as 23 + 14.5 + 2 + 10 + 2 = 51.5, a little over 2 above the top of the helm in a
    // straight stance.
    V3 halo{0, 0, 2 * f.leg + f.torso + f.neck + 2 * f.head + 2};
    if (m.act != Act::Dead && m.act != Act::Falling) rig.Light(halo, 9, Col(255, 236, 150, 0.55f));
}

} // namespace

// Appends to out and leaves earlier entries alone. One function can serve several names: human,
// guard, priest, monk, mage and noble all use Person and differ in the values beside it.
void AddFolkBodies(std::vector<BodyDef>& out) {
    out.push_back({"human", Person, 9.5f, 1.0f, AttackKind::Melee, ""});
    out.push_back({"woman", Woman, 9.0f, 1.0f, AttackKind::Melee, "garb=dress"});
    out.push_back(
        {"guard", Person, 9.5f, 1.15f, AttackKind::Melee, "garb=armour head=helm weapon=halberd col=#8a2a24"});
    out.push_back({"priest", Person, 9.5f, 1.0f, AttackKind::Cast, "garb=robe col=#d8d0bc col2=#8a6a30"});
    out.push_back({"monk", Person, 9.5f, 1.0f, AttackKind::Melee, "garb=robe head=hood col=#6a4a30"});
    out.push_back(
        {"mage", Person, 9.5f, 1.0f, AttackKind::Cast, "garb=robe head=hat weapon=staff col=#3a4a8a col2=#2a2a5a"});
    out.push_back({"merchant", Stout, 10.1f, 1.0f, AttackKind::Melee, "garb=apron"});
    out.push_back({"noble", Person, 9.5f, 1.0f, AttackKind::Melee, "garb=robe col=#6a2a5a col2=#d6ac48"});
    out.push_back({"beggar", Beggar, 9.5f, 1.0f, AttackKind::Melee, "garb=rags"});
    out.push_back({"thug", Thug, 10.1f, 1.0f, AttackKind::Melee, "garb=leather weapon=club"});
    out.push_back({"goblin", Goblin, 9.0f, 1.0f, AttackKind::Melee,
                   "garb=leather weapon=sword skin=#6a9a3a col=#7a5a34 col2=#5a4630 hairstyle=bald"});
    // tunic has no branch in PaintFor, so the shirt stays col and the legs col2.
    out.push_back({"goblin_brute", GoblinBrute, 9.5f, 1.0f, AttackKind::Melee,
                   "garb=tunic weapon=bomb skin=#7a9a3a col=#4a4448 col2=#3a3028 hairstyle=bald"});
    out.push_back({"giant", Giant, 15.7f, 2.0f, AttackKind::Melee, "garb=leather hairstyle=short"});
    out.push_back({"skeleton", Skeleton, 9.5f, 1.0f, AttackKind::Melee, "weapon=sword"});
    out.push_back(
        {"zombie", Zombie, 9.5f, 1.0f, AttackKind::Melee, "skin=#8a9a78 col=#6a6458 col2=#4a4840 hairstyle=short"});
    out.push_back(
        {"troll", Troll, 15.7f, 1.0f, AttackKind::Melee, "skin=#6a7a4a col2=#5a4030 weapon=club hairstyle=bald"});
    out.push_back({"golem", Golem, 15.7f, 1.0f, AttackKind::Melee, "col=#8a8680 eyes=#ff9a30"});
    out.push_back({"minotaur", Minotaur, 15.7f, 1.0f, AttackKind::Melee, "col=#6a4630 col2=#3a3430 weapon=axe"});
    // The spear asks StanceFor for a two-handed stance, while the shield is still drawn on the
    // left forearm.
    out.push_back(
        {"sentinel", Sentinel, 12.3f, 1.0f, AttackKind::Melee, "col=#e0d8c0 col2=#d6ac48 weapon=spear shield=yes"});
}

} // namespace qv::art
