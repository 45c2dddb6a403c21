// The self enchantments: each starts one timed effect on the caster at the casting level,
// whatever was highlighted when the cast began. The effect's start carries its message,
// visual and sound, and the skins' exclusion of each other.
#include "creatures/entity.h"
#include "magic/casting/spell_bodies.h"
#include "magic/spell.h"
#include "world/automap.h"

namespace qv {

namespace {

bool Enchant_Caster(const TSpell& cast, int effect) {
    if (Player) Player->Apply_Effect(effect, cast.Level);
    return true;
}

} // namespace

bool Spell_Gravediggers_Flame(TSpell& cast) {
    return Enchant_Caster(cast, EFF_GRAVEDIGGERS_FLAME);
}

bool Spell_Haste(TSpell& cast) {
    return Enchant_Caster(cast, EFF_HASTE);
}

bool Spell_Invisibility(TSpell& cast) {
    return Enchant_Caster(cast, EFF_INVISIBLE);
}

bool Spell_Leatherskin(TSpell& cast) {
    return Enchant_Caster(cast, EFF_LEATHERSKIN);
}

bool Spell_Nimbleness(TSpell& cast) {
    return Enchant_Caster(cast, EFF_NIMBLENESS);
}

bool Spell_Ogre_Strength(TSpell& cast) {
    return Enchant_Caster(cast, EFF_OGRE_STRENGTH);
}

bool Spell_Predator_Sight(TSpell& cast) {
    return Enchant_Caster(cast, EFF_PREDATOR_SIGHT);
}

bool Spell_Reveal_Map(TSpell& cast) {
    Enchant_Caster(cast, EFF_REVEAL_MAP);
    // The raised Cartography shows on the automap at once, not at the next step.
    AutoMapUpdate();
    return true;
}

bool Spell_Stoneskin(TSpell& cast) {
    return Enchant_Caster(cast, EFF_STONESKIN);
}

} // namespace qv
