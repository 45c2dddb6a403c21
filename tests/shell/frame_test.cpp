#include "animation/screen_fx.h"
#include "platform/gfx.h"
#include "platform/sys.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "tests/support/game_test.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace {

using namespace qv;

class Frame : public qvtest::GameTest {
protected:
    Frame() { Sys = std::make_shared<TSystem>(); }
    ~Frame() override {
        plat::gfx::StopDrawLog();
        plat::gfx::CloseDisplay();
    }
    // The display opened at the launch configuration's rate, as start-up does.
    void Open(int hz) {
        Sys->RefreshHz = hz;
        ASSERT_TRUE(plat::gfx::OpenDisplay(800, 600, 0, hz));
    }
    // Milliseconds of clock that one more frame takes.
    std::int32_t FrameTime() {
        const std::int32_t before = clock_.Now();
        Sys->Xflip();
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(clock_.Now()) - static_cast<std::uint32_t>(before));
    }
    plat::sys::FakeClock clock_;
};

TEST_F(Frame, UpToSixtyHertzTheDisplayAlonePaces) {
    for (int hz : {60, 50}) {
        SCOPED_TRACE(hz);
        Open(hz);
        clock_.Set(5000);
        Sys->LastLoop = 1234;
        FrameTime();
        // The display's own beat: hz frames fill a second.
        std::int32_t second = 0;
        for (int i = 0; i < hz; ++i) second += FrameTime();
        EXPECT_EQ(second, 1000);
        EXPECT_EQ(Sys->LastLoop, 1234); // neither read nor changed
    }
}

TEST_F(Frame, AboveSixtyHertzFramesStayAtLeastSixteenMillisecondsApart) {
    for (int hz : {75, 144}) {
        SCOPED_TRACE(hz);
        Open(hz);
        clock_.Set(5000);
        Sys->LastLoop = 0;
        EXPECT_EQ(FrameTime(), 1); // the first frame passes after its one sleep
        EXPECT_EQ(Sys->LastLoop, 5001);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(FrameTime(), 16);
            EXPECT_EQ(Sys->LastLoop, clock_.Now());
        }
        // A frame that took 40 ms to draw still sleeps once, then goes.
        clock_.Advance(40);
        EXPECT_EQ(FrameTime(), 1);
        EXPECT_EQ(Sys->LastLoop, clock_.Now());
    }
}

TEST_F(Frame, AtSixtyOneHertzTheWindowsOwnBeatIsTheSlowerOne) {
    // The window's timer gives periods of 1000 / 61 = 16.39 ms, a little more than the 16
    // of the fast-display rule: 61 frames fill a second, none closer than 16 ms.
    Open(61);
    clock_.Set(5000);
    Sys->LastLoop = 0;
    FrameTime();
    std::int32_t second = 0;
    for (int i = 0; i < 61; ++i) {
        const std::int32_t gap = FrameTime();
        EXPECT_GE(gap, 16);
        EXPECT_LE(gap, 17);
        second += gap;
        // Read before the present, which the window's timer may hold.
        EXPECT_LE(Sys->LastLoop, clock_.Now());
    }
    EXPECT_EQ(second, 1000);
}

TEST_F(Frame, FastDisplayPacingSurvivesTheClockWrapping) {
    Open(75);
    clock_.Set(std::numeric_limits<std::int32_t>::max() - 5);
    FrameTime();
    EXPECT_EQ(FrameTime(), 16);
    EXPECT_LT(Sys->LastLoop, 0); // past the wrap
    EXPECT_EQ(FrameTime(), 16);
}

TEST_F(Frame, EveryFrameIsCountedWhateverTheBranch) {
    for (int hz : {0, 60, 75}) {
        Open(hz);
        const int before = Sys->TGTicks;
        Sys->Xflip();
        EXPECT_EQ(Sys->TGTicks, before + 1) << hz;
    }
}

TEST_F(Frame, ScreenParticlesAreDrawnLastBeforeThePresent) {
    Open(60);
    plat::gfx::StartDrawLog();
    plat::gfx::ClearDrawLog();
    Sys->Xflip(); // no particles: nothing drawn
    ASSERT_EQ(plat::gfx::DrawLog().size(), 1u);
    EXPECT_EQ(plat::gfx::DrawLog()[0].kind, plat::gfx::DrawKind::Flip);

    plat::gfx::ClearDrawLog();
    plat::gfx::DrawRect(0, 0, 10, 10); // stands for the cursor
    // A star of particle slot 6 that lives one frame.
    const auto saved = FX_Bitmap;
    FX_Bitmap.assign(FX_BITMAPS, nullptr);
    FX_Bitmap[6] = plat::gfx::CreateImage(4, 4, 1);
    auto star = std::make_shared<TScreenFX>();
    star->X = 30;
    star->Y = 40;
    star->Bitmap = 6;
    star->Death = 1;
    TScreenFX::List.push_back(star);
    Sys->Xflip();
    FX_Bitmap = saved;
    const auto& log = plat::gfx::DrawLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].kind, plat::gfx::DrawKind::Rect);
    EXPECT_EQ(log[1].kind, plat::gfx::DrawKind::Image);
    EXPECT_EQ(log[2].kind, plat::gfx::DrawKind::Flip);
    EXPECT_TRUE(TScreenFX::List.empty()); // its one frame lived
}

} // namespace
