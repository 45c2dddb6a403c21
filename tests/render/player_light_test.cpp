// A light read from a character file may hold anything: a channel above 255 or a falloff
// no int can hold must not spill into the next colour channel or overflow the fade.
#include "render/tile_lighting.h"
#include "tests/render/render_fixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace qv;

TEST(PlayerLight, FadeHoldsWhatNoIntHolds) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        int brightness;
        float falloff;
        int d, want;
    } cases[] = {
        {200, 0.5f, 10, 195},  // 200 - 5
        {10, 0.5f, 30, -5},    // below zero: no light here, but still a number
        {100, nan, 1, -1},     // no light at all
        {100, 1e30f, 1, -1},   // fades to nothing at once
        {100, -1e30f, 1, 255}, // brightens past every channel: full light
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fade_Channel(c.brightness, c.falloff, c.d), c.want) << c.brightness << " " << c.falloff;
}

class PlayerLightCell : public qvtest::RenderTest {};

TEST_F(PlayerLightCell, AChannelAbove255StaysInItsOwnChannel) {
    Player->LightR = 300;
    Player->LightG = 0;
    Player->LightB = 1000;
    Player->Light_Falloff = 0.0f;
    const int tile = 5;
    Map_Tile[tile].BaseShader = 0x204060;
    // The player's figure stands at (260, 234) with the view unshifted: distance 0.
    Light_From_Player(tile, 260, 234);
    EXPECT_EQ(Map_Tile[tile].Shader, 0xFF40FF);
}

} // namespace
