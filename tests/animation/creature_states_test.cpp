// The creatures' states that the pass plays without striking: standing, recoil, stun,
// entanglement and dying with its removal from the list.
#include "tests/animation/creature_fixture.h"

#include <tuple>

namespace {

using namespace qv;
using qvtest::CreatureTest;

using StateTest = CreatureTest;

// The picture after each of the next n passes.
std::vector<int> Pictures(const TEntityPtr& e, int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) {
        CreatureTest::Frames(1);
        out.push_back(e->Frame);
    }
    return out;
}

// n copies of a picture.
std::vector<int> Repeat(int picture, int n) {
    return std::vector<int>(static_cast<std::size_t>(n), picture);
}
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(StateTest, StandingCreaturesShiftTogetherEveryThirtyFrames) {
    const TEntityPtr a = Creature(1, 46, 100), b = Creature(1, 46, 102);
    a->Frame = 1;
    Sys->TGTicks = 1000; // 1005 is 15 mod 30
    EXPECT_EQ(Pictures(a, 40), Repeat(1, 4) + Repeat(0, 30) + Repeat(1, 6));
    b->Frame = 5; // any other picture gives 1
    Sys->TGTicks = 1000;
    EXPECT_EQ(Pictures(b, 6), Repeat(5, 4) + Repeat(1, 2));
}

TEST_F(StateTest, RecoilShowsPictureTwelveUntilItsTimeIsUp) {
    for (const int sheet : {15, 2}) {
        Entity_List.clear();
        const TEntityPtr e = Creature(1, 46, 100, sheet);
        e->Frame = 1;
        e->Action = ACTION_HURT;
        e->Hit_RecoveryTime = 10;
        e->Event_Point = Sys->TGTicks;
        const int t = Sys->TGTicks;
        const auto shown = Pictures(e, 10);
        EXPECT_EQ(shown, sheet == 15 ? Repeat(12, 10) : Repeat(1, 10));
        EXPECT_EQ(e->Action, ACTION_HURT);
        Frames(1);
        EXPECT_EQ(std::make_tuple(e->Action, e->Frame, e->Event_Point),
                  std::make_tuple(ACTION_READY, sheet == 15 ? 0 : 1, t + 11));
    }
}

TEST_F(StateTest, StunnedCreaturesFallAndLieUntilTheirTurnFreesThem) {
    for (const int sheet : {15, 2}) {
        Entity_List.clear();
        const TEntityPtr e = Creature(1, 46, 100, sheet);
        e->Frame = 1;
        e->Action = ACTION_STUNNED;
        e->Event_Point = Sys->TGTicks;
        EXPECT_EQ(Pictures(e, 40), sheet == 15 ? Repeat(12, 5) + Repeat(13, 7) + Repeat(14, 28) : Repeat(1, 40));
        EXPECT_EQ(e->Action, ACTION_STUNNED);
    }
}

TEST_F(StateTest, EntangledCreaturesWalkOnTheSpot) {
    const TEntityPtr e = Creature(1, 46, 100);
    e->Frame = 7;
    e->Action = ACTION_ENTANGLED;
    e->Event_Point = Sys->TGTicks;
    Sys->TGTicks = 1000; // pictures change at 1003, 1007, 1011
    EXPECT_EQ(Pictures(e, 12), Repeat(7, 2) + Repeat(8, 4) + Repeat(2, 4) + Repeat(3, 2));
    EXPECT_EQ(std::make_tuple(e->Action, e->X, e->Y), std::make_tuple(ACTION_ENTANGLED, 46, 100));
}

TEST_F(StateTest, DyingFallsAndEndsInDeathAtTwentyFour) {
    // The dead one leaves the list in its visit; the one after it is still visited in
    // that pass: its swing, begun 12 frames before, strikes in that very frame.
    const TEntityPtr dying = Creature(1, 46, 100), next = Creature(9, 46, 104);
    const int t = Sys->TGTicks;
    dying->Action = ACTION_DYING;
    dying->Event_Point = t;
    const auto first = Pictures(dying, 12);
    Start(next, ACTION_MELEE, Player);
    const auto rest = Pictures(dying, 11);
    EXPECT_EQ(first + rest, Repeat(12, 7) + Repeat(13, 8) + Repeat(14, 8));
    EXPECT_TRUE(Entity_List.Contains(dying.get()));
    Frames(1);
    EXPECT_FALSE(Entity_List.Contains(dying.get()));
    EXPECT_EQ(dying->Action, ACTION_NONE);
    EXPECT_EQ(CheckBit(Map_Tile[dying->Tile].Flag, TILE_OCCUPIED), 0);
    EXPECT_EQ(Attacks(next), std::vector<int>{t + 24});
    // A sheet without the fall keeps its picture to the end.
    const TEntityPtr person = Creature(55, 48, 100, 2);
    person->Frame = 1;
    person->Action = ACTION_DYING;
    person->Event_Point = Sys->TGTicks;
    EXPECT_EQ(Pictures(person, 23), Repeat(1, 23));
    Frames(1);
    EXPECT_FALSE(Entity_List.Contains(person.get()));
}

} // namespace
