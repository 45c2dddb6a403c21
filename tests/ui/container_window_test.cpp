/*
 * Drives the container window through mouse presses at pixel positions and checks where items end
 * up: in a slot of the tile's record, in the pack, in the hand, or in the player's gold and torch
 * counts. The fixture puts one record of empty slots on a tile, selects it and opens the window on
 * it, so the tests reach the slots through Selected_Ext_Tile. A press sets the pointer and then
 * runs one pass of the window's Do_Functions. Besides the move itself, the tests check its cost in
 * rounds, its log line, and what closing does to the tile.
 */
#include "persistence/formats/tile_codes.h"
#include "persistence/map_load.h"
#include "shell/system.h"
#include "tests/ui/window_fixture.h"
#include "ui/held_item.h"
#include "ui/windows.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;
using qvtest::Item;
using qvtest::Log;
using qvtest::Point;

// Slot centres of the window at its fixed place: x 386, 428, 470, 512; y 96 and 138.
int SlotX(int s) {
    // Four slots to a row: slot 6 is column 2 of the second row, so x = 386 + 42 * 2 = 470 and y =
    // 138.
    return 386 + 42 * (s % 4);
}
int SlotY(int s) {
    return s < 4 ? 96 : 138;
}

// The base is a parameter so that the same setup serves both fixtures below; the take-all test
// needs the one whose base supplies Frames().
template <class Base> class ContainerBase : public Base {
protected:
    ContainerBase() {
        qvtest::Blank_Player();
        tile_ = TileAt(20, 40);
        auto record = std::make_shared<TTInfo>();
        record->Tile = tile_;
        // Each slot gets an empty item of its own, never null, so a test can read Description from
        // a slot that holds nothing.
        for (auto& item : record->Item) item = std::make_shared<TItem>();
        Ext_Tile_List.push_back(record);
        Selected_Ext_Tile = record;
        // A non-zero object number, so that the bag test can see it cleared to 0.
        Map_Tile[tile_].Obj = 5;
        TContainer::Create(1);
    }
    // Returns a reference into the selected record, so assigning to it replaces the slot's item.
    // Closing by the button sets Selected_Ext_Tile to null, so a test that looks at slots
    // afterwards must keep the record itself.
    TItemPtr& Slot(int s) { return Selected_Ext_Tile->Item[static_cast<std::size_t>(s)]; }
    // A left press on container slot s, then the window's frame.
    void Press(int s) { Click(SlotX(s), SlotY(s)); }
    // The window must be open on entry, since GUI_Container is dereferenced; it may be null on
    // return if the click closed it.
    void Click(int x, int y) {
        Point(x, y, FOCUS_CONTAINER_WINDOW, true);
        GUI_Container->Do_Functions();
    }
    // Pack cells count from 1 to 69, and each gets its own object.
    void Fill_Pack() {
        for (int p = 1; p <= 69; ++p) Player_Inventory[p] = Item("Rock", IC_MISC);
    }
    int Actions() const { return Sys->RoundCount; }
    int tile_ = 0;
};

using ContainerTest = ContainerBase<qvtest::UiTest>;
using ContainerFrames = ContainerBase<qvtest::DialogTest>;

// Slot 99 means none. The first column takes 366 to 406, 20 pixels either side of its centre 386,
// and the next begins at 407 with no gap. Rows work alike: 76 to 116, then 117 to 158.
TEST_F(ContainerTest, HoverFindsTheSlotInsideStrictBounds) {
    const struct {
        int x, y, slot;
    } rows[] = {
        {365, 96, 99}, {366, 96, 0},  {406, 96, 0},  {407, 96, 1},  {532, 96, 3},   {533, 96, 99}, {400, 75, 99},
        {400, 76, 0},  {400, 116, 0}, {400, 117, 4}, {400, 158, 4}, {400, 159, 99}, {532, 158, 7},
    };
    for (const auto& r : rows) {
        Point(r.x, r.y, FOCUS_CONTAINER_WINDOW, false);
        GUI_Container->Do_Functions();
        EXPECT_EQ(GUI_Container->Item_Pointer, r.slot) << r.x << ", " << r.y;
    }
    // Off the window (or under a window over it) nothing is hovered.
    Point(400, 96, FOCUS_PACK, false);
    GUI_Container->Do_Functions();
    EXPECT_EQ(GUI_Container->Item_Pointer, 99);
}

TEST_F(ContainerTest, CloseButtonEdges) {
    // One pixel left of the button's edge, and one below it. The window has to survive both,
    // because the next click dereferences it.
    for (auto [x, y] : {std::pair{538, 70}, std::pair{560, 80}}) {
        Click(x, y);
        ASSERT_NE(GUI_Container, nullptr) << x << ", " << y;
    }
    Click(539, 79);
    EXPECT_EQ(GUI_Container, nullptr);
    EXPECT_EQ(Selected_Ext_Tile, nullptr);
}

