/*
 * Holds the two window globals and clears them together with the spell being cast.
 */
#include "magic/spell_windows.h"

#include "magic/spell.h"

namespace qv {

std::shared_ptr<TSpell_Selector> GUI_Spell;
std::shared_ptr<TMixer> GUI_Mixer;

// Nulls the globals directly instead of calling Close, so anything still in the mixer's slots is
// not handed back to the pack.
void Reset_Magic_State() {
    Casting_Spell = nullptr;
    GUI_Spell = nullptr;
    GUI_Mixer = nullptr;
}

} // namespace qv
