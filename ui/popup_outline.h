// The opening of the pack, equipment and statistics windows: for ten frames only a white
// outline that grows from the window's centre, one step a frame.
#pragma once

namespace qv {

inline constexpr int POPUP_FRAMES = 10;

// Draws one outline frame and moves its edges out while the outline still runs; whether it
// ran (the window then draws nothing else in this frame).
bool Draw_PopUp_Step(float& X1, float& X2, float& Y1, float& Y2, float XStep, float YStep, int& PopUpLoop);

} // namespace qv
