/*
 * Resets the interface in two independent parts: one drops windows, held item and messages, the
 * other zeroes only the flares.
 */
#include "ui/windows.h"

#include "ui/held_item.h"
#include "ui/message_log.h"

namespace qv {

std::array<float, MENU_BAR_FLARES> LowAlphaFlare{};

void Reset_UI_State() {
    GUI_Inventory = nullptr;
    GUI_Paperdoll = nullptr;
    GUI_Stats = nullptr;
    GUI_Container = nullptr;
    Held_Item = nullptr;
    Reset_Message_Log();
}

void Reset_UI_Run_State() {
    LowAlphaFlare.fill(0.0f);
}

} // namespace qv
