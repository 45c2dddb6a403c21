// The title screen driven by the mouse as a player drives it, frame by frame: the row
// bands, New Game through the fade into the editor and the new game, the credits and
// what closes them, the glow of a hovered row, and Quit.
#include "creatures/entity.h"
#include "frontend/main_menu.h"
#include "persistence/map_load.h"
#include "platform/audio.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/sys.h"
#include "shell/system.h"
#include "tests/support/content_skip.h"
#include "tests/support/front_fixture.h"
#include "tests/support/scheduled_input.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using namespace qv;
namespace gfx = plat::gfx;

class MainMenu : public qvtest::FrontTest {
protected:
    MainMenu() {
        gfx::StartDrawLog();
        gfx::ClearDrawLog();
    }
};

constexpr int NEW_GAME_Y = 380;
constexpr int CREDITS_Y = 460;
constexpr int QUIT_Y = 500;
// The fade of New Game: from the click's frame, 255 frames down to black.
constexpr int FADE_FRAMES = 255;

// The character editor opens as the fade of a New Game clicked on click_frame ends; F1 there
// takes the premade fighter, as a player in a hurry does.
void Premade_In_Editor(qvtest::ScheduledInput& in, int click_frame) {
    const int editor = click_frame + 1 + FADE_FRAMES;
    in.At(editor + 2).KeyDown(plat::input::KEY_F1);
    in.At(editor + 4).KeyUp(plat::input::KEY_F1);
}

TEST(MainMenuRows, BandsOfThePointerHeight) {
    const struct {
        int y, row;
    } cases[] = {{360, 0}, {361, 1}, {394, 1}, {395, 0}, {400, 0}, {401, 2}, {434, 2}, {435, 0}, {440, 0},
                 {441, 3}, {474, 3}, {475, 0}, {480, 0}, {481, 4}, {514, 4}, {515, 0}, {0, 0},   {599, 0}};
    for (const auto& c : cases) EXPECT_EQ(Main_Menu_Row(c.y), c.row) << c.y;
}

TEST_F(MainMenu, NewGameFadesIntoTheEditorAndSetsUpTheNewGame) {
    QV_SKIP_WITHOUT_CONTENT(Built()) << "the game is not built";
    FastLaunch = 1; // the menu clears it: the new game plays its awakening
    int accepted_at = -1;
    qvtest::ScheduledInput in;
    in.OnFrame([&](int frame) {
        if (accepted_at < 0 && Sys->Game_Prepared == 1) accepted_at = frame;
    });
    // Any column of the band; a second click during the fade changes nothing.
    in.Click(1, 5, NEW_GAME_Y);
    in.Click(40, 700, NEW_GAME_Y);
    Premade_In_Editor(in, 1);

    EXPECT_EQ(Main_Menu(), 0);

    // The click's frame starts the fade; the editor opens after its last frame, and the
    // F1 sent for the editor's third frame brings the premade character in on the fourth.
    EXPECT_EQ(accepted_at, 2 + FADE_FRAMES + 4) << "the editor opens after menu frame 1 + 255";
    EXPECT_EQ(Sys->AtMainMenu, 0);
    EXPECT_EQ(FastLaunch, 0);
    ASSERT_TRUE(Player);
    EXPECT_EQ(Map_Filename, "35");
    // The awakening ran after the menu's last frame: 1 + 30 + 180 frames since the clocks
    // started again.
    EXPECT_EQ(Sys->TGTicks, 210);
    EXPECT_EQ(in.Frame(), accepted_at + 1 + 30 + 180);

    const auto frames = qvtest::Frames_Of_Log();
    // Before the click the New Game label shows; during the fade only its highlight, which
    // grows and darkens over the last 51 frames.
    EXPECT_TRUE(qvtest::Draws(frames[0], "mainmenu.png", 0));
    for (int f = 2; f <= 1 + FADE_FRAMES; ++f) {
        SCOPED_TRACE(f);
        const auto& frame = frames[static_cast<std::size_t>(f)];
        EXPECT_FALSE(qvtest::Draws(frame, "mainmenu.png", 0));
        const auto* lit = qvtest::Find_Draw(frame, "mainmenu.png", 5);
        ASSERT_TRUE(lit);
        const int grey = 255 - (f - 1);
        EXPECT_EQ(lit->r, grey < 51 ? 255 - 5 * (51 - grey) : 255);
        EXPECT_NEAR(lit->scale_x, 1 + 0.0005 * (f - 1), 1e-6);
        const auto* backdrop = qvtest::Find_Draw(frame, "menu_backdrop.png");
        ASSERT_TRUE(backdrop);
        EXPECT_EQ(backdrop->r, grey);
    }
}

