/*
 * Exercises what pressing an inventory slot does to the item in the slot and the item in the hand.
 * Each test seats items in Player_Inventory and Held_Item, presses a slot, then compares the
 * pointers, quantities and Message_List left behind. The first fixture covers placing, refusing,
 * merging and swapping, which finish within the press. The second covers splitting a stack, where
 * the press runs the range slider, so mouse and key input has to be scheduled before the press is
 * made.
 */
#include "shell/name_tables.h"
#include "shell/system.h"
#include "tests/support/scheduled_input.h"
#include "tests/ui/window_fixture.h"
#include "ui/held_item.h"
#include "ui/slot_clicks.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace qv;
using qvtest::Item;
using qvtest::Log;

constexpr int BOW = 20; // the skill of the two-handed weapons

// The player and inventory are global state, so the constructor blanks them before each test.
// Held_Item and Message_List are globals as well.
class SlotTest : public qvtest::UiTest {
protected:
    SlotTest() { qvtest::Blank_Player(); }
    // Returns a reference, so a test can seat an item by assigning to it, and a later call sees
    // whichever pointer the press left there.
    static TItemPtr& Slot(int s) { return Player_Inventory[static_cast<std::size_t>(s)]; }
    static TItemPtr Bow() {
        auto bow = Item("Short Bow", IC_WEAPON);
        bow->Skill_Req = BOW;
        return bow;
    }
};

TEST_F(SlotTest, EachEquipmentSlotTakesItsOwnCategoryAndRefusesOthersSilently) {
    // The slot each category belongs to, from the figure's top: quiver, helm, cloak,
    // amulet, torso, weapon, belt, gauntlets, legs, two rings, shield, boots, second weapon.
    const int want[15] = {0, 2, 3, 4, 11, 5, 1, 6, 7, 8, 12, 12, 9, 10, 1};
    // Index 0 of the table is filler. Index i stands for slot 70 + i, so 1 is slot 71 and 14 is
    // slot 84.
    for (int i = 1; i <= 14; ++i) {
        const int slot = 70 + i;
        // Stops the test on a mismatch, because the wrong and right items below are both built
        // from this table.
        ASSERT_EQ(Accepted_Item[static_cast<std::size_t>(i)], want[i]);
        // A helm is the wrong item everywhere except in the helm slot, which is offered boots
        // instead. The extra pointer lets the check below prove that the very same object stayed
        // in the hand.
        const TItemPtr wrong = Held_Item = Item("Wrong", want[i] == IC_HELM ? IC_BOOTS : IC_HELM);
        Slot_Left_Press(slot);
        EXPECT_EQ(Held_Item, wrong) << slot;
        // An empty slot holds a blank item of category 0, not a null pointer, so it can be
        // dereferenced here.
        EXPECT_EQ(Slot(slot)->Item_Category, 0) << slot;
        const TItemPtr right = Held_Item = Item("Right", want[i]);
        Slot_Left_Press(slot);
        EXPECT_EQ(Slot(slot), right) << slot;
        EXPECT_EQ(Held_Item, nullptr) << slot;
    }
    EXPECT_TRUE(Message_List.empty()); // the category refusal says nothing
}

TEST_F(SlotTest, PackAndQuickSlotsTakeAnything) {
    auto armour = Item("Plate Armour", IC_TORSO);
    armour->Rarity = 5; // unknown
    Held_Item = armour;
    Slot_Left_Press(85);
    EXPECT_EQ(Slot(85), armour);
    Slot_Left_Press(85); // taken back whole
    EXPECT_EQ(Held_Item, armour);
    Slot_Left_Press(12);
    EXPECT_EQ(Slot(12), armour);
    EXPECT_TRUE(Message_List.empty());
}

