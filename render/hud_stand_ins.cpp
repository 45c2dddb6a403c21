// Stand-ins for the windows still to come: the spell book and the mixer show only the area
// they cover, as a dark panel, so that the window pass and the stacking of windows can be
// seen. Their own subsystem replaces these.
#include "magic/spell_windows.h"
#include "platform/gfx.h"

namespace qv {

namespace {

void Window_Area(float x, float y, float w, float h) {
    plat::gfx::SetColor(40, 36, 34);
    plat::gfx::DrawRect(x, y, w + 1, h + 1);
    plat::gfx::SetColor(255, 255, 255);
}

} // namespace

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
