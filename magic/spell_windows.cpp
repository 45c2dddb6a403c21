#include "magic/spell_windows.h"

namespace qv {

std::shared_ptr<TSpell_Selector> GUI_Spell;
std::shared_ptr<TMixer> GUI_Mixer;

} // namespace qv
