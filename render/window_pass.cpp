// The last steps of the frame: the pack window and the trade screen's two grids, then the
// other windows in their fixed stacking order, and the heads-up display that leads to them.
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "dialogue/merchant_stock.h"
#include "dialogue/trade_mode.h"
#include "magic/spell_windows.h"
#include "platform/gfx.h"
#include "render/game_screen.h"
#include "render/hud.h"
#include "render/later_passes.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "ui/windows.h"

#include <string>

namespace qv {

namespace {

namespace gfx = plat::gfx;

constexpr int CELL = 42;
constexpr int GRID_COLUMNS = 7;
constexpr int GRID_ROWS = 10;

// The gold figure of a grid, centred on the grid's bottom-right cell.
void Gold_Figure(int gold, float grid_x, float grid_y, int offset) {
    const std::string text = std::to_string(gold);
    const int h = gfx::TextWidth(text) / 2;
    gfx::DrawText(text, grid_x + static_cast<float>(275 - offset - h), grid_y + static_cast<float>(405 - offset));
}

void Grid_Lines(float grid_x) {
    for (int x = static_cast<int>(grid_x + 42); x <= static_cast<int>(grid_x + 252); x += CELL)
        gfx::DrawLine(static_cast<float>(x), Trade_InvY + 1, static_cast<float>(x), Trade_InvY + 418);
}

} // namespace

void Trade_Grids() {
    if (GUI_Inventory) TInventory::Draw_Window();
    if (Sys->WINDOW_TRADE == 0 || !Merchant) return;
    gfx::DrawImage(Trade_Menu, 320.0f, 20.0f);
    gfx::DrawImage(Inventory_Window, Trade_InvX - 10, Trade_InvY - 10);
    gfx::DrawImage(Inventory_Window, Trade_TrdX - 10, Trade_TrdY - 10);
    const int player_gold = Player ? Player->Gold : 0;
    gfx::SetImageFont(GameFont);
    gfx::SetColor(5, 5, 5);
    Gold_Figure(player_gold, Trade_InvX, Trade_InvY, 0);
    Gold_Figure(Merchant->Gold, Trade_TrdX, Trade_TrdY, 0);
    gfx::SetAlpha(0.5f);
    Grid_Lines(Trade_InvX);
    Grid_Lines(Trade_TrdX);
    for (int y = static_cast<int>(Trade_InvY + 42); y <= static_cast<int>(Trade_InvY + 378); y += CELL) {
        gfx::DrawLine(Trade_InvX, static_cast<float>(y), Trade_InvX + 294, static_cast<float>(y));
        gfx::DrawLine(Trade_TrdX, static_cast<float>(y), Trade_TrdX + 294, static_cast<float>(y));
    }
    gfx::SetColor(255, 255, 255);
    gfx::SetAlpha(1.0f);
    Gold_Figure(player_gold, Trade_InvX, Trade_InvY, 1);
    Gold_Figure(Merchant->Gold, Trade_TrdX, Trade_TrdY, 1);
    // The equipment window stands over the player's grid while it is open, so his own
    // items fade behind it.
    for (int r = 0; r < GRID_ROWS; ++r)
        for (int c = 0; c < GRID_COLUMNS; ++c) {
            const int s = GRID_COLUMNS * r + c + 1;
            gfx::SetAlpha(GUI_Paperdoll ? 0.3f : 1.0f);
            if (s < static_cast<int>(Player_Inventory.size()) && Player_Inventory[s] &&
                !Player_Inventory[s]->Description.empty())
                Player_Inventory[s]->DrawIcon(static_cast<int>(Trade_InvX + CELL * c + 21),
                                              static_cast<int>(Trade_InvY + CELL * r + 21));
            gfx::SetAlpha(1.0f);
            if (Merchant->item[s])
                Merchant->item[s]->DrawIcon(static_cast<int>(Trade_TrdX + CELL * c + 21),
                                            static_cast<int>(Trade_TrdY + CELL * r + 21));
        }
}

void Window_Pass() {
    if (GUI_Paperdoll) TPaperdoll::Draw_Window();
    if (GUI_Stats) TStats::Draw_Window();
    if (GUI_Container) {
        GUI_Container->Draw_Container();
        // Nothing on the map counts while a container lies open.
        HL_Tile = 0;
        HL_Entity = nullptr;
    }
    if (GUI_Spell) TSpell_Selector::Draw_Window();
    if (GUI_Mixer) TMixer::Draw_Window();
}

void HUD_And_Windows() {
    HUD_Frame();
    HUD_Button_Bar();
    HUD_Torch_And_Spell();
    HUD_Status_Bars();
    HUD_Status_Lines();
    HUD_Message_Log();
    HUD_Automap_Panel();
    Trade_Grids();
    Window_Pass();
}

} // namespace qv
