// Giving items into the pack or onto a pile beside the player, taking the used item, items
// by name and gold.
#include "content/catalogue.h"
#include "creatures/entity_support.h"
#include "items/master_item.h"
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

// Swaps the global item catalogue for three small masters, runs the item and gold commands on the
// player, and puts the catalogue back afterwards. A given item goes into the pack while one of the
// slots 1 to 69 is empty; otherwise it becomes a pile on the map, so the drop tests read the tile
// table and the tile records as well as the log. Closing quest writes show whether a run went on
// past the tested command.
class InventoryCommands : public qvtest::ScriptTest {
protected:
    InventoryCommands() : master_(Master_Item), total_(Total_Items) {
        Master_Item.assign(MASTER_ITEM_ENTRIES, nullptr);
        Master_Item[0] = std::make_shared<TItem>();
        Total_Items = 0;
        Master("Crypt Key");
        Master("Widget");
        Master("Divine Ore");
    }
    ~InventoryCommands() override {
        Master_Item = master_;
        Total_Items = total_;
    }
    // Total_Items is raised before it is used as the index, so entry 0 stays the blank item and
    // Crypt Key becomes entry 1, which the copy check relies on.
    static void Master(const std::string& name) {
        auto item = std::make_shared<TItem>();
        item->Description = name;
        item->Weight = 1;
        Master_Item[static_cast<std::size_t>(++Total_Items)] = item;
    }
    // Leaves slot `but` empty; the default 0 matches no slot, so the whole pack is filled.
    static void FillPack(int but = 0) {
        for (int s = 1; s <= 69; ++s)
            if (s != but) Put(s, "Stone");
    }
    static const std::string& In(int slot) { return Player_Inventory[static_cast<std::size_t>(slot)]->Description; }
    static void Take(int tile) { Map_Tile[static_cast<std::size_t>(tile)].Obj = 7; }
    bool WentOn() const { return Sys->Quest[99] == 2; }

    std::vector<std::shared_ptr<TItem>> master_;
    int total_;
};

TEST_F(InventoryCommands, GiveItemFillsTheFirstEmptyPackSlot) {
    FillPack();
    Put(12, "");
    Put(30, "");
    Run("give_item (Crypt Key) ; quest 99 2");
    EXPECT_EQ(In(12), "Crypt Key");
    EXPECT_EQ(In(30), "");
    EXPECT_NE(Player_Inventory[12], Master_Item[1]); // a copy, not the master itself
    EXPECT_EQ(Log(), (Lines{{"Crypt Key has been added to your inventory.", MSG_STORY}}));
    EXPECT_TRUE(WentOn());
}

TEST_F(InventoryCommands, GiveItemOfAnUnknownNameGivesAWidget) {
    // The pack gets the Widget, yet the second line still names what the script asked for.
    Run("give_item (Crypt Kee)");
    EXPECT_EQ(In(1), "Widget");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Script Error! give_item: no item is named \"Crypt Kee\".",
                                                 "Crypt Kee has been added to your inventory."}));
}

TEST_F(InventoryCommands, AFullPackDropsTheItemBesideThePlayerWhateverTheBarrier) {
    // The hero stands on an even row; equipment and quick slots stay empty.
    const struct {
        // Offsets from the player's square. A map row is 100 tiles, so -200 is two rows up; when
        // that square is taken the pile goes to -100 instead.
        std::vector<int> taken;
        std::vector<int> walled;
        int expect;
    } rows[] = {
        {{-200}, {}, HERO_TILE - 100},
        {{}, {-200}, HERO_TILE - 200},                                  // a bare wall takes the pile
        {{-200, -100, 1, 100, 200, 99, -1, -101}, {}, HERO_TILE - 400}, // none of the eight: farther out
    };
    for (const auto& r : rows) {
        // The wipe removes the previous row's pile and marks; without it the count of one record
        // below would fail from the second row on. It also clears the player's own barrier, which
        // is why that is set again.
        Map_Tile.assign(MAP_TILES, TTile{});
        Ext_Tile_List.clear();
        Message_List.clear();
        SoundCache.clear();
        FillPack();
        Map_Tile[HERO_TILE].Barrier = BARRIER_PLAYER;
        for (int d : r.taken) Take(HERO_TILE + d);
        for (int d : r.walled) Map_Tile[static_cast<std::size_t>(HERO_TILE + d)].Barrier = BARRIER_WALL;
        Run("give_item (Crypt Key) ; quest 99 2");
        ASSERT_EQ(Ext_Tile_List.size(), 1u) << r.expect;
        const auto& pile = *Ext_Tile_List[0];
        EXPECT_EQ(pile.Tile, r.expect);
        EXPECT_EQ(pile.Description, "dropped item.");
        EXPECT_EQ(pile.Item[0]->Description, "Crypt Key");
        EXPECT_EQ(pile.Remove_if_Empty, 1);
        EXPECT_EQ(Map_Tile[static_cast<std::size_t>(r.expect)].Tile_Code, TCODE_CONTAINER);
        EXPECT_EQ(Map_Tile[static_cast<std::size_t>(r.expect)].Obj, OBJ_LOOT_BAG);
        EXPECT_EQ(Log(), (Lines{{"Your inventory is full.", MSG_HARM}, {"Something has been dropped!", MSG_EVENT}}));
        EXPECT_TRUE(Sounds().empty());
        EXPECT_TRUE(WentOn());
    }
}

