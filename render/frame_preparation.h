// The stretch of a frame between its set-up and its first floor row: the animation
// counters, the cleared screen in the map view's drawing state, and the parallax
// background.
#pragma once

#include "render/render_frame.h"

namespace qv {

// On phase 0 every counter advances by one and wraps.
void Advance_Phases(const TRender_Frame& frame);

// Clears the screen to black, sets alpha 1 and white, narrows the viewport at low detail,
// and draws the map's background at twice its size, tinted by the time of day outdoors.
void Prepare_Frame();

// The viewport of the low detail level, which clips the whole map view.
inline constexpr int LOW_DETAIL_VIEW_X = 52;
inline constexpr int LOW_DETAIL_VIEW_Y = 52;
inline constexpr int LOW_DETAIL_VIEW_W = 446;
inline constexpr int LOW_DETAIL_VIEW_H = 353;

} // namespace qv
