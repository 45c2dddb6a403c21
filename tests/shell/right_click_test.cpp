// The right button's gate and its quick spell off the item slots; the item uses themselves
// are played on the shipped map (tests/play/slot_clicks_play_test.cpp).
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "items/item.h"
#include "magic/spell.h"
#include "magic/spell_windows.h"
#include "shell/program/main_loop.h"
#include "shell/system.h"
#include "tests/support/game_test.h"
#include "ui/equipment_window.h"
#include "ui/held_item.h"
#include "ui/message_log.h"
#include "ui/pointer.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

class RightClick : public qvtest::GameTest {
protected:
    RightClick() {
        Sys = std::make_shared<TSystem>();
        Player = std::make_shared<TEntity>();
        Player->Action = ACTION_READY;
        Player_Inventory.assign(PLAYER_INVENTORY_ENTRIES, nullptr);
        for (auto& slot : Player_Inventory) slot = std::make_shared<TItem>();
        EXPECT_TRUE(Read_Spell_Table().ok); // a started cast fetches its spell
        Player->Current_MP = 10;
        Player->NET_SKILL[SK_DIVINATION] = 5;
        Pointer.M2 = MOUSE_HIT;
        Sys->ConstWalk = 1;
        Player->Readied_Spell[0] = "Lore";
        Player->Readied_Spell_Level[0] = 1;
        stack = std::make_shared<TItem>();
        stack->Description = "Iron Long Sword";
        stack->Item_Category = IC_WEAPON;
        stack->Quantity = 20;
        Player_Inventory[5] = stack;
        HL_Slot = 5;
    }
    ~RightClick() override {
        Casting_Spell = nullptr;
        HL_Slot = 0;
    }
    TItemPtr stack;
};

TEST_F(RightClick, TheGateLetsNothingHappenNotEvenTheEndOfWalking) {
    const struct {
        const char* what;
        int m2;
        int action;
        bool hand_full;
    } rows[] = {
        {"the button held from an earlier frame", MOUSE_HELD, ACTION_READY, false},
        {"the button up", MOUSE_UP, ACTION_READY, false},
        {"the player walking", MOUSE_HIT, ACTION_WALK, false},
        {"the player casting", MOUSE_HIT, ACTION_CAST, false},
        {"an item in the hand", MOUSE_HIT, ACTION_READY, true},
    };
    for (const auto& r : rows) {
        Pointer.M2 = r.m2;
        Player->Action = r.action;
        const TItemPtr held = r.hand_full ? std::make_shared<TItem>() : nullptr;
        Held_Item = held;
        // Not even a record left from before is touched.
        const auto before = std::make_shared<TSpell>();
        Casting_Spell = before;
        Right_Press();
        EXPECT_EQ(Sys->ConstWalk, 1) << r.what;
        EXPECT_EQ(Casting_Spell, before) << r.what;
        EXPECT_TRUE(Message_List.empty()) << r.what;
        EXPECT_EQ(Player_Inventory[5], stack) << r.what;
        EXPECT_EQ(Held_Item, held) << r.what;
        EXPECT_FALSE(GUI_Paperdoll) << r.what;
    }
}

TEST_F(RightClick, OverNoSlotTheReadiedSpellIsTriedAndNoItemTouched) {
    HL_Slot = 0;
    Sys->SelectQuickSpell = 0;
    Right_Press();
    EXPECT_EQ(Sys->ConstWalk, 0);
    // Lore asks for an item and got none.
    ASSERT_FALSE(Message_List.empty());
    EXPECT_EQ(Message_List.front()->TextLine, "This spell must be cast on an inventory item.");
    EXPECT_FALSE(Held_Item);
    EXPECT_EQ(Player_Inventory[5], stack);
}

