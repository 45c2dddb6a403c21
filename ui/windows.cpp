#include "ui/windows.h"

#include "shell/sound_effects.h"
#include "ui/held_item.h"
#include "ui/message_log.h"
#include "world/container_contents.h"
#include "world/map_model.h"

#include <algorithm>

namespace qv {

std::shared_ptr<TInventory> GUI_Inventory;
std::shared_ptr<TPaperdoll> GUI_Paperdoll;
std::shared_ptr<TStats> GUI_Stats;
std::shared_ptr<TContainer> GUI_Container;
std::array<float, MENU_BAR_FLARES> LowAlphaFlare{};

void Reset_UI_State() {
    GUI_Inventory = nullptr;
    GUI_Paperdoll = nullptr;
    GUI_Stats = nullptr;
    GUI_Container = nullptr;
    Held_Item = nullptr;
    LowAlphaFlare.fill(0.0f);
    Reset_Message_Log();
}

void TInventory::Close() {
    SFX("SFX_CloseWin");
    GUI_Inventory = nullptr;
}

void TContainer::Create(int kind) {
    // The window's drawing and item handling come with the windows themselves.
    auto window = std::make_shared<TContainer>();
    window->Kind = kind;
    GUI_Container = std::move(window);
    // A placeholder in slot 0 means the container was never opened: its contents are
    // made now, once, and every later opening shows them as the player left them.
    if (Selected_Ext_Tile && Is_Placeholder(Selected_Ext_Tile->Item[0])) Generate_Contents();
}

void TContainer::Close() {
    const auto record = Selected_Ext_Tile;
    if (record && record->Remove_if_Empty == 1 &&
        std::all_of(record->Item.begin(), record->Item.end(),
                    [](const auto& item) { return !item || item->Description.empty(); })) {
        const int tile = record->Tile;
        std::erase_if(Ext_Tile_List, [tile](const auto& r) { return r && r->Tile == tile; });
        if (ValidTile(tile)) {
            Map_Tile[tile].Tile_Code = 0;
            Map_Tile[tile].Obj = 0;
        }
    }
    SFX("SFX_CloseWin");
    Selected_Ext_Tile = nullptr;
    GUI_Container = nullptr;
}

} // namespace qv
