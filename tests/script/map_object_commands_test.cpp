// Map objects through scripts: the object or only its barrier taken off a cell, the running
// object's script taken away, and kegs set off, once, also by their own script.
#include "script/script.h"
#include "shell/system.h"
#include "tests/script/script_fixture.h"
#include "ui/message_log.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace qv;

// Runs commands that change map cells and the object records belonging to them. A cell in Map_Tile
// holds the picture, barrier and tile code, while its record in Ext_Tile_List holds the script and
// items, and the tests check which of the two each command touches. Quest entries 98 and 99 mark
// that a script went on after a command had changed or removed the very object it belongs to.
constexpr int KEG = TileAt(20, 40); // far from the hero, out of the blast

class MapObjectCommands : public qvtest::ModalScriptTest {
protected:
    static TTile& At(int tile) { return Map_Tile[static_cast<std::size_t>(tile)]; }
    // Sets up both halves of a keg, the record and the cell. The record's slots get blank items so
    // that the keg has nothing to leave behind, which the test of the explosion relies on.
    static std::shared_ptr<TTInfo> Keg(const std::string& script) {
        auto keg = Object(KEG, 0, script);
        for (auto& item : keg->Item) item = std::make_shared<TItem>();
        At(KEG).Tile_Code = TCODE_KEG;
        At(KEG).Obj = 9;
        At(KEG).Barrier = BARRIER_WALL;
        return keg;
    }
    static int Count(const std::string& line) {
        const auto texts = Texts();
        return static_cast<int>(std::count(texts.begin(), texts.end(), line));
    }
};

// Taking the object off clears its picture and barrier, removing the barrier leaves the picture 9,
// and both keep the tile code and the record. Without a number destroy_obj works on cell 0.
TEST_F(MapObjectCommands, DestroyObjAndRemoveBarrierFreeTheCellAndKeepTheRest) {
    const struct {
        const char* script;
        int tile, obj;
    } rows[] = {
        {"destroy_obj 5050", 5050, 0},
        {"remove_barrier 5050", 5050, 9},
        {"destroy_obj", 0, 0},
    };
    for (const auto& r : rows) {
        Ext_Tile_List.clear();
        const auto record = Object(r.tile);
        TTile& cell = At(r.tile);
        cell.Obj = 9;
        cell.Barrier = BARRIER_WALL;
        cell.Tile_Code = TCODE_DOOR;
        Run(r.script);
        EXPECT_EQ(cell.Obj, r.obj) << r.script;
        EXPECT_EQ(cell.Barrier, BARRIER_FREE) << r.script;
        EXPECT_EQ(cell.Tile_Code, TCODE_DOOR) << r.script;
        EXPECT_EQ(TTInfo::Get(r.tile), record) << r.script;
    }
    EXPECT_TRUE(Log().empty());
    Run("destroy_obj 20000 ; remove_barrier -1");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Script Error! destroy_obj: 20000 is out of range.",
                                                 "Script Error! remove_barrier: -1 is out of range."}));
}

// The script is emptied while it is running, yet the two commands after it must still take effect.
// A near trigger also loses its tile code; a floor trigger keeps it.
TEST_F(MapObjectCommands, DestroyScriptEmptiesTheObjectsScriptAndANearTriggersCode) {
    for (int code : {TCODE_NEAR_TRIGGER, TCODE_FLOOR_TRIGGER}) {
        Ext_Tile_List.clear();
        // The first pass leaves 2 here, which would hide a second script that stopped early.
        Sys->Quest[99] = 0;
        At(5050).Tile_Code = code;
        const auto trigger = Object(5050, 0, "destroy_script ; remove_barrier 5051 ; quest 99 2");
        At(5051).Barrier = BARRIER_WALL;
        Run("", 5050);
        EXPECT_EQ(trigger->Script, "");
        EXPECT_EQ(At(5050).Tile_Code, code == TCODE_NEAR_TRIGGER ? 0 : code);
        EXPECT_EQ(At(5051).Barrier, BARRIER_FREE);
        EXPECT_EQ(Sys->Quest[99], 2);
    }
    // A cell without a record: nothing to clear, one line, and the script goes on.
    Message_List.clear();
    At(6060).Tile_Code = TCODE_NEAR_TRIGGER;
    Run("destroy_script 5", 6060);
    EXPECT_EQ(At(6060).Tile_Code, TCODE_NEAR_TRIGGER);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Script Error! destroy_script: no object at 6060.",
                                                 "Did Not Find Script Keyword: 5"}));
}

// The first det_keg runs the keg's script, which names the same keg again. That inner call must do
// nothing, or the two would call each other until the nesting limit. The second outer det_keg then
// finds no keg and passes in silence.
TEST_F(MapObjectCommands, AKegGoesOffOnceEvenWhenItsOwnScriptSetsItOff) {
    Keg("det_keg " + std::to_string(KEG) + " ; quest 99 2");
    Run("det_keg " + std::to_string(KEG) + " ; det_keg " + std::to_string(KEG) + " ; quest 98 2");
    EXPECT_EQ(Sys->Quest[99], 2); // its script ran, and on
    EXPECT_EQ(Sys->Quest[98], 2);
    EXPECT_EQ(At(KEG).Tile_Code, 0);
    EXPECT_EQ(At(KEG).Obj, 0);
    EXPECT_EQ(At(KEG).Barrier, BARRIER_FREE);
    EXPECT_TRUE(Ext_Tile_List.empty());
    EXPECT_EQ(Count("Script Error! Scripts nested too deep."), 0);
    EXPECT_EQ(Count("There appears to be something laying in the remains of the powder keg!"), 0);
}

// The tile code is looked at first: a barrel is passed over without a line, even with no record.
// Only a cell marked as a keg is reported for lacking one, and it keeps its code.
TEST_F(MapObjectCommands, DetKegOnNoKegOrAKegWithoutARecordDoesNothing) {
    At(KEG).Tile_Code = TCODE_BARREL;
    Run("det_keg " + std::to_string(KEG));
    EXPECT_TRUE(Log().empty());
    At(KEG).Tile_Code = TCODE_KEG;
    Run("det_keg " + std::to_string(KEG) + " ; det_keg 20000");
    EXPECT_EQ(At(KEG).Tile_Code, TCODE_KEG);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Script Error! det_keg: no keg at " + std::to_string(KEG) + ".",
                                                 "Script Error! det_keg: 20000 is out of range."}));
}

} // namespace
