// Loading a saved game: what the running game holds afterwards, and slots that are
// refused before the running game is touched.
#include "creatures/entity.h"
#include "creatures/entity_factory.h"
#include "creatures/entity_support.h"
#include "persistence/load_game.h"
#include "persistence/map_load.h"
#include "persistence/save_folder.h"
#include "persistence/save_game.h"
#include "platform/fs.h"
#include "platform/input.h"
#include "shell/system.h"
#include "tests/persistence/save_fixture.h"
#include "tests/support/scheduled_input.h"
#include "ui/message_log.h"
#include "ui/windows.h"
#include "world/container_contents.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using namespace qv;

class LoadGame : public qvtest::SaveTest {
protected:
    // A game saved into slot 3 at turn 1439 with an hour and a half of play, then played on.
    void Saved_Game() {
        Sys->TotalSecs = 5400;
        Sys->TGTurns = 1439;
        Sys->TGDays = 4;
        Sys->Quest[100] = 7;
        Sys->QuickTravel = 3;
        Player->Gold = 250;
        Player_Inventory[5]->Description = "Lantern";
        ASSERT_TRUE(Save_Into_Slot(3, "Cellar run"));
        Sys->MilliStart = 1000;
        Sys->TotalSecs = 5400;
        Sys->TGTurns = 2000;
        Sys->Quest[100] = 0;
        Player->Gold = 1;
        Player_Inventory[5]->Description.clear();
        Message_List.clear();
        Add_Message("played on", MSG_INFO);
    }
};

TEST_F(LoadGame, TheLogHoldsOnlyTheReportAndOneTurnHasPassed) {
    Saved_Game();
    const auto old_player = Player;
    ASSERT_EQ(Load_Slot(3), 1);
    ASSERT_TRUE(Player);
    EXPECT_NE(Player, old_player);
    EXPECT_EQ(Player->Gold, 250);
    EXPECT_EQ(Player->Action, ACTION_READY);
    EXPECT_EQ(Player_Inventory[5]->Description, "Lantern");
    EXPECT_EQ(Map_Filename, "home");
    EXPECT_EQ(Sys->TGTurns, 1440); // saved + 1
    EXPECT_EQ(Sys->TGDays, 5);     // the load's turn is the first of a new day
    EXPECT_EQ(Sys->Quest[100], 7);
    EXPECT_EQ(Sys->QuickTravel, 3);
    EXPECT_EQ(Sys->STAGE, 1);
    EXPECT_EQ(Sys->MilliStart, clock_.Now());
    // Newest first: an empty line, the report, an empty line; nothing from before.
    ASSERT_EQ(Message_List.size(), 3u);
    EXPECT_EQ(Message_List[0]->TextLine, "");
    EXPECT_EQ(Message_List[0]->style, MSG_WARN);
    EXPECT_EQ(Message_List[1]->TextLine,
              "Game 'Cellar run' has loaded successfully. Total play time with this character: 1.5 hours.");
    EXPECT_EQ(Message_List[1]->style, MSG_INFO);
    EXPECT_EQ(Message_List[2]->TextLine, "");
    EXPECT_EQ(Message_List[2]->style, MSG_WARN);
    // The cache is the slot.
    EXPECT_EQ(qvtest::Read_Tree(Cache()), qvtest::Read_Tree(Slot(3)));
    EXPECT_FALSE(std::filesystem::exists(SavePath + "tmp.load"));
}

TEST_F(LoadGame, AGameStateFileWithoutItsLastFieldKeepsQuickTravel) {
    Saved_Game();
    std::filesystem::resize_file(Slot(3) + "/savename", std::filesystem::file_size(Slot(3) + "/savename") - 4);
    Sys->QuickTravel = 12;
    ASSERT_EQ(Load_Slot(3), 1);
    EXPECT_EQ(Sys->QuickTravel, 12);
}

