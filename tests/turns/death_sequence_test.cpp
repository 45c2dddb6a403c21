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
#include "tests/support/content_skip.h"
#include "tests/support/temp_home.h"
#include "tests/turns/death_fixture.h"
#include "turns/death_sequence.h"
#include "ui/message_log.h"
#include "ui/windows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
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

// Runs the death screen and leaves the title menu by Quit once it shows; `each` runs at
// every presented frame first.
void Death_Then_Quit(qvtest::ScheduledInput& in, const std::function<void(int frame)>& each) {
    bool clicked = false;
    in.OnFrame([&](int frame) {
        each(frame);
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
    QV_SKIP_WITHOUT_CONTENT(Built()) << "the game is not built";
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
            Death_Then_Quit(in, [this](int) { clock_.Advance(700); });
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
    QV_SKIP_WITHOUT_CONTENT(Built()) << "the game is not built";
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

// The fade on either side of each of its times, the clock set for every frame: the game
// screen under the veil while less than 3 s have passed; the panel rising by 0.003 a frame
// only while more than 2.5 s and less than 10 s have; the prompt by 0.01 a frame once more
// than 10 s have; a key typed early waits until more than 2 s have passed.
TEST_F(DeathSequence, TheFadeOnEitherSideOfItsTimes) {
    QV_SKIP_WITHOUT_CONTENT(Built()) << "the game is not built";
    const std::string prompt = "Press any key to continue.";
    const struct {
        const char* what;
        std::vector<std::int32_t> ms; // since the start, as each frame reads the clock
        int key_at;                   // the frame whose input types a key
        std::vector<bool> game_screen;
        std::vector<double> panel, prompt;
    } cases[] = {
        {"the fade",
         {0, 1000, 2000, 2500, 2501, 2999, 3000, 9999, 10000, 10001, 10002},
         10,
         {true, true, true, true, true, true, false, false, false, false, false},
         {0, 0, 0, 0, 0.003, 0.006, 0.009, 0.012, 0.012, 0.012, 0.012},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0.01, 0.02}},
        {"a key before two seconds",
         {0, 1000, 1999, 2000, 2001},
         1,
         {true, true, true, true, true},
         {0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!gfx::DisplayOpen()) gfx::OpenDisplay(800, 600, 0, 60);
        gfx::SetRasterEnabled(false);
        gfx::ClearDrawLog();
        Sys->AtMainMenu = 0; // the menu left by Quit never cleared it
        Player_On_Open_Floor();
        const std::int32_t start = 100'000;
        clock_.Set(start);
        {
            qvtest::ScheduledInput in;
            in.At(c.key_at).Type('x');
            Death_Then_Quit(in, [&](int frame) {
                if (frame < static_cast<int>(c.ms.size())) clock_.Set(start + c.ms[static_cast<std::size_t>(frame)]);
            });
        }
        const auto frames = Death_Frames();
        ASSERT_EQ(frames.size(), c.ms.size());
        gfx::SetImageFont(GameFont);
        const float prompt_x = static_cast<float>(400 - gfx::TextWidth(prompt) / 2);
        for (std::size_t k = 0; k < frames.size(); ++k) {
            SCOPED_TRACE(c.ms[k]);
            const gfx::DrawCall *veil = nullptr, *star = nullptr, *text = nullptr;
            for (const auto& call : frames[k]) {
                if (call.kind == gfx::DrawKind::Rect && call.x2 == 800 && call.y2 == 600 && call.r == 0) veil = &call;
                if (call.kind == gfx::DrawKind::Plot) star = &call;
                if (call.kind == gfx::DrawKind::Text && call.name == prompt) text = &call;
            }
            EXPECT_EQ(veil != nullptr, c.game_screen[k]);
            if (veil) {
                EXPECT_NEAR(veil->alpha, 0.007 * static_cast<double>(k), 1e-4);
            }
            // The stars come in as the veil thickens, this frame's step included.
            ASSERT_TRUE(star);
            EXPECT_NEAR(star->alpha, 0.007 * static_cast<double>(k + 1), 1e-4);
            const auto* panel = qvtest::Find_Draw(frames[k], "DeathText3.png");
            ASSERT_TRUE(panel);
            EXPECT_NEAR(panel->alpha, c.panel[k], 1e-5);
            ASSERT_TRUE(text);
            EXPECT_NEAR(text->alpha, c.prompt[k], 1e-5);
            EXPECT_EQ(text->x, prompt_x);
            EXPECT_EQ(text->y, 583);
        }
    }
}

TEST_F(DeathSequence, TheNewGameOwesNothingToTheOldOne) {
    QV_SKIP_WITHOUT_CONTENT(Built()) << "the game is not built";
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
