// The fade of the map view to black and back, shared by the fade commands and the room
// rental: the black cover's opacity steps by FADE_STEP after each drawn frame.
#pragma once

namespace qv {

// The step in single precision: fifty steps from 0 stop a hair below 1.
inline constexpr float FADE_STEP = 0.02f;

// Draws and presents a frame, then adds `step` to the cover's opacity, until it has reached
// 1 (a step above 0) or 0 (a step below 0). At least one frame is drawn, showing the value
// found; the end value itself is left for the next frame anyone draws.
void Fade_Screen(float step);

} // namespace qv
