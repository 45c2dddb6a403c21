// The square panel under the button bar: the automap with the player's mark and, at a high
// Cartography, the creatures around him; or the quick-travel list with its unlocked and
// hovered destinations.
#include "creatures/entity.h"
#include "platform/gfx.h"
#include "render/game_screen.h"
#include "render/hud.h"
#include "shell/framework/tw_framework.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "ui/pointer.h"
#include "world/automap.h"
#include "world/map_model.h"

#include <algorithm>

namespace qv {

namespace {

namespace gfx = plat::gfx;

constexpr float PANEL_X = 586.0f;
constexpr float PANEL_Y = 76.0f;
constexpr int SKILL_CARTOGRAPHY = 7;
// From this Cartography on the creatures near the player show.
constexpr int SEES_CREATURES = 16;
constexpr int DESTINATIONS = 8;

// The mark of map cell (c, r) over its first automap pixel, a pixel row higher; odd rows
// lie half a cell to the right.
void Mark(int c, int r) {
    const int x = 2 * c + (r % 2 != 0 ? 587 : 586);
    gfx::DrawImage(Player_Marker, static_cast<float>(x), static_cast<float>(r + 75));
}

void Automap() {
    const int k = Player->NET_SKILL[SKILL_CARTOGRAPHY];
    if (k <= 0) return;
    gfx::DrawImage(AutoMap_Image, PANEL_X, PANEL_Y);
    Mark(Player->X, Player->Y);
    if (k < SEES_CREATURES) return;
    gfx::SetColor(255, 0, 0);
    // Two rows short of the render window's last row.
    for (int r = Global_Map_HandleY + Sys->RendYmin; r <= Global_Map_HandleY + Sys->RendYmax - 2; ++r)
        for (int c = Global_Map_HandleX + Sys->RendXmin; c <= Global_Map_HandleX + Sys->RendXmax; ++c) {
            const int i = std::clamp(c + 100 * r, 0, MAP_TILES - 1);
            if (CheckBit(Map_Tile[i].Flag, TILE_OCCUPIED) == 1) Mark(c, r);
        }
    gfx::SetColor(255, 255, 255);
}

void Quick_Travel_List() {
    gfx::DrawImage(QT_Menu, PANEL_X, PANEL_Y);
    for (int b = 1; b <= DESTINATIONS; ++b)
        if (CheckBit(Sys->QuickTravel, b) == 1)
            gfx::DrawImage(QT_Menu_Active, PANEL_X, static_cast<float>(100 + 22 * (b - 1)), b - 1);
    for (int b = 1; b <= DESTINATIONS; ++b)
        if (Pointer.Focus == FOCUS_QT_MENU + b && CheckBit(Sys->QuickTravel, b) == 1)
            gfx::DrawImage(QT_Menu_HL, PANEL_X, static_cast<float>(100 + 22 * (b - 1)), b - 1);
}

} // namespace

void HUD_Automap_Panel() {
    gfx::SetColor(255, 255, 255);
    if (Sys->QTMenu == 0) {
        if (Player) Automap();
    } else {
        Quick_Travel_List();
    }
}

} // namespace qv
