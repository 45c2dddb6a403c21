// A stand-in for the spell book and the mixer until the magic rules land: opening and
// closing only, so the heads-up button and the window pass have a window to show. The
// area the spell book covers is a placeholder of its own.
#include "magic/spell_windows.h"

namespace qv {

namespace {

constexpr int STAND_IN_WIDE = 299;
constexpr int STAND_IN_HIGH = 299;

} // namespace

void TSpell_Selector::Create() {
    auto window = std::make_shared<TSpell_Selector>();
    window->WIDE = STAND_IN_WIDE;
    window->HIGH = STAND_IN_HIGH;
    window->x = 400 - (STAND_IN_WIDE + 1) / 2;
    window->y = 300 - (STAND_IN_HIGH + 1) / 2;
    GUI_Spell = std::move(window);
}

void TSpell_Selector::Close() {
    GUI_Spell = nullptr;
}

// The mixer's stand-in holds no ingredients, so closing it only drops the window.
void TMixer::Close() {
    GUI_Mixer = nullptr;
}

} // namespace qv
