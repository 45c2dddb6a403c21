// The one reset of the game state: whatever a game left in each subsystem is gone, and
// the program's own objects stay.
#include "animation/effects.h"
#include "animation/overlay_layers.h"
#include "animation/screen_fx.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "magic/spell.h"
#include "magic/spell_windows.h"
#include "persistence/map_load.h"
#include "platform/gfx.h"
#include "render/game_screen.h"
#include "render/hud.h"
#include "shell/game_state.h"
#include "shell/system.h"
#include "tests/support/game_test.h"
#include "ui/message_log.h"
#include "ui/windows.h"
#include "world/map_model.h"
#include "world/object_damage.h"
#include "world/walking.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

// Adds nothing to the base fixture. No system object exists until a test makes one, which the last
// test relies on.
class GameState : public qvtest::GameTest {};

// Each field to be cleared first gets a value other than the one expected after the reset, since a
// field already at 0 or null would pass without any reset.
TEST_F(GameState, ResetLeavesNothingOfTheLastGame) {
    Sys = std::make_shared<TSystem>();
    Sys->GameOption[3] = 42;
    // Two entries of each story table get different values: entry 0 must keep its 7 while the
    // higher entry must lose its 9.
    Sys->Quest[0] = Sys->Narrative_Exp[0] = Sys->NPCHistory[0] = 7;
    Sys->Quest[100] = Sys->Narrative_Exp[255] = Sys->NPCHistory[49] = 9;
    Sys->QuickTravel = 5;
    Sys->TotalSecs = 99;
    Sys->TGTurns = 3000;
    Sys->TGDays = 2;
    Sys->STAGE = 2;
    Sys->RoundCount = 4;
    Sys->WINDOW_OPTIONS = 1;
    // The two marks stand just behind the tick counter and must go back to 0 with it: a mark left
    // at 4995 would lie ahead of a counter starting again at 0.
    Sys->TGTicks = 5000;
    Sys->SkipTurn = 4995;
    Sys->LastEntTick = 4990;
    Player = std::make_shared<TEntity>();
    Entity_List.push_back(std::make_shared<TEntity>());
    // Sized before the write to entry 5, and filled with nulls, so that the blank items found
    // after the reset are ones it made.
    Player_Inventory.assign(PLAYER_INVENTORY_ENTRIES, nullptr);
    Player_Inventory[5] = std::make_shared<TItem>();
    Player_Inventory[5]->Description = "Arrow";
    Map_Tile[TileAt(10, 10)].Barrier = 1;
    Ext_Tile_List.push_back(std::make_shared<TTInfo>());
    Fire_List.push_back(std::make_shared<TFire_Tile>());
    // A second owner of the tile entry: emptying Ext_Tile_List alone would leave it alive here.
    // HL_Entity holds on to the player in the same way below.
    Selected_Ext_Tile = Ext_Tile_List.back();
    Player_Port_To = 1234;
    Tile_Shake = {4071, 60};
    HL_Tile = 17332;
    HL_Entity = Player;
    Global_Map_HandleX = 12;
    FX_List.push_back(std::make_shared<Tfx>());
    Add_Message("From the last game.", MSG_INFO);
    GUI_Container = std::make_shared<TContainer>();
    GUI_Inventory = std::make_shared<TInventory>();
    Casting_Spell = std::make_shared<TSpell>();
    GUI_Spell = std::make_shared<TSpell_Selector>();
    Map_Filename = "goblin_cit_l1";

    Reset_Game_State();

    // Entry 0 of each story table is never used and keeps its value; the options stay.
    EXPECT_EQ(Sys->Quest[0], 7);
    EXPECT_EQ(Sys->Narrative_Exp[0], 7);
    EXPECT_EQ(Sys->NPCHistory[0], 7);
    EXPECT_EQ(Sys->Quest[100], 0);
    EXPECT_EQ(Sys->Narrative_Exp[255], 0);
    EXPECT_EQ(Sys->NPCHistory[49], 0);
    EXPECT_EQ(Sys->GameOption[3], 42);
    for (int v : {Sys->QuickTravel, Sys->TotalSecs, Sys->TGTurns, Sys->TGDays, Sys->STAGE, Sys->RoundCount,
                  Sys->WINDOW_OPTIONS, Sys->TGTicks, Sys->SkipTurn, Sys->LastEntTick})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(Player, nullptr);
    EXPECT_TRUE(Entity_List.empty());
    ASSERT_EQ(Player_Inventory.size(), static_cast<std::size_t>(PLAYER_INVENTORY_ENTRIES));
    // An empty slot is a blank item, not a null. The ASSERT comes first because the line after it
    // reads through the pointer.
    for (const TItemPtr& slot : Player_Inventory) {
        ASSERT_NE(slot, nullptr);
        EXPECT_TRUE(slot->Description.empty());
    }
    // The map is blanked, not emptied: it keeps its full count of tiles, which also makes the
    // index on the next line valid.
    ASSERT_EQ(Map_Tile.size(), static_cast<std::size_t>(MAP_TILES));
    EXPECT_EQ(Map_Tile[TileAt(10, 10)].Barrier, 0);
    EXPECT_TRUE(Ext_Tile_List.empty());
    EXPECT_TRUE(Fire_List.empty());
    EXPECT_EQ(Selected_Ext_Tile, nullptr);
    EXPECT_EQ(Player_Port_To, 0);
    EXPECT_EQ(Tile_Shake, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(HL_Tile, 0);
    EXPECT_EQ(HL_Entity, nullptr);
    EXPECT_EQ(Global_Map_HandleX, 0);
    EXPECT_TRUE(FX_List.empty());
    EXPECT_TRUE(Message_List.empty());
    EXPECT_EQ(GUI_Container, nullptr);
    EXPECT_EQ(GUI_Inventory, nullptr);
    EXPECT_EQ(Casting_Spell, nullptr);
    EXPECT_EQ(GUI_Spell, nullptr);
    EXPECT_EQ(Map_Filename, "");
}

// What lives for the run outlasts every game: the reset that starting, loading and clearing
// a game share leaves it as it was; only the tests' own reset of it puts it back.
TEST_F(GameState, TheGameResetKeepsWhatLivesForTheRun) {
    // None of the values set here is a start value (Water_Phase2, for one, starts at 10 and is set
    // to 17), so a reset that touched one would show.
    Flame_Cycle = 3;
    Water_Phase = 7;
    Water_Phase2 = 17;
    Fire_Phase = 9;
    MenuRot1 = -12.0f;
    MenuRot2 = 12.0f;
    for (int i = 0; i < MENU_BAR_FLARES; ++i)
        LowAlphaFlare[static_cast<std::size_t>(i)] = 0.01f * static_cast<float>(i + 1);
    // Unlike FX_List, which the game reset empties, the screen particles stay.
    TScreenFX::List.push_back(std::make_shared<TScreenFX>());
    COL_Helm = 1;
    COL_Torso = 2;
    COL_Legs = 3;
    COL_Boots = 4;
    COL_Weapon = 5;
    COL_Shield = 6;
    const auto sheet = [](int n) { return plat::gfx::CreateImage(n, 1); };
    OL_Helm = sheet(1);
    OL_Torso = sheet(2);
    OL_Legs = sheet(3);
    OL_Boots = sheet(4);
    OL_Weapon = sheet(5);
    OL_Shield = sheet(6);
    // Copies of the handles taken before the reset: the later check asks for the very same images,
    // not for equal ones.
    const std::vector<plat::gfx::ImagePtr> sheets = {OL_Helm, OL_Torso, OL_Legs, OL_Boots, OL_Weapon, OL_Shield};

    Sys = std::make_shared<TSystem>();
    Reset_Game_State();

    EXPECT_EQ(Flame_Cycle, 3);
    EXPECT_EQ(Water_Phase, 7);
    EXPECT_EQ(Water_Phase2, 17);
    EXPECT_EQ(Fire_Phase, 9);
    EXPECT_EQ(MenuRot1, -12.0f);
    EXPECT_EQ(MenuRot2, 12.0f);
    // The same expression as in the filling loop, so the floats can be compared exactly.
    for (int i = 0; i < MENU_BAR_FLARES; ++i)
        EXPECT_EQ(LowAlphaFlare[static_cast<std::size_t>(i)], 0.01f * static_cast<float>(i + 1)) << i;
    EXPECT_EQ(TScreenFX::List.size(), 1u);
    EXPECT_EQ((std::vector<int>{COL_Helm, COL_Torso, COL_Legs, COL_Boots, COL_Weapon, COL_Shield}),
              (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ((std::vector<plat::gfx::ImagePtr>{OL_Helm, OL_Torso, OL_Legs, OL_Boots, OL_Weapon, OL_Shield}), sheets);

    // Called on the changed values above, so each start value checked below is this call's own
    // work.
    Reset_Run_State();

    // As the program starts: the phases at 0, 0, 10 and 0, no flare, no turn, nothing worn.
    EXPECT_EQ((std::vector<int>{Flame_Cycle, Water_Phase, Water_Phase2, Fire_Phase}), (std::vector<int>{0, 0, 10, 0}));
    EXPECT_EQ(MenuRot1, 0.0f);
    EXPECT_EQ(MenuRot2, 0.0f);
    for (float f : LowAlphaFlare) EXPECT_EQ(f, 0.0f);
    EXPECT_TRUE(TScreenFX::List.empty());
    EXPECT_EQ((std::vector<int>{COL_Helm, COL_Torso, COL_Legs, COL_Boots, COL_Weapon, COL_Shield}),
              (std::vector<int>(6, 0)));
    for (const auto& s : {OL_Helm, OL_Torso, OL_Legs, OL_Boots, OL_Weapon, OL_Shield}) EXPECT_EQ(s, nullptr);
}

TEST_F(GameState, ResetWithoutASystemObjectAsAtStartUp) {
    Reset_Game_State();
    // Without a system object the reset passes over the counters and tables kept there and makes
    // no new object; the pack of blank items is still set up.
    EXPECT_EQ(Sys, nullptr);
    EXPECT_EQ(Player_Inventory.size(), static_cast<std::size_t>(PLAYER_INVENTORY_ENTRIES));
}

} // namespace