TEST_F(LoadGame, ADamagedSlotLeavesTheRunningGameUntouched) {
    const auto cut = [](const std::string& file, std::uintmax_t keep) { std::filesystem::resize_file(file, keep); };
    const struct {
        const char* what;
        std::function<void(const std::string& slot)> damage;
    } cases[] = {
        {"char cut inside its fixed fields", [&](const std::string& s) { cut(s + "/char", 200); }},
        {"char cut inside its last item record",
         [&](const std::string& s) { cut(s + "/char", std::filesystem::file_size(s + "/char") - 17); }},
        {"savename cut before its last field", [&](const std::string& s) { cut(s + "/savename", 100); }},
        {"char missing", [](const std::string& s) { std::filesystem::remove(s + "/char"); }},
        {"a map stem that is a path",
         [](const std::string& s) {
             std::string bytes = qvtest::ReadFileText(s + "/savename");
             bytes.replace(bytes.find("home\r\n"), 4, "../x");
             qvtest::WriteFile(s + "/savename", bytes);
         }},
        // The player's first portal anchor: ID (4 bytes), "Tamsin" and four empty lines (16),
        // fields 7 to 19 (440), then its tile (4) and its map's line.
        {"a portal map stem that is a path",
         [](const std::string& s) {
             std::string bytes = qvtest::ReadFileText(s + "/char");
             ASSERT_EQ(bytes.substr(464, 2), "\r\n");
             bytes.insert(464, "../x");
             qvtest::WriteFile(s + "/char", bytes);
         }},
        {"a portal tile off the map",
         [](const std::string& s) {
             std::string bytes = qvtest::ReadFileText(s + "/char");
             bytes.replace(460, 4, std::string("\x20\x4e\0\0", 4)); // 20000
             qvtest::WriteFile(s + "/char", bytes);
         }},
        {"the map missing", [](const std::string& s) { std::filesystem::remove(s + "/home.map"); }},
        {"the map cut", [&](const std::string& s) { cut(s + "/home.map", 5000); }},
        {"the slot folder gone", [](const std::string& s) { std::filesystem::remove_all(s); }},
    };
    Saved_Game();
    const auto saved = qvtest::Read_Tree(Slot(3));
    for (const auto& c : cases) {
        qvtest::Write_Tree(Slot(3), saved);
        c.damage(Slot(3));
        const auto player = Player;
        const auto cache = qvtest::Read_Tree(Cache());
        const auto lines = Message_List.size();
        qvtest::ScheduledInput in;
        in.NextModal().At(1).KeyDown(13);
        EXPECT_EQ(Load_Slot(3), 0) << c.what;
        EXPECT_EQ(in.ModalsOpened(), 1) << c.what;
        EXPECT_EQ(Player, player) << c.what;
        EXPECT_EQ(Player->Gold, 1) << c.what;
        EXPECT_EQ(Sys->TGTurns, 2000) << c.what;
        EXPECT_EQ(Map_Filename, "home") << c.what;
        EXPECT_EQ(qvtest::Read_Tree(Cache()), cache) << c.what;
        EXPECT_EQ(Message_List.size(), lines) << c.what;
        EXPECT_FALSE(std::filesystem::exists(SavePath + "tmp.load")) << c.what;
        plat::input::ResetInput();
    }
}

TEST_F(LoadGame, AnUnopenedRandomContainerStaysAPlaceholderUntilOpened) {
    auto chest = std::make_shared<TTInfo>();
    chest->Tile = TileAt(52, 100);
    chest->Description = "a chest";
    for (auto& item : chest->Item) item = std::make_shared<TItem>();
    chest->Item[0]->Description = "Random";
    Ext_Tile_List.push_back(chest);
    Map_Tile[static_cast<std::size_t>(chest->Tile)].Tile_Code = 3;
    ASSERT_TRUE(Save_Into_Slot(2, "Chest"));
    Ext_Tile_List.clear();
    ASSERT_EQ(Load_Slot(2), 1);
    ASSERT_EQ(Ext_Tile_List.size(), 1u);
    const TTInfoPtr loaded = Ext_Tile_List.front();
    EXPECT_EQ(loaded->Tile, chest->Tile);
    ASSERT_TRUE(Is_Placeholder(loaded->Item[0]));
    EXPECT_EQ(loaded->Item[0]->Description, "Random");
    Selected_Ext_Tile = loaded;
    TContainer::Create(1);
    EXPECT_FALSE(Is_Placeholder(loaded->Item[0]));
}

TEST_F(LoadGame, TheSlotsCreaturesComeBackAsSavedNotHealed) {
    constexpr int NOXIMANDER = 4; // 20 hit points in the creature sheet
    qvtest::Use_Creature_Sheet();
    const auto hurt = Generate_Entity(NOXIMANDER, TileAt(30, 40));
    ASSERT_TRUE(hurt);
    hurt->Current_HP = 7;
    hurt->Facing = 5;
    Entity_List.push_back(hurt);
    const auto dead = Generate_Entity(NOXIMANDER, TileAt(34, 40));
    dead->Current_HP = 0;
    Entity_List.push_back(dead);
    ASSERT_TRUE(Save_Into_Slot(2, "Beasts"));
    // Played on: the first creature healed, a third one came.
    hurt->Current_HP = 20;
    Entity_List.push_back(Generate_Entity(NOXIMANDER, TileAt(38, 40)));
    ASSERT_EQ(Load_Slot(2), 1);
    const auto list = Entity_List.Snapshot();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_NE(list[0], hurt);
    EXPECT_EQ(list[0]->Tile, TileAt(30, 40));
    EXPECT_EQ(list[0]->Current_HP, 7); // a load is no transition: no healing
    EXPECT_EQ(list[0]->Facing, 5);
    EXPECT_EQ(list[0]->HomeTile, TileAt(30, 40));
    EXPECT_EQ(list[1]->Tile, TileAt(34, 40));
    EXPECT_EQ(list[1]->Action, ACTION_NONE);
    EXPECT_EQ(Map_Tile[static_cast<std::size_t>(Player->Tile)].Barrier, BARRIER_PLAYER);
}

} // namespace
