// The built trees of Blackwater's and Vela's people, walked as the conversation walks them:
// which answers the quest states and the pack let through, and what their scripts change
// when picked. Rent-room answers open a message box, so for them the script is read, not run.
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "dialogue/npc_interact.h"
#include "items/master_item.h"
#include "script/script.h"
#include "shell/system.h"
#include "tests/script/script_fixture.h"
#include "tests/support/built_tree.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace qv;

// Puts a table of three known items in place of the global one, so that the item names in the
// scripts can be found without the game's data, and puts the old table back afterwards.
class BlackwaterTrees : public qvtest::ScriptTest {
protected:
    // The initialisers copy both globals before the body overwrites them. Saving them later would
    // keep the test's own table.
    BlackwaterTrees() : master_(Master_Item), total_(Total_Items) {
        Master_Item.assign(MASTER_ITEM_ENTRIES, nullptr);
        // Entry 0 is a blank record and the named items start at 1. Entries past the third stay
        // null, which Total_Items tells the code that searches the table.
        Master_Item[0] = std::make_shared<TItem>();
        Total_Items = 0;
        for (const char* name : {"Repository Key", "Mercenary Orders", "Lilith's Amulet"}) {
            auto item = std::make_shared<TItem>();
            item->Description = name;
            item->Weight = 1;
            // The counter is raised before it is used as index, so the key lands at 1, the orders
            // at 2 and the amulet at 3, and Total_Items ends at 3.
            Master_Item[static_cast<std::size_t>(++Total_Items)] = item;
        }
    }
    // Restoring in the destructor also covers a test that a failed ASSERT ended early.
    ~BlackwaterTrees() override {
        Master_Item = master_;
        Total_Items = total_;
    }
    // Each slot from 1 to 69 must hold an item object, because Description is read without a null
    // check. Slot 0 is not searched.
    static bool Carries(const std::string& name) {
        for (int s = 1; s <= 69; ++s)
            if (Player_Inventory[static_cast<std::size_t>(s)]->Description == name) return true;
        return false;
    }

    std::vector<std::shared_ptr<TItem>> master_;
    int total_;
};

// One walk through a tree: set the state, open the talk, follow path, then look for answer. When
// offered is false the row ends once the answer is shown to be absent, so script, run and after
// are not looked at.
struct Case {
    const char* what;
    int person;
    std::map<int, int> quests;     // states set before the talk
    const char* carried;           // an item in the pack, or null
    bool met;                      // a later meeting opens at branch 1
    std::vector<std::string> path; // answers picked on the way, by their opening words
    std::string answer;            // the answer looked for in the last step
    bool offered;
    std::string script;       // its script, exactly
    bool run;                 // picked and run
    std::map<int, int> after; // quest states once it has run
};

// Several rows come in pairs or threes that differ in one thing, to pin down what an answer
// depends on. Marta's room answer shows with quest 17 at 1 but not at 0 or 9, and William's orders
// answer needs the item in the pack as well as quest 64 at 1. An empty path means that the answer
// stands in the opening step itself.
const Case CASES[] = {
    {"William takes the orders and gives the Repository's key",
     93,
     {{64, 1}},
     "Mercenary Orders",
     true,
     {},
     "I found these orders",
     true,
     "remove_item (Mercenary Orders) ; quest 64 9 ; give_item (Repository Key)",
     true,
     {{64, 9}}},
    {"William asks for the orders only when they are carried",
     93,
     {{64, 1}},
     nullptr,
     true,
     {},
     "I found these orders",
     false,
     "",
     false,
     {}},
    {"William gives his quest while it is not given",
     93,
     {},
     nullptr,
     false,
     {"You look worried"},
     "I'll find your proof",
     true,
     "quest 64 1",
     true,
     {{64, 1}}},
    {"Marta sends the note's bearer to the secret room",
     74,
     {{17, 1}},
     nullptr,
     true,
     {},
     "I'm here for the room",
     true,
     "quest 17 9 ; rent_room 50 12373",
     false,
     {}},
    {"Marta knows nothing of the room before the note is read",
     74,
     {},
     nullptr,
     true,
     {},
     "I'm here for the room",
     false,
     "",
     false,
     {}},
    {"Marta knows nothing of the room once it is let",
     74,
     {{17, 9}},
     nullptr,
     true,
     {},
     "I'm here for the room",
     false,
     "",
     false,
     {}},
    {"Marta lets her guest room", 74, {}, nullptr, false, {}, "I'd like a room", true, "rent_room 50 13069", false, {}},
    {"Bertram offers the contract once Lilith has woken the amulet",
     76,
     {{3, 9}},
     nullptr,
     true,
     {"You look like a man", "I've just come from the witch"},
     "Five hundred gold",
     true,
     "quest 47 1",
     true,
     {{47, 1}}},
    {"Bertram offers nothing while the amulet is asleep",
     76,
     {{3, 1}},
     nullptr,
     true,
     {"You look like a man"},
     "I've just come from the witch",
     false,
     "",
     false,
     {}},
    {"Bertram pays for Lilith's amulet",
     76,
     {{3, 9}, {47, 1}},
     "Lilith's Amulet",
     true,
     {},
     "Lilith is dead",
     true,
     "remove_item (Lilith's Amulet) ; quest 47 9 ; add_gold 500",
     true,
     {{47, 9}}},
    {"Bertram turns on a threat",
     76,
     {},
     nullptr,
     true,
     {},
     "Tell me who you work for",
     true,
     "npc_disp_change 76 2",
     false,
     {}},
    {"Tobin's first words finish the search and send the player north",
     72,
     {{21, 1}},
     nullptr,
     false,
     {},
     "I'll warn Erubor",
     true,
     "quest 21 9 ; quest 20 1 ; npc_die 72",
     true,
     {{21, 9}, {20, 1}}},
    {"Tobin's answer needs no quest at all",
     72,
     {},
     nullptr,
     false,
     {},
     "I'll warn Erubor",
     true,
     "quest 21 9 ; quest 20 1 ; npc_die 72",
     true,
     {{21, 9}, {20, 1}}},
};

