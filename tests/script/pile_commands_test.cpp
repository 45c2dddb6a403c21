// Piles that scripts drop: the square the search picks, the record and cell of each kind of
// pile, what follows when no square is free, and the give of a full pack.
#include "animation/effect_log.h"
#include "content/catalogue.h"
#include "script/script.h"
#include "shell/sound_effects.h"
#include "shell/system.h"
#include "tests/script/script_fixture.h"
#include "ui/message_log.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;
using qvtest::HERO_TILE;
using Lines = std::vector<std::pair<std::string, int>>;

// Near the hero (column 50, row 100), so that the flare is within its reach.
constexpr int EVEN = TileAt(52, 104);
constexpr int ODD = TileAt(52, 105);

class PileCommands : public qvtest::ScriptTest {
protected:
    static void Take(int tile) { Map_Tile[static_cast<std::size_t>(tile)].Obj = 7; }
    // The cell and its eight neighbours, taken by an object.
    static void TakeNine(int tile, const std::vector<int>& deltas) {
        for (int d : deltas) Take(tile + d);
    }
    // A new map and log between the rows of a table; the hero stays.
    static void Clear() {
        Map_Tile.assign(MAP_TILES, TTile{});
        Ext_Tile_List.clear();
        Message_List.clear();
        Clear_Effect_Log();
        SoundCache.clear();
    }
    static int PileCount() { return static_cast<int>(Ext_Tile_List.size()); }
    bool WentOn() const { return Sys->Quest[99] == 2; }
};

const std::vector<int> EVEN_NINE = {0, -200, -100, 1, 100, 200, 99, -1, -101};

TEST_F(PileCommands, TheSquareIsTheTileOrItsFirstFreeNeighbourByTheRowsParity) {
    const struct {
        int tile;
        std::vector<int> taken;  // deltas of cells taken by an object
        std::vector<int> walled; // deltas of cells with a wall and nothing else
        int expect;
    } rows[] = {
        {EVEN, {}, {}, EVEN},
        {EVEN, {0}, {}, EVEN - 200},
        {EVEN, {0}, {-200}, EVEN - 100}, // a bare wall is not free for a drop
        {ODD, {0}, {-200}, ODD - 99},
        {EVEN, {0, -200, -100, 1, 100, 200, 99}, {}, EVEN - 1},
        {ODD, {0, -200, -99, 1, 101, 200, 100, -1}, {}, ODD - 100},
    };
    for (const auto& r : rows) {
        Clear();
        for (int d : r.taken) Take(r.tile + d);
        for (int d : r.walled) Map_Tile[static_cast<std::size_t>(r.tile + d)].Barrier = BARRIER_WALL;
        Run("drop_item (Arrow)", r.tile);
        ASSERT_EQ(PileCount(), 1) << r.expect;
        EXPECT_EQ(Ext_Tile_List[0]->Tile, r.expect);
    }
}

TEST_F(PileCommands, LootAndItemPilesHoldTheirPlaceholderOnTheirCell) {
    const struct {
        const char* script;
        const char* slot0;
        const char* description;
        int code;
    } rows[] = {
        {"drop_loot", "Random", "dropped loot.", TCODE_LOOT},
        {"drop_item (Flight Arrow)", "Flight Arrow", "dropped item.", TCODE_CONTAINER},
        {"drop_item dagger", "dagger", "dropped item.", TCODE_CONTAINER},
        {"drop_item", "", "dropped item.", TCODE_CONTAINER},
    };
    for (const auto& r : rows) {
        Clear();
        Run(r.script, EVEN);
        ASSERT_EQ(PileCount(), 1) << r.script;
        const auto& pile = *Ext_Tile_List[0];
        EXPECT_EQ(pile.Tile, EVEN);
        EXPECT_EQ(pile.Description, r.description);
        EXPECT_EQ(pile.Remove_if_Empty, 1);
        EXPECT_EQ(pile.Script, "");
        EXPECT_EQ(pile.Lock, 0);
        for (int s = 0; s < TTINFO_SLOTS; ++s) {
            ASSERT_TRUE(pile.Item[static_cast<std::size_t>(s)]) << s;
            EXPECT_EQ(pile.Item[static_cast<std::size_t>(s)]->Description, s == 0 ? r.slot0 : "") << r.script;
            EXPECT_EQ(pile.Item[static_cast<std::size_t>(s)]->Item_Category, 0);
        }
        const TTile& cell = Map_Tile[EVEN];
        EXPECT_EQ(cell.Tile_Code, r.code) << r.script;
        EXPECT_EQ(cell.Obj, OBJ_LOOT_BAG);
        EXPECT_EQ(cell.Barrier, 0);
        EXPECT_EQ(Log(), (Lines{{"Something has been dropped!", MSG_EVENT}})) << r.script;
        EXPECT_EQ(Effects(), (std::vector<std::string>{"Flare"})) << r.script;
        EXPECT_EQ(Sounds(), (std::vector<std::string>{"sfx_loot"})) << r.script;
    }
}

TEST_F(PileCommands, TwoDropsAtOneTileTakeTwoSquares) {
    Run("drop_loot ; drop_loot", EVEN);
    ASSERT_EQ(PileCount(), 2);
    EXPECT_EQ(Ext_Tile_List[0]->Tile, EVEN);
    EXPECT_EQ(Ext_Tile_List[1]->Tile, EVEN - 200);
}

TEST_F(PileCommands, WithTheNineTakenLootEndsTheScriptAndANamedItemGoesFartherOut) {
    TakeNine(EVEN, EVEN_NINE);
    Run("drop_loot ; quest 99 2", EVEN);
    EXPECT_EQ(PileCount(), 0);
    EXPECT_FALSE(WentOn());
    EXPECT_TRUE(Log().empty());

    // The north neighbour's own north, the first square of the second ring.
    Run("drop_item (Crypt Key) ; quest 99 2", EVEN);
    ASSERT_EQ(PileCount(), 1);
    EXPECT_EQ(Ext_Tile_List[0]->Tile, EVEN - 400);
    EXPECT_EQ(Ext_Tile_List[0]->Item[0]->Description, "Crypt Key");
    EXPECT_TRUE(WentOn());
}

TEST_F(PileCommands, SquareZeroIsNeverAPile) {
    Run("drop_loot ; quest 99 2", 0);
    EXPECT_EQ(PileCount(), 0);
    EXPECT_FALSE(WentOn());
    // The item still lands, on the nearest other square: east of the corner.
    Run("drop_item (Crypt Key) ; quest 99 2", 0);
    ASSERT_EQ(PileCount(), 1);
    EXPECT_EQ(Ext_Tile_List[0]->Tile, 1);
    EXPECT_TRUE(WentOn());
}

TEST_F(PileCommands, AWordAfterDropLootIsTheNextKeyword) {
    Run("drop_loot sword", EVEN);
    EXPECT_EQ(PileCount(), 1);
    EXPECT_EQ(Texts().back(), "Did Not Find Script Keyword: sword");
}

} // namespace
