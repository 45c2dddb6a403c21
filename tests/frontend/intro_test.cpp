// The intro on a fake clock that moves 20 ms a presented frame: how long it runs, what
// skips it (and what does not), a few of its values at known times, and what it leaves.
#include "frontend/intro.h"
#include "frontend/star_field.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "shell/system.h"
#include "tests/support/content_skip.h"
#include "tests/support/front_fixture.h"
#include "tests/support/scheduled_input.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace qv;
namespace gfx = plat::gfx;
namespace input = plat::input;

constexpr int MS_A_FRAME = 20;

class IntroTest : public qvtest::FrontTest {
protected:
    IntroTest() {
        clock_.Set(100000);
        gfx::StartDrawLog();
        gfx::ClearDrawLog();
    }
    // Runs the intro with the clock moving on at every presented frame; the number of
    // frames it presented.
    int Run(qvtest::ScheduledInput& in) {
        in.OnFrame([this](int) { clock_.Advance(MS_A_FRAME); });
        Intro();
        return in.Frame();
    }
};

bool Only_White(const std::vector<gfx::DrawCall>& frame) {
    return frame.size() == 1 && frame[0].kind == gfx::DrawKind::Rect && frame[0].x2 == 800 && frame[0].y2 == 600 &&
           frame[0].alpha == 1 && frame[0].r == 255 && frame[0].g == 255 && frame[0].b == 255;
}

TEST_F(IntroTest, WithoutInputItRunsTillPast37500MsThenOneWhiteFrame) {
    QV_SKIP_WITHOUT_CONTENT(Built()) << "the game is not built";
    qvtest::ScheduledInput in;
    // Frame k is drawn at t = 20 k: the first past 37500 is frame 1876.
    EXPECT_EQ(Run(in), 1877 + 1);
    const auto frames = qvtest::Frames_Of_Log();
    EXPECT_TRUE(qvtest::Draws(frames[1876], "Star.png"));
    EXPECT_TRUE(Only_White(frames[1877]));
    EXPECT_TRUE(TPointStar::StarField.empty());
    // The title music was started and is left to play on (it may have ended by now).
    EXPECT_TRUE(Sys->Music_Channel);
    EXPECT_EQ(Sys->Music_Track_Name[0], "Title Track");
}

TEST_F(IntroTest, SpaceAt5000MsEndsItAfterThatFrameWithItsValuesInPlace) {
    QV_SKIP_WITHOUT_CONTENT(Built()) << "the game is not built";
    qvtest::ScheduledInput in;
    in.At(250).KeyDown(input::KEY_SPACE);
    EXPECT_EQ(Run(in), 251 + 1);
    const auto frames = qvtest::Frames_Of_Log();
    // Frame 0: every value changed once before it is drawn.
    const auto* logo = qvtest::Find_Draw(frames[0], "OmbrevinLogo.png");
    ASSERT_TRUE(logo);
    EXPECT_NEAR(logo->rotation, 59.92f, 1e-4f);
    EXPECT_NEAR(logo->scale_x, 0.6495f, 1e-6f);
    // Frame 250, t = 5000: the star at 400 - 5000 / 54; the diamonds faded in for the 50
    // frames from t = 4020 (4000 itself is outside the window).
    const auto* star = qvtest::Find_Draw(frames[250], "Star.png");
    ASSERT_TRUE(star);
    EXPECT_NEAR(star->y, 400.0 - 5000.0 / 54.0, 1e-3);
    EXPECT_EQ(star->blend, gfx::LIGHTBLEND);
    EXPECT_GE(star->r, 240);
    EXPECT_LE(star->r, 254);
    const auto* diamonds = qvtest::Find_Draw(frames[250], "ombrevindiamonds.png");
    ASSERT_TRUE(diamonds);
    EXPECT_NEAR(diamonds->alpha, 50 * 0.006, 1e-6);
    EXPECT_EQ(diamonds->r, star->r) << "tinted with the star's grey of the frame";
    EXPECT_TRUE(Only_White(frames[251]));
    EXPECT_TRUE(TPointStar::StarField.empty());
    EXPECT_TRUE(Sys->Music_Channel);
    EXPECT_EQ(Sys->Music_Track_Name[0], "Title Track");
}

TEST_F(IntroTest, EscSpaceAndEitherOuterButtonSkipButNothingElseDoes) {
    QV_SKIP_WITHOUT_CONTENT(Built()) << "the game is not built";
    const struct {
        const char* what;
        std::function<void(qvtest::InputFrame)> give;
        bool skips;
    } cases[] = {
        {"Esc", [](qvtest::InputFrame f) { f.KeyDown(input::KEY_ESCAPE); }, true},
        {"Space", [](qvtest::InputFrame f) { f.KeyDown(input::KEY_SPACE); }, true},
        {"left button", [](qvtest::InputFrame f) { f.Press(1); }, true},
        {"right button", [](qvtest::InputFrame f) { f.Press(2); }, true},
        {"middle button", [](qvtest::InputFrame f) { f.Press(3); }, false},
        {"A", [](qvtest::InputFrame f) { f.KeyDown(input::KEY_A); }, false},
        {"Return", [](qvtest::InputFrame f) { f.KeyDown(input::KEY_RETURN); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        input::ResetInput();
        qvtest::ScheduledInput in;
        c.give(in.At(5));
        in.At(9).KeyDown(input::KEY_ESCAPE);
        EXPECT_EQ(Run(in), (c.skips ? 5 : 9) + 2);
    }
    // Space held through the opening pause is flushed with it: not a skip.
    input::ResetInput();
    input::InjectKey(input::KEY_SPACE, true);
    qvtest::ScheduledInput in;
    in.At(9).KeyDown(input::KEY_ESCAPE);
    EXPECT_EQ(Run(in), 9 + 2);
}

} // namespace
