// The resolution of a step over one fixture tree: links, repeated numbers, missing
// branches, and which candidates the quest and item tests let through.
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "dialogue/npc_interact.h"
#include "dialogue/tree/step.h"
#include "items/item.h"
#include "shell/system.h"
#include "tests/support/game_test.h"
#include "ui/held_item.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

TBranch B(int id, int node, int child, std::string response = "", std::string statement = "") {
    TBranch b;
    b.BRANCH_ID = id;
    b.NODE_ID = node;
    b.Child_Node = child;
    b.Response = std::move(response);
    b.Statement = std::move(statement);
    return b;
}

class StepTest : public qvtest::GameTest {
protected:
    StepTest() {
        Sys = std::make_shared<TSystem>();
        Player = std::make_shared<TEntity>();
        Player->Name = "Ansel Tor";
        Player_Inventory.clear();
        for (int i = 0; i < PLAYER_INVENTORY_ENTRIES; ++i) Player_Inventory.push_back(std::make_shared<TItem>());
        // Out of order on purpose: a branch is found wherever it stands.
        tree = {
            B(5, 2, -1, "Again?", "never shown"),
            B(0, 0, 2, "", "Hello, $."),
            B(1, 1, 2, "", "Back again, $?"),
            B(2, 2, 3, "Who are you, $?", "A smith, $. $!"),
            B(3, 2, -6, "Link twice", "not shown"),
            B(6, 3, -2, "", "six links on"),
            B(4, 2, 9, "Repeated", "first"),
            B(4, 7, 10, "Repeated late", "later wins"),
            B(8, 2, -40, "To nowhere"),
        };
        tree[2].Script = "init_trade farwick";
    }
    TStep Step(int picked) const { return Resolve_Step(tree, picked, Player->Name, Branch_Visible); }
    static std::vector<int> Targets(const TStep& s) {
        std::vector<int> t;
        for (const TResponse& r : s.Responses) t.push_back(r.Target);
        return t;
    }
    std::vector<TBranch> tree;
};

TEST_F(StepTest, TheBranchPickedLastGivesTheStatementAndTheNode) {
    const TStep first = Step(0);
    EXPECT_EQ(first.Branch, 0);
    EXPECT_EQ(first.Node, 2);
    EXPECT_EQ(first.Statement, "Hello, Ansel Tor.");
    EXPECT_EQ(Targets(first), (std::vector<int>{5, 2, 3, 4, 8}));
    EXPECT_EQ(first.Responses[1].Text, "Who are you, Ansel Tor?");
    // "$" is a name in the texts only, never in the script.
    EXPECT_EQ(Step(2).Statement, "A smith, Ansel Tor. Ansel Tor!");
}

TEST_F(StepTest, ALinkShowsItsTargetAndOnlyOneIsFollowed) {
    // Branch 5 links to 1: branch 1's statement and node 2 again, 5's own statement unseen.
    const TStep again = Step(5);
    EXPECT_EQ(again.Branch, 1);
    EXPECT_EQ(again.Node, 2);
    EXPECT_EQ(again.Statement, "Back again, Ansel Tor?");
    // 3 links to 6, which links again: node -2 stays, with 6's statement.
    const TStep twice = Step(3);
    EXPECT_EQ(twice.Branch, 6);
    EXPECT_EQ(twice.Node, -2);
    EXPECT_EQ(twice.Statement, "six links on");
    EXPECT_TRUE(twice.Responses.empty());
    // A link to a branch no record bears keeps its node and says nothing.
    const TStep nowhere = Step(8);
    EXPECT_EQ(nowhere.Branch, 40);
    EXPECT_EQ(nowhere.Node, -40);
    EXPECT_EQ(nowhere.Statement, "");
}

TEST_F(StepTest, TheLaterOfTwoRecordsWithOneNumberWinsAndAMissingBranchSaysNothing) {
    const TStep rep = Step(4);
    EXPECT_EQ(rep.Node, 10);
    EXPECT_EQ(rep.Statement, "later wins");
    const TStep missing = Step(33);
    EXPECT_EQ(missing.Node, 0);
    EXPECT_EQ(missing.Statement, "");
    // Node 0 holds the opening and the reserved-number records (node 7's record is no candidate).
    EXPECT_EQ(Targets(missing), (std::vector<int>{0}));
}

TEST_F(StepTest, QuestTestsAcrossTheirEdges) {
    TBranch req = B(1, 0, 0, "r");
    req.QuestNum_Req = 12;
    req.QuestLev_Req = 0;
    TBranch deny = B(1, 0, 0, "d");
    deny.QuestNum_Deny = 12;
    deny.QuestLev_Deny = 9;
    const struct {
        int state;
        bool req, deny;
    } rows[] = {{0, true, true}, {1, false, true}, {9, false, false}, {-1, false, true}};
    for (const auto& r : rows) {
        Sys->Quest[12] = r.state;
        EXPECT_EQ(Branch_Visible(req), r.req) << r.state;
        EXPECT_EQ(Branch_Visible(deny), r.deny) << r.state;
    }
    // Numbers outside the table fail their test; 0 and below switch it off.
    for (int n : {101, 1000, -5, 0}) {
        TBranch q = B(1, 0, 0);
        q.QuestNum_Req = n;
        TBranch d = B(1, 0, 0);
        d.QuestNum_Deny = n;
        d.QuestLev_Deny = 5;
        EXPECT_EQ(Branch_Visible(q), n <= 0) << n;
        EXPECT_EQ(Branch_Visible(d), n <= 0) << n;
    }
    Sys->Quest[100] = 3;
    TBranch last = B(1, 0, 0);
    last.QuestNum_Req = 100;
    last.QuestLev_Req = 3;
    EXPECT_TRUE(Branch_Visible(last));
}

TEST_F(StepTest, AnItemCountsInEverySlotButTheHandAndOnlyWithItsExactName) {
    TBranch b = B(1, 0, 0);
    b.Item_Req = "Strange Amulet";
    auto amulet = [](const char* name) {
        auto item = std::make_shared<TItem>();
        item->Description = name;
        return item;
    };
    EXPECT_FALSE(Branch_Visible(b));
    for (int slot : {1, 69, 74, 85, 92}) {
        Player_Inventory[static_cast<std::size_t>(slot)] = amulet("Strange Amulet");
        EXPECT_TRUE(Branch_Visible(b)) << slot;
        Player_Inventory[static_cast<std::size_t>(slot)] = std::make_shared<TItem>();
    }
    Held_Item = amulet("Strange Amulet");
    Player_Inventory[3] = amulet("strange amulet");
    EXPECT_FALSE(Branch_Visible(b));
    Held_Item = nullptr;
}

TEST_F(StepTest, AHiddenCandidateLeavesNoGap) {
    std::vector<TBranch> five;
    for (int i = 1; i <= 5; ++i) {
        std::string text = "r";
        text += std::to_string(i);
        five.push_back(B(10 + i, 2, 0, text));
    }
    five[1].QuestNum_Req = 4;
    five[1].QuestLev_Req = 1;
    five.push_back(B(0, 0, 2, "", "Hi"));
    const TStep s = Resolve_Step(five, 0, "x", Branch_Visible);
    ASSERT_EQ(s.Responses.size(), 4u);
    EXPECT_EQ(s.Responses[0].Text, "r1");
    EXPECT_EQ(s.Responses[1].Text, "r3");
    EXPECT_EQ(s.Responses[3].Target, 15);
}

} // namespace
