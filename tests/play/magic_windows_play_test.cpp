// The spell book and the alchemy window played on the shipped map "35" with the premade
// fighter, by keys and clicks as a player gives them: "Fire Dart" readied at level 2 into
// Quick Slot [2] with "2" held on OK, Portal opened to its anchor from the book, and a
// "Healing Elixir II" brewed from the pack's "Willow Sap", "Empty Flask" and "Sulfur".
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "items/item.h"
#include "magic/spell.h"
#include "magic/spell_windows.h"
#include "persistence/map_load.h"
#include "platform/input.h"
#include "shell/program/main_loop.h"
#include "shell/system.h"
#include "tests/play/magic_play.h"
#include "tests/play/play_run.h"
#include "tests/play/play_screen.h"
#include "tests/support/content_skip.h"
#include "tests/support/scheduled_input.h"
#include "ui/held_item.h"
#include "ui/message_log.h"
#include "ui/windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace qv;
using qvtest::Pack_X;
using qvtest::Pack_Y;

constexpr int FIRE_DART = 24;
constexpr int PORTAL = 37;
using qvtest::BOOK_LEVEL_Y;
using qvtest::BOOK_OK_Y;
using qvtest::BOOK_X;
using qvtest::BOOK_Y;
using qvtest::Click_Pass;
using qvtest::Key_Pass;
using qvtest::Logged;
using qvtest::MIX_X;
using qvtest::MIX_Y;
using qvtest::Passes;
constexpr int Row_Y(int row) {
    return qvtest::Book_Row_Y(row);
}
constexpr int Level_X(int level) {
    return qvtest::Book_Level_X(level);
}
constexpr int LEVEL_Y = BOOK_LEVEL_Y;
constexpr int OK_Y = BOOK_OK_Y;

bool Start(qvtest::GameRun& run) {
    if (!run.in_game_folder || !qvtest::Quick_Start() || !Player || Map_Filename != "35") return false;
    run.clock.Set(60'000);
    Sys->MilliStart = 60'000;
    plat::sys::SeedRnd(35);
    Player->Readied_Spell = {};
    Player->Readied_Spell_Level = {};
    return Player->Action == ACTION_READY && Sys->STAGE == 1;
}

TEST(PlayMagicWindows, FireDartIntoQuickSlotTwoAndPortalOpenedFromTheBook) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    qvtest::GameRun run(35);
    ASSERT_TRUE(Start(run));
    Player->Spell = {};
    Player->Spell[FIRE_DART] = 1;
    Player->Spell[PORTAL] = 1;
    Player->NET_SKILL[SK_ELEMENTAL] = 11;
    qvtest::ScheduledInput in;

    Key_Pass(in, 'm');
    ASSERT_NE(GUI_Spell, nullptr);
    EXPECT_EQ(GUI_Spell->x, BOOK_X);
    Click_Pass(in, BOOK_X + 100, Row_Y(0));
    Click_Pass(in, Level_X(2), LEVEL_Y);
    EXPECT_EQ(GUI_Spell->Selected_Spell, FIRE_DART);
    EXPECT_EQ(GUI_Spell->Selected_Level, 2);
    // "2" held down while OK is pressed; the key also types its digit.
    qvtest::Ok_With_Digit_Held(in, '2');
    qvtest::Expect_Fire_Dart_Readied_In_Slot_Two();

    // Portal at level 1 with its anchor set: the question, answered "Open Portal".
    Player->Portal_Tile[1] = Player->Tile;
    Player->Portal_MapFile[1] = "35";
    Player->Portal_MapName[1] = Map_Name;
    Key_Pass(in, 'm');
    ASSERT_NE(GUI_Spell, nullptr);
    Click_Pass(in, BOOK_X + 100, Row_Y(1));
    Click_Pass(in, Level_X(1), LEVEL_Y);
    in.NextModal().At(2).Type('o');
    in.Click(in.Frame() + 1, BOOK_X + 100, OK_Y);
    Passes(2);
    EXPECT_EQ(in.ModalsOpened(), 1);
    EXPECT_EQ(GUI_Spell, nullptr);
    ASSERT_NE(Casting_Spell, nullptr);
    EXPECT_EQ(Casting_Spell->Name, "Portal Recall");
    EXPECT_EQ(Casting_Spell->Level, 1);
    EXPECT_EQ(Player->Action, ACTION_CAST);
    EXPECT_EQ(Player->Readied_Spell[0], "");
}

