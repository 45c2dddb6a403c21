// A stand-in for opening the alchemy window until the alchemy rules land: the window opens
// at its place with a placeholder size of its own, without its picture and sound, so the
// right button's ingredients have a window to open and the pointer a region to report.
#include "magic/spell_windows.h"

namespace qv {

namespace {

constexpr int STAND_IN_WIDTH = 239;
constexpr int STAND_IN_HEIGHT = 199;

} // namespace

void TMixer::Create() {
    if (GUI_Mixer) return;
    auto window = std::make_shared<TMixer>();
    window->x = 320;
    window->y = 160;
    window->width = STAND_IN_WIDTH;
    window->height = STAND_IN_HEIGHT;
    GUI_Mixer = std::move(window);
}

} // namespace qv
