// The spells against the one creature the cast was aimed at: Poison Spray poisons it,
// Smite (by touch) and Sunder Flesh hurt it with magick, and Turn Undead puts the walking
// dead to flight.
#include "animation/effects.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "magic/casting/body_rules.h"
#include "magic/casting/spell_bodies.h"
#include "magic/spell.h"
#include "platform/sys.h"
#include "shell/framework/tw_framework.h"
#include "shell/sound_effects.h"
#include "ui/message_log.h"
#include "world/map_geometry.h"

#include <array>

namespace qv {

namespace {

// Smite needs the hands on the target: a straight neighbour is 52 pixels away.
constexpr int TOUCH_REACH = 52;
constexpr int TURNED_TURNS = 80;

// Turn Undead by casting level 1 to 6: the chance in percent, and the extra damage as the
// sum of a roll from 1 to `roll` (none when 0) and `bonus`.
struct Turning {
    int chance;
    int roll;
    int bonus;
};
constexpr std::array<Turning, 6> TURNING = {{
    {60, 0, 0},
    {80, 0, 0},
    {100, 0, 0},
    {100, 10, 0},
    {100, 10, 5},
    {100, 15, 10},
}};

bool Undead(const TEntity& e) {
    return e.Name == "Walking Corpse" || e.Name == "Skeleton";
}

} // namespace

bool Spell_Poison_Spray(TSpell& cast) {
    const auto target = cast.XEntity;
    if (!target) return Refuse_Cast(NO_CREATURE_TEXT, "SFX_Spellfail");
    target->Apply_Effect(EFF_POISONED, Mul(10, cast.Level));
    // Poisoning a friend angers it, but the law sees no crime in it.
    Turn_Hostile(*target);
    Add_Effect("Colored Smoke", target->Tile, 1);
    ADVANCED_SFX("SFX_Poison", target->Tile);
    return true;
}

bool Spell_Smite(TSpell& cast) {
    const auto target = cast.XEntity;
    if (!target) return Refuse_Cast(NO_CREATURE_TEXT, "SFX_Spellfail");
    if (Player && Distance(Player->Tile, target->Tile) > TOUCH_REACH) {
        Refuse_Cast("You much be able to lay your hands on the target you wish to Smite. Move closer to the target "
                    "and cast again.",
                    "SFX_Spellfail");
        return true;
    }
    const int damage = RollDice(cast.Level, 6, 10);
    Provoke(*target);
    target->Trauma(damage, DMG_MAGICK, 1);
    Add_Effect("Flare", target->Tile, 1);
    return true;
}

bool Spell_Sunder_Flesh(TSpell& cast) {
    const auto target = cast.XEntity;
    if (!target) return Refuse_Cast(NO_CREATURE_TEXT, "SFX_Spellfail");
    const int damage = RollDice(cast.Level, 5, 7);
    ADVANCED_SFX("SFX_Entangle", cast.XTile);
    Add_Effect("Flare", cast.XTile, 1);
    Provoke(*target);
    target->Trauma(damage, DMG_MAGICK, 1);
    return true;
}

bool Spell_Turn_Undead(TSpell& cast) {
    const auto target = cast.XEntity;
    if (!target) return Refuse_Cast("This spell does not effect inanimate objects.", "SFX_Spellfail");
    if (!Undead(*target)) return true;
    // A script may cast at any level; the table has rows for 1 to 6 only.
    if (cast.Level < 1 || cast.Level > static_cast<int>(TURNING.size())) return true;
    const Turning& row = TURNING[static_cast<std::size_t>(cast.Level - 1)];
    const int extra = row.roll > 0 ? plat::sys::Rand(1, row.roll) + row.bonus : 0;
    if (plat::sys::Rand(1, 100) > row.chance) {
        Add_Message("[Save vs. Divinity SUCCESS!] The " + target->Name +
                        " seems to have negated the effect of your "
                        "turning.",
                    MSG_HARM);
        SFX("SFX_Negative");
        return true;
    }
    Add_Message("[Save vs. Divinity FAILED!] The " + target->Name + " flees!", MSG_STORY);
    SFX("SFX_Level2");
    if (Player) Add_Effect("Flare Burst", Player->Tile, 1);
    target->Effect[EFF_SCARED] = TURNED_TURNS;
    Add_Effect("Flare", cast.XTile, 2);
    // The flight's own damage: a creature it kills gives no experience.
    if (extra > 0) target->Trauma(extra, DMG_PHYSICAL, 0);
    return true;
}

} // namespace qv
