// The slide of the map during the player's step east, worked out apart from the game:
// 2 x 0.69 taken off at each pass in single precision.
#pragma once

#include <array>

namespace qvtest {

// MapSlideX after passes 1 to 37; the 38th completes the step and puts it back to 0.
inline constexpr std::array<float, 37> EAST_SLIDE = {
    -0x1.6147aep+0f, -0x1.6147aep+1f, -0x1.08f5c2p+2f, -0x1.6147aep+2f, -0x1.b9999ap+2f, -0x1.08f5c2p+3f,
    -0x1.351eb8p+3f, -0x1.6147aep+3f, -0x1.8d70a4p+3f, -0x1.b9999ap+3f, -0x1.e5c290p+3f, -0x1.08f5c2p+4f,
    -0x1.1f0a3cp+4f, -0x1.351eb6p+4f, -0x1.4b3330p+4f, -0x1.6147aap+4f, -0x1.775c24p+4f, -0x1.8d709ep+4f,
    -0x1.a38518p+4f, -0x1.b99992p+4f, -0x1.cfae0cp+4f, -0x1.e5c286p+4f, -0x1.fbd700p+4f, -0x1.08f5bep+5f,
    -0x1.13fffcp+5f, -0x1.1f0a3ap+5f, -0x1.2a1478p+5f, -0x1.351eb6p+5f, -0x1.4028f4p+5f, -0x1.4b3332p+5f,
    -0x1.563d70p+5f, -0x1.6147aep+5f, -0x1.6c51ecp+5f, -0x1.775c2ap+5f, -0x1.826668p+5f, -0x1.8d70a6p+5f,
    -0x1.987ae4p+5f,
};
// The slide of the completing pass (-52.44), which the fog's offset keeps.
inline constexpr float EAST_LAST = -0x1.a38522p+5f;

} // namespace qvtest
