// Magic played from start to end on map "35" with the premade fighter, every frame a pass of
// the main loop and every act a key or a click: the spell book readies "Fire Dart" at level 2
// into Quick Slot [2] with "2" held on OK, a right click on a hostile creature casts it; the
// book sets a Portal anchor, and after a walk of ten cells opens the portal back to it; a
// right click on "Willow Sap" in the pack opens the alchemy window, which brews a
// "Healing Elixir II" with "Empty Flask" and "Sulfur".
#include "animation/line_plot.h"
#include "creatures/entity.h"
#include "creatures/entity_factory.h"
#include "creatures/entity_support.h"
#include "items/item.h"
#include "magic/spell.h"
#include "magic/spell_windows.h"
#include "persistence/map_load.h"
#include "render/game_screen.h"
#include "shell/framework/tw_framework.h"
#include "shell/system.h"
#include "tests/play/magic_play.h"
#include "tests/play/play_run.h"
#include "tests/play/play_screen.h"
#include "tests/support/content_skip.h"
#include "ui/held_item.h"
#include "ui/pointer.h"
#include "ui/windows.h"
#include "world/map_geometry.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;
using namespace qvtest;

constexpr int START_TILE = 17532;
// The book lists the spells he knows in the table's order: Fire Dart, then Portal.
constexpr int FIRE_DART_ROW = 0;
constexpr int PORTAL_ROW = 1;

void Until_Ready(int limit = 400) {
    for (int i = 0; i < limit && Player && Player->Action != ACTION_READY; ++i) Main_Loop_Pass();
}

void Until_His_Turn() {
    for (int i = 0; i < 2000 && (Sys->STAGE != 1 || Player->Action != ACTION_READY); ++i) Main_Loop_Pass();
}

// The spell at `row` chosen at `level` and OK pressed, the book opened with "m" first.
void Book_Choose(ScheduledInput& in, int row, int level) {
    Key_Pass(in, 'm');
    ASSERT_NE(GUI_Spell, nullptr);
    Click_Pass(in, BOOK_X + 100, Book_Row_Y(row));
    Click_Pass(in, Book_Level_X(level), BOOK_LEVEL_Y);
}

