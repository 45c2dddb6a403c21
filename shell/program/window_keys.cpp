#include "shell/program/main_loop.h"

#include "render/game_screen.h"
#include "shell/system.h"
#include "ui/windows.h"

namespace qv {

namespace {

// The windows open one by one, each shown in a frame of its own before the next.
void Show_Frame() {
    Draw_Game_Screen();
    Sys->Xflip();
}

} // namespace

void Character_Window_Keys() {
    if (!Sys) return;
    if (Sys->KeyPress == 'x') {
        if (!GUI_Inventory && !GUI_Stats && !GUI_Paperdoll) {
            // The pack first, so that the statistics and the equipment take their places
            // beside it.
            if (!GUI_Inventory) TInventory::Create();
            Show_Frame();
            if (!GUI_Stats) TStats::Create();
            Show_Frame();
            if (!GUI_Paperdoll) TPaperdoll::Create(15, 20);
            Show_Frame();
        } else {
            if (GUI_Inventory) TInventory::Close();
            if (GUI_Stats) TStats::Close();
            if (GUI_Paperdoll) TPaperdoll::Close();
        }
    } else if (Sys->KeyPress == 'i') {
        if (!GUI_Inventory)
            TInventory::Create();
        else
            TInventory::Close();
    }
}

} // namespace qv
