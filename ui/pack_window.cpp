/*
 * Opens, draws and closes the one pack window held in GUI_Inventory, and turns screen points into
 * slot numbers. Create starts a fresh window with its outline shrunk to the centre; Draw_Window
 * spends its first ten calls growing that outline and only then paints the picture, gold, grid
 * lines and icons. Drawing and hit testing share the same cell size and row-by-row numbering, so
 * they must change together.
 */
#include "ui/pack_window.h"

#include "content/catalogue.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "shell/framework/tw_framework.h"
#include "shell/sound_effects.h"
#include "shell/startup_assets.h"
#include "ui/popup_outline.h"

#include <string>

namespace qv {

namespace gfx = plat::gfx;

std::shared_ptr<TInventory> GUI_Inventory;

namespace {

constexpr int CELL = 42;
constexpr int COLUMNS = 7;
constexpr int ROWS = 10;
constexpr int PACK_SLOTS = 69;

} // namespace

int Pack_Slot_At(const TInventory& window, int X, int Y) {
    // Refused before the division, which rounds toward zero and would put a point just left of or
    // above the grid into cell 0. With the grid at (15, 30), the point (100, 80) lies in row 1,
    // column 2: slot 1 * 7 + 2 + 1 = 10.
    if (X < window.x || Y < window.y) return 0;
    const int slot = ((Y - window.y) / CELL) * COLUMNS + (X - window.x) / CELL + 1;
    return slot > PACK_SLOTS ? 0 : slot;
}

void TInventory::Create() {
    auto window = std::make_shared<TInventory>();
    window->GFX = LoadPicture(PIC_INVENTORY_WINDOW);
    // Without its picture the window keeps the grid's own size, so the pointer and the
    // pack rules still find the slots.
    window->WIDE = window->GFX ? gfx::ImageWidth(window->GFX) - 1 : 314;
    window->HIGH = window->GFX ? gfx::ImageHeight(window->GFX) - 1 : 439;
    window->x = 15;
    window->y = 30;
    // The opening outline in whole pixels.
    window->X1 = window->X2 = static_cast<float>(window->x + window->WIDE / 2);
    window->Y1 = window->Y2 = static_cast<float>(window->y + window->HIGH / 2);
    // Divided as integers before the cast: a half width of 157 gives a step of 15, so ten steps
    // move each side 150 pixels.
    window->XStep = static_cast<float>((window->WIDE / 2) / 10);
    window->YStep = static_cast<float>((window->HIGH / 2) / 10);
    window->PopUpLoop = 0;
    GUI_Inventory = std::move(window);
    SFX("SFX_OpenWin");
}

void TInventory::Close() {
    SFX("SFX_CloseWin");
    if (GUI_Inventory) GUI_Inventory->GFX = nullptr;
    GUI_Inventory = nullptr;
}

void TInventory::Draw_Window() {
    const auto w = GUI_Inventory;
    if (!w) return;
    if (Draw_PopUp_Step(w->X1, w->X2, w->Y1, w->Y2, w->XStep, w->YStep, w->PopUpLoop)) return;
    const int x = w->x, y = w->y;
    if (w->GFX) gfx::DrawImage(w->GFX, static_cast<float>(x - 10), static_cast<float>(y - 10), 0);
    GUI_SHADE(x - 10, y - 10, w->WIDE, w->HIGH);

    gfx::SetImageFont(GameFont);
    const std::string gold = std::to_string(Player ? Player->Gold : 0);
    gfx::SetColor(255, 255, 255);
    gfx::DrawText(gold, static_cast<float>(x + 274 - gfx::TextWidth(gold) / 2), static_cast<float>(y + 405));

    gfx::SetColor(5, 5, 5);
    gfx::SetAlpha(0.5f);
    for (int k = 1; k <= 6; ++k)
        gfx::DrawLine(static_cast<float>(x + CELL * k), static_cast<float>(y + 1), static_cast<float>(x + CELL * k),
                      static_cast<float>(y + 419));
    for (int k = 1; k <= 9; ++k)
        gfx::DrawLine(static_cast<float>(x), static_cast<float>(y + CELL * k), static_cast<float>(x + 294),
                      static_cast<float>(y + CELL * k));

    gfx::SetColor(255, 255, 255);
    // Restores full opacity, or the icons would be drawn with the grid lines' half alpha.
    gfx::SetAlpha(1.0f);
    for (int r = 0; r < ROWS; ++r)
        for (int c = 0; c < COLUMNS; ++c) {
            const int s = COLUMNS * r + c + 1;
            if (Slot_Filled(s)) Player_Inventory[s]->DrawIcon(x + CELL * c + 21, y + CELL * r + 21);
        }
}

} // namespace qv
