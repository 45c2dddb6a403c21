// Loading a saved game: what the running game holds afterwards, and slots that are
// refused before the running game is touched.
#include "creatures/entity.h"
#include "creatures/entity_factory.h"
#include "creatures/entity_support.h"
#include "persistence/load_game.h"
#include "persistence/map_load.h"
#include "persistence/save_file_ops.h"
#include "persistence/save_folder.h"
#include "persistence/save_game.h"
#include "persistence/save_world.h"
#include "platform/fs.h"
#include "shell/system.h"
#include "tests/persistence/refused_load.h"
#include "tests/persistence/save_fixture.h"
#include "tests/support/hostile_files.h"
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

    // The same with a creature on the map and a second map visited before, "cellar",
    // whose files the slot carries beside those of "home".
    void Saved_With_Cellar() {
        constexpr int NOXIMANDER = 4;
        qvtest::Use_Creature_Sheet();
        Entity_List.push_back(Generate_Entity(NOXIMANDER, TileAt(30, 40)));
        Map_Filename = "cellar";
        Map_Name = "Cellar";
        ASSERT_TRUE(Save_World_Files());
        Map_Filename = "home";
        Map_Name = "Home";
        Saved_Game();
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
    // A file of the build before quick travel comes from a build before slot manifests.
    std::filesystem::remove(Slot(3) + "/manifest");
    std::filesystem::resize_file(Slot(3) + "/savename", std::filesystem::file_size(Slot(3) + "/savename") - 4);
    Sys->QuickTravel = 12;
    ASSERT_EQ(Load_Slot(3), 1);
    EXPECT_EQ(Sys->QuickTravel, 12);
}

using qvtest::Expect_Refused;

std::string Replace_At(std::string bytes, std::size_t at, const std::string& with) {
    return bytes.replace(at, with.size(), with);
}

TEST_F(LoadGame, ADamagedSlotLeavesTheRunningGameUntouched) {
    const auto cut = [](const std::string& file, std::uintmax_t keep) { std::filesystem::resize_file(file, keep); };
    const auto size = [](const std::string& file) { return std::filesystem::file_size(file); };
    const auto edit = [](const std::string& file, const std::function<std::string(std::string)>& change) {
        qvtest::WriteFile(file, change(qvtest::ReadFileText(file)));
    };
    // The character file: ID (4 bytes), the five lines "Tamsin" and four empty ones (16),
    // then fields 7 to 18: Alignment, 8 attributes and 24 skills (132), GROSS_HP at 152,
    // GROSS_MP, Current_HP at 160, Current_MP, Current_XP, Current_Level at 172.
    const auto put_int = [&](const std::string& file, std::size_t at, int v) {
        edit(file, [&](std::string b) { return Replace_At(b, at, std::string(reinterpret_cast<const char*>(&v), 4)); });
    };
    const struct {
        const char* what;
        std::function<void(const std::string& slot)> damage;
        const char* why;
    } cases[] = {
        {"char cut inside its fixed fields", [&](const std::string& s) { cut(s + "/char", 200); },
         "Its file 'char' is damaged."},
        {"char cut inside its last item record",
         [&](const std::string& s) { cut(s + "/char", size(s + "/char") - 17); }, "Its file 'char' is damaged."},
        {"char with two bytes after its end",
         [&](const std::string& s) { edit(s + "/char", [](std::string b) { return b + "xx"; }); },
         "Its file 'char' is damaged."},
        {"char all zero bytes",
         [&](const std::string& s) { qvtest::WriteFile(s + "/char", std::string(size(s + "/char"), '\0')); },
         "Its file 'char' is damaged."},
        {"char without a name",
         [&](const std::string& s) { edit(s + "/char", [](std::string b) { return b.erase(4, 6); }); },
         "Its file 'char' is damaged."},
        {"char at level 0", [&](const std::string& s) { put_int(s + "/char", 172, 0); }, "Its file 'char' is damaged."},
        {"char at level 22", [&](const std::string& s) { put_int(s + "/char", 172, 22); },
         "Its file 'char' is damaged."},
        {"char with no hit points", [&](const std::string& s) { put_int(s + "/char", 160, 0); },
         "Its file 'char' is damaged."},
        {"char with no hit point maximum", [&](const std::string& s) { put_int(s + "/char", 152, 0); },
         "Its file 'char' is damaged."},
        {"savename cut before its last field", [&](const std::string& s) { cut(s + "/savename", 100); },
         "Its file 'savename' is damaged."},
        {"savename with two bytes after its end",
         [&](const std::string& s) { edit(s + "/savename", [](std::string b) { return b + "xx"; }); },
         "Its file 'savename' is damaged."},
        {"char missing", [](const std::string& s) { std::filesystem::remove(s + "/char"); },
         "Its file 'char' is missing."},
        {"a map stem that is a path",
         [&](const std::string& s) {
             edit(s + "/savename", [](std::string b) { return b.replace(b.find("home\r\n"), 4, "../x"); });
         },
         "The map '../x' it was saved on cannot exist."},
        // The player's first portal anchor: after fields 7 to 19 (440 bytes), its tile (4)
        // and its map's line.
        {"a portal map stem that is a path",
         [&](const std::string& s) { edit(s + "/char", [](std::string b) { return b.insert(464, "../x"); }); },
         "Its character file names a portal map that cannot exist."},
        {"a portal tile off the map", [&](const std::string& s) { put_int(s + "/char", 460, 20000); },
         "Its character file names a portal map that cannot exist."},
        {"the map missing", [](const std::string& s) { std::filesystem::remove(s + "/home.map"); },
         "Its file 'home.map' is missing."},
        {"the map cut", [&](const std::string& s) { cut(s + "/home.map", 5000); }, "Its file 'home.map' is damaged."},
        {"the map saved under another stem",
         [&](const std::string& s) { edit(s + "/home.map", [](std::string b) { return Replace_At(b, 0, "hone"); }); },
         "Its file 'home.map' is damaged."},
        // A cut creature file is damage, not a map without creatures.
        {"the creatures cut", [&](const std::string& s) { cut(s + "/home.ent", size(s + "/home.ent") - 1); },
         "Its file 'home.ent' is damaged."},
        {"the automap no picture", [&](const std::string& s) { qvtest::WriteFile(s + "/home.opq", "not a PNG"); },
         "Its file 'home.opq' is damaged."},
        // A map the player is not on is checked as the one he is on.
        {"the other map cut", [&](const std::string& s) { cut(s + "/cellar.map", 140000); },
         "Its file 'cellar.map' is damaged."},
        {"the other map's creatures cut",
         [&](const std::string& s) { cut(s + "/cellar.ent", size(s + "/cellar.ent") - 1); },
         "Its file 'cellar.ent' is damaged."},
        {"the other map's automap missing", [](const std::string& s) { std::filesystem::remove(s + "/cellar.opq"); },
         "Its file 'cellar.opq' is missing."},
        {"the slot folder gone", [](const std::string& s) { std::filesystem::remove_all(s); },
         "Its folder cannot be read."},
    };
    Saved_With_Cellar();
    // As a slot of the build before manifests, whose files only the readers can judge.
    auto saved = qvtest::Read_Tree(Slot(3));
    ASSERT_TRUE(saved.count("cellar.map"));
    ASSERT_EQ(saved.erase("manifest"), 1u);
    for (const auto& c : cases) {
        qvtest::Write_Tree(Slot(3), saved);
        c.damage(Slot(3));
        Expect_Refused(3, c.what, c.why);
    }
}

