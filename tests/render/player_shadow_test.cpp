// Between the floor and the objects: the player's shadow in whatever colour the floor
// pass left, and the black fade above the map's north edge.
#include "tests/render/render_fixture.h"

#include "animation/map_slide.h"
#include "persistence/map_load.h"
#include "render/later_passes.h"

#include <tuple>

namespace {

using namespace qv;
namespace gfx = plat::gfx;

class ShadowAndFade : public qvtest::RenderTest {
protected:
    ~ShadowAndFade() override { Parallax_Image = nullptr; }
    static std::vector<gfx::DrawCall> Lines() {
        std::vector<gfx::DrawCall> out;
        for (const auto& d : gfx::DrawLog())
            if (d.kind == gfx::DrawKind::Line) out.push_back(d);
        return out;
    }
};

TEST_F(ShadowAndFade, ShadowTakesTheColourTheFloorPassLeft) {
    const struct {
        const char* what;
        int action;
        bool wall_last;  // the window's last floor cell is a wall under the developer tint
        bool background; // no floor at all, an outdoor background tinted by the hour
        int offset_before;
        float slide; // the map sliding under the player during a step
        bool drawn;
        float x;
        int r, g, b;
    } cases[] = {
        {"the last floor cell's red", ACTION_READY, true, false, 0, 0, true, 260, 255, 0, 0},
        {"walking", ACTION_WALK, true, false, 0, -20.5f, true, 260, 255, 0, 0},
        {"dead", ACTION_NONE, true, false, 0, 0, true, 260, 255, 0, 0},
        {"camping", ACTION_CAMP, true, false, 0, 0, false, 0, 0, 0, 0},
        {"no floor: the frame's white", ACTION_READY, false, false, 0, 0, true, 260, 255, 255, 255},
        {"no floor: the background's tint", ACTION_READY, false, true, 0, 0, true, 260, 50, 60, 70},
        // The pack window has closed: this frame eases the view from 140 to 111 first.
        {"with the view", ACTION_READY, false, false, 140, 0, true, 371, 255, 255, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (auto& t : Map_Tile) t = TTile{};
        Sys->Map_Coloration = Packed(50, 60, 70);
        Sys->DEVHELP = 1;
        // The player's own cell is in the ambient light; the last cell drawn, view (14, 43),
        // is a wall.
        View(8, 18).Base = 1;
        View(8, 18).Barrier = BARRIER_PLAYER_PASS;
        if (c.wall_last) {
            View(14, 43).Base = 1;
            View(14, 43).Barrier = BARRIER_WALL;
        } else {
            View(8, 18).Base = 0;
        }
        Sys->Map_Outdoors = c.background ? 1 : 0;
        Parallax_Image = c.background ? Sheet("background", 1) : nullptr;
        Sys->RendXOffset = c.offset_before;
        Player->Action = c.action;
        MapSlideX = c.slide;
        MapSlideY = -c.slide / 2;
        gfx::ClearDrawLog();
        Draw_Game_Screen();
        std::vector<std::tuple<float, float, int, int, int, float>> shadows;
        for (const auto& d : Images())
            if (d.name == "decal" && d.frame == 2) shadows.emplace_back(d.x, d.y, d.r, d.g, d.b, d.alpha);
        if (!c.drawn) {
            EXPECT_TRUE(shadows.empty());
            continue;
        }
        ASSERT_EQ(shadows.size(), 1u);
        EXPECT_EQ(shadows[0], std::make_tuple(c.x, 234.0f, c.r, c.g, c.b, 1.0f));
        EXPECT_EQ(Images().back().name, "decal"); // over the whole floor
    }
}

TEST_F(ShadowAndFade, NorthFadeDarkensLineByLineUpToTheTop) {
    // Handle row -14: map row 4 is view row 18, on the player's own screen row 234.
    Global_Map_HandleY = -14;
    Sys->RendXOffset = 0;
    Draw_Game_Screen();
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 235u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& d = lines[i];
        const float y = 234.0f - static_cast<float>(i);
        EXPECT_EQ(std::make_tuple(d.x, d.y, d.x2, d.y2, d.r, d.g, d.b), std::make_tuple(0.0f, y, 570.0f, y, 0, 0, 0));
        if (i > 0) {
            EXPECT_GE(d.alpha, lines[i - 1].alpha);
        }
    }
    EXPECT_FLOAT_EQ(lines[0].alpha, 0.025f);
    EXPECT_FLOAT_EQ(lines[1].alpha, 0.05f);
    EXPECT_NEAR(lines[19].alpha, 0.5f, 1e-6f);
    // 40 single-precision additions of 0.025 come to 0.9999996, just short of black.
    EXPECT_NEAR(lines[39].alpha, 0.9999996f, 1e-7f);
    EXPECT_LT(lines[39].alpha, 1.0f);
    for (std::size_t i = 40; i < lines.size(); ++i) EXPECT_EQ(lines[i].alpha, 1.0f) << lines[i].y;
}

TEST_F(ShadowAndFade, NorthFadeAtTheTopOfTheScreenAndAboveIt) {
    const struct {
        int kind, y;
        std::vector<float> alphas; // of the lines from y up to 0
        bool black;
    } cases[] = {
        {1, 0, {0.025f}, true}, {1, 2, {0.025f, 0.05f, 0.075f}, true},
        {1, -1, {}, true}, // map row 4 above the screen: no line, yet black and opaque
        {1, -40, {}, true},     {0, 100, {}, false},
        {2, 100, {}, false},
    };
    Player->Action = ACTION_CAMP; // no shadow in the log
    Sys->RendXOffset = 140;       // the lines span the map area wherever the view lies
    for (const auto& c : cases) {
        TRender_Frame frame;
        frame.Edge_Fade_Kind = c.kind;
        frame.Edge_Fade_Y = c.y;
        gfx::SetColor(7, 8, 9);
        gfx::SetAlpha(0.5f);
        gfx::ClearDrawLog();
        Player_Shadow_And_North_Fade(frame);
        std::vector<float> alphas;
        int y = c.y;
        for (const auto& d : Lines()) {
            EXPECT_EQ(std::make_tuple(d.x, d.y, d.x2, d.y2), std::make_tuple(0.0f, float(y), 570.0f, float(y)));
            --y;
            alphas.push_back(d.alpha);
        }
        ASSERT_EQ(alphas.size(), c.alphas.size()) << c.kind << " " << c.y;
        for (std::size_t i = 0; i < alphas.size(); ++i) EXPECT_NEAR(alphas[i], c.alphas[i], 1e-7f);
        int r, g, b;
        gfx::GetColor(r, g, b);
        EXPECT_EQ(std::make_tuple(r, g, b, gfx::GetAlpha()),
                  c.black ? std::make_tuple(0, 0, 0, 1.0f) : std::make_tuple(7, 8, 9, 0.5f))
            << c.kind << " " << c.y;
    }
}

} // namespace