TEST_F(SlotTest, RefusalsOfTheHandsWithTheirMessages) {
    const std::string two_handed =
        "You are currently using a two-handed weapon and cannot use a shield at the same time.";
    const std::string torch = "You are currently using a torch and cannot use a shield at the same time.";
    const std::string shield =
        "You are currently holding a shield and cannot use a two-handed weapon at the same time.";
    const std::string unknown = "You cannot equip or use an unknown item.";
    // The first row offers a sword to the shield slot: beside a bow it earns the two-handed
    // message, not the silent refusal of a wrong category. The bow rows at 76 and 84 share the
    // same worn shield and differ only in the slot, so the shield bars a bow from 76 alone.
    const struct {
        const char* what;
        bool bow_in_hand;
        bool torch_lit;
        bool shield_worn;
        TItemPtr held;
        int slot;
        std::vector<std::string> messages; // empty: the item goes in
    } rows[] = {
        {"sword onto the shield hand beside a bow", true, false, false, Item("Sword", IC_WEAPON), 82, {two_handed}},
        {"shield beside a bow", true, false, false, Item("Buckler", IC_SHIELD), 82, {two_handed}},
        {"shield with a torch lit", false, true, false, Item("Buckler", IC_SHIELD), 82, {torch}},
        {"bow into the weapon hand beside a shield", false, false, true, Bow(), 76, {shield}},
        {"bow into the second weapon slot beside a shield", false, false, true, Bow(), 84, {}},
        {"bow into the weapon hand with a torch lit", false, true, false, Bow(), 76, {}},
        {"unknown ring", false, false, false, nullptr, 80, {unknown}},
    };
    // Each row starts from a blank player and an empty log, or the gear and messages of the row
    // before would leak into it.
    for (const auto& r : rows) {
        qvtest::Blank_Player();
        Message_List.clear();
        if (r.bow_in_hand) Slot(76) = Bow();
        if (r.torch_lit) Player->Light = 2; // bit 1, the torch
        if (r.shield_worn) Slot(82) = Item("Lantern", IC_SHIELD);
        TItemPtr held = r.held;
        // A null item marks the unknown ring row, whose rarity has to be set after the item is
        // built.
        if (!held) {
            held = Item("Ring", IC_RING);
            held->Rarity = 3;
        }
        Held_Item = held;
        Slot_Left_Press(r.slot);
        EXPECT_EQ(Log(), r.messages) << r.what;
        if (r.messages.empty())
            EXPECT_EQ(Slot(r.slot), held) << r.what;
        else
            EXPECT_EQ(Held_Item, held) << r.what;
        for (const auto& line : Message_List) EXPECT_EQ(line->style, MSG_WARN) << r.what;
    }
}

TEST_F(SlotTest, AnUnknownShieldBesideABowAndATorchGetsThreeMessages) {
    Slot(76) = Bow();
    Player->Light = 2;
    auto buckler = Item("Buckler", IC_SHIELD);
    buckler->Rarity = 4;
    Held_Item = buckler;
    Slot_Left_Press(82);
    // The refusals add up instead of stopping at the first, and the comparison also fixes their
    // order: bow, torch, then unknown.
    EXPECT_EQ(Log(), (std::vector<std::string>{
                         "You are currently using a two-handed weapon and cannot use a shield at the same time.",
                         "You are currently using a torch and cannot use a shield at the same time.",
                         "You cannot equip or use an unknown item.",
                     }));
    EXPECT_EQ(Held_Item, buckler);
    EXPECT_EQ(Slot(82)->Item_Category, 0);
}

TEST_F(SlotTest, MergingSumsAndKeepsTheSmallerRarity) {
    // Run both ways round, so the smaller rarity must win whether it lies in the slot or in the
    // hand. Either way 2 + 5 gives 7, and rarities 1 and 3 give 1.
    for (bool known_in_hand : {true, false}) {
        qvtest::Blank_Player();
        auto known = Item("Healing Potion", IC_POTION, 2, 1);
        auto unknown = Item("Healing Potion", IC_POTION, 5, 1);
        unknown->Rarity = 3;
        Slot(4) = known_in_hand ? unknown : known;
        Held_Item = known_in_hand ? known : unknown;
        // The item already in the slot must survive as the same object and absorb the other, while
        // the hand empties.
        const TItemPtr stays = Slot(4);
        Slot_Left_Press(4);
        EXPECT_EQ(Slot(4), stays);
        EXPECT_EQ(Slot(4)->Quantity, 7);
        EXPECT_EQ(Slot(4)->Rarity, 1);
        EXPECT_EQ(Held_Item, nullptr);
    }
    // Stacks that would pass the largest count stop there instead of wrapping.
    Slot(6) = Item("Arrow", IC_QUIVER, std::numeric_limits<int>::max() - 1, 1);
    // One below the largest int plus 5 would overflow by 4.
    Held_Item = Item("Arrow", IC_QUIVER, 5, 1);
    Slot_Left_Press(6);
    EXPECT_EQ(Slot(6)->Quantity, std::numeric_limits<int>::max());
    // Two of a kind that do not stack: nothing moves.
    const TItemPtr a = Slot(5) = Item("Sword", IC_WEAPON);
    const TItemPtr b = Held_Item = Item("Sword", IC_WEAPON);
    Slot_Left_Press(5);
    EXPECT_EQ(Slot(5), a);
    EXPECT_EQ(Held_Item, b);
    // Another name: they swap.
    const TItemPtr c = Held_Item = Item("Axe", IC_WEAPON);
    // The slot still holds the first sword from the refused merge, so that sword is what comes
    // back to the hand.
    Slot_Left_Press(5);
    EXPECT_EQ(Slot(5), c);
    EXPECT_EQ(Held_Item, a);
}