TEST_F(BlackwaterTrees, AnswersShowAndRunAsTheQuestsStand) {
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        // The rows share one Sys, so each starts from zero. Otherwise the 9 that the first row
        // leaves in quest 64 would hide the quest William gives in the third.
        for (int q = 1; q <= 100; ++q) Sys->Quest[q] = 0;
        // Empties the same 69 slots that Carries searches, so an item given in one row cannot
        // satisfy the next.
        for (int s = 1; s <= 69; ++s) Put(s, "");
        Player->Gold = 0;
        Entity_List.clear();
        for (const auto& [q, v] : c.quests) Sys->Quest[q] = v;
        if (c.carried) Put(5, c.carried);
        // The person has to stand in Entity_List as a living creature, because npc_die looks for
        // its target there by ID.
        auto person = std::make_shared<TEntity>();
        person->ID = c.person;
        person->Tile = TileAt(51, 100);
        person->Action = ACTION_READY;
        person->Alignment = ALIGN_FRIENDLY;
        Entity_List.push_back(person);

        const auto tree = qvtest::Built_Tree(c.person);
        ASSERT_TRUE(tree) << "the tree of " << c.person << " is built";
        // A first meeting opens at branch 0 and a later one at branch 1. Branch_Visible decides
        // which answers stay in the step, so the quest states and the pack must be set before this
        // call.
        TStep step = Resolve_Step(*tree, c.met ? 1 : 0, "Hero", Branch_Visible);
        // Captures step by reference, so after each move along the path it searches the new step
        // and not the first one.
        const auto find = [&step](const std::string& words) { return qvtest::Response_Starting(step, words); };
        for (const std::string& words : c.path) {
            const TResponse* r = find(words);
            ASSERT_NE(r, nullptr) << words;
            // Target is read before step is assigned. Afterwards r may point into the replaced
            // step, which is why the answer is looked up afresh below.
            step = Resolve_Step(*tree, r->Target, "Hero", Branch_Visible);
        }
        const TResponse* r = find(c.answer);
        // Checks both directions: an answer that should be hidden fails the test just as a missing
        // one does. A failure ends the whole test, not only this row.
        ASSERT_EQ(r != nullptr, c.offered) << c.answer;
        if (!r) continue;
        EXPECT_EQ(r->Script, c.script);
        // Stops before rent_room, whose message box would wait for input that nothing here
        // supplies.
        if (!c.run) continue;
        Run(r->Script);
        // Looks only at the quests the row names; a change to another quest goes unnoticed.
        for (const auto& [q, v] : c.after) EXPECT_EQ(Sys->Quest[q], v) << "quest " << q;
        // Tobin's script ends in npc_die 72, which leaves him in the list with no action.
        if (c.person == 72) {
            EXPECT_EQ(person->Action, ACTION_NONE) << "Tobin dies";
        }
        // The row without the orders has already left the loop because its answer is not offered,
        // so this one is the exchange of orders for key.
        if (c.person == 93 && c.carried) {
            EXPECT_TRUE(Carries("Repository Key"));
            EXPECT_FALSE(Carries("Mercenary Orders"));
        }
        if (c.person == 76 && c.carried) {
            EXPECT_FALSE(Carries("Lilith's Amulet"));
            // Gold was set to 0 at the start of the row, so 500 is exactly what add_gold paid.
            EXPECT_EQ(Player->Gold, 500);
        }
    }
    Entity_List.clear();
}

} // namespace
