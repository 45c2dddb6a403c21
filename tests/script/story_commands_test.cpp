// Commands for story, travel and the map: quick-travel destinations, all quests, doors and
// portcullises, crimes and noise, the item that changes, the square's code, and time.
#include "creatures/entity_support.h"
#include "items/master_item.h"
#include "script/script.h"
#include "shell/framework/tw_framework.h"
#include "shell/system.h"
#include "tests/script/script_fixture.h"
#include "ui/message_log.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;
using qvtest::HERO_TILE;
using Lines = std::vector<std::pair<std::string, int>>;

// Keeps copies of the shared master item table and its count and puts them back at the end,
// because Master changes both.
class StoryCommands : public qvtest::ScriptTest {
protected:
    StoryCommands() : master_(Master_Item), total_(Total_Items) {}
    ~StoryCommands() override {
        Master_Item = master_;
        Total_Items = total_;
    }
    // A master item of that name, after those there are.
    void Master(const std::string& name) {
        // Entry 0 gets a blank item and the count is raised before it is used as an index, so in a
        // table started here the first named item lands in entry 1.
        if (Master_Item.empty()) {
            Master_Item.assign(MASTER_ITEM_ENTRIES, nullptr);
            Master_Item[0] = std::make_shared<TItem>();
        }
        auto item = std::make_shared<TItem>();
        item->Description = name;
        Master_Item[static_cast<std::size_t>(++Total_Items)] = item;
    }
    std::vector<std::shared_ptr<TItem>> master_;
    int total_;
};

TEST_F(StoryCommands, EachDestinationIsUnlockedOnceWithItsMessage) {
    // The number is used as a bit of QuickTravel. Numbers without a destination, 0 and 9, still
    // set their bit and let the run go on, but write no line. 33 wraps round by 32 to bit 1, which
    // the first row has set.
    const struct {
        int n;
        int bit;
        const char* message;
    } rows[] = {
        {1, 1, "Aridell has been added to The Quick Travel menu."},
        {2, 2, "Bordertown has been added to the Quick Travel menu."},
        {3, 3, "Grimmhold East has been added to the Quick Travel menu."},
        {4, 4, "Grimmhold West has been added to the Quick Travel menu."},
        {5, 5, "Blackwater has been added to the Quick Travel menu."},
        {6, 6, "Vela has been added to the Quick Travel menu."},
        {7, 7, "Loneloft has been added to the Quick Travel menu."},
        {8, 8, "Tangletree Ossuary has been added to the Quick Travel menu."},
        {9, 9, nullptr},
        {0, 0, nullptr},
        {33, 1, nullptr}, // bit 1 again: already set
    };
    for (const auto& r : rows) {
        Message_List.clear();
        Sys->Quest[1] = 0;
        // Has to be read before the run, which sets the bit; it decides whether the marker on
        // quest 1 should be reached.
        const bool was_set = CheckBit(Sys->QuickTravel, r.bit) != 0;
        Run("activate_qt " + std::to_string(r.n) + " ; quest 1 2");
        EXPECT_EQ(CheckBit(Sys->QuickTravel, r.bit), 1) << r.n;
        // An unlocked destination ends the run without a word.
        EXPECT_EQ(Sys->Quest[1], was_set ? 0 : 2) << r.n;
        EXPECT_EQ(Log(), (r.message ? Lines{{r.message, MSG_STORY}} : Lines{})) << r.n;
    }
    // Bits 0 to 9 are set, ten in all, and 33 has added none.
    EXPECT_EQ(Sys->QuickTravel, 0x3FF);
    // Several rows ask for the sound, but each name is listed once.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"sfx_positive"}));
}

TEST_F(StoryCommands, AllQuestsGivesOnlyTheUngivenOfTheFirstThirty) {
    Sys->Quest[3] = QUEST_ACTIVE;
    Sys->Quest[5] = QUEST_DONE;
    Run("all_quests");
    for (int n = 1; n <= 30; ++n) EXPECT_EQ(Sys->Quest[n], n == 5 ? QUEST_DONE : QUEST_ACTIVE) << n;
    for (int n = 31; n <= 100; ++n) EXPECT_EQ(Sys->Quest[n], 0) << n;
    // One line for each quest given: 30 less quest 3, already active, and quest 5, already done.
    EXPECT_EQ(Log().size(), 28u);
    Message_List.clear();
    Run("all_quests");
    // With no quest among the first thirty left at 0, a second run has nothing to give or report.
    EXPECT_TRUE(Log().empty());
}