TEST_F(MainMenu, CreditsCloseOnAClickOrAKeyAndChooseNothing) {
    QV_SKIP_WITHOUT_CONTENT(Built()) << "the game is not built";
    qvtest::ScheduledInput in;
    // A character typed while the rows show waits, and closes the credits at once.
    in.At(1).Type('a');
    in.Click(2, 400, CREDITS_Y);
    // Opened again, then closed by a left click in the New Game band, which starts nothing.
    in.Click(6, 400, CREDITS_Y);
    in.Click(10, 400, NEW_GAME_Y);
    // A right click closes them too.
    in.Click(14, 400, CREDITS_Y);
    in.At(18).Press(2);
    in.At(19).Release(2);
    in.Click(24, 400, NEW_GAME_Y);
    Premade_In_Editor(in, 24);
    Main_Menu();

    const auto frames = qvtest::Frames_Of_Log();
    const auto credits = [&](int f) { return qvtest::Draws(frames[static_cast<std::size_t>(f)], "credits.png"); };
    const auto rows = [&](int f) { return qvtest::Draws(frames[static_cast<std::size_t>(f)], "mainmenu.png", 1); };
    // The click's frame still shows the rows; the credits from the next one.
    EXPECT_FALSE(credits(2));
    EXPECT_TRUE(credits(3));
    EXPECT_FALSE(credits(4));
    for (int f = 7; f <= 10; ++f) EXPECT_TRUE(credits(f) && !rows(f)) << f;
    EXPECT_TRUE(rows(11));
    EXPECT_TRUE(qvtest::Draws(frames[12], "mainmenu.png", 0)) << "no fade began";
    for (int f = 15; f <= 18; ++f) EXPECT_TRUE(credits(f)) << f;
    EXPECT_FALSE(credits(19));
    EXPECT_TRUE(qvtest::Draws(frames[23], "mainmenu.png", 0));
    EXPECT_FALSE(qvtest::Draws(frames[26], "mainmenu.png", 0)) << "the fade of frame 24";
}

// Taps shorter than a frame, as a touchpad or xdotool gives them: the press and the release
// of the click on New Game and of F1 in the editor arrive together, and each acts as a held
// one does. An Esc tapped on the menu is no answer to the editor, which flushes as it opens.
TEST_F(MainMenu, TapsActOnNewGameAndF1AndAnEscBeforeTheEditorIsForgotten) {
    if (!Built()) GTEST_SKIP() << "the game is not built";
    int accepted_at = -1;
    qvtest::ScheduledInput in;
    in.SetPatience(600);
    in.OnFrame([&](int frame) {
        if (accepted_at < 0 && Sys->Game_Prepared == 1) accepted_at = frame;
    });
    in.At(1).Move(400, NEW_GAME_Y).Press(1).Release(1);
    in.At(3).KeyDown(plat::input::KEY_ESCAPE).KeyUp(plat::input::KEY_ESCAPE);
    const int editor = 1 + 1 + FADE_FRAMES;
    in.At(editor + 2).KeyDown(plat::input::KEY_F1).KeyUp(plat::input::KEY_F1);
    // The menu's own flush as it opens takes the first script; a question in the editor
    // would take the second and abandon the character.
    in.NextModal();
    in.NextModal().At(1).Type('y');

    EXPECT_EQ(Main_Menu(), 0);
    EXPECT_EQ(accepted_at, 2 + FADE_FRAMES + 4) << "the same frames as with held presses";
    EXPECT_EQ(in.ModalsOpened(), 1) << "a question in the editor";
    ASSERT_TRUE(Player);
    EXPECT_EQ(Player->Class, "Fighter");
}

