// The game options screen over the options menu's panel: every row's left and right
// click (the volume steps with their bounds and what they apply), the render window that
// follows the detail option, the hover bands, the Return glow, and the performance rating.
#include "animation/animation_controller.h"
#include "creatures/entity.h"
#include "frontend/options_panel.h"
#include "platform/audio.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "tests/support/content_skip.h"
#include "tests/support/front_fixture.h"
#include "tests/support/scheduled_input.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace qv;
namespace gfx = plat::gfx;
namespace input = plat::input;

class GameOptions : public qvtest::FrontTest {
protected:
    GameOptions() {
        // The constructor runs before the skip at the head of each test, so it needs its own
        // guard; without the content the menu stays unopened and PX and PY stay 0.
        if (!Built()) return;
        Start_On_First_Map();
        for (int n = 1; n <= 9; ++n) Sys->GameOption[n] = 0;
        menu_.Open();
        PX = menu_.PX;
        PY = menu_.PY;
        // Centred on the screen by the picture's size.
        EXPECT_EQ(PX, 400 - (gfx::ImageWidth(menu_.Options_Panel) - 1) / 2);
        EXPECT_EQ(PY, 300 - (gfx::ImageHeight(menu_.Options_Panel) - 1) / 2);
        Sys->Stop_Sound();
        // Started after the sound is stopped, so that the music volume row has a playing channel
        // to act on.
        music_ = plat::audio::LoadSound("music/title.ogg", true);
        Sys->Music_Channel = plat::audio::PlaySound(music_);
    }
    // Nine pixels into an 18 pixel row, well away from the bands' edges: row 1 is clicked at PY +
    // 69.
    int Row_Y(int n) const { return PY + 42 + 18 * n + 9; }
    // Runs the screen until the Return click scripted at frame `leave`.
    void Run(qvtest::ScheduledInput& in, int leave) {
        // Scheduled before the screen starts, since the call below holds control until the screen
        // is left.
        in.Click(leave, PX + 150, PY + 270);
        Game_Options_Screen(menu_);
    }
    OptionsOpening menu_;
    SoundPtr music_;
    int PX = 0, PY = 0;
};

TEST_F(GameOptions, EachRowsClicksStepTheirOptionWithinItsBounds) {
    QV_SKIP_WITHOUT_CONTENT(Built()) << "the game is not built";
    enum Button { LEFT, RIGHT, BOTH };
    const struct {
        int option, start;
        Button button;
        int result;
    } cases[] = {
        {1, 0, LEFT, 1},    {1, 1, RIGHT, 0},     {1, 0, BOTH, 0},      {2, 0, LEFT, 1}, {2, 1, RIGHT, 0},
        {3, 0, RIGHT, 1},   {4, 1, LEFT, 0},      {8, 1, LEFT, 0},      {8, 0, BOTH, 0}, {5, 30, LEFT, 20},
        {5, 30, RIGHT, 40}, {5, 100, RIGHT, 100}, {5, 10, LEFT, 0},     {5, 0, LEFT, 0}, {5, 0, RIGHT, 10},
        {5, 100, BOTH, 90}, {6, 70, LEFT, 60},    {6, 100, RIGHT, 100}, {7, 0, LEFT, 0}, {7, 90, RIGHT, 100},
        {7, 50, BOTH, 50},
    };
    // With both buttons in one frame the right click counts before the left: a volume of 100 stays
    // at its upper bound, then drops to 90. The other order would end at 100.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "option " << c.option << " from " << c.start << " button " << c.button);
        input::ResetInput();
        for (int n = 1; n <= 9; ++n) Sys->GameOption[n] = 0;
        Sys->GameOption[9] = 25;
        Sys->GameOption[c.option] = c.start;
        // Every case but the music volume's own gets an audible 50. The conditional keeps this
        // line from overwriting the start value just set for option 5.
        Sys->GameOption[5] = c.option == 5 ? c.start : 50;
        // An earlier case may have ended at volume 0 with the channel halted; each case must start
        // from a channel that plays.
        plat::audio::ResumeChannel(Sys->Music_Channel);
        const ChannelPtr step_before = Step_Channel;
        qvtest::ScheduledInput in;
        in.At(1).Move(PX + 100, Row_Y(c.option));
        if (c.button != RIGHT) in.At(1).Press(1);
        if (c.button != LEFT) in.At(1).Press(2);
        // Both buttons are let go whichever was pressed, so nothing is still held when Return is
        // clicked in frame 4.
        in.At(2).Release(1).Release(2);
        Run(in, 4);
        EXPECT_EQ(Sys->GameOption[c.option], c.result);
        EXPECT_EQ(Sys->GameOption[9], 25) << "brightness has no row";
        if (c.option == 5) {
            // Volumes here move in tens, so 10 still plays and 0 is the result that silences the
            // channel.
            EXPECT_EQ(plat::audio::ChannelPlaying(Sys->Music_Channel), c.result >= 5) << "the music follows";
        }
        if (c.option == 7) {
            EXPECT_TRUE(Step_Channel);
            // This holds even when the volume is already at its bound, as with a left click at 0.
            EXPECT_NE(Step_Channel, step_before) << "a footstep on a new channel at every click";
        }
        if (c.option == 2) {
            // Low detail draws the smaller window: columns 2 to 13 instead of 1 to 14, rows 2 to
            // 39 instead of -2 to 43.
            const bool low = c.result == 1;
            EXPECT_EQ(Sys->RendXmin, low ? 2 : 1);
            EXPECT_EQ(Sys->RendXmax, low ? 13 : 14);
            EXPECT_EQ(Sys->RendYmin, low ? 2 : -2);
            EXPECT_EQ(Sys->RendYmax, low ? 39 : 43);
        }
    }
}