TEST_F(SlotTest, AnEmptySlotWithAnEmptyHandDoesNothing) {
    // Kept to show that the slot retains the same blank object, not merely another empty one.
    const TItemPtr blank = Slot(3);
    Slot_Left_Press(3);
    Slot_Middle_Press(3);
    Slot_Middle_Press(0);
    EXPECT_EQ(Held_Item, nullptr);
    EXPECT_EQ(Slot(3), blank);
}

// Built on the dialog fixture because the slider runs its own frames while a slot press is being
// handled.
class SplitTest : public qvtest::DialogTest {
protected:
    SplitTest() { qvtest::Blank_Player(); }
};

// The slider's knob rests at x 285 on y 298 and runs 230 pixels; for a stack of 10 it
// chooses 3 at 69 pixels and the whole stack at the right end.
TEST_F(SplitTest, ASplitThroughTheSliderTakesThePartChosen) {
    const struct {
        bool middle; // the middle button, else Shift and the left
        int drag;
        int in_hand; // 0: cancelled
        int left;
    } rows[] = {
        {true, 69, 3, 7},
        {false, 69, 3, 7},
        {true, 230, 10, 0},
        {true, 0, 0, 10},
    };
    for (const auto& r : rows) {
        qvtest::Blank_Player();
        Held_Item = nullptr;
        // Clears keys and buttons left over from the previous row's script.
        plat::input::ResetInput();
        const TItemPtr stack = Player_Inventory[9] = Item("Steel Arrow", IC_QUIVER, 10, 1);
        // The script must exist before the press: the slot call returns only once the slider has
        // closed, which the O key brings about in frame 3.
        qvtest::ScheduledInput in;
        in.At(0).Move(285, 298).Press();
        in.At(1).Move(285 + r.drag, 298);
        in.At(2).Release();
        in.At(3).KeyDown('O');
        if (r.middle) {
            Slot_Middle_Press(9);
        } else {
            // Stands for Shift being held. It is put back to 0 after the press so that the next
            // row starts without it.
            Sys->ForceAttack = 1;
            Slot_Left_Press(9);
            Sys->ForceAttack = 0;
        }
        // A drag of 0 leaves the knob at the left end, so confirming chooses 0. That counts as
        // cancelling: the original stack stays in place with all 10.
        if (r.in_hand == 0) {
            EXPECT_EQ(Held_Item, nullptr);
            EXPECT_EQ(Player_Inventory[9], stack);
            EXPECT_EQ(stack->Quantity, 10);
            continue;
        }
        ASSERT_NE(Held_Item, nullptr);
        EXPECT_NE(Held_Item, stack); // a copy, even of the whole stack
        EXPECT_EQ(Held_Item->Description, "Steel Arrow");
        EXPECT_EQ(Held_Item->Quantity, r.in_hand);
        // Taking all 10 leaves a blank item in the slot rather than a stack of zero.
        if (r.left == 0)
            EXPECT_EQ(Player_Inventory[9]->Item_Category, 0);
        else
            EXPECT_EQ(Player_Inventory[9]->Quantity, r.left);
    }
}

TEST_F(SplitTest, ShiftOnASingleItemTakesItWholeWithoutTheSlider) {
    const TItemPtr ring = Player_Inventory[2] = Item("Ring", IC_RING);
    Sys->ForceAttack = 1;
    const int before = Frames();
    Slot_Left_Press(2);
    EXPECT_EQ(Held_Item, ring);
    // The slider would have spent frames, so an unchanged count proves it never opened.
    EXPECT_EQ(Frames(), before);
}

} // namespace