TEST_F(RightClick, WithoutASpellTheWholeStackIsTakenAndAStartedCastTakesNothing) {
    // Slot 1 has no spell readied: nothing is tried.
    Sys->SelectQuickSpell = 1;
    Right_Press();
    EXPECT_TRUE(Message_List.empty());
    EXPECT_EQ(Held_Item, stack); // twenty at once, the item itself
    EXPECT_EQ(Player_Inventory[5]->Item_Category, 0);
    ASSERT_TRUE(GUI_Paperdoll); // a weapon, with the equipment window closed
    EXPECT_EQ(GUI_Paperdoll->x, 15.0f);
    EXPECT_EQ(GUI_Paperdoll->y, 20.0f);

    // Lore in slot 0 over an item not yet recognised, starting its cast: the item under the
    // pointer stays.
    stack->Rarity = 3;
    Player_Inventory[5] = stack;
    Held_Item = nullptr;
    Sys->SelectQuickSpell = 0;
    Player->Current_MP = 10; // the statistics taken anew after the take left him none
    Player->NET_SKILL[SK_DIVINATION] = 5;
    Right_Press();
    ASSERT_TRUE(Casting_Spell);
    EXPECT_EQ(Casting_Spell->Name, "Lore");
    EXPECT_EQ(Casting_Spell->Level, 1);
    EXPECT_EQ(Casting_Spell->XItem, 5);
    EXPECT_EQ(Player->Action, ACTION_CAST);
    EXPECT_FALSE(Held_Item);
    EXPECT_EQ(Player_Inventory[5], stack);
}

// A refused cast (Shift, mana) or a script's early end leaves its record behind; with the
// player ready no cast is under way, so the click still reaches the item.
TEST_F(RightClick, ALeftoverRecordDoesNotKeepTheClickOffTheItem) {
    Sys->SelectQuickSpell = 1; // nothing readied there
    Casting_Spell = TSpell::Fetch_Spell("Fire Dart", 2);
    Right_Press();
    EXPECT_FALSE(Casting_Spell);
    EXPECT_EQ(Held_Item, stack);

    // Refused for its mana, the new record stays and this click takes nothing.
    Player_Inventory[5] = stack;
    Held_Item = nullptr;
    stack->Rarity = 3;
    Player->Current_MP = 1;
    Sys->SelectQuickSpell = 0;
    Right_Press();
    ASSERT_TRUE(Casting_Spell);
    EXPECT_FALSE(Held_Item);
    // The next click, with nothing readied, drops it and takes the stack.
    Sys->SelectQuickSpell = 1;
    Right_Press();
    EXPECT_FALSE(Casting_Spell);
    EXPECT_EQ(Held_Item, stack);
}

TEST_F(RightClick, AScriptedItemIsUsedInItsOwnSlotAndNeverTaken) {
    // A scripted item in a quick slot and one worn on the weapon hand: the script runs for the
    // slot it lies in, which its "remove" empties, and the hand stays empty.
    for (const int slot : {85, 76}) {
        Message_List.clear();
        Sys->ConstWalk = 1;
        auto scroll = std::make_shared<TItem>();
        scroll->Description = "Scroll of Trial";
        scroll->Item_Category = slot == 85 ? IC_SCROLL : IC_WEAPON;
        scroll->Quantity = 1;
        scroll->Script = "message(The scroll crumbles.) ; remove";
        Player_Inventory[static_cast<std::size_t>(slot)] = scroll;
        HL_Slot = slot;
        Sys->SelectQuickSpell = 1; // no spell readied there
        const int rounds = Sys->RoundCount;
        Right_Press();
        EXPECT_EQ(Sys->ConstWalk, 0) << slot;
        EXPECT_FALSE(Held_Item) << slot;
        EXPECT_EQ(Player_Inventory[static_cast<std::size_t>(slot)]->Item_Category, 0) << slot;
        EXPECT_EQ(Player_Inventory[5], stack) << slot;
        ASSERT_FALSE(Message_List.empty()) << slot;
        EXPECT_EQ(Message_List.front()->TextLine, "The scroll crumbles.") << slot;
        EXPECT_EQ(Sys->RoundCount, rounds + 1) << "the use ends one of his actions";
        EXPECT_FALSE(GUI_Paperdoll) << "a use opens no window";
    }
}

} // namespace