TEST_F(MainMenu, AHoveredRowGlowsUpInTenFramesAndFadesInTwentySix) {
    QV_SKIP_WITHOUT_CONTENT(Built()) << "the game is not built";
    qvtest::ScheduledInput in;
    in.At(1).Move(400, QUIT_Y);
    in.At(21).Move(400, 300);
    in.Click(60, 400, NEW_GAME_Y);
    Premade_In_Editor(in, 60);
    Main_Menu();
    const auto frames = qvtest::Frames_Of_Log();
    const auto glow = [&](int f) {
        const auto* c = qvtest::Find_Draw(frames[static_cast<std::size_t>(f)], "mainmenu.png", 8);
        return c ? c->alpha : -1.0f;
    };
    for (int f = 1; f <= 9; ++f) EXPECT_NEAR(glow(f), 0.1f * static_cast<float>(f), 1e-5f) << f;
    EXPECT_EQ(glow(10), 1.0f);
    EXPECT_EQ(glow(20), 1.0f);
    // Left at frame 21: 0.04 less each frame, above 0 for 25 frames, none left at the 26th.
    EXPECT_NEAR(glow(21), 0.96f, 1e-5f);
    EXPECT_GT(glow(45), 0.0f);
    EXPECT_LT(glow(45), 0.001f);
    EXPECT_EQ(glow(46), 0.0f);
    EXPECT_EQ(glow(50), 0.0f);
}

TEST_F(MainMenu, QuitEndsTheProgramAtOnce) {
    QV_SKIP_WITHOUT_CONTENT(Built()) << "the game is not built";
    qvtest::ScheduledInput in;
    in.Click(3, 100, QUIT_Y);
    int status = -100;
    try {
        Main_Menu();
    } catch (const plat::ProgramEnd& end) {
        status = end.status;
    }
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(gfx::DisplayOpen());
    EXPECT_EQ(in.Frame(), 3);
}

// The window's close button ends the program from the title screen and from the editor it
// leads to, as Quit does, on the frame that shows after the request; no later screen is
// left to act on a request made long before.
TEST_F(MainMenu, ClosingTheWindowEndsTheProgramInTheMenuAndInTheEditor) {
    QV_SKIP_WITHOUT_CONTENT(Built()) << "the game is not built";
    for (const int close_at : {3, 1 + FADE_FRAMES + 6}) {
        qvtest::ScheduledInput in;
        in.Click(1, 5, NEW_GAME_Y); // the second case is in the editor by then
        int status = -100;
        int frame = -1;
        in.OnFrame([&](int f) {
            if (f == close_at) plat::input::InjectTerminate();
        });
        try {
            Main_Menu();
        } catch (const plat::ProgramEnd& end) {
            status = end.status;
            frame = in.Frame();
        }
        EXPECT_EQ(status, 0) << close_at;
        EXPECT_EQ(frame, close_at) << close_at;
        EXPECT_FALSE(Player) << close_at;
        plat::input::ResetInput();
    }
}

// The picture of each frame, rasterised: redrawn only where the firefly and the cursor are
// and were, it is the picture drawn whole, through the pointer's moves over the landscape,
// the title and the version line, and the credits.
TEST_F(MainMenu, DrawingOnlyWhatChangedGivesTheSamePictureInEveryFrame) {
    QV_SKIP_WITHOUT_CONTENT(Built()) << "the game is not built";
    gfx::StopDrawLog();
    gfx::SetRasterEnabled(true);
    const auto run = [](bool whole) {
        Main_Menu_Redraw_Every_Frame(whole);
        plat::sys::SeedRnd(4242);
        std::vector<plat::PixelVector> frames;
        qvtest::ScheduledInput in;
        // Over the landscape, the title and the version line, a few pixels a frame, away
        // from the rows; then the credits.
        for (int f = 1; f <= 30; ++f) in.At(f).Move(100 + 20 * f, f < 15 ? 300 : f < 25 ? 200 : 585);
        in.Click(32, 400, CREDITS_Y);
        in.OnFrame([&](int f) {
            const auto shot = gfx::GrabPixmap(0, 0, 800, 600);
            frames.push_back(shot ? shot->pixels : plat::PixelVector{});
            if (f == 40) plat::input::InjectTerminate();
        });
        try {
            Main_Menu();
        } catch (const plat::ProgramEnd&) {
        }
        plat::input::ResetInput();
        Main_Menu_Redraw_Every_Frame(false);
        return frames;
    };
    const auto whole = run(true);
    const auto changed = run(false);
    ASSERT_EQ(whole.size(), changed.size());
    ASSERT_GE(whole.size(), 40u);
    for (std::size_t f = 0; f < whole.size(); ++f) {
        ASSERT_EQ(whole[f].size(), 800u * 600u) << f;
        ASSERT_TRUE(whole[f] == changed[f]) << "frame " << f << " differs";
    }
    // The hills move a pixel every second frame.
    EXPECT_NE(whole[20], whole[22]);
}

} // namespace
