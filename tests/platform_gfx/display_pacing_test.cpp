// The pacing of a windowed display by the clock: presents keep the beat of the rate the
// display was opened with, on the layer's fake clock (a sleep advances it). The times
// below are worked out from the rate: at 60 Hz period k begins k * 16 2/3 ms after the
// first present, and a present goes at the first whole millisecond of its period.
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/present_rate.h"
#include "platform/sys.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <thread>
#include <vector>

namespace {

namespace gfx = plat::gfx;

class Pacing : public ::testing::Test {
protected:
    ~Pacing() override { gfx::CloseDisplay(); }
    void Open(int hz) { ASSERT_TRUE(gfx::OpenDisplay(16, 16, 0, hz)); }
    // Draws for `work` ms of clock, presents, and gives the moment of the present.
    std::int32_t Frame(std::int32_t work) {
        clock_.Advance(work);
        gfx::Flip();
        return clock_.Now();
    }
    plat::sys::FakeClock clock_;
};

TEST_F(Pacing, SixHundredFramesAtSixtyHertzKeepTheRate) {
    clock_.Set(10'000);
    Open(60);
    std::vector<std::int32_t> at;
    for (int i = 0; i < 600; ++i) at.push_back(Frame(5));
    EXPECT_EQ(at.front(), 10'005); // the first present does not wait
    // Period 599 begins 599 * 1000 / 60 = 9983 1/3 ms on: its present goes at 9984.
    EXPECT_EQ(at.back() - at.front(), 9984);
    for (std::size_t i = 1; i < at.size(); ++i) {
        const std::int32_t gap = at[i] - at[i - 1];
        ASSERT_TRUE(gap == 16 || gap == 17) << "frame " << i << " came " << gap << " ms after the one before";
    }
    // Each second holds exactly 60 presents: periods 60 and 120 begin on whole milliseconds.
    EXPECT_EQ(at[60] - at[0], 1000);
    EXPECT_EQ(at[120] - at[0], 2000);
}

TEST_F(Pacing, RatesThatDivideTheSecondUnevenlyAverageOut) {
    // period k begins k * 1000 / hz after the first present; 3 * hz frames span 3 seconds.
    for (int hz : {24, 50, 59, 75, 144}) {
        SCOPED_TRACE(hz);
        clock_.Set(50'000);
        Open(hz);
        const std::int32_t first = Frame(1);
        std::int32_t last = first;
        for (int i = 0; i < 3 * hz; ++i) last = Frame(1);
        EXPECT_EQ(last - first, 3000);
        gfx::CloseDisplay();
    }
}

TEST_F(Pacing, ALateFrameGoesAtOnceAndTheRateResumesWithoutABurst) {
    clock_.Set(1000);
    Open(60);
    const std::int32_t t0 = Frame(0);
    EXPECT_EQ(Frame(5), t0 + 17); // period 1 begins at 16 2/3
    // That present takes 40 ms: the next one, due at 33 1/3, is more than a period late
    // and goes at once.
    const std::int32_t late = Frame(40);
    EXPECT_EQ(late, t0 + 57);
    // The beat starts again at the late frame: 16 2/3 and 33 1/3 ms after it.
    EXPECT_EQ(Frame(5), late + 17);
    EXPECT_EQ(Frame(5), late + 34);
    EXPECT_EQ(Frame(5), late + 50);
}

TEST_F(Pacing, ALittleLatenessIsMadeUpWithinOnePeriod) {
    // 50 Hz: periods of 20 ms from 2000.
    clock_.Set(2000);
    Open(50);
    EXPECT_EQ(Frame(0), 2000);
    EXPECT_EQ(Frame(5), 2020);
    EXPECT_EQ(Frame(28), 2048); // due at 2040, 8 ms late: at once, the beat kept
    EXPECT_EQ(Frame(2), 2060);  // so the next period still begins at 2060
    EXPECT_EQ(Frame(39), 2099); // due at 2080, 19 ms late: still within one period
    EXPECT_EQ(Frame(0), 2100);
    EXPECT_EQ(Frame(41), 2141); // due at 2120, 21 ms late: the beat starts anew here
    EXPECT_EQ(Frame(0), 2161);
}

TEST_F(Pacing, AClockThatJumpsStartsTheBeatAnew) {
    clock_.Set(5000);
    Open(50);
    Frame(0);
    Frame(5); // 5020
    // Backwards: the frame goes at once and the periods count from it.
    clock_.Set(300);
    EXPECT_EQ(Frame(0), 300);
    EXPECT_EQ(Frame(5), 320);
    // On by more than a second: the same.
    clock_.Advance(4000);
    const std::int32_t on = Frame(0);
    EXPECT_EQ(Frame(5), on + 20);
    EXPECT_EQ(Frame(5), on + 40);
}

TEST_F(Pacing, TheBeatHoldsAcrossTheClockWrapping) {
    clock_.Set(std::numeric_limits<std::int32_t>::max() - 30);
    Open(60);
    const std::int32_t first = Frame(0);
    std::int32_t last = first;
    for (int i = 0; i < 6; ++i) last = Frame(5);
    // Six periods are 100 ms, across the wrap of the 32-bit count.
    EXPECT_EQ(static_cast<std::int32_t>(static_cast<std::uint32_t>(last) - static_cast<std::uint32_t>(first)), 100);
}

TEST_F(Pacing, OnlyWindowedDisplaysWithARateArePacedByTheClock) {
    clock_.Set(7000);
    Open(0); // no rate: at once
    Frame(0);
    EXPECT_EQ(Frame(1), 7001);
    gfx::CloseDisplay();
    Open(60);
    Frame(0);
    const std::int32_t before = clock_.Now();
    gfx::Flip(0); // unpaced on request
    EXPECT_EQ(clock_.Now(), before);
    // A new display starts its own beat: its first present does not wait.
    gfx::CloseDisplay();
    Open(60);
    EXPECT_EQ(Frame(1), before + 1);
}

TEST_F(Pacing, AFullScreenWhosePresentsDoNotWaitIsPacedByTheClock) {
    // The headless renderer says it waits for the refresh and does not: the presents timed
    // when the display opened show it, and the clock keeps the rate instead.
    clock_.Set(20'000);
    ASSERT_TRUE(gfx::OpenDisplay(16, 16, 32, 60));
    const std::int32_t first = Frame(1);
    std::int32_t last = first;
    for (int i = 0; i < 60; ++i) last = Frame(1);
    // Where the renderer's stand-in wait keeps the rate when timed (on a quiet machine it
    // can), it paces the display and the clock waits for nothing: a millisecond of work a
    // frame. Elsewhere the clock keeps the rate.
    EXPECT_EQ(last - first, gfx::VsyncPaces() ? 60 : 1000);
}

TEST_F(Pacing, AFrameDuringWhichAButtonWasPressedGoesAtOnceAndTheBeatGoesOn) {
    namespace input = plat::input;
    input::ResetInput();
    // 50 Hz: periods of 20 ms from 3000.
    clock_.Set(3000);
    Open(50);
    EXPECT_EQ(Frame(0), 3000);
    EXPECT_EQ(Frame(5), 3020);
    input::InjectMouseButton(1, true); // pressed while the next frame is drawn
    EXPECT_EQ(Frame(5), 3025);         // due at 3040: at once
    EXPECT_EQ(Frame(5), 3040);         // the beat the pressed frame would have waited for
    EXPECT_EQ(Frame(5), 3060);         // one press, one frame at once
    input::InjectMouseButton(1, false);
    EXPECT_EQ(Frame(5), 3080); // a release waits
    // A press during an unpaced frame: the paced frame after it, which reads it, goes at once.
    input::InjectMouseButton(3, true);
    clock_.Advance(2);
    gfx::Flip(0);
    EXPECT_EQ(Frame(3), 3085);
    EXPECT_EQ(Frame(5), 3100);
    input::InjectMouseButton(3, false);
    // A late frame with a press keeps the beat as any late frame does.
    EXPECT_EQ(Frame(5), 3120);
    input::InjectMouseButton(2, true);
    EXPECT_EQ(Frame(28), 3148); // due at 3140
    EXPECT_EQ(Frame(2), 3160);
    input::InjectMouseButton(2, false);
    // Switched off, a press waits for the beat.
    gfx::SetPressesCutTheWait(false);
    input::InjectMouseButton(1, true);
    EXPECT_EQ(Frame(5), 3180);
    gfx::SetPressesCutTheWait(true);
    input::ResetInput();
}

// On the real clock: a press that comes in from the window system while a frame waits for
// the beat ends the wait, and is read in the frame that follows.
TEST(PacingOnTheClock, APressCutsTheWaitForTheBeatShort) {
    namespace input = plat::input;
    input::ResetInput();
    // One frame a second: without the press the second present would wait most of a second.
    ASSERT_TRUE(gfx::OpenDisplay(16, 16, 0, 1));
    gfx::Flip();
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    std::thread press([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        gfx::InjectWindowMouseButton(0, 0, 1, true); // where the pointer is
    });
    gfx::Flip();
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    press.join();
    EXPECT_GE(waited, 25);
    EXPECT_LT(waited, 600);
    EXPECT_TRUE(input::MouseDown(1));
    EXPECT_EQ(input::MouseHit(1), 1);
    gfx::CloseDisplay();
    input::ResetInput();
}

TEST(VsyncMeasure, OnlyPresentsAtTheDisplaysRateCountAsPaced) {
    using plat::gfx::KeepsTheRate;
    const std::vector<double> none;
    const struct {
        std::vector<double> gaps;
        int hz;
        bool paced;
    } cases[] = {
        {{16.7, 16.6, 16.7, 16.7, 16.6, 16.7}, 60, true},
        {{16.68, 16.69, 16.68, 16.69, 16.68, 16.69}, 60, true}, // a 59.94 Hz screen
        {{16.0, 16.0, 16.0, 16.0, 16.0, 16.0}, 60, false},      // 62.5 a second
        {{17.1, 17.1, 17.1, 17.1, 17.1, 17.1}, 60, true},       // 2.6 % slow
        {{17.3, 17.3, 17.3, 17.3, 17.3, 17.3}, 60, false},      // 3.8 % slow
        {{1.2, 0.9, 1.1, 1.0, 1.3, 1.0}, 60, false},            // not waiting at all
        {{8.0, 25.0, 16.7, 16.7, 16.7, 16.9}, 60, false},       // one present did not wait
        {{20.0, 20.0, 20.0, 20.0, 20.0, 20.0}, 50, true},
        {{16.7, 16.7, 16.7, 16.7, 16.7, 16.7}, 50, false},
        {{20.0, 20.0, 20.0}, 0, false},
    };
    for (const auto& c : cases) EXPECT_EQ(KeepsTheRate(c.gaps, c.hz), c.paced) << c.gaps[0] << " at " << c.hz;
    EXPECT_FALSE(KeepsTheRate(none, 60));
}

} // namespace
