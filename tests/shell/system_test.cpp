/*
 * Checks what TSystem::Initialize leaves behind: the global Sys with its settings, and an open 800
 * by 600 display. The fixture points SavePath at a folder inside a temporary home; a test writes
 * quarneth.cfg there if it wants one, calls Initialize, then reads Sys and the graphics layer. The
 * order matters, because the file and the clock are read during that call. Initialize may run
 * again in the same process and has to yield a fresh object each time.
 */
#include "persistence/save_path.h"
#include "platform/audio.h"
#include "platform/fs.h"
#include "platform/gfx.h"
#include "platform/sys.h"
#include "shell/system.h"
#include "tests/shell/startup_fixture.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

class Initialize : public qvtest::GameTest {
protected:
    Initialize() {
        SavePath = home_.Documents() + "/Quarneth Vorn 1 Saved Games/";
        plat::fs::CreateDir(SavePath);
    }
    ~Initialize() override {
        SavePath.clear();
        plat::gfx::CloseDisplay();
    }
    void Config(const std::string& text) { qvtest::WriteFile(SavePath + "quarneth.cfg", text); }

    // Built before the constructor body, which needs Documents(), and destroyed after the
    // destructor body, so SavePath is cleared while the home still exists.
    qvtest::TempHome home_;
};

using qvtest::LaunchFile;

// Values sit on the even lines of the file, in the order renderer, depth, screen, rate; the odd
// lines are skipped whatever they hold. BitDepth is kept only with screen 1: in the hex row "$20"
// is 32, but "%10" makes the screen 2, so 0 is expected. The last row holds a blank because an
// empty string here means no file.
TEST_F(Initialize, ReadsTheLaunchConfiguration) {
    const struct {
        const char* what;
        std::string file; // empty: no file
        int depth, screen, hz, display_hz;
    } cases[] = {
        {"full screen", LaunchFile("2", "32", "1", "60"), 32, 1, 60, 60},
        {"window", LaunchFile("2", "32", "2", "60"), 0, 2, 60, 60},
        {"renderer 1", LaunchFile("1", "16", "2", "75"), 0, 2, 75, 75},
        {"no file", "", 0, 0, 0, 60},
        {"letters for depth: the menu shows 32 bits", LaunchFile("2", "deep", "1", "60"), 32, 1, 60, 60},
        {"blanks and trailing letters", LaunchFile("2", "  16", "1", "60Hz"), 16, 1, 60, 60},
        {"hex and binary", LaunchFile("2", "$20", "%10", "+72"), 0, 2, 72, 72},
        {"LF only, comments edited", "x\n2\n\n32\nscreen\n1\n\n85\n", 32, 1, 85, 85},
        {"four lines: the menu shows a window", "; r\n2\n; d\n32\n", 0, 0, 0, 60},
        {"negative rate", LaunchFile("2", "32", "2", "-5"), 0, 2, -5, 60},
        {"empty file", " ", 0, 0, 0, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the file of the previous row would still be there for the "no file" row.
        plat::fs::DeleteFile(SavePath + "quarneth.cfg");
        if (!c.file.empty()) Config(c.file);
        TSystem::Initialize();
        ASSERT_TRUE(Sys);
        EXPECT_EQ(Sys->Renderer, 2);
        EXPECT_EQ(Sys->BitDepth, c.depth);
        EXPECT_EQ(Sys->Screen, c.screen);
        EXPECT_EQ(Sys->RefreshHz, c.hz);
        ASSERT_TRUE(plat::gfx::DisplayOpen());
        EXPECT_EQ(plat::gfx::GraphicsWidth(), 800);
        EXPECT_EQ(plat::gfx::GraphicsHeight(), 600);
        // RefreshHz keeps the number as read, even 0 or -5, while the display falls back to 60 for
        // those.
        EXPECT_EQ(plat::gfx::DisplayHz(), c.display_hz);
    }
}

TEST_F(Initialize, ShortFileStillPacesAtSixtyHertz) {
    Config("; r\n2\n; d\n0\n");
    TSystem::Initialize();
    ASSERT_EQ(Sys->RefreshHz, 0);
    plat::sys::FakeClock clock;
    clock.Set(100);
    Sys->Xflip();
    Sys->Xflip();
    EXPECT_EQ(clock.Now(), 117); // the first period of 16 2/3 ms has ended
    EXPECT_EQ(Sys->TGTicks, 2);
}

TEST_F(Initialize, SetsOptionsRenderWindowAndSeed) {
    plat::sys::FakeClock clock;
    // Has to precede Initialize, which seeds the generator from the clock; the last check expects
    // this same 4242.
    clock.Set(4242);
    TSystem::Initialize();
    const std::array<int, 10> defaults = {0, 0, 0, 0, 1, 30, 70, 30, 1, 0};
    EXPECT_EQ(Sys->GameOption, defaults);
    EXPECT_TRUE(Sys->OptionText[0].empty());
    EXPECT_EQ(Sys->OptionText[1], "Tactical Grid always on?");
    EXPECT_EQ(Sys->OptionText[5], "Music Volume");
    EXPECT_EQ(Sys->OptionText[8], "Combat music during battles?");
    EXPECT_EQ(Sys->OptionText[9], "Additional brightness");
    EXPECT_EQ(Sys->RendXmin, 1);
    EXPECT_EQ(Sys->RendXmax, 14);
    EXPECT_EQ(Sys->RendYmin, -2);
    EXPECT_EQ(Sys->RendYmax, 43);
    EXPECT_EQ(Sys->TGTicks, 0);
    EXPECT_EQ(Sys->TGTurns, 0);
    EXPECT_EQ(Sys->STAGE, 0);
    EXPECT_EQ(Sys->Quest[100], 0);
    EXPECT_EQ(plat::sys::RndSeed(), 4242);
}

TEST_F(Initialize, SecondCallSilencesAndReplacesTheOldObject) {
    TSystem::Initialize();
    const auto old = Sys;
    auto loop = std::make_shared<plat::audio::Sound>();
    // A looping sound cannot run out by itself, so a silent channel afterwards is the work of the
    // second Initialize.
    loop->loop = true;
    loop->samples.assign(100, 0.1f);
    old->Music_Channel = plat::audio::PlaySound(loop);
    const auto channel = old->Music_Channel;
    old->TGTicks = 99;
    old->GameOption[5] = 80;
    old->CurrentTrack = "a.ogg";

    TSystem::Initialize();
    EXPECT_NE(Sys, old);
    EXPECT_FALSE(plat::audio::ChannelPlaying(channel));
    EXPECT_EQ(Sys->TGTicks, 0);
    EXPECT_EQ(Sys->GameOption[5], 30);
    EXPECT_TRUE(Sys->CurrentTrack.empty());
    EXPECT_TRUE(plat::gfx::DisplayOpen());
}

} // namespace