TEST(PlayMagic, ABookDartAPortalHomeAndAnElixirBrewedOnMap35) {
    QV_SKIP_WITHOUT_CONTENT(Game_Built()) << "the game folder is not built";
    GameRun run(29);
    ASSERT_TRUE(run.in_game_folder);
    ASSERT_TRUE(Quick_Start());
    ASSERT_TRUE(Player);
    ASSERT_EQ(Map_Filename, "35");
    ASSERT_EQ(Player->Tile, START_TILE);
    ASSERT_EQ(Sys->STAGE, 1);
    // The character the test sets: the two spells, Elemental 12 and Alchemy 5.
    Player->Spell = {};
    for (const char* name : {"Fire Dart", "Portal"})
        for (int n = 1; n <= SPELL_TOTAL; ++n)
            if (Master_Spell[static_cast<std::size_t>(n)]->Name == name) Player->Spell[static_cast<std::size_t>(n)] = 1;
    Player->Readied_Spell = {};
    Player->Readied_Spell_Level = {};
    Player->SKILL[SK_ELEMENTAL] = 12;
    Player->SKILL[SK_ALCHEMY] = 5;
    Player->Update_Stats();
    Player->Current_MP = 30;
    ScheduledInput in;

    // The book: "Fire Dart" at level 2, "2" held down while OK is pressed (the key also types
    // its digit, which selects the slot).
    Book_Choose(in, FIRE_DART_ROW, 2);
    qvtest::Ok_With_Digit_Held(in, '2');
    qvtest::Expect_Fire_Dart_Readied_In_Slot_Two();

    // A hostile salamander three cells east that outlives the dart and does not resist fire.
    const int lair = START_TILE + 3;
    const TEntityPtr beast = qvtest::Hostile_Salamander(lair);
    ASSERT_TRUE(beast);
    in.At(in.Frame() + 1).Move(Screen_X(lair), Screen_Y(lair) - 10);
    Passes(3);
    ASSERT_EQ(HL_Entity, beast);
    const int mana = Player->Current_MP;
    const int turns = Sys->TGTurns;
    const int rounds = Sys->RoundCount;
    in.At(in.Frame() + 1).Press(2);
    in.At(in.Frame() + 2).Release(2);
    Passes(2);
    ASSERT_EQ(Player->Action, ACTION_CAST);
    ASSERT_TRUE(Casting_Spell);
    EXPECT_EQ(Casting_Spell->Name, "Fire Dart");
    EXPECT_TRUE(qvtest::Until_Cast_Ends_Watching_For_A_Dart());
    EXPECT_EQ(Player->Current_MP, mana - 4); // difficulty 1 x level 2 x 2
    const int harm = 60 - beast->Current_HP;
    EXPECT_TRUE((harm >= 4 && harm <= 8) || (harm == 0 && Logged_Starting("[Save vs"))) << harm;
    EXPECT_TRUE(Sys->TGTurns > turns || Sys->RoundCount > rounds) << "the cast ended the player's action";
    Entity_List.Remove(beast.get());
    if (ValidTile(beast->Tile)) ClearBit(Map_Tile[beast->Tile].Flag, TILE_OCCUPIED);

    // Portal from the book with no anchor set: the anchor, at once.
    Until_His_Turn();
    const int anchor = Player->Tile;
    Book_Choose(in, PORTAL_ROW, 1);
    Click_Pass(in, BOOK_X + 100, BOOK_OK_Y);
    Until_Ready();
    EXPECT_EQ(Player->Portal_Tile[1], anchor);
    EXPECT_EQ(Player->Portal_MapFile[1], "35");

    // Ten cells walked off with the left button held, then let go.
    Until_His_Turn();
    in.At(in.Frame() + 1).Move(Screen_X(anchor) - 52 * 3, Screen_Y(anchor)).Press(1);
    for (int i = 0; i < 2000 && Distance(Player->Tile, anchor) < 10 * 52; ++i) Main_Loop_Pass();
    in.At(in.Frame() + 1).Release(1).Move(700, 300);
    Main_Loop_Pass();
    Until_Ready();
    ASSERT_GE(Distance(Player->Tile, anchor), 10 * 52);

    // Portal again: the book asks, "Open Portal" is answered, and one turn later he stands on
    // the anchor.
    Until_His_Turn();
    const int before = Sys->TGTurns;
    Book_Choose(in, PORTAL_ROW, 1);
    in.NextModal().At(2).Type('o');
    in.Click(in.Frame() + 1, BOOK_X + 100, BOOK_OK_Y);
    Passes(2);
    EXPECT_EQ(in.ModalsOpened(), 1);
    ASSERT_TRUE(Casting_Spell);
    EXPECT_EQ(Casting_Spell->Name, "Portal Recall");
    Until_Ready();
    EXPECT_EQ(Player->Tile, anchor);
    // The recall spends its turn, then the cast's end hands the stage on as every action does.
    EXPECT_GE(Sys->TGTurns, before + 1);

    // The mixer, opened by a right click on the sap in the pack.
    const std::array<const char*, 3> names = {"Willow Sap", "Empty Flask", "Sulfur"};
    const std::array<int, 3> cells = qvtest::Forge_Into_Pack(names);
    for (std::size_t i = 0; i < cells.size(); ++i) ASSERT_NE(cells[i], 0) << names[i];
    Until_His_Turn();
    Key_Pass(in, 'i');
    ASSERT_NE(GUI_Inventory, nullptr);
    in.At(in.Frame() + 1).Move(Pack_X(cells[0]), Pack_Y(cells[0])).Press(2);
    in.At(in.Frame() + 2).Release(2);
    Passes(3);
    ASSERT_NE(GUI_Mixer, nullptr);
    Click_Pass(in, MIX_X + 52, MIX_Y + 108); // the sap from the hand into the reagent slot
    Click_Pass(in, Pack_X(cells[1]), Pack_Y(cells[1]));
    Click_Pass(in, MIX_X + 80, MIX_Y + 55); // the vessel slot
    Click_Pass(in, Pack_X(cells[2]), Pack_Y(cells[2]));
    Click_Pass(in, MIX_X + 108, MIX_Y + 108); // the reactant slot
    ASSERT_EQ(Player->NET_SKILL[SK_ALCHEMY], 5);
    Click_Pass(in, MIX_X + 80, MIX_Y + 170); // Mix
    ASSERT_NE(GUI_Mixer, nullptr);
    Click_Pass(in, MIX_X + 80, MIX_Y + 55); // taken out into the hand
    ASSERT_NE(Held_Item, nullptr);
    EXPECT_EQ(Held_Item->Description, "Healing Elixir II");
    EXPECT_EQ(Held_Item->Rarity, 1);
}

} // namespace
