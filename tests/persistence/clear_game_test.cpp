// Clearing a game: what goes, and what stays for the main menu.
#include "animation/effects.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "persistence/clear_game.h"
#include "persistence/map_load.h"
#include "render/game_screen.h"
#include "shell/system.h"
#include "tests/persistence/save_fixture.h"
#include "ui/held_item.h"
#include "ui/message_log.h"
#include "ui/windows.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace qv;

using ClearGame = qvtest::SaveTest;

// Fills the game's state with values that differ from the cleared ones, clears it once, then
// checks three groups: what must be reset, what must keep its value, and what must remain on disk.
TEST_F(ClearGame, TheGameGoesAndTheSlotsAndThePackStay) {
    qvtest::WriteFile(Slot(2) + "/savename", "Kept\r\n");
    qvtest::WriteFile(Cache() + "/home.map", "state");
    const auto slots = qvtest::Read_Tree(dir_.Path() + "/save/slot2");
    // Taken after savename is written and before the clear, so the comparison at the end covers
    // that file too.
    GUI_Inventory = std::make_shared<TInventory>();
    Held_Item = std::make_shared<TItem>();
    // The entry is used without being made here, so the fixture must have filled the inventory
    // already.
    Player_Inventory[9]->Description = "Rope";
    Ext_Tile_List.push_back(std::make_shared<TTInfo>());
    // The selection points at an entry of the list, and HL_Entity below does the same; emptying
    // the lists would not reset either, so each is checked on its own.
    Selected_Ext_Tile = Ext_Tile_List.front();
    Entity_List.push_back(std::make_shared<TEntity>());
    HL_Entity = Entity_List.Snapshot().front();
    FX_List.push_back(std::make_shared<Tfx>());
    Add_Message("old news", MSG_INFO);
    // fill also sets entry 0, which is how the checks below can tell that clearing starts at entry
    // 1.
    Sys->Narrative_Exp.fill(1);
    Sys->Quest.fill(2);
    Sys->NPCHistory.fill(1);
    Sys->TotalSecs = 99;
    Sys->MilliStart = 5;
    Sys->Level_Notify = 1;
    Sys->QTMenu = 1;
    Sys->QuickTravel = 255;
    Sys->TGTurns = 321;
    Sys->GameOption[2] = 1;

    Clear_Game();

    EXPECT_FALSE(Player);
    EXPECT_FALSE(Held_Item);
    EXPECT_FALSE(GUI_Inventory);
    EXPECT_FALSE(Selected_Ext_Tile);
    EXPECT_FALSE(HL_Entity);
    EXPECT_TRUE(Ext_Tile_List.empty());
    EXPECT_TRUE(Entity_List.empty());
    EXPECT_TRUE(FX_List.empty());
    EXPECT_TRUE(Message_List.empty());
    EXPECT_EQ(Map_Filename, "");
    EXPECT_EQ(Map_Name, "");
    // Entry 0 of each story table is not used and keeps its value.
    EXPECT_EQ(Sys->Narrative_Exp[0], 1);
    EXPECT_EQ(Sys->Quest[0], 2);
    EXPECT_EQ(Sys->NPCHistory[0], 1);
    // The index is printed on failure, to show which entry was missed.
    for (int i = 1; i <= 255; ++i) EXPECT_EQ(Sys->Narrative_Exp[i], 0) << i;
    for (int i = 1; i <= 100; ++i) EXPECT_EQ(Sys->Quest[i], 0) << i;
    for (int i = 1; i <= 49; ++i) EXPECT_EQ(Sys->NPCHistory[i], 0) << i;
    EXPECT_EQ(Sys->TotalSecs, 0);
    EXPECT_EQ(Sys->MilliStart, 0);
    EXPECT_EQ(Sys->Level_Notify, 0);
    EXPECT_EQ(Sys->QTMenu, 0);
    EXPECT_EQ(Sys->QuickTravel, 0);
    // What a new game or a load sets again keeps its value until then.
    EXPECT_EQ(Player_Inventory[9]->Description, "Rope");
    EXPECT_EQ(Sys->TGTurns, 321);
    EXPECT_EQ(Sys->GameOption[2], 1);
    // The cache is there and empty; the slots are as they were.
    EXPECT_TRUE(std::filesystem::is_directory(Cache()));
    EXPECT_TRUE(qvtest::Read_Tree(Cache()).empty());
    EXPECT_EQ(qvtest::Read_Tree(dir_.Path() + "/save/slot2"), slots);
}

} // namespace
