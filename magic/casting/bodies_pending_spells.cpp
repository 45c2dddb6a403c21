// Stand-ins for the bodies written on another branch, so that this branch links whole.
// Each answers as a spell without a body would.
#include "magic/casting/spell_bodies.h"
#include "magic/spell.h"
#include "ui/message_log.h"

namespace qv {

namespace {

bool Pending(const TSpell& cast) {
    Add_Message("ERROR casting " + cast.Name, MSG_HARM);
    return true;
}

} // namespace

bool Spell_Air_Shield(TSpell& cast) {
    return Pending(cast);
}

bool Spell_Bless(TSpell& cast) {
    return Pending(cast);
}

bool Spell_Cats_Eyes(TSpell& cast) {
    return Pending(cast);
}

bool Spell_Chameleon(TSpell& cast) {
    return Pending(cast);
}

bool Spell_Element_Armor(TSpell& cast) {
    return Pending(cast);
}

bool Spell_Enchanted_Weapon(TSpell& cast) {
    return Pending(cast);
}

bool Spell_Enkindled_Weapon(TSpell& cast) {
    return Pending(cast);
}

bool Spell_Cure_Disease(TSpell& cast) {
    return Pending(cast);
}

bool Spell_Dehex(TSpell& cast) {
    return Pending(cast);
}

bool Spell_Detox(TSpell& cast) {
    return Pending(cast);
}

bool Spell_Divine_Heal(TSpell& cast) {
    return Pending(cast);
}

bool Spell_Charm(TSpell& cast) {
    return Pending(cast);
}

bool Spell_Entangle(TSpell& cast) {
    return Pending(cast);
}

bool Spell_Dancing_Lights(TSpell& cast) {
    return Pending(cast);
}

bool Spell_Portal_Set(TSpell& cast) {
    return Pending(cast);
}

bool Spell_Portal_Recall(TSpell& cast) {
    return Pending(cast);
}

} // namespace qv
