// The set-up every frame of the game screen performs before anything is drawn.
#pragma once

#include "render/render_frame.h"

namespace qv {

// Whole pixels of a slide: truncated toward zero, one less below 0 (-0.5 gives -1).
int Slide_Pixels(float slide);

// Fixes the frame's values in Render_Frame from Sys, the slide, the player's step and the
// open windows; clears the picking results; eases the pack window's shift of the view;
// and gives the cells around the view their ambient colour and the frame its light list.
// Without a system object there is no game to set up and nothing changes.
void Frame_Setup();

} // namespace qv