TEST_F(StoryCommands, DoorsCloseOnlyWhenOpen) {
    const int door = HERO_TILE + 3;
    // The record's State decides, not the picture: Obj is 101 in all three rows, yet only state 2
    // closes. Closing sets State to 1, lowers Obj to 100 and blocks the cell.
    const struct {
        int state;
        bool closes;
    } rows[] = {{2, true}, {1, false}, {3, false}};
    for (const auto& r : rows) {
        Ext_Tile_List.clear();
        auto record = Object(door, r.state);
        Map_Tile[door].Obj = 101;
        Map_Tile[door].Barrier = 0;
        Run("close_door " + std::to_string(door));
        EXPECT_EQ(record->State, r.closes ? 1 : r.state) << r.state;
        EXPECT_EQ(Map_Tile[door].Obj, r.closes ? 100 : 101) << r.state;
        EXPECT_EQ(Map_Tile[door].Barrier, r.closes ? 1 : 0) << r.state;
        // A second command finds it closed.
        Run("close_door " + std::to_string(door));
        // After the first command State is 1, so Obj stays at 100 and is not lowered again to 99.
        EXPECT_EQ(Map_Tile[door].Obj, r.closes ? 100 : 101) << r.state;
    }
    // A square without a record: nothing.
    Map_Tile[door + 1].Obj = 101;
    Run("close_door " + std::to_string(door + 1));
    EXPECT_EQ(Map_Tile[door + 1].Obj, 101);
    EXPECT_TRUE(Log().empty());
}

TEST_F(StoryCommands, APortcullisIsLoweredOnce) {
    const int gate = HERO_TILE + 4;
    // Lowering takes 2 from Obj, 217 to 215 and 218 to 216. The repeated command must leave those
    // values alone, or the picture would drop by another 2.
    for (const int obj : {217, 218}) {
        Map_Tile[gate].Obj = obj;
        Map_Tile[gate].Barrier = 0;
        Run("close_port " + std::to_string(gate));
        EXPECT_EQ(Map_Tile[gate].Obj, obj - 2);
        EXPECT_EQ(Map_Tile[gate].Barrier, 1);
        Run("close_port " + std::to_string(gate));
        EXPECT_EQ(Map_Tile[gate].Obj, obj - 2);
    }
}

TEST_F(StoryCommands, CrimeAndNoiseMarkThePlayer) {
    // A starting value other than 0 shows that the noise range is replaced by 1000, not added to.
    hero_->NoiseRange = 52;
    Run("alert_npcs ; commit_crime");
    EXPECT_EQ(hero_->NoiseRange, 1000);
    EXPECT_EQ(hero_->CommitedCrime, 1);
}

TEST_F(StoryCommands, ConvertReplacesTheRunsOwnItem) {
    // convert looks its item up by description in the master table, so the names have to be there
    // before the script runs.
    Master("Widget");
    Master("Empty Flask");
    Put(5, "Strange Brew", "convert (Empty Flask)");
    // An empty script with a slot number runs the script of the item in that slot, here the brew's
    // own convert. The item is replaced while its script is being run.
    Run("", HERO_TILE, 5);
    EXPECT_EQ(Player_Inventory[5]->Description, "Empty Flask");
    // A name no master item has makes a "Widget" and is reported.
    Run("convert (No Such Thing)", HERO_TILE, 5);
    EXPECT_EQ(Player_Inventory[5]->Description, "Widget");
    EXPECT_EQ(Log(), (Lines{{"Script Error! convert: no item is named \"No Such Thing\".", MSG_HARM}}));
    // Without a slot nothing changes: entry 0 never holds an item.
    Run("convert (Empty Flask)", HERO_TILE, 0);
    // Slot 0 means that the run has no item, so convert must leave that entry blank.
    EXPECT_TRUE(Player_Inventory[0]->Description.empty());
}

TEST_F(StoryCommands, ConvertTileChangesTheRunsOwnSquare) {
    Map_Tile[HERO_TILE].Tile_Code = 14;
    Run("convert_tile 0", HERO_TILE);
    EXPECT_EQ(Map_Tile[HERO_TILE].Tile_Code, 0);
    // The cell comes from the tile given to the run, not from where the hero stands, so the code
    // of the next square changes while he stays put.
    Run("convert_tile 12", HERO_TILE + 1);
    EXPECT_EQ(Map_Tile[HERO_TILE + 1].Tile_Code, 12);
}

TEST_F(StoryCommands, DelayPassesThatManyTurns) {
    Run("delay 60");
    EXPECT_EQ(Sys->TGTurns, 60);
    // Zero, a negative number and a missing number pass no turns, so the clock stays at the 60
    // reached above.
    for (const char* none : {"delay 0", "delay -3", "delay"}) {
        Run(none);
        EXPECT_EQ(Sys->TGTurns, 60) << none;
    }
}

} // namespace
