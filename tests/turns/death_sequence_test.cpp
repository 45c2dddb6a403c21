// The death screen as a player lives it: the windows gone and the death music on before the
// fade, the panel of the character's axiom, no key or click taken before two seconds, and
// the way through the main menu into a new game that owes nothing to the old one.
#include "frontend/star_field.h"
#include "persistence/map_load.h"
#include "persistence/save_path.h"
#include "platform/audio.h"
#include "platform/fs.h"
#include "platform/gfx.h"
#include "platform/sys.h"
#include "tests/support/temp_home.h"
#include "tests/turns/death_fixture.h"
#include "turns/death_sequence.h"
#include "ui/message_log.h"
#include "ui/windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace qv;
namespace gfx = plat::gfx;

class DeathSequence : public qvtest::DeathTest {
protected:
    DeathSequence() {
        gfx::StartDrawLog();
        gfx::ClearDrawLog();
    }
};

constexpr int QUIT_Y = 500;

// Runs the death screen and leaves the title menu by Quit once it shows. With a step, the
// clock runs that much faster each frame than the frames' own pace.
void Death_Then_Quit(qvtest::ScheduledInput& in, plat::sys::FakeClock& clock, int step = 0) {
    bool clicked = false;
    in.OnFrame([&, step](int frame) {
        clock.Advance(step);
        if (clicked || !Sys || Sys->AtMainMenu != 1) return;
        clicked = true;
        in.Click(frame + 2, 400, QUIT_Y);
    });
    try {
        Death_Sequence();
        ADD_FAILURE() << "the menu's Quit did not end the program";
    } catch (const plat::ProgramEnd&) {
    }
}

// The frames the death screen presented, up to the one before the menu's first: each
// frame's draw calls.
std::vector<std::vector<gfx::DrawCall>> Death_Frames() {
    std::vector<std::vector<gfx::DrawCall>> frames;
    for (const auto& f : qvtest::Frames_Of_Log()) {
        if (qvtest::Draws(f, "mainmenu.png") || qvtest::Draws(f, "menu_backdrop.png")) break;
        frames.push_back(f);
    }
    return frames;
}

TEST_F(DeathSequence, ThePanelOfTheAxiom) {
    if (!Built()) GTEST_SKIP() << "the game is not built";
    const struct {
        const char* axiom;
        const char* picture;
    } cases[] = {{"Atheistic", "DeathText1.png"}, {"Druidic", "DeathText2.png"},  {"Virtuous", "DeathText3.png"},
                 {"Nefarious", "DeathText4.png"}, {"Agnostic", "DeathText5.png"}, {"virtuous", "DeathText5.png"},
                 {"Heretic", "DeathText5.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.axiom);
        if (!gfx::DisplayOpen()) gfx::OpenDisplay(800, 600, 0, 60);
        gfx::SetRasterEnabled(false);
        gfx::ClearDrawLog();
        Sys->AtMainMenu = 0; // the menu left by Quit never cleared it
        Player_On_Open_Floor();
        Player->Axiom = c.axiom;
        {
            qvtest::ScheduledInput in;
            in.At(1).Type('x');
            // Two seconds in a few frames: the panel is the same in each.
            Death_Then_Quit(in, clock_, 700);
        }
        const auto frames = Death_Frames();
        ASSERT_GT(frames.size(), 1u);
        // The panel is drawn in every frame, centred: 520 x 220 at (140, 190).
        const auto* panel = qvtest::Find_Draw(frames.back(), c.picture);
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->x, 140);
        EXPECT_EQ(panel->y, 190);
        for (const char* other :
             {"DeathText1.png", "DeathText2.png", "DeathText3.png", "DeathText4.png", "DeathText5.png"})
            EXPECT_EQ(qvtest::Draws(frames.back(), other), std::string(other) == c.picture) << other;
    }
}

