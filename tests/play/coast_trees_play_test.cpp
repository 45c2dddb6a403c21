// The quest scripts of the people of Bordertown and Zivadozi, answered through their shipped
// trees as a conversation answers them: each step resolved by the game's rule with the game's
// visibility tests, each picked response's script run by the interpreter at the speaker's
// tile. Brother Aldwin's cure and his death once the potion is lost, Phillip's ferry on
// either side of its fare and where it lands, his hand-in at the marsh's slime count and
// one below, and the Captain, who takes the priest's letter and sails the player back.
#include "creatures/entity.h"
#include "dialogue/npc_interact.h"
#include "script/script.h"
#include "shell/system.h"
#include "tests/play/talk_play.h"
#include "tests/play/tree_answers.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace qv;

constexpr int MICHAEL = 52, ELEANOR = 55, ERIK = 56, ALDWIN = 58, KRISTA = 63, PHILLIP = 70, CAPTAIN = 71;
constexpr int MARSH_SLIMES = 6; // the Fungal Slimes that map "14" places in the marshes
constexpr int FUNGAL_SLIME = 5;

using qvtest::Answer_By_Tree;

struct Case {
    const char* what;
    const char* map;
    int person;
    std::vector<std::pair<int, int>> quests; // slot, value set before
    std::vector<std::string> carried;
    int gold;
    std::vector<std::string> picks;
    std::string refused;                    // the pick that must not be offered, "" for none
    std::vector<std::pair<int, int>> after; // slot, value expected
    const char* map_after;
    int gold_after;
    std::function<void()> check;
};

class PlayCoastTrees : public qvtest::TalkPlay {
protected:
    static void Go(const std::string& stem) { qvtest::Go_To_Map(stem); }
    static void Empty_Pack() { qvtest::Empty_Pack(); }
};

TEST_F(PlayCoastTrees, TheQuestScriptsOfBordertownAndZivadozi) {
    const auto alive = [](int id) {
        return [id] {
            const TEntityPtr e = Person(id);
            ASSERT_TRUE(e);
            EXPECT_NE(e->Action, ACTION_NONE);
        };
    };
    const auto dead = [](int id) {
        return [id] {
            const TEntityPtr e = Person(id);
            EXPECT_TRUE(!e || e->Action == ACTION_NONE);
        };
    };
    const auto carries = [](const std::string& item, int n) {
        return [item, n] { EXPECT_EQ(qvtest::Pack_Count(item), n) << item; };
    };
    const std::string POTION = "Potion of Absolute Restoration";
    const std::vector<Case> cases = {
        {"Eleanor gives the cure's errand",
         "14",
         ELEANOR,
         {{18, 0}},
         {},
         0,
         {"You look troubled", "I will take the potion"},
         "",
         {{18, 1}},
         "14",
         0,
         nullptr},
        {"Aldwin is cured with the potion",
         "14",
         ALDWIN,
         {{18, 1}},
         {POTION},
         0,
         {"Eleanor sent you this potion"},
         "",
         {{18, 9}},
         "14",
         100,
         [&] {
             EXPECT_EQ(qvtest::Pack_Count(POTION), 0);
             EXPECT_EQ(qvtest::Pack_Count("Healing Elixir II"), 1);
             alive(ALDWIN)();
         }},
        {"without the potion nothing is handed in",
         "14",
         ALDWIN,
         {{18, 1}},
         {},
         0,
         {"Eleanor sent you this potion"},
         "Eleanor sent you this potion",
         {{18, 1}},
         "14",
         0,
         alive(ALDWIN)},
        {"cured, he lives on when left",
         "14",
         ALDWIN,
         {{18, 9}},
         {},
         0,
         {"Rest now, Brother."},
         "",
         {{18, 9}},
         "14",
         0,
         alive(ALDWIN)},
        {"the potion lost: leaving him is his end",
         "14",
         ALDWIN,
         {{18, -1}},
         {},
         0,
         {"Rest now, Brother."},
         "",
         {{18, -1}},
         "14",
         0,
         dead(ALDWIN)},
        {"the potion lost: sitting with him is his end",
         "14",
         ALDWIN,
         {{18, -1}},
         {},
         0,
         {"[Sit with him]"},
         "",
         {{18, -1}},
         "14",
         0,
         dead(ALDWIN)},
        {"the potion lost: he speaks of nothing else",
         "14",
         ALDWIN,
         {{18, -1}},
         {},
         0,
         {"How did you fall ill?"},
         "How did you fall ill?",
         {},
         "14",
         0,
         alive(ALDWIN)},
        {"the ferry refuses 99 gold",
         "14",
         PHILLIP,
         {},
         {},
         99,
         {"Can you take me", "[Pay 100 gold]"},
         "",
         {},
         "14",
         99,
         nullptr},
        {"the ferry takes 100 gold to Zivadozi",
         "14",
         PHILLIP,
         {},
         {},
         100,
         {"Can you take me", "[Pay 100 gold]"},
         "",
         {},
         "zivadozi",
         0,
         nullptr},
        {"Phillip gives the slimes' errand",
         "14",
         PHILLIP,
         {{45, 0}, {69, 0}},
         {},
         0,
         {"You look like a man", "I'll clear the marsh"},
         "",
         {{45, 1}},
         "14",
         0,
         nullptr},
        {"one slime short, no hand-in",
         "14",
         PHILLIP,
         {{45, 1}, {69, MARSH_SLIMES - 1}},
         {},
         0,
         {"About the slimes", "Every last one"},
         "Every last one",
         {{45, 1}},
         "14",
         0,
         nullptr},
        {"every slime dead, Phillip pays",
         "14",
         PHILLIP,
         {{45, 1}, {69, MARSH_SLIMES}},
         {},
         0,
         {"About the slimes", "Every last one"},
         "",
         {{45, 9}},
         "14",
         300,
         nullptr},
        {"Erik hands over the crucible",
         "14",
         ERIK,
         {{24, 0}},
         {},
         0,
         {"Is that a crucible", "I'll carry it"},
         "",
         {{24, 1}},
         "14",
         0,
         carries("Ceramic Crucible", 1)},
        {"Krista takes back her locket",
         "14",
         KRISTA,
         {{63, 1}},
         {"Krista's Locket"},
         0,
         {"Can we talk", "I found your mother's locket"},
         "",
         {{63, 9}},
         "14",
         200,
         carries("Krista's Locket", 0)},
        {"the Captain reads the letter and turns on the priest",
         "zivadozi",
         CAPTAIN,
         {{19, 1}},
         {"Father Michael's Letter"},
         0,
         {"Read this letter"},
         "",
         {{19, 9}},
         "zivadozi",
         250,
         [] {
             const TEntityPtr michael = Person(MICHAEL);
             ASSERT_TRUE(michael);
             EXPECT_EQ(michael->Alignment, ALIGN_HOSTILE);
             EXPECT_EQ(qvtest::Pack_Count("Father Michael's Letter"), 0);
         }},
        {"the Captain sends the player back to Bordertown",
         "zivadozi",
         CAPTAIN,
         {},
         {},
         0,
         {"I need passage back"},
         "",
         {},
         "14",
         0,
         nullptr},
    };
    // The fades of the boats draw frames of their own, with no input to wait for.
    in_->SetPatience(100000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Go(c.map);
        ASSERT_EQ(Map_Filename, c.map);
        // Whoever an earlier case struck down or turned stands as the map placed him.
        for (const int id : {ALDWIN, MICHAEL})
            if (const TEntityPtr e = Person(id)) {
                e->Action = ACTION_READY;
                e->Current_HP = std::max(e->Current_HP, 1);
                e->Alignment = ALIGN_FRIENDLY;
            }
        Empty_Pack();
        for (const std::string& item : c.carried) Parse_Script("give_item (" + item + ")", Player->Tile, 0, 0);
        for (const auto& [slot, value] : c.quests) Sys->Quest[slot] = value;
        Player->Gold = c.gold;
        EXPECT_EQ(Answer_By_Tree(c.person, c.picks), c.refused);
        for (const auto& [slot, value] : c.after) EXPECT_EQ(Sys->Quest[slot], value) << "slot " << slot;
        EXPECT_EQ(Map_Filename, c.map_after);
        EXPECT_EQ(Player->Gold, c.gold_after);
        if (c.check) c.check();
    }
}

