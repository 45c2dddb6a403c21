// The creature sheets: one body drawn in every facing and in the fifteen pictures that the
// game plays for a creature (0-1 standing, 2-8 walking, of which 2-5 for fast walkers, 9-11
// an attack's wind-up, strike and follow-through, 12 the recoil that also begins a fall,
// 13 falling, 14 lying dead).
#pragma once

#include <string>
#include <vector>

#include "tools/artgen/creature_rig.h"
#include "tools/common/rng.h"

namespace qv::art {

enum class Act { Stand, Walk, Windup, Strike, Follow, Recoil, Falling, Dead };

// What one picture shows.
struct Motion {
    Act act = Act::Stand;
    float phase = 0;  // walking: 0..1 through the stride; standing: 0 or 1 (breath)
    float breath = 0; // 0 or 1, the two standing pictures
};

// Picture `frame` of a facing: frames 0..14 as the game plays them; walk is 7, or 4 for a
// fast walker, whose pictures 6-8 repeat 2-4.
Motion MotionForFrame(int frame, int walk);

enum class AttackKind { Melee, Bite, Bow, Cast, Spit };

// The look of a sheet, from its manifest keys; unset choices of a person come from the
// sheet's seed, so that two sheets of one body differ.
struct Look {
    std::string body;
    Rgba col, col2, skin, hair, eyes;
    std::string hairstyle; // short, long, bald, bun, tail
    std::string head;      // none, hood, helm, cap, hat, crown, horns
    std::string garb;      // tunic, robe, dress, armour, rags, apron, leather
    std::string weapon;    // none, sword, axe, club, mace, dagger, spear, halberd, staff, bow, bomb
    bool shield = false;
    bool beard = false;
    AttackKind attack = AttackKind::Melee;
    float size = 1; // scale against the body's usual size in its cell
};

// A body draws one picture into a rig. It is drawn at scale `grow`, or smaller where its
// living pictures would not fit the cell.
struct BodyDef {
    std::string name;
    void (*build)(Rig& rig, RigView& view, const Look& look, const Motion& m);
    float shadow;         // radius of the shadow at its feet at scale 1
    float grow;           // the scale it is drawn at where the cell holds it
    AttackKind attack;    // its usual attack
    const char* defaults; // keys the body takes when the line does not give them
};

void AddFolkBodies(std::vector<BodyDef>& out);
void AddBeastBodies(std::vector<BodyDef>& out);
void AddCrawlerBodies(std::vector<BodyDef>& out);
void AddOddBodies(std::vector<BodyDef>& out);

} // namespace qv::art
