// The slide of the map view while the player's step is under way.
#pragma once

namespace qv {

// Pixels the view has slid so far in the step in progress; both 0 at rest and after
// every map load.
extern float MapSlideX;
extern float MapSlideY;

} // namespace qv