TEST(PlayMagicWindows, AHealingElixirBrewedFromThePack) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    qvtest::GameRun run(35);
    ASSERT_TRUE(Start(run));
    // The base skill: every pick-up works the net skills out anew.
    Player->SKILL[SK_ALCHEMY] = 5;
    Player->Update_Stats();
    const std::array<const char*, 3> names = {"Willow Sap", "Empty Flask", "Sulfur"};
    const std::array<int, 3> cells = qvtest::Forge_Into_Pack(names);
    for (std::size_t i = 0; i < cells.size(); ++i) ASSERT_NE(cells[i], 0) << names[i];
    qvtest::ScheduledInput in;
    Key_Pass(in, 'i');
    ASSERT_NE(GUI_Inventory, nullptr);

    // A right click on the sap opens the mixer with the sap in the hand.
    in.At(in.Frame() + 1).Move(Pack_X(cells[0]), Pack_Y(cells[0])).Press(2);
    in.At(in.Frame() + 2).Release(2);
    Passes(3);
    ASSERT_NE(GUI_Mixer, nullptr);
    ASSERT_NE(Held_Item, nullptr);
    EXPECT_EQ(Held_Item->Description, "Willow Sap");
    Click_Pass(in, MIX_X + 52, MIX_Y + 108); // the reagent slot
    EXPECT_EQ(Held_Item, nullptr);
    Click_Pass(in, Pack_X(cells[1]), Pack_Y(cells[1]));
    ASSERT_NE(Held_Item, nullptr);
    Click_Pass(in, MIX_X + 80, MIX_Y + 55); // the vessel slot
    Click_Pass(in, Pack_X(cells[2]), Pack_Y(cells[2]));
    Click_Pass(in, MIX_X + 108, MIX_Y + 108); // the reactant slot
    ASSERT_NE(GUI_Mixer, nullptr);
    for (int s = 1; s <= 3; ++s) ASSERT_NE(GUI_Mixer->Mixer_Slot[static_cast<std::size_t>(s)], nullptr) << s;

    ASSERT_EQ(Player->NET_SKILL[SK_ALCHEMY], 5);
    Click_Pass(in, MIX_X + 80, MIX_Y + 170); // Mix
    ASSERT_NE(GUI_Mixer, nullptr);
    ASSERT_NE(GUI_Mixer->Mixer_Slot[1], nullptr);
    EXPECT_EQ(GUI_Mixer->Mixer_Slot[1]->Description, "Healing Elixir II");
    EXPECT_EQ(GUI_Mixer->Mixer_Slot[1]->Rarity, 1);
    EXPECT_EQ(GUI_Mixer->Mixer_Slot[2], nullptr);
    Click_Pass(in, MIX_X + 80, MIX_Y + 55); // taken out into the hand
    ASSERT_NE(Held_Item, nullptr);
    EXPECT_EQ(Held_Item->Description, "Healing Elixir II");
    EXPECT_EQ(Held_Item->Rarity, 1);
    for (std::size_t i = 0; i < cells.size(); ++i) EXPECT_FALSE(Slot_Filled(cells[i])) << names[i];
}

} // namespace

namespace {

// The list turned one entry down by the wheel, then a right click on a spell for its
// description (which clears the mouse): the list stays where the wheel left it.
TEST(PlayMagicWindows, TheBookListStaysPutAfterARightClickOnASpell) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    qvtest::GameRun run(35);
    ASSERT_TRUE(Start(run));
    Player->Spell = {};
    for (int n = 1; n <= 12; ++n) Player->Spell[static_cast<std::size_t>(n)] = 1;
    qvtest::ScheduledInput in;
    Key_Pass(in, 'm');
    ASSERT_NE(GUI_Spell, nullptr);
    in.At(in.Frame() + 1).Move(BOOK_X + 100, Row_Y(2));
    in.At(in.Frame() + 2).Wheel(-1);
    Passes(4);
    ASSERT_EQ(GUI_Spell->Spell_List_Handle, 1) << "one notch down";
    const std::size_t lines = Message_List.size();
    in.At(in.Frame() + 1).Press(2);
    in.At(in.Frame() + 2).Release(2);
    Passes(6);
    ASSERT_NE(GUI_Spell, nullptr);
    EXPECT_GT(Message_List.size(), lines) << "the right click showed the description";
    EXPECT_EQ(GUI_Spell->Spell_List_Handle, 1) << "no turn of the wheel after the click";
}

} // namespace