TEST_F(GameOptions, RowsHoverInTheirBandsAndReturnGlowsUpInTenAndDownInTwenty) {
    QV_SKIP_WITHOUT_CONTENT(Built()) << "the game is not built";
    gfx::StartDrawLog();
    gfx::ClearDrawLog();
    qvtest::ScheduledInput in;
    const struct {
        int x, y, row;
    } hovers[] = {{PX + 100, PY + 60, 0},         {PX + 100, PY + 61, 1},  {PX + 100, PY + 77, 1},
                  {PX + 100, PY + 78, 2},         {PX + 100, PY + 203, 8}, {PX + 100, PY + 204, 0},
                  {PX + 100, PY + 239, 0},        {PX, PY + 100, 0},       {PX + 1, PY + 100, 3},
                  {PX + menu_.W - 1, PY + 100, 0}};
    // Hover i is scheduled for frame i + 1 and checked in that same frame's draws. The expected
    // rows follow (y - PY - 42) / 18 cut to a whole number: 77 gives 1, 78 gives 2 and 203 gives
    // 8. The edges at PY + 60 and PX are outside.
    for (std::size_t i = 0; i < std::size(hovers); ++i) in.At(static_cast<int>(i) + 1).Move(hovers[i].x, hovers[i].y);
    in.At(20).Move(PX + 150, PY + 270);
    in.At(35).Move(PX + 150, PY + 100);
    // A click on a row below the box's last one does nothing.
    in.Click(70, PX + 100, PY + 220);
    // Return is clicked two frames after the click at PY + 220, which would be row 9 by the same
    // division; the options are checked once the screen has closed.
    Run(in, 72);
    const auto frames = qvtest::Frames_Of_Log();
    for (std::size_t i = 0; i < std::size(hovers); ++i) {
        SCOPED_TRACE(i);
        for (int n = 1; n <= 8; ++n) {
            const std::string label = "option " + std::to_string(n);
            const gfx::DrawCall* text = nullptr;
            for (const auto& c : frames[i + 1])
                if (c.kind == gfx::DrawKind::Text && c.name == label) text = &c;
            ASSERT_TRUE(text) << label;
            const bool lit = n == hovers[i].row;
            EXPECT_EQ(text->r, lit ? 80 : 255) << label;
            EXPECT_EQ(text->x, PX + 50);
            EXPECT_EQ(text->y, PY + 42 + 18 * n);
        }
    }
    const auto glow = [&](int f) {
        const auto* c = qvtest::Find_Draw(frames[static_cast<std::size_t>(f)], "OptionsText.png", 9);
        // A missing draw gives -1, so it cannot pass for a glow that has faded to 0.
        return c ? c->alpha : -1.0f;
    };
    // The pointer reaches Return in frame 20, which already shows the first step of 0.1. Frame 28
    // is the ninth step and frame 29 the tenth, drawn at exactly 1 though the float sum may differ
    // slightly.
    EXPECT_NEAR(glow(20), 0.1f, 1e-5f);
    EXPECT_NEAR(glow(28), 0.9f, 1e-5f);
    EXPECT_EQ(glow(29), 1.0f);
    EXPECT_EQ(glow(34), 1.0f);
    // From just above 1, 0.05 a frame: above 0 for 19 frames, gone at the 20th.
    EXPECT_GT(glow(53), 0.0f);
    // The pointer leaves in frame 35, which takes the first step down, so frame 53 is the
    // nineteenth, with about 0.05 left, and this is the twentieth.
    EXPECT_EQ(glow(54), 0.0f);
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(Sys->GameOption[n], 0) << n;
}

