// A player's way through the front end on the built game: the launch menu, the intro
// skipped with Space, New Game on the main menu into the character editor, a character made
// there, and the new game on "35" with the class chest; then from the options menu a save into slot 3 and the exit
// to the main menu, where Load Game brings the same player back.
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "frontend/new_game.h"
#include "persistence/map_load.h"
#include "persistence/save_folder.h"
#include "platform/fs.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/sys.h"
#include "shell/program/main_loop.h"
#include "shell/program/startup.h"
#include "shell/system.h"
#include "tests/play/front_end_clicks.h"
#include "tests/play/play_run.h"
#include "tests/support/content_skip.h"
#include "tests/support/scheduled_input.h"
#include "tests/support/temp_home.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace qv;
namespace fs = plat::fs;
namespace input = plat::input;

// The options panel of 300 x 310 centred on the screen: its buttons' rows from y 146 + 75,
// 40 apart, over the whole panel's width.
constexpr int OPTIONS_X = 400;
constexpr int Options_Button_Y(int k) {
    return 146 + 75 + 40 * (k - 1) + 15;
}
// The save and load dialogs' row n, and the message box's first button.
constexpr int Slot_Row_Y(int n) {
    return 199 + 18 * (n - 1) + 5;
}
constexpr int SLOT_ROW_X = 400;
constexpr int BOX_FIRST_X = 336;
constexpr int BOX_BUTTON_Y = 370;
// The heads-up options button, the last of the lower row.
constexpr int OPTIONS_BUTTON_X = 588 + 40 * 4 + 12;
constexpr int OPTIONS_BUTTON_Y = 52;

TEST(PlayFrontEnd, IntroMenuNewGameSaveExitAndLoadBack) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    qvtest::TempHome home;
    qvtest::RunGuard guard;
    ASSERT_TRUE(fs::ChangeDir(QV_GAME_DIR));
    plat::gfx::SetRasterEnabled(false);
    plat::sys::FakeClock clock;
    clock.Set(10'000);
    FastLaunch = 0;

    // 1. The front end played to the new game, the editor at 40 ms a frame so that the dice
    // come to rest within its first 30 frames.
    {
        qvtest::ScheduledInput in;
        in.OnFrame([&](int frame) {
            if (frame >= qvtest::EDITOR_FRAME) clock.Advance(40);
        });
        qvtest::Make_Aldric(in);
        ASSERT_TRUE(qvtest::Start_Run());
        EXPECT_EQ(in.ModalsOpened(), 2 + 3);
    }
    ASSERT_TRUE(Player);
    EXPECT_EQ(Player->Name, "Aldric");
    EXPECT_EQ(Player->Origin, "Rifter");
    EXPECT_EQ(Player->Axiom, "Virtuous");
    EXPECT_EQ(Player->Class, "Fighter");
    EXPECT_EQ(Player->Portrait, 1);
    EXPECT_EQ(Player->SKILL[SK_LORE], 2);
    EXPECT_EQ(Player->SKILL[SK_DODGE], 1);
    EXPECT_EQ(Player->SKILL[SK_SWORDS], 1) << "the Fighter's free level";
    EXPECT_EQ(Player->Spell[1], 1) << "a Virtuous character knows the first spell, Bless";
    EXPECT_EQ(Map_Filename, "35");
    EXPECT_EQ(Sys->STAGE, 1);
    EXPECT_EQ(Sys->TGTurns, 1);
    const auto chest = TTInfo::Get(CLASS_CHEST_TILE);
    ASSERT_TRUE(chest) << "the first map's class chest";
    EXPECT_EQ(chest->Item[5]->Description, "Iron Short Sword");
    EXPECT_EQ(chest->Item[6]->Description, "");
    const int tile = Player->Tile;
    const auto attributes = Player->ATTRIBUTE;
    const auto skills = Player->SKILL;

    // 2. The options button asks for the options menu; it opens in the next pass (the awakening has
    // run its 210 frames, well past the 60 after any attack). Save Game, slot 3, a name.
    {
        qvtest::ScheduledInput in;
        in.Click(1, OPTIONS_BUTTON_X, OPTIONS_BUTTON_Y);
        in.Click(6, OPTIONS_X, Options_Button_Y(2));
        in.Click(10, SLOT_ROW_X, Slot_Row_Y(3));
        qvtest::Type_Text(in, 14, "Front run\r");
        for (int pass = 0; pass < 3; ++pass) Main_Loop_Pass();
        EXPECT_LT(in.Frame(), 40);
    }
    EXPECT_TRUE(SaveSlot_Used(3));
    EXPECT_EQ(Sys->WINDOW_OPTIONS, 0) << "the save ends the request";

    // 3. Options again, Exit to the main menu and "Exit" in the question; on the main menu
    // Load Game and slot 3.
    {
        qvtest::ScheduledInput in;
        in.Click(1, OPTIONS_BUTTON_X, OPTIONS_BUTTON_Y);
        in.Click(6, OPTIONS_X, Options_Button_Y(4));
        in.Click(10, BOX_FIRST_X, BOX_BUTTON_Y);
        in.Click(16, 400, 420);
        in.Click(22, SLOT_ROW_X, Slot_Row_Y(3));
        for (int pass = 0; pass < 3; ++pass) Main_Loop_Pass();
        EXPECT_LT(in.Frame(), 60);
    }

    // 4. The same player, where he was saved, and the game goes on.
    ASSERT_TRUE(Player);
    EXPECT_EQ(Player->Name, "Aldric");
    EXPECT_EQ(Player->Class, "Fighter");
    EXPECT_EQ(Player->Tile, tile);
    EXPECT_EQ(Player->ATTRIBUTE, attributes);
    EXPECT_EQ(Player->SKILL, skills);
    EXPECT_EQ(Map_Filename, "35");
    EXPECT_EQ(Sys->AtMainMenu, 0);
    EXPECT_EQ(Sys->WINDOW_OPTIONS, 0);
    EXPECT_EQ(FastLaunch, 0);
    Main_Loop_Pass();
}

} // namespace
