// The seven spells that start one timed effect on the caster; the effect's own start
// (count, level, message, sparkles, sound) belongs to the caster.
#include "creatures/entity.h"
#include "magic/casting/spell_bodies.h"
#include "magic/spell.h"
#include "shell/sound_effects.h"
#include "ui/message_log.h"

namespace qv {

namespace {

bool Start_On_Caster(int effect, int amount) {
    if (Player) Player->Apply_Effect(effect, amount);
    return true;
}

} // namespace

bool Spell_Air_Shield(TSpell& cast) {
    return Start_On_Caster(EFF_AIR_SHIELDED, 25 * cast.Level);
}

bool Spell_Bless(TSpell& cast) {
    if (Player && Player->Axiom == "Atheistic") {
        SFX("SFX_negative");
        Add_Message("Blessings have no effect on Atheistic persons.", MSG_WARN);
        return true;
    }
    return Start_On_Caster(EFF_BLESSED, cast.Level);
}

bool Spell_Cats_Eyes(TSpell& cast) {
    return Start_On_Caster(EFF_CATS_EYES, cast.Level);
}

bool Spell_Chameleon(TSpell& cast) {
    return Start_On_Caster(EFF_CHAMELEON, cast.Level);
}

bool Spell_Element_Armor(TSpell& cast) {
    return Start_On_Caster(EFF_ELEMENTAL_ARMOR, cast.Level);
}

bool Spell_Enchanted_Weapon(TSpell& cast) {
    return Start_On_Caster(EFF_ENCHANTED_WEAPON, cast.Level);
}

bool Spell_Enkindled_Weapon(TSpell& cast) {
    return Start_On_Caster(EFF_ENKINDLED_WEAPON, cast.Level);
}

} // namespace qv
