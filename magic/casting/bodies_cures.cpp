// The four spells on the caster's health: diseases, poison, the curse and wounds.
#include "animation/effects.h"
#include "creatures/entity.h"
#include "magic/casting/spell_bodies.h"
#include "magic/spell.h"
#include "shell/framework/tw_framework.h"
#include "shell/sound_effects.h"
#include "ui/message_log.h"
#include "world/map_model.h"

#include <string>

namespace qv {

namespace {

// Whether a curse gives way to Dehex at casting level `level` for a caster of character
// level `c`: each level of the spell beats two more character levels, the sixth all.
bool Curse_Yields(int level, int c) {
    if (level == 6) return true;
    if (level < 1 || level > 6) return false;
    return c < 2 * level + 1;
}

} // namespace

bool Spell_Cure_Disease(TSpell& cast) {
    if (Player) Player->Cure_Disease(cast.Level);
    return true;
}

bool Spell_Detox(TSpell& cast) {
    if (Player) Player->Cure_Poison(cast.Level);
    return true;
}

bool Spell_Dehex(TSpell& cast) {
    if (!Player) return true;
    if (!CheckBit(Player->FLAG_AILMENT, AIL_CURSED)) {
        Add_Message("You are not current cursed or hexed. This spell has no effect on you.", MSG_STORY);
        return false;
    }
    if (!Curse_Yields(cast.Level, Player->Level())) {
        Add_Message("The curse was too strong. You must cast this spell at a higher level to be effective.", MSG_WARN);
        SFX("sfx_negative");
        return false;
    }
    Player->Remove_Curse();
    return true;
}

bool Spell_Divine_Heal(TSpell& cast) {
    if (!Player) return true;
    const int h = RollDice(cast.Level, 3, 6);
    Add_Effect("Divine Light", Player->X + MAP_WIDTH * Player->Y, 0);
    Add_Message("You are bathed in divine light which heals you " + std::to_string(h) + " Hit Points.", MSG_INFO);
    Player->Heal(h, 0);
    SFX("SFX_Bless");
    return true;
}

} // namespace qv