TEST_F(ContainerTest, TakingGoldAndTorchesNeverNeedsAPackSlot) {
    // With no free cell, a pickup that needed one would leave its item in the slot.
    Fill_Pack();
    Slot(0) = Item("Gold", IC_GOLD);
    Slot(0)->Value = 40;
    Slot(1) = Item("Torch", IC_TORCH, 3);
    GUI_Inventory = std::make_shared<TInventory>(); // the pack window changes nothing here
    Press(0);
    EXPECT_EQ(Player->Gold, 40);
    EXPECT_TRUE(Slot(0)->Description.empty());
    Press(1);
    EXPECT_EQ(Player->Torches, 1); // one torch whatever the pile held
    EXPECT_TRUE(Slot(1)->Description.empty());
    EXPECT_EQ(Held_Item, nullptr);
    EXPECT_EQ(Actions(), 2);
    EXPECT_EQ(Log().back(), "Torch added to inventory.");
    EXPECT_EQ(LowAlphaFlare[1], 1.0f);
    EXPECT_EQ(LowAlphaFlare[2], 1.0f);
}

TEST_F(ContainerTest, TakingAnItemGoesToTheFirstFreePackSlotOrToTheHand) {
    // A matching stack waits in the pack, so the potion taken later has something it could have
    // joined. The first free cell is then 2.
    Player_Inventory[1] = Item("Potion", IC_POTION, 1, 1);
    const TItemPtr dagger = Slot(2) = Item("Iron Dagger", IC_WEAPON);
    const TItemPtr potion = Slot(3) = Item("Potion", IC_POTION, 1, 1);
    const TItemPtr odd = Slot(4) = Item("Odd Stone", IC_MISC);
    odd->Rarity = 2; // beyond a player of no lore
    Press(2);
    EXPECT_EQ(Player_Inventory[2], dagger); // the same object, not a copy
    // The slot is given a different, empty item rather than null or a second pointer to the
    // dagger.
    EXPECT_NE(Slot(2), dagger);
    EXPECT_TRUE(Slot(2)->Description.empty());
    EXPECT_EQ(Log().back(), "Iron Dagger added to inventory.");
    Press(3);
    EXPECT_EQ(Player_Inventory[3], potion); // never joins the stack in slot 1
    EXPECT_EQ(Player_Inventory[1]->Quantity, 1);
    Press(4);
    EXPECT_EQ(Log().back(), "Unknown item added to inventory.");
    EXPECT_EQ(Actions(), 3);

    // With the pack window open the same press puts the item in the hand instead. No message is
    // logged, but it still costs an action, the fourth.
    const TItemPtr ring = Slot(5) = Item("Ring", IC_RING);
    GUI_Inventory = std::make_shared<TInventory>();
    const std::size_t lines = Message_List.size();
    Press(5);
    EXPECT_EQ(Held_Item, ring);
    EXPECT_TRUE(Slot(5)->Description.empty());
    EXPECT_EQ(Message_List.size(), lines);
    EXPECT_EQ(Actions(), 4);
}

// The failed attempt still counts as one action, and the slot keeps the very same object.
TEST_F(ContainerTest, FullPackKeepsTheItemButPassesTheAction) {
    Fill_Pack();
    const TItemPtr sword = Slot(6) = Item("Sword", IC_WEAPON);
    Press(6);
    EXPECT_EQ(Slot(6), sword);
    EXPECT_EQ(Log().back(), "Your inventory is full!");
    EXPECT_EQ(Message_List.front()->style, MSG_WARN);
    EXPECT_EQ(Actions(), 1);
}

TEST_F(ContainerTest, PuttingDownStackingAndSwappingCostNothing) {
    Map_Tile[tile_].Tile_Code = TCODE_CHEST; // putting into an owned chest is no crime
    Slot(0) = Item("Steel Arrow", IC_QUIVER, 7, 1);
    Slot(1) = Item("Sword", IC_WEAPON);
    Slot(2) = Item("Axe", IC_WEAPON);

    // Same name and stackable: 3 from the hand join 7 in the slot, and the emptied hand becomes
    // null.
    Held_Item = Item("Steel Arrow", IC_QUIVER, 3, 1);
    Press(0);
    EXPECT_EQ(Slot(0)->Quantity, 10);
    EXPECT_EQ(Held_Item, nullptr);

    const TItemPtr other_sword = Held_Item = Item("Sword", IC_WEAPON);
    const TItemPtr sword = Slot(1);
    Press(1); // same name, no stacking: nothing
    EXPECT_EQ(Held_Item, other_sword);
    EXPECT_EQ(Slot(1), sword);

    const TItemPtr axe = Slot(2);
    Press(2); // another name: swap
    EXPECT_EQ(Slot(2), other_sword);
    EXPECT_EQ(Held_Item, axe);

    Press(7); // an empty slot takes it
    EXPECT_EQ(Slot(7), axe);
    EXPECT_EQ(Held_Item, nullptr);
    EXPECT_EQ(Actions(), 0);
    EXPECT_EQ(Player->CommitedCrime, 0);
}