TEST_F(LoadGame, EveryFileOfASlotThatIsNoSavedFileIsRefusedBeforeItIsRead) {
    Saved_With_Cellar();
    const auto saved = qvtest::Read_Tree(Slot(3));
    for (const std::string name :
         {"savename", "char", "home.map", "home.ent", "home.opq", "cellar.map", "cellar.ent", "cellar.opq"}) {
        for (const auto& kind : qvtest::Hostile_Kinds()) {
            qvtest::Write_Tree(Slot(3), saved);
            qvtest::Put_Hostile(Slot(3) + "/" + name, kind.kind);
            const bool large = kind.kind == qvtest::Hostile::SparseGigabyte;
            Expect_Refused(3, name + " as " + kind.what,
                           large ? "Its file '" + name + "' is larger than such a file can be."
                                 : "'" + name + "' in it is not a file the game saved.");
        }
    }
    // The slot as saved still loads.
    qvtest::Write_Tree(Slot(3), saved);
    EXPECT_EQ(Load_Slot(3), 1);
}

TEST_F(LoadGame, ASlotThatCannotBeCopiedAsideNamesTheCopy) {
    Saved_Game();
    // The staging folder cannot be made, as in a save folder turned read-only.
    struct NoFolder : SaveFileOps {
        bool Make_Dir(const std::string&) override { return false; }
    };
    Set_Save_File_Ops(std::make_shared<NoFolder>());
    Expect_Refused(3, "no staging folder", "Its copy could not be written in " + SavePath + "tmp.load.");
    // Neither a second name nor a written file, as in a full save folder.
    struct NoWrite : SaveFileOps {
        bool Write(plat::Stream&, const plat::Bytes&) override { return false; }
        bool Link(const std::string&, const std::string&) override { return false; }
    };
    Set_Save_File_Ops(std::make_shared<NoWrite>());
    Expect_Refused(3, "no staged file", "Its copy could not be written in " + SavePath + "tmp.load.");
    Set_Save_File_Ops(nullptr);
    EXPECT_EQ(Load_Slot(3), 1);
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
