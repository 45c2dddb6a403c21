#include "magic/casting/cast_spell.h"

#include "creatures/entity.h"
#include "magic/spell.h"
#include "ui/message_log.h"

#include <string>

namespace qv {

int Cast_Spell(int silent) {
    const TSpellPtr spell = Casting_Spell;
    if (!spell) return 0;
    if (silent == 0)
        Add_Message("Casting " + spell->Name + ", Level " + std::to_string(spell->Level) + "...", MSG_STORY);
    if (Player) {
        int cost = spell->Mana_Cost(spell->Level);
        if (Player->Effect[EFF_MANA_FORTIFIED] != 0) cost /= 2;
        Player->Current_MP -= cost;
    }
    // No spell has its body here yet.
    Add_Message("ERROR casting " + spell->Name, MSG_HARM);
    Casting_Spell.reset();
    return 0;
}

} // namespace qv