// Two thefts leave CommitedCrime at 1, so it does not count them. ActionLastTurn starts at 2 so
// that the final 1 must have been written by the taking.
TEST_F(ContainerTest, TakingFromAnOwnedChestIsACrime) {
    Map_Tile[tile_].Tile_Code = TCODE_CHEST;
    Slot(0) = Item("Cup", IC_MISC);
    Slot(1) = Item("Plate", IC_MISC);
    Player->ActionLastTurn = 2;
    Press(0);
    Press(1);
    EXPECT_EQ(Player->CommitedCrime, 1);
    EXPECT_EQ(Player->ActionLastTurn, 1);
}

TEST_F(ContainerTest, AnEmptyBagVanishesWithEveryRecordOfItsTile) {
    // The flag is set on the selected record alone; the twin goes with it because it names the
    // same tile.
    Selected_Ext_Tile->Remove_if_Empty = 1;
    auto twin = std::make_shared<TTInfo>();
    twin->Tile = tile_;
    Ext_Tile_List.push_back(twin);
    Slot(3) = Item("Coin", IC_MISC);
    // Kept so that the bag can be selected again for the second half, before Create opens the
    // window on it.
    const auto record = Selected_Ext_Tile;
    TContainer::Close();
    EXPECT_EQ(Ext_Tile_List.size(), 2u); // one item left keeps it
    EXPECT_EQ(Map_Tile[tile_].Obj, 5);

    Selected_Ext_Tile = record;
    TContainer::Create(1);
    Slot(3) = std::make_shared<TItem>();
    TContainer::Close();
    EXPECT_TRUE(Ext_Tile_List.empty());
    EXPECT_EQ(Map_Tile[tile_].Obj, 0);
    EXPECT_EQ(Map_Tile[tile_].Tile_Code, 0);
}

TEST_F(ContainerTest, TheAlembicWakesThePortalWithAllFourIngredients) {
    Map_Filename = "14_basement";
    // The map name and the record's tile number are both set up for the recipe; the ingredients'
    // slots are free, here 0, 2, 3 and 5.
    Selected_Ext_Tile->Tile = 4215;
    Slot(0) = Item("Bromine", IC_REAGENT);
    Slot(2) = Item("Ectoplasm", IC_REAGENT);
    Slot(5) = Item("Mercury", IC_REAGENT);
    Slot(6) = Item("Sword", IC_WEAPON);
    Held_Item = Item("Ambergris", IC_REAGENT);
    Press(3); // the fourth, beside another item, triggers at once
    ASSERT_EQ(Sys->Quest[26], 2);
    // All eight slots end up empty, so the sword that took no part is lost too.
    for (int s = 0; s < 8; ++s) EXPECT_TRUE(Slot(s)->Description.empty()) << s;
    EXPECT_EQ(Log().back(), "The portal nearby crackles with energy as the contents of the alembic activate each "
                            "other, draining down a condensation tube into the floor.");
}

// Same map and tile as above but without the Ectoplasm: the third ingredient simply stays where it
// was put.
TEST_F(ContainerTest, ThreeIngredientsDoNothing) {
    Map_Filename = "14_basement";
    Selected_Ext_Tile->Tile = 4215;
    Slot(0) = Item("Bromine", IC_REAGENT);
    Slot(1) = Item("Ambergris", IC_REAGENT);
    Held_Item = Item("Mercury", IC_REAGENT);
    Press(2);
    EXPECT_EQ(Sys->Quest[26], 0);
    EXPECT_EQ(Slot(2)->Description, "Mercury");
}

TEST_F(ContainerFrames, TakeAllWithAFullPackTakesGoldAndTorchesAndClosesOnTheRest) {
    Fill_Pack();
    Slot(0) = Item("Gold", IC_GOLD);
    Slot(0)->Value = 12;
    Slot(2) = Item("Torch", IC_TORCH);
    Slot(4) = Item("Cup", IC_MISC);
    Slot(7) = Item("Plate", IC_MISC);
    // Held here because the window closes during the click, and the leftovers are read from the
    // record afterwards.
    const auto record = Selected_Ext_Tile;
    const int before = Frames();
    Click(539, 90);
    EXPECT_EQ(Frames() - before, 8); // one frame a slot
    EXPECT_EQ(GUI_Container, nullptr);
    EXPECT_EQ(Player->Gold, 12);
    EXPECT_EQ(Player->Torches, 1);
    EXPECT_EQ(record->Item[4]->Description, "Cup");
    EXPECT_EQ(record->Item[7]->Description, "Plate");
    // Each matching line adds 1. The cup and the plate each give a warning, yet the whole sweep
    // costs a single round.
    int full = 0;
    for (const auto& line : Log()) full += line == "Your inventory is full!";
    EXPECT_EQ(full, 2);
    EXPECT_EQ(Sys->RoundCount, 1);
}

} // namespace
