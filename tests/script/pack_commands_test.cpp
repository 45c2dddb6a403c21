// Carried items renamed, everything taken away, and the flask that a drunk potion leaves.
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "items/master_item.h"
#include "script/script.h"
#include "shell/system.h"
#include "tests/script/script_fixture.h"
#include "ui/held_item.h"
#include "ui/message_log.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;
using Lines = std::vector<std::pair<std::string, int>>;

// The constructor swaps the global item table for a tiny one and the destructor puts the old table
// and its count back, so tests that read the real items are not disturbed. Entry 0 is a blank item
// and entry 1 the Empty Flask.
class PackCommands : public qvtest::ModalScriptTest {
protected:
    PackCommands() : master_(Master_Item), total_(Total_Items) {
        // Entries past 1 stay null, so Total_Items must be 1: it bounds the part of the table that
        // holds real items.
        Master_Item.assign(MASTER_ITEM_ENTRIES, nullptr);
        Master_Item[0] = std::make_shared<TItem>();
        auto flask = std::make_shared<TItem>();
        flask->Description = "Empty Flask";
        flask->Combinable = 1;
        flask->Weight = 0.1;
        Master_Item[1] = flask;
        Total_Items = 1;
    }
    ~PackCommands() override {
        Master_Item = master_;
        Total_Items = total_;
        // The hand is global as well; it is emptied, not restored, so that an item held at the end
        // of one test does not reach the next.
        Held_Item = nullptr;
    }
    // Looks the slot up anew at each call, so after a script it shows the item now there, even if
    // the command put another object in. The slot must hold an item, as the pointer is not
    // checked.
    static TItem& At(int slot) { return *Player_Inventory[static_cast<std::size_t>(slot)]; }
    std::vector<TItemPtr> master_;
    int total_;
};

TEST_F(PackCommands, RenameReachesEverySlotOfThatExactName) {
    for (const int s : {1, 40, 74, 92}) Put(s, "Old Map");
    Put(2, "old map");
    Put(0, "Old Map");
    Held_Item = std::make_shared<TItem>();
    Held_Item->Description = "Old Map";
    // The quest command behind the rename proves that the script carries on: Quest[10] reads 2
    // only if it was reached.
    Run("rename_item (Old Map) (New Map) ; quest 10 2");
    for (const int s : {1, 40, 74, 92}) EXPECT_EQ(At(s).Description, "New Map") << s;
    EXPECT_EQ(At(2).Description, "old map");
    EXPECT_EQ(At(0).Description, "Old Map"); // entry 0 is no slot
    EXPECT_EQ(Held_Item->Description, "Old Map");
    EXPECT_EQ(Sys->Quest[10], 2);
    // A bare word is lower-cased and matches only the lower-case name.
    Run("rename_item old (Old Map)");
    EXPECT_EQ(At(2).Description, "old map");
    // "old map" in slot 2 was left alone although it begins with the word, so the whole name has
    // to match; "old" alone in slot 3 does.
    Put(3, "old");
    Run("rename_item old (Old)");
    EXPECT_EQ(At(3).Description, "Old");
    // Missing names: the empty slots take the empty name again.
    Run("rename_item");
    EXPECT_EQ(At(50).Description, "");
    EXPECT_TRUE(Log().empty());
}

TEST_F(PackCommands, StripTakesEverySlotAndTheTorchesButNotTheHand) {
    for (const int s : {1, 69, 76, 82, 92}) Put(s, "Thing")->Weight = 2.0;
    Put(0, "Kept");
    hero_->Torches = 4;
    hero_->Torch_Time = 30;
    hero_->Gold = 12;
    // Light is a set of bits, one for each source. Only the torch's is lit here, and stripping
    // must put it out with its sound, while Torch_Time keeps its 30.
    hero_->Light = 1 << ENT_LIGHT_TORCH;
    Held_Item = std::make_shared<TItem>();
    Held_Item->Description = "Held";
    Run("strip_items ; quest 10 2");
    for (int s = 1; s <= SLOT_LAST; ++s) EXPECT_EQ(At(s).Description, "") << s;
    EXPECT_EQ(At(0).Description, "Kept");
    EXPECT_EQ(Held_Item->Description, "Held");
    EXPECT_EQ(hero_->Torches, 0);
    EXPECT_EQ(hero_->Torch_Time, 30);
    EXPECT_EQ(hero_->Gold, 12);
    EXPECT_EQ(hero_->Light & (1 << ENT_LIGHT_TORCH), 0);
    EXPECT_FLOAT_EQ(hero_->Current_Weight, 0.0f);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"SFX_TorchOff"}));
    EXPECT_EQ(Sys->Quest[10], 2);
}