TEST_F(GameOptions, PerformanceRatingIsTheTruncatedMeanOfTheLastTwentyFrames) {
    QV_SKIP_WITHOUT_CONTENT(Built()) << "the game is not built";
    const struct {
        int mean, r, g, b;
    } colours[] = {{0, 180, 180, 180}, {8, 180, 180, 180}, {9, 200, 150, 0}, {12, 200, 150, 0}, {13, 255, 0, 0}};
    // The means sit on both sides of each change of colour: up to 8, from 9 to 12, and from 13.
    for (const auto& c : colours) {
        const RatingColour got = Rating_Colour(c.mean);
        EXPECT_EQ(got.r, c.r) << c.mean;
        EXPECT_EQ(got.g, c.g) << c.mean;
        EXPECT_EQ(got.b, c.b) << c.mean;
    }
    // Every slot at 10 ms; the fake clock makes each new frame's sample 0, from slot 1 on.
    menu_.Perf_Samples.fill(10);
    gfx::StartDrawLog();
    gfx::ClearDrawLog();
    qvtest::ScheduledInput in;
    Run(in, 3);
    const auto frames = qvtest::Frames_Of_Log();
    // TextWidth measures in the current font, so the game's font must be set first.
    gfx::SetImageFont(GameFont);
    // The position is measured from a fixed text with a 5 in it, not from the line drawn, so it
    // stays put as the rating changes.
    const float x = static_cast<float>(400 - gfx::TextWidth("Performance rating: 5 (Lower is better)") / 2);
    const struct {
        int frame;
        const char* text;
        int r;
    } want[] = {{0, "Performance rating: 9  (Lower is better)", 200},
                {1, "Performance rating: 9  (Lower is better)", 200},
                {2, "Performance rating: 8  (Lower is better)", 180},
                {3, "Performance rating: 8  (Lower is better)", 180}};
    // Twenty samples of 10 add up to 200, and each frame replaces one with 0. Frame 0 has 190 / 20
    // = 9.5, shown as 9; frame 1 has 9; frame 2 has 8.5, shown as 8 and in the lower colour; frame
    // 3 has 8.
    for (const auto& w : want) {
        SCOPED_TRACE(w.frame);
        const gfx::DrawCall* line = nullptr;
        for (const auto& c : frames[static_cast<std::size_t>(w.frame)])
            if (c.kind == gfx::DrawKind::Text && c.name.starts_with("Performance")) line = &c;
        ASSERT_TRUE(line);
        EXPECT_EQ(line->name, w.text);
        EXPECT_EQ(line->r, w.r);
        EXPECT_EQ(line->x, x);
        EXPECT_EQ(line->y, PY + 35);
    }
    // Frames 0 to 3 each moved on a slot before writing, so the index rests on the last slot
    // written and slot 0 keeps its 10.
    EXPECT_EQ(menu_.Perf_Slot, 4);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(menu_.Perf_Samples[static_cast<std::size_t>(s)], 0) << s;
    EXPECT_EQ(menu_.Perf_Samples[0], 10);
}

} // namespace
