#include "persistence/game_windows.h"

#include "magic/spell_windows.h"
#include "ui/windows.h"

namespace qv {

void Close_Game_Windows() {
    if (GUI_Container) TContainer::Close();
    if (GUI_Spell) TSpell_Selector::Close();
    // The mixer's own closing gives its ingredients back to the pack, each with its line.
    if (GUI_Mixer) TMixer::Close();
    if (GUI_Stats) TStats::Close();
    if (GUI_Inventory) TInventory::Close();
    if (GUI_Paperdoll) TPaperdoll::Close();
}

} // namespace qv
