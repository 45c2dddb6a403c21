// The quest scripts of the people of the plains and of Shadowmirk, answered through their
// shipped trees: Erubor hears the warning and calls his four guardians, Omar trades his key
// for Dorn's skull, Dorn turns on the player, Walter gives his key and pays once the
// intruders are found.
#include "creatures/entity.h"
#include "script/script.h"
#include "shell/system.h"
#include "tests/play/talk_play.h"
#include "tests/play/tree_answers.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace qv;
using qvtest::Answer_By_Tree;

constexpr int OMAR = 68, WALTER = 80, ERUBOR = 83, DORN = 85, RADIANT_SENTINEL = 16;

class PlayNorthTrees : public qvtest::TalkPlay {
protected:
    static void Go(const std::string& stem) {
        qvtest::Go_To_Map(stem);
        ASSERT_EQ(Map_Filename, stem);
    }
    static void Empty_Pack() { qvtest::Empty_Pack(); }
};

TEST_F(PlayNorthTrees, EruborHearsTheWarningAndCallsFourGuardians) {
    Go("shadowmirk_l1");
    Sys->Quest[20] = 0;
    EXPECT_EQ(Answer_By_Tree(ERUBOR, {"I bring a warning"}), "I bring a warning") << "no warning before Tobin";
    Sys->Quest[20] = 1;
    EXPECT_EQ(Answer_By_Tree(ERUBOR, {"I bring a warning"}), "");
    EXPECT_EQ(Sys->Quest[20], 9);
    EXPECT_EQ(Sys->Quest[55], 1);
    EXPECT_EQ(Sys->Quest[29], 1);
    int guardians = 0;
    for (const auto& e : Entity_List) guardians += e->ID == RADIANT_SENTINEL;
    EXPECT_EQ(guardians, 4);
}

TEST_F(PlayNorthTrees, OmarTradesHisKeyForTheSkullAndDornTurns) {
    Go("43");
    Empty_Pack();
    Sys->Quest[29] = Sys->Quest[49] = 0;
    EXPECT_EQ(Answer_By_Tree(OMAR, {"What is that golden key", "I'll bring you Dorn's skull"}), "");
    EXPECT_EQ(Sys->Quest[29], 1);
    EXPECT_EQ(Sys->Quest[49], 1);
    // Without the skull nothing is handed over.
    EXPECT_EQ(Answer_By_Tree(OMAR, {"I have Dorn's skull"}), "I have Dorn's skull");
    EXPECT_EQ(qvtest::Pack_Count("Gold Goblin Key"), 0);
    const TEntityPtr dorn = Person(DORN);
    ASSERT_TRUE(dorn);
    EXPECT_EQ(dorn->Script, "drop_item (Giant Chieftain's Skull)");
    EXPECT_EQ(Answer_By_Tree(DORN, {"Omar says your reign is over"}), "");
    EXPECT_EQ(dorn->Alignment, ALIGN_HOSTILE);
    Parse_Script("give_item (Giant Chieftain's Skull)", Player->Tile, 0, 0);
    EXPECT_EQ(Answer_By_Tree(OMAR, {"I have Dorn's skull"}), "");
    EXPECT_EQ(qvtest::Pack_Count("Giant Chieftain's Skull"), 0);
    EXPECT_EQ(qvtest::Pack_Count("Gold Goblin Key"), 1);
    EXPECT_EQ(Sys->Quest[49], 9);
    EXPECT_EQ(Sys->Quest[29], 9);
}

TEST_F(PlayNorthTrees, WalterGivesHisKeyOnceAndPaysWhenTheIntrudersAreFound) {
    Go("43");
    Empty_Pack();
    Sys->Quest[67] = 0;
    EXPECT_EQ(Answer_By_Tree(WALTER, {"Why is the lighthouse dark", "Give me the key"}), "");
    EXPECT_EQ(qvtest::Pack_Count("Lighthouse Key"), 1);
    EXPECT_EQ(Answer_By_Tree(WALTER, {"Why is the lighthouse dark"}), "Why is the lighthouse dark");
    Sys->Quest[67] = 2; // the lever pulled: nothing to pay yet
    EXPECT_EQ(Answer_By_Tree(WALTER, {"The goblins came"}), "The goblins came");
    Sys->Quest[67] = 3;
    const int gold = Player->Gold;
    EXPECT_EQ(Answer_By_Tree(WALTER, {"The goblins came"}), "");
    EXPECT_EQ(Sys->Quest[67], 9);
    EXPECT_GT(Player->Gold, gold);
}

} // namespace