TEST_F(DeathSequence, NothingIsTakenBeforeTwoSecondsAndTheFadeRunsByTheClock) {
    if (!Built()) GTEST_SKIP() << "the game is not built";
    Player_On_Open_Floor();
    TInventory::Create();
    TPaperdoll::Create(15, 20);
    TStats::Create();
    // The clock at the start and after every presented frame.
    std::vector<std::int32_t> clock{clock_.Now()};
    std::vector<bool> windows_open, death_music;
    std::vector<int> player_frame;
    {
        qvtest::ScheduledInput in;
        // A key typed and the left button held from the first frame on.
        in.At(1).Type('x').Press(1);
        bool clicked = false;
        in.OnFrame([&](int frame) {
            clock.push_back(clock_.Now());
            windows_open.push_back(GUI_Inventory || GUI_Paperdoll || GUI_Stats);
            death_music.push_back(Sys && Sys->Music_Track_Name[0] == "Death Track" &&
                                  plat::audio::ChannelPlaying(Sys->Music_Channel));
            player_frame.push_back(Player ? Player->Frame : -1);
            if (clicked || !Sys || Sys->AtMainMenu != 1) return;
            clicked = true;
            in.At(frame + 1).Release(1);
            in.Click(frame + 3, 400, QUIT_Y);
        });
        try {
            Death_Sequence();
        } catch (const plat::ProgramEnd&) {
        }
    }
    const auto frames = Death_Frames();
    // Frame k reads the clock as the frame before left it; it is the last once more than
    // 2000 ms have passed since the start.
    std::size_t expected = 0;
    for (std::size_t k = 1; k < clock.size(); ++k) {
        if (clock[k - 1] - clock[0] > 2000) {
            expected = k;
            break;
        }
    }
    ASSERT_GT(expected, 100u) << "about two seconds of frames";
    EXPECT_EQ(frames.size(), expected);
    for (std::size_t k = 0; k < frames.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(windows_open[k]);
        EXPECT_TRUE(death_music[k]);
        EXPECT_EQ(player_frame[k], 19);
        // The game screen under a black veil that thickens by 0.007 a frame; the panel is
        // not yet due (it fades in after 2.5 s), nor the prompt.
        const gfx::DrawCall* veil = nullptr;
        for (const auto& call : frames[k])
            if (call.kind == gfx::DrawKind::Rect && call.x2 == 800 && call.y2 == 600 && call.r == 0) veil = &call;
        ASSERT_TRUE(veil);
        EXPECT_NEAR(veil->alpha, 0.007 * static_cast<double>(k), 1e-4);
        const auto* panel = qvtest::Find_Draw(frames[k], "DeathText3.png");
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->alpha, 0.0f);
    }
    EXPECT_TRUE(TPointStar::StarField.empty());
}

TEST_F(DeathSequence, TheNewGameOwesNothingToTheOldOne) {
    if (!Built()) GTEST_SKIP() << "the game is not built";
    Player_On_Open_Floor();
    Add_Message("A line of the old game.", MSG_INFO);
    TInventory::Create();
    const std::string cached = SavePath + "tmp/old_map.map";
    qvtest::WriteFile(cached, "old");
    const std::weak_ptr<TEntity> old_player = Player;
    {
        qvtest::ScheduledInput in;
        in.At(1).Type('x');
        qvtest::MenuToNewGame menu(in);
        EXPECT_EQ(Death_Sequence(), 0);
        EXPECT_GT(menu.Menu_At(), 100);
    }
    EXPECT_TRUE(old_player.expired());
    ASSERT_TRUE(Player);
    EXPECT_EQ(Map_Filename, "35");
    EXPECT_EQ(Player->Action, ACTION_READY);
    EXPECT_GT(Player->Current_HP, 0);
    EXPECT_FALSE(GUI_Inventory);
    EXPECT_EQ(plat::fs::FileType(cached), plat::fs::FILETYPE_NONE);
    for (const auto& line : Message_List) EXPECT_NE(line->TextLine, "A line of the old game.");
    EXPECT_TRUE(TPointStar::StarField.empty());
}

} // namespace
