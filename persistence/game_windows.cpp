#include "persistence/game_windows.h"

#include "magic/spell_windows.h"
#include "shell/sound_effects.h"
#include "ui/pointer.h"
#include "ui/windows.h"

namespace qv {

void Close_Game_Windows() {
    if (GUI_Container) TContainer::Close();
    // The spell book, mixer, statistics and equipment windows have no closing of their own
    // yet; they go as those closings would leave them.
    if (GUI_Spell) {
        GUI_Spell = nullptr;
        Pointer.ClearMouse();
    }
    if (GUI_Mixer) GUI_Mixer = nullptr;
    if (GUI_Stats) {
        SFX("SFX_Stats_Close");
        GUI_Stats = nullptr;
    }
    if (GUI_Inventory) TInventory::Close();
    if (GUI_Paperdoll) {
        SFX("SFX_CloseWin");
        GUI_Paperdoll = nullptr;
    }
}

} // namespace qv