TEST_F(InventoryCommands, AFullPackAtTheEdgeColumnNeverWrapsToTheOtherEdge) {
    FillPack();
    const int edge = TileAt(0, 100);
    Player->X = 0;
    Player->Y = 100;
    Player->Tile = edge;
    // Free: where south-west, west and north-west would wrap to, column 99 of rows 100, 99, 98.
    for (int d : {0, -200, -100, 1, 100, 200}) Take(edge + d);
    Run("give_item (Crypt Key)");
    ASSERT_EQ(Ext_Tile_List.size(), 1u);
    // Every neighbour on the player's side of the map is taken, so the pile has to land four rows
    // up. A search that wrapped would have met free squares in column 99.
    EXPECT_EQ(Ext_Tile_List[0]->Tile, edge - 400);
    EXPECT_EQ(Map_Tile[TileAt(99, 100)].Obj, 0);
    EXPECT_EQ(Map_Tile[TileAt(99, 99)].Obj, 0);
    EXPECT_EQ(Map_Tile[TileAt(99, 98)].Obj, 0);
}

TEST_F(InventoryCommands, RemoveEmptiesOnlyTheUsedItemsSlot) {
    Put(5, "Scroll");
    Run("remove ; quest 99 2", HERO_TILE, 5);
    EXPECT_EQ(In(5), "");
    EXPECT_TRUE(WentOn());

    // Entry 0 never holds an item: a script of no item removes nothing.
    const auto zero = Player_Inventory[0];
    Run("remove");
    EXPECT_EQ(Player_Inventory[0], zero);
    EXPECT_TRUE(Log().empty());

    Run("remove ; quest 98 2", HERO_TILE, 93);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Script Error! remove: 93 is out of range."}));
    EXPECT_EQ(Sys->Quest[98], 2);
}

TEST_F(InventoryCommands, RemoveGoldPaysWithTheTransactionsLine) {
    // The sign picks the wording and the line gives the size without it. Gold may fall below 0: 10
    // - 200 leaves -190. The lowest int has no positive counterpart, so its size is cut to
    // 2147483647, and adding that to 10 stops at the same limit.
    const struct {
        const char* amount;
        int gold;
        const char* line;
    } rows[] = {
        {"1", 9, "1 gold piece has been removed from Hero's inventory."},
        {"200", -190, "200 gold pieces have been removed from Hero's inventory."},
        {"-1", 11, "1 gold piece has been added to Hero's inventory."},
        {"-5", 15, "5 gold pieces have been added to Hero's inventory."},
        {"0", 10, nullptr},
        {"", 10, nullptr},
        {"-2147483648", 2147483647, "2147483647 gold pieces have been added to Hero's inventory."},
    };
    for (const auto& r : rows) {
        Message_List.clear();
        SoundCache.clear();
        Player->Gold = 10;
        Run(std::string("remove_gold ") + r.amount);
        EXPECT_EQ(Player->Gold, r.gold) << r.amount;
        EXPECT_EQ(Log(), (r.line ? Lines{{r.line, MSG_EVENT}} : Lines{})) << r.amount;
        EXPECT_EQ(Sounds(), (r.line ? std::vector<std::string>{"SFX_Coins"} : std::vector<std::string>{}));
    }
}

TEST_F(InventoryCommands, RemoveItemTakesEveryMatchOrEndsTheScript) {
    Put(5, "Divine Ore");
    // Slot 88 lies beyond the 69 pack slots, so the command must look further than the pack; each
    // slot it empties logs its own line.
    Put(88, "Divine Ore");
    Put(6, "Divine Ore Dust");
    Run("remove_item (Divine Ore) ; quest 99 2");
    EXPECT_EQ(In(5), "");
    EXPECT_EQ(In(88), "");
    EXPECT_EQ(In(6), "Divine Ore Dust");
    EXPECT_EQ(Log(), (Lines{{"Divine Ore has been removed from your inventory.", MSG_INFO},
                            {"Divine Ore has been removed from your inventory.", MSG_INFO}}));
    EXPECT_TRUE(WentOn());

    // No exact match is left: the first name is gone, the second is only a part, the third differs
    // in case. Quest 98 is watched because 99 already holds 2.
    for (const char* script : {"remove_item (Divine Ore) ; quest 98 2", "remove_item divine ; quest 98 2",
                               "remove_item (divine ore dust) ; quest 98 2"}) {
        Message_List.clear();
        Run(script);
        EXPECT_EQ(Sys->Quest[98], 0) << script;
        EXPECT_TRUE(Log().empty()) << script;
    }
    EXPECT_EQ(In(6), "Divine Ore Dust");
}

TEST_F(InventoryCommands, AnItemsScriptRunsOnAfterRemovingItsItem) {
    // The running script comes from the item it removes, so the run must not depend on the slot
    // still holding it: the quest write follows the removal.
    Put(7, "Bread", "remove ; quest 99 2");
    Run("", HERO_TILE, 7);
    EXPECT_EQ(In(7), "");
    EXPECT_TRUE(WentOn());
}

} // namespace