TEST_F(PackCommands, ToFlaskLeavesTheFlaskWhereItBelongs) {
    // With one potion or fewer the flask replaces it in slot 20. From a stack of 3, 2 stay behind
    // and the flask joins the first flask stack, or goes to the hand if there is none. The lowest
    // quantity, -0x7FFFFFFF, is one above the smallest 32-bit int, so taking one away still fits.
    const struct {
        int quantity;
        std::vector<int> flasks; // slots already holding flasks
        int left;                // the potion's quantity afterwards, -1 replaced by a flask
        int stacked;             // slot whose flasks grow, 0 none
        bool hand;
        bool goes_on;
    } rows[] = {
        {1, {}, -1, 0, false, true},
        {0, {}, -1, 0, false, true}, // an item that does not stack
        {-0x7FFFFFFF, {}, -1, 0, false, true},
        {3, {12, 30}, 2, 12, false, false}, // the script ends there
        {3, {}, 2, 0, true, true},
    };
    for (const auto& r : rows) {
        // Each row needs fresh slots, an empty hand and Quest[10] at 0: a flask or a 2 left by the
        // row before would change where the flask goes or hide a script that stopped.
        for (auto& item : Player_Inventory) item = std::make_shared<TItem>();
        Held_Item = nullptr;
        for (const int s : r.flasks) Put(s, "Empty Flask")->Quantity = 1;
        Put(20, "Potion")->Quantity = r.quantity;
        Sys->Quest[10] = 0;
        // The last argument is the slot of the item whose script runs, here the potion's.
        Run("to_flask ; quest 10 2", qvtest::HERO_TILE, 20);
        if (r.left < 0) {
            EXPECT_EQ(At(20).Description, "Empty Flask") << r.quantity;
            EXPECT_EQ(At(20).Quantity, 1) << r.quantity;
        } else {
            EXPECT_EQ(At(20).Description, "Potion");
            EXPECT_EQ(At(20).Quantity, r.left);
        }
        if (r.stacked) {
            EXPECT_EQ(At(r.stacked).Quantity, 2);
        }
        // Flasks wait in slots 12 and 30; only the first stack grows, from 1 to 2, and the other
        // keeps its 1.
        if (r.flasks.size() > 1) {
            EXPECT_EQ(At(r.flasks[1]).Quantity, 1);
        }
        EXPECT_EQ(Held_Item != nullptr, r.hand) << r.quantity;
        if (r.hand) {
            EXPECT_EQ(Held_Item->Description, "Empty Flask");
        }
        EXPECT_EQ(Sys->Quest[10], r.goes_on ? 2 : 0) << r.quantity;
    }
}

TEST_F(PackCommands, ToFlaskWithoutAnItemOrWithAFullHand) {
    // A script of no item leaves entry 0 alone.
    Run("to_flask");
    EXPECT_EQ(At(0).Description, "");
    Run("to_flask", 0, 93);
    EXPECT_EQ(Log(), (Lines{{"Script Error! to_flask: 93 is out of range.", MSG_HARM}}));
    // A stack used with a full hand: the flask goes into the first free pack slot.
    Put(1, "Rope");
    // Two potions leave one in slot 20, so the flask cannot take that place. The hand is full and
    // the rope fills slot 1, which makes slot 2 the first free one.
    Put(20, "Potion")->Quantity = 2;
    Held_Item = std::make_shared<TItem>();
    Held_Item->Description = "Held";
    Run("to_flask", 0, 20);
    EXPECT_EQ(Held_Item->Description, "Held");
    EXPECT_EQ(At(2).Description, "Empty Flask");
}

} // namespace