// Phillip's ferry lands the player on the quay of Zivadozi by its boat back, not where he
// last walked off the island.
TEST_F(PlayCoastTrees, TheFerryLandsOnTheQuayWhereverThePlayerLeftTheIsland) {
    constexpr int QUAY = 17240, UP_THE_STREET = 16640;
    TalkPlay::Go("zivadozi", UP_THE_STREET);
    TalkPlay::Go("14", 15642);
    Player->Gold = 100;
    EXPECT_EQ(Answer_By_Tree(PHILLIP, {"Can you take me", "[Pay 100 gold]"}), "");
    EXPECT_EQ(Map_Filename, "zivadozi");
    EXPECT_EQ(Player->Tile, QUAY);
    EXPECT_EQ(Player->Gold, 0);
}

// Phillip pays for as many slimes as the marshes hold, and each of them counts on his slot.
TEST_F(PlayCoastTrees, PhillipCountsTheSlimesTheMarshesHold) {
    Parse_Script("map_port 14", Player->Tile, 0, 0);
    ASSERT_EQ(Map_Filename, "14");
    int slimes = 0;
    for (const auto& e : Entity_List)
        if (e->ID == FUNGAL_SLIME) {
            ++slimes;
            EXPECT_EQ(e->Script, "quest_step 69") << e->Tile;
        }
    EXPECT_EQ(slimes, MARSH_SLIMES);
    const auto tree = qvtest::Built_Tree(PHILLIP);
    ASSERT_TRUE(tree) << "Phillip's tree is built";
    int paid_at = -1;
    for (const TBranch& b : *tree)
        if (b.Script.find("quest 45 9") != std::string::npos) paid_at = b.QuestNum_Req == 69 ? b.QuestLev_Req : -2;
    EXPECT_EQ(paid_at, MARSH_SLIMES);
}

} // namespace
