// Stand-ins for the bodies written on another branch, so that this one links whole: each
// answers as a spell without a body does.
#include "magic/casting/spell_bodies.h"
#include "magic/spell.h"
#include "ui/message_log.h"

namespace qv {

namespace {

// Shared answer of every spell in this file: it logs the spell's name as an error and reports
// true, so the caller can't tell from the result that nothing happened. The cast is taken as const
// and no target, item or player is touched.
bool Pending(const TSpell& cast) {
    Add_Message("ERROR casting " + cast.Name, MSG_HARM);
    return true;
}

} // namespace

// The linker accepts one definition per spell, so this function must leave the build when another
// file defining the same name joins it. The same holds for each spell below.
bool Spell_Compress_Atmosphere(TSpell& cast) {
    return Pending(cast);
}

bool Spell_Deep_Freeze(TSpell& cast) {
    return Pending(cast);
}

bool Spell_Fireball(TSpell& cast) {
    return Pending(cast);
}

bool Spell_Fire_Dart(TSpell& cast) {
    return Pending(cast);
}

bool Spell_Fleshboil(TSpell& cast) {
    return Pending(cast);
}

bool Spell_Gravediggers_Flame(TSpell& cast) {
    return Pending(cast);
}

bool Spell_Haste(TSpell& cast) {
    return Pending(cast);
}

bool Spell_Invisibility(TSpell& cast) {
    return Pending(cast);
}

bool Spell_Leatherskin(TSpell& cast) {
    return Pending(cast);
}

bool Spell_Nimbleness(TSpell& cast) {
    return Pending(cast);
}

bool Spell_Ogre_Strength(TSpell& cast) {
    return Pending(cast);
}

bool Spell_Predator_Sight(TSpell& cast) {
    return Pending(cast);
}

bool Spell_Reveal_Map(TSpell& cast) {
    return Pending(cast);
}

bool Spell_Stoneskin(TSpell& cast) {
    return Pending(cast);
}

// The target isn't looked at, so a cast without a creature gets the same error line and the same
// true.
bool Spell_Poison_Spray(TSpell& cast) {
    return Pending(cast);
}

bool Spell_Smite(TSpell& cast) {
    return Pending(cast);
}

bool Spell_Sunder_Flesh(TSpell& cast) {
    return Pending(cast);
}

bool Spell_Turn_Undead(TSpell& cast) {
    return Pending(cast);
}

bool Spell_Mass_Boil(TSpell& cast) {
    return Pending(cast);
}

bool Spell_Sonic_Blast(TSpell& cast) {
    return Pending(cast);
}

bool Spell_Supernova(TSpell& cast) {
    return Pending(cast);
}

// The item named by the cast is neither read nor changed.
bool Spell_Lore(TSpell& cast) {
    return Pending(cast);
}

bool Spell_Lock_Melt(TSpell& cast) {
    return Pending(cast);
}

bool Spell_Trapkill(TSpell& cast) {
    return Pending(cast);
}

} // namespace qv
