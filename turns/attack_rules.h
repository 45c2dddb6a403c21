// The steps of an attack's resolution that stand on their own: the chance to hit with its
// modifiers, the damage roll, the hit and miss sounds, and the attacker's on-hit ability.
// Used by attack.cpp only.
#pragma once

#include <string>

namespace qv {

struct TEntity;

// The chance to hit after the modifiers, before it is held to 2 to 98, and the texts of
// the modifiers that applied, each with its leading ", ".
struct TToHit {
    int Chance = 0;
    std::string Modifiers;
};
// Applies the to-hit modifiers, in their fixed order, to a base chance.
TToHit Modified_Chance(int base, const TEntity& attacker, const TEntity& target);

// The damage roll for a top of base: from a third of it up to it, and at least 1. One draw.
int Damage_Roll(int base);

// The damage of a blow that landed, from the roll through the bonus and the doublings to
// the target's damage reduction, each reported in the log in the attack's style; a hit
// can also give a hiding player away.
int Hit_Damage(TEntity& attacker, const TEntity& target, int style);

// The sound of "       Miss!" (hit false) or of a blow that lands, by the attacker's kind
// of hit and miss sounds. no_damage marks "       Hit, but no damage incurred.", which
// sounds as a hit except for the kind whose hit is heard at the attacker.
void Play_Attack_Sound(const TEntity& attacker, const TEntity& target, bool hit, bool no_damage);

// The attacker's poison, paralysis, curse or disease, after the damage.
void On_Hit_Ability(const TEntity& attacker, TEntity& target);

} // namespace qv
