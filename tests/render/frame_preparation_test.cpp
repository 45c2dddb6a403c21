// Between the set-up and the floor: the animation counters, the cleared screen and the
// parallax background, and the low detail level's viewport.
#include "tests/render/render_fixture.h"

#include "persistence/map_load.h"
#include "world/automap.h"

#include <tuple>

namespace {

using namespace qv;

class FramePreparation : public qvtest::RenderTest {};

// Ticks 0, 6 and 12 move each counter by one, while 1, 5 and 11 leave them alone. The row at 6
// starts flame, water and fire at their last values, 4, 19 and 9, and expects 0, whereas water 2
// goes on from 9 to 10.
TEST_F(FramePreparation, CountersAdvanceOnEverySixthFrameAndWrap) {
    const struct {
        int ticks;
        std::array<int, 4> before, after; // flame, water, water 2, fire
    } cases[] = {
        {0, {0, 0, 10, 0}, {1, 1, 11, 1}}, {6, {4, 19, 9, 9}, {0, 0, 10, 0}}, {12, {3, 4, 14, 5}, {4, 5, 15, 6}},
        {1, {3, 4, 14, 5}, {3, 4, 14, 5}}, {5, {3, 4, 14, 5}, {3, 4, 14, 5}}, {11, {3, 4, 14, 5}, {3, 4, 14, 5}},
    };
    for (const auto& c : cases) {
        std::tie(Flame_Cycle, Water_Phase, Water_Phase2, Fire_Phase) =
            std::make_tuple(c.before[0], c.before[1], c.before[2], c.before[3]);
        Sys->TGTicks = c.ticks;
        Draw_Game_Screen();
        EXPECT_EQ((std::array<int, 4>{Flame_Cycle, Water_Phase, Water_Phase2, Fire_Phase}), c.after) << c.ticks;
    }
    // Two frames drawn on one tick advance twice.
    Flame_Cycle = 3;
    // Flame goes 3 to 4 in the first frame and 4 to 0 in the second; nothing remembers that tick
    // 12 was already counted.
    Sys->TGTicks = 12;
    Draw_Game_Screen();
    Draw_Game_Screen();
    EXPECT_EQ(Flame_Cycle, 0);
}

TEST_F(FramePreparation, BackgroundAtTwiceItsSizeTintedOutdoors) {
    Parallax_Image = Sheet("sky", 1);
    // Fractions, because the background's place must reach the draw call unrounded.
    PALX_X = -3.5f;
    PALX_Y = 7.25f;
    Sys->Map_Coloration = Packed(0, 25, 50);
    const struct {
        int outdoors;
        // The ambient (0, 25, 50) outdoors; indoors plain white, though the ambient stays set.
        int r, g, b;
    } cases[] = {{1, 0, 25, 50}, {0, 255, 255, 255}};
    for (const auto& c : cases) {
        Sys->Map_Outdoors = c.outdoors;
        plat::gfx::ClearDrawLog();
        Draw_Game_Screen();
        const auto& log = plat::gfx::DrawLog();
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[0].kind, plat::gfx::DrawKind::Cls);
        const auto& d = log[1];
        EXPECT_EQ(std::make_tuple(std::string(d.name), d.frame, d.x, d.y), std::make_tuple("sky", 0, -3.5f, 7.25f));
        EXPECT_EQ(std::make_tuple(d.scale_x, d.scale_y, d.alpha), std::make_tuple(2.0f, 2.0f, 1.0f));
        EXPECT_EQ(std::make_tuple(d.r, d.g, d.b), std::make_tuple(c.r, c.g, c.b)) << "outdoors " << c.outdoors;
    }
    // The doubled scale must end with the background, or later pictures would be drawn at twice
    // their size too.
    float sx = 0, sy = 0;
    plat::gfx::GetScale(sx, sy);
    EXPECT_EQ(std::make_tuple(sx, sy), std::make_tuple(1.0f, 1.0f));
}

TEST_F(FramePreparation, LowDetailClipsTheMapViewOnly) {
    Sys->GameOption[2] = 1;
    View(8, 18).Base = 1;
    Draw_Game_Screen();
    ASSERT_EQ(Images().size(), 2u); // the floor and the player's shadow
    // Each logged draw carries the viewport in force when it was made, so the clip can be checked
    // after the frame has put the full screen back.
    for (const auto& d : Images())
        EXPECT_EQ(std::make_tuple(d.vp_x, d.vp_y, d.vp_w, d.vp_h), std::make_tuple(52, 52, 446, 353));
    int x = 0, y = 0, w = 0, h = 0;
    plat::gfx::GetViewport(x, y, w, h);
    EXPECT_EQ(std::make_tuple(x, y, w, h), std::make_tuple(0, 0, 800, 600));
}

} // namespace
