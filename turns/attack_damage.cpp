// The damage of a blow that landed: the roll and the flat bonus, the doublings of a
// stunned target, a savage blow and a critical hit, and the halving of damage reduction.
#include "animation/effects.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "platform/sys.h"
#include "shell/framework/tw_framework.h"
#include "shell/sound_effects.h"
#include "turns/attack_rules.h"
#include "ui/message_log.h"

#include <string>

namespace qv {

namespace {

constexpr float HALVED = 0.5f;
constexpr int SAVAGE_ODDS = 20;           // a Nefarious blow is savage one time in 20
constexpr int PLAYER_CRITICAL_ODDS = 150; // against the weapon skill
constexpr int CREATURE_CRITICAL_ODDS = 30;

// A doubling's visual and sound at the target.
void Power(const TEntity& t) {
    Add_Effect("Power", t.Tile, 0);
    SFX("sfx_power");
}

bool Critical(const TEntity& a) {
    if (a.ID != 0) return plat::sys::Rand(1, CREATURE_CRITICAL_ODDS) == 1;
    const int skill = Slot_Item(SLOT_WEAPON).Skill_Req;
    const int known = skill >= 0 && skill < static_cast<int>(a.NET_SKILL.size()) ? a.NET_SKILL[skill] : 0;
    return plat::sys::Rand(1, PLAYER_CRITICAL_ODDS) <= known;
}

} // namespace

int Hit_Damage(TEntity& a, const TEntity& t, int style) {
    // A hit can give the hiding player away; the more skilled he is, the less often.
    if (a.ID == 0 && a.FLAG_HIDDEN == 1 && plat::sys::Rand(1, a.SKILL[SK_HIDE_IN_SHADOWS]) == 1) {
        a.FLAG_HIDDEN = 0;
        Add_Message("You have been seen hiding in the shadow!", MSG_HARM);
    }

    const int roll = Damage_Roll(a.Base_Damage);
    int damage = roll;
    std::string line = "       HIT!  Damage Roll: " + std::to_string(roll);
    if (a.Bonus_Damage > 0) {
        line += "  [+" + std::to_string(a.Bonus_Damage) + "]";
        damage = Add(roll, a.Bonus_Damage);
    }
    Add_Message(line, style);
    // The bonus of these effects is already in Bonus_Damage; the lines only say where it
    // came from, and only while a weapon is held.
    if (a.Effect[EFF_ENCHANTED_WEAPON] != 0 && Slot_Filled(SLOT_WEAPON))
        Add_Message("       [Enchanted Weapon Bonus]", style);
    if (a.Effect[EFF_ENKINDLED_WEAPON] != 0 && Slot_Filled(SLOT_WEAPON))
        Add_Message("       [Enkindled Weapon Bonus]", style);

    // Each doubling adds the damage once more.
    int extra = 0;
    if (t.Effect[EFF_STUNNED] > 0) {
        extra = Add(extra, damage);
        Add_Message("       [Target Stunned, Damage Roll x2]", style);
    }
    if (a.Axiom == "Nefarious" && plat::sys::Rand(1, SAVAGE_ODDS) == 1) {
        Add_Message("       [Nefarious Savage Attack, Damage Roll x2]", MSG_STORY);
        extra = Add(extra, damage);
        Power(t);
    }
    if (Critical(a)) {
        // Between two creatures the player is told nothing.
        if (a.ID == 0)
            Add_Message("       [Critical Hit, Damage Roll x2]", MSG_STORY);
        else if (t.ID == 0)
            Add_Message("       [Critical Hit, Damage Roll x2]", MSG_WARN);
        extra = Add(extra, damage);
        Power(t);
    }

    int total = Add(damage, extra);
    if (t.DamageRed > 0 && plat::sys::Rand(1, 100) < t.DamageRed) {
        total = Scale(total, HALVED);
        Add_Message("       [Damage Reduction, Damaged Halved]", MSG_STORY);
    }
    return total;
}

} // namespace qv
