// The slide of the map view while the player's step is under way.
#pragma once

namespace qv {

// Pixels the view has slid so far in the step in progress; both 0 at rest and after
// every map load.
extern float MapSlideX;
extern float MapSlideY;

// The vertical slide of one pass of a step; the horizontal slide is twice as much. As a
// single-precision value it makes a straight step 38 passes long and a diagonal one 19.
inline constexpr float Bump = 0.69f;

// The offset of the fog's grid in pixels. The map's scrolling moves it by what it adds to
// the slide, so the fog keeps its place on the map; the fog itself drifts and wraps it.
// It belongs to the run, not to a game or a map: nothing resets it.
extern float GFX_Offset_X;
extern float GFX_Offset_Y;

} // namespace qv
