// One weapon attack, resolved as it lands: whoever strikes whom, the same steps in the
// same order, so that the player can follow every attack line by line in the log.
#include "animation/effects.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "platform/sys.h"
#include "shell/sound_effects.h"
#include "shell/system.h"
#include "turns/attack_rules.h"
#include "turns/combat.h"
#include "turns/use_item.h"
#include "ui/message_log.h"

#include <algorithm>
#include <string>

namespace qv {

namespace {

constexpr int REACH_HAND = 60; // blows from nearer cannot be deflected; from farther, not dodged
constexpr int CHANCE_LOW = 2;
constexpr int CHANCE_HIGH = 98;
constexpr int POLTERGEIST = 20;  // only a blow with bonus damage touches it
constexpr int ABILITY_CURSE = 3; // a cursing creature's blows are magick

// The player who strikes a peaceful person commits a crime, and the person stops standing
// by.
void Crime(const TEntity& a, TEntity& t) {
    if (a.ID != 0 || t.Alignment <= ALIGN_WILD) return;
    if (Player) Player->CommitedCrime = 1;
    t.Alignment = ALIGN_HOSTILE;
    if (t.Mobility == MOBILITY_HOLD) t.Mobility = MOBILITY_WANDER;
}

} // namespace

int AI_Attack(const std::shared_ptr<TEntity>& attacker, const std::shared_ptr<TEntity>& target) {
    // Held here: the callers may pass a global that the steps below could replace.
    const std::shared_ptr<TEntity> ap = attacker;
    const std::shared_ptr<TEntity> tp = target;
    if (!ap || !tp || tp->Action == ACTION_DYING) return 0;
    TEntity& a = *ap;
    TEntity& t = *tp;
    const int style = a.ID == 0 ? MSG_STORY : MSG_WARN;

    Trigger_Combat_Music();
    const int base = Add(Sub(Mul(3, a.NET_ToHit), Mul(2, t.NET_AR)), 50);
    const int hit_roll = plat::sys::Rand(1, 100);

    if (t.Effect[EFF_AIR_SHIELDED] != 0 && a.Attk_Range > REACH_HAND) {
        SFX("SFX_Deflect");
        Add_Message("Projectile deflected by Air Shield!", MSG_INFO);
        Add_Effect("Bubble", t.Tile, 0);
        return 0;
    }

    const TToHit to_hit = Modified_Chance(base, a, t);
    const int chance = std::min(CHANCE_HIGH, std::max(CHANCE_LOW, to_hit.Chance));
    Add_Message(a.Name + " attacks " + t.Name + ", ToHit probability [" + std::to_string(chance) + "%]", style);

    const int dodge = t.SKILL[SK_DODGE];
    if (t.Effect[EFF_PARALYZED] == 0 && dodge > 0 && a.Attk_Range < REACH_HAND && plat::sys::Rand(1, 100) <= dodge) {
        Add_Message(t.Name + " has successfully dodged the attack!", style);
        a.Apply_Effect(EFF_OFF_BALANCE, 1);
        return 0;
    }

    if (!to_hit.Modifiers.empty()) Add_Message("[ToHit Modifiers]:  " + to_hit.Modifiers.substr(2), style);

    // The missile is spent as it lands; the last one empties its slot and the statistics
    // are recomputed at once, so the rest of the attack already goes without it.
    if (a.ID == 0) {
        if (a.Action == ACTION_BOW)
            Reduce_Quantity(SLOT_QUIVER);
        else if (a.Action == ACTION_RANGED)
            Reduce_Quantity(SLOT_WEAPON);
    }

    if (t.ID == POLTERGEIST && a.Bonus_Damage == 0) {
        if (a.ID == 0)
            Add_Message("Your attack has no effect on this ethereal being. You must use a weapon or magickal "
                        "enhancement capable of inflicting bonus damage.",
                        MSG_HARM);
        ADVANCED_SFX("combat_miss", t.Tile);
        return 0;
    }

    if (hit_roll > chance) {
        const bool grazed = plat::sys::Rand(1, 2) == 2;
        Add_Message(grazed ? "       Hit, but no damage incurred." : "       Miss!", style);
        if (a.Range > REACH_HAND) Add_Effect("Dirt", t.Tile, 0);
        Play_Attack_Sound(a, t, grazed, grazed);
        Crime(a, t);
        return 0;
    }

    const int total = Hit_Damage(a, t, style);
    t.Trauma(total, a.Ability == ABILITY_CURSE ? DMG_MAGICK : DMG_PHYSICAL, a.ID == 0 ? 1 : 0);
    // What follows applies to a target that this blow has killed as well.
    Play_Attack_Sound(a, t, true, false);
    if (a.Effect[EFF_ENCHANTED_WEAPON] > 0) {
        Add_Effect("Flare", t.Tile, 2);
        ADVANCED_SFX("energy", t.Tile);
    }
    if (a.Effect[EFF_ENKINDLED_WEAPON] > 0) {
        Add_Effect("Sparks", t.Tile, 2);
        ADVANCED_SFX("enk", t.Tile);
    }
    On_Hit_Ability(a, t);
    Crime(a, t);
    // The struck one turns on its attacker, unless its own foe stands nearer.
    const std::shared_ptr<TEntity> foe = t.Attk_Entity.lock();
    if (!foe || a.Attk_Range < t.Attk_Range) t.Attk_Entity = ap;
    return 0;
}

} // namespace qv
