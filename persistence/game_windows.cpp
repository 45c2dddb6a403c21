#include "persistence/game_windows.h"

#include "magic/spell_windows.h"
#include "ui/pointer.h"
#include "ui/windows.h"

namespace qv {

void Close_Game_Windows() {
    if (GUI_Container) TContainer::Close();
    // The spell book and mixer have no closing of their own yet; they go as those
    // closings would leave them.
    if (GUI_Spell) {
        GUI_Spell = nullptr;
        Pointer.ClearMouse();
    }
    if (GUI_Mixer) GUI_Mixer = nullptr;
    if (GUI_Stats) TStats::Close();
    if (GUI_Inventory) TInventory::Close();
    if (GUI_Paperdoll) TPaperdoll::Close();
}

} // namespace qv
