/*
 * Draws the current rectangle, then widens it, so the first frame shows the edges exactly as the
 * caller set them.
 */
#include "ui/popup_outline.h"

#include "platform/gfx.h"

namespace qv {

namespace gfx = plat::gfx;

bool Draw_PopUp_Step(float& X1, float& X2, float& Y1, float& Y2, float XStep, float YStep, int& PopUpLoop) {
    // Once the steps are used up, false tells the caller to paint the window itself.
    if (PopUpLoop >= POPUP_FRAMES) return false;
    gfx::SetColor(255, 255, 255);
    gfx::DrawLine(X1, Y1, X2, Y1);
    gfx::DrawLine(X2, Y1, X2, Y2);
    gfx::DrawLine(X2, Y2, X1, Y2);
    gfx::DrawLine(X1, Y2, X1, Y1);
    X1 -= XStep;
    X2 += XStep;
    Y1 -= YStep;
    Y2 += YStep;
    ++PopUpLoop;
    return true;
}

} // namespace qv
