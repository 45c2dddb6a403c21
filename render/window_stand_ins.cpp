// Stand-ins for the windows that are still to come: each shows only the area its window
// covers, as a dark panel, so that the window pass and the stacking of windows can be seen.
// The windows themselves replace these, and then this file goes.
#include "magic/spell_windows.h"
#include "platform/gfx.h"
#include "render/hud_stand_ins.h"
#include "ui/windows.h"

namespace qv {

int GUI_Journal = 0;
int GUI_Camping = 0;
std::shared_ptr<TMerchant> Merchant;
plat::gfx::ImagePtr Trade_Menu;
plat::gfx::ImagePtr Inventory_Window;

namespace {

void Window_Area(float x, float y, float w, float h) {
    plat::gfx::SetColor(40, 36, 34);
    plat::gfx::DrawRect(x, y, w + 1, h + 1);
    plat::gfx::SetColor(255, 255, 255);
}

} // namespace

void TInventory::Draw_Window() {
    if (const auto& w = GUI_Inventory)
        Window_Area(static_cast<float>(w->x - 10), static_cast<float>(w->y - 10), static_cast<float>(w->WIDE),
                    static_cast<float>(w->HIGH));
}

void TPaperdoll::Draw_Window() {
    if (const auto& w = GUI_Paperdoll) Window_Area(w->x, w->y, w->WIDE, w->HIGH);
}

void TStats::Draw_Window() {
    if (const auto& w = GUI_Stats) Window_Area(static_cast<float>(w->x), static_cast<float>(w->y), w->WIDTH, w->HEIGHT);
}

void TContainer::Draw_Container() {
    if (const auto& w = GUI_Container)
        Window_Area(static_cast<float>(w->x), static_cast<float>(w->y), static_cast<float>(w->WIDE),
                    static_cast<float>(w->HIGH));
}

void TSpell_Selector::Draw_Window() {
    if (const auto& w = GUI_Spell)
        Window_Area(static_cast<float>(w->x), static_cast<float>(w->y), static_cast<float>(w->WIDE),
                    static_cast<float>(w->HIGH));
}

void TMixer::Draw_Window() {
    if (const auto& w = GUI_Mixer)
        Window_Area(static_cast<float>(w->x), static_cast<float>(w->y), static_cast<float>(w->width),
                    static_cast<float>(w->height));
}

} // namespace qv
