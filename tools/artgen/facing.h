// The angle at which a figure of one facing is seen. Seen square from the side, a body's
// shoulders and hips line up one behind the other and the figure reads as a pole; the two
// side facings are therefore turned a little toward the viewer, as a painter would, so the
// far shoulder, the arms and the stride stay in sight.
#pragma once

#include "tools/artgen/palette.h"

namespace qv::art {

// Degrees the east and west facings turn toward the viewer.
inline constexpr float kProfileTurn = 25.0f;

// The facing (1 north .. 8 north-west, clockwise) as an angle in radians, 0 for north.
inline float FacingAngle(int facing) {
    float deg = static_cast<float>(facing - 1) * 45.0f;
    if (facing == 3) deg += kProfileTurn;
    if (facing == 7) deg -= kProfileTurn;
    return deg * kPi / 180.0f;
}

} // namespace qv::art
