// The creatures' stage: who is near, who hears, the countdowns that run everywhere, and
// each decision of a near, ready creature (attack, chase, track a noise, give up, flee,
// walk home, wander), the crime witnesses and the end of a charm.
#include "tests/turns/entity_turn_fixture.h"

#include "animation/creature_pass.h"
#include "platform/sys.h"

#include <algorithm>
#include <tuple>

namespace {

using namespace qv;
using qvtest::EntityTurnTest;

using Asked = std::vector<std::pair<int, int>>;

// Distances from the player's cell (50, 100), worked out from the cell centres.
constexpr int AT_223_COLUMN = 46, AT_223_ROW = 95; // sqrt(182^2 + 130^2) = 223.6
constexpr int AT_232_COLUMN = 46, AT_232_ROW = 96; // sqrt(208^2 + 104^2) = 232.5
constexpr int AT_73_COLUMN = 49, AT_73_ROW = 98;   // sqrt(52^2 + 52^2) = 73.5
constexpr int AT_52_COLUMN = 50, AT_52_ROW = 98;   // two rows up: 52

TEST_F(EntityTurnTest, NearIsWithinNineColumnsAndTwentySixRows) {
    const struct {
        int dx, dy;
        bool near;
    } cases[] = {
        {9, 0, true},   {-9, 0, true},  {10, 0, false},  {-10, 0, false}, {0, 26, true},
        {0, -26, true}, {0, 27, false}, {0, -27, false}, {9, 26, true},   {9, 27, false},
    };
    plat::sys::ScriptedRandom rnd;
    for (const auto& c : cases) {
        Entity_List.clear();
        Sys->NearbyEnt = 1; // from an earlier pass
        Player->NoiseRange = 2000;
        Player->FLAG_SILENT = 0;
        // Friendly, so the only decision it can make is to flee.
        const TEntityPtr e = Creature(4, HERO_COLUMN + c.dx, HERO_ROW + c.dy);
        e->Alignment = ALIGN_FRIENDLY;
        e->Effect[EFF_OFF_BALANCE] = 2;
        e->Effect[EFF_SCARED] = 3;
        Pass();
        const std::string where = std::to_string(c.dx) + ", " + std::to_string(c.dy);
        EXPECT_EQ(e->Effect[EFF_OFF_BALANCE], 1) << where; // counted down wherever it is
        EXPECT_EQ(Sys->NearbyEnt, c.near ? 1 : 0) << where;
        EXPECT_EQ(e->CanHearPlayer, c.near ? 1 : 0) << where;
        EXPECT_EQ(Player->FLAG_SILENT, c.near ? 0 : 1) << where;
        EXPECT_EQ(e->Effect[EFF_SCARED], c.near ? 2 : 3) << where;
        EXPECT_EQ(e->Action, c.near ? ACTION_WALK : ACTION_READY) << where;
    }
}

TEST_F(EntityTurnTest, DeadCreaturesAreNotNearAndCountNothing) {
    for (int action : {ACTION_DYING, ACTION_NONE}) {
        Entity_List.clear();
        const TEntityPtr e = Creature(4, HERO_COLUMN, HERO_ROW - 2);
        e->Action = action;
        e->Effect[EFF_OFF_BALANCE] = 2;
        Player->NoiseRange = 2000;
        Pass();
        EXPECT_EQ(Sys->NearbyEnt, 0) << action;
        EXPECT_EQ(e->Effect[EFF_OFF_BALANCE], 2) << action;
        EXPECT_EQ(Player->FLAG_SILENT, 1) << action;
    }
}

TEST_F(EntityTurnTest, HearingIsBelowTheNoiseAndAWallTakesAQuarterOff) {
    const struct {
        int noise;
        bool wall;
        int column, row;
        bool hears;
    } cases[] = {
        {300, true, AT_223_COLUMN, AT_223_ROW, true},   // 225 through the wall
        {300, true, AT_232_COLUMN, AT_232_ROW, false},  // 232 is beyond 225
        {299, true, AT_223_COLUMN, AT_223_ROW, true},   // 224.25 truncated to 224
        {298, true, AT_223_COLUMN, AT_223_ROW, false},  // 223.5 truncated to 223: not below
        {300, false, AT_232_COLUMN, AT_232_ROW, true},  // no wall: the full 300
        {224, false, AT_223_COLUMN, AT_223_ROW, true},  // 223 < 224
        {223, false, AT_223_COLUMN, AT_223_ROW, false}, // 223 is not below 223
        {0, false, HERO_COLUMN, HERO_ROW - 1, false},   // a neighbour 36 away
        {-40, false, HERO_COLUMN, HERO_ROW - 1, false},
    };
    plat::sys::ScriptedRandom rnd;
    for (const auto& c : cases) {
        std::fill(Map_Tile.begin(), Map_Tile.end(), TTile{});
        Map_Tile[Player->Tile].Barrier = BARRIER_PLAYER;
        if (c.wall) Wall_Down(48, 85, 115);
        Entity_List.clear();
        Player->NoiseRange = c.noise;
        const TEntityPtr e = Creature(4, c.column, c.row);
        const std::string what =
            std::to_string(c.noise) + (c.wall ? " wall " : " open ") + std::to_string(Distance(e->Tile, Player->Tile));
        ASSERT_EQ(LineOfSight(e->Tile, Player->Tile, 0), c.wall ? 1 : 0) << what;
        Pass();
        EXPECT_EQ(e->CanHearPlayer, c.hears ? 1 : 0) << what;
        EXPECT_EQ(Player->FLAG_SILENT, c.hears ? 0 : 1) << what;
    }
}

TEST_F(EntityTurnTest, TheDimensionalEyeAlwaysHearsButLeavesThePlayerSilent) {
    // Behind a wall it cannot take the player as a target, and with no noise at all it
    // still goes after him as a creature that heard him; another kind wanders instead.
    Wall_Down(48, 85, 115);
    plat::sys::ScriptedRandom rnd({2}); // the other kind's chance to wander: no
    Player->NoiseRange = 0;
    const TEntityPtr eye = Creature(15, AT_223_COLUMN, AT_223_ROW);
    const TEntityPtr other = Creature(14, AT_232_COLUMN, AT_232_ROW);
    other->Species = eye->Species; // no quarrel between them
    Pass();
    EXPECT_EQ(eye->CanHearPlayer, 1);
    EXPECT_EQ(Player->FLAG_SILENT, 1);
    EXPECT_EQ(eye->Attk_Entity.lock(), nullptr);
    EXPECT_EQ(eye->Action, ACTION_WALK);
    EXPECT_EQ(other->CanHearPlayer, 0);
    EXPECT_EQ(other->Action, ACTION_READY);
    EXPECT_EQ(rnd.Asked(), (Asked{{1, 3}}));
}

TEST_F(EntityTurnTest, ATargetWithinReachIsAttackedAndOneAtReachIsChased) {
    for (const int range : {74, 73}) {
        Entity_List.clear();
        const TEntityPtr e = Creature(8, AT_73_COLUMN, AT_73_ROW);
        e->Range = range;
        e->AttackMethod = ACTION_BOW;
        e->Attk_Entity = Player;
        e->IsTrackingHome = 1;
        e->LoseInterest = 4;
        Sys->LastEntTick = 0;
        Pass();
        EXPECT_EQ(e->Attk_Range, 73) << range;
        EXPECT_EQ(e->IsTrackingHome, 0) << range;
        EXPECT_EQ(e->LoseInterest, 0) << range;
        EXPECT_EQ(e->Attk_Entity.lock(), Player) << range;
        if (range == 74) {
            // What the animation plays the attack from.
            EXPECT_EQ(e->Action, ACTION_BOW);
            EXPECT_EQ(e->Attk_Tile, Player->Tile);
            EXPECT_EQ(e->Event_Point, TICKS);
            EXPECT_EQ(Sys->LastEntTick, TICKS);
            EXPECT_EQ(e->Facing, Toward(*e, Player->Tile));
        } else {
            EXPECT_EQ(Step(*e), Toward(*e, Player->Tile));
            EXPECT_EQ(Sys->LastEntTick, 0);
        }
    }
}

TEST_F(EntityTurnTest, AKindWithoutAnAttackHoldsItsGroundInReach) {
    // A person who only talks (the sheet gives it no attack action) is not left with an
    // action nothing plays.
    const TEntityPtr e = Creature(70, AT_52_COLUMN, AT_52_ROW);
    e->AttackMethod = 0;
    e->Attk_Entity = Player;
    Pass();
    EXPECT_EQ(e->Action, ACTION_READY);
    EXPECT_EQ(Sys->LastEntTick, 0);
}

TEST_F(EntityTurnTest, AnUnseenTargetIsFollowedWhileHeardAndGivenUpAfterSixSilentChecks) {
    Wall_Down(48, 85, 115);
    Player->NoiseRange = 60;
    // Heard: a creature earlier in the list heard the player, so he is not silent.
    {
        const TEntityPtr listener = Creature(4, AT_52_COLUMN, AT_52_ROW);
        listener->Alignment = ALIGN_FRIENDLY;
        listener->Mobility = MOBILITY_HOLD;
        const TEntityPtr e = Creature(9, AT_223_COLUMN, AT_223_ROW);
        e->Attk_Entity = Player;
        e->LoseInterest = 6;
        Pass();
        EXPECT_EQ(listener->CanHearPlayer, 1);
        EXPECT_EQ(e->CanHearPlayer, 0);
        EXPECT_EQ(e->LoseInterest, 6);
        EXPECT_EQ(e->Attk_Entity.lock(), Player);
        EXPECT_EQ(e->Action, ACTION_WALK);
    }
    // Silent: the count rises; at 7 the target goes and a random step is taken.
    for (const int before : {0, 5, 6}) {
        Entity_List.clear();
        std::fill(Map_Tile.begin(), Map_Tile.end(), TTile{});
        Wall_Down(48, 85, 115);
        const TEntityPtr e = Creature(9, AT_223_COLUMN, AT_223_ROW);
        e->Attk_Entity = Player;
        e->LoseInterest = before;
        plat::sys::ScriptedRandom rnd({DIR_E});
        Pass();
        EXPECT_EQ(Player->FLAG_SILENT, 1) << before;
        EXPECT_EQ(e->LoseInterest, before + 1) << before;
        if (before < 6) {
            EXPECT_EQ(e->Attk_Entity.lock(), Player) << before;
            EXPECT_EQ(e->Action, ACTION_WALK) << before;
            EXPECT_TRUE(rnd.Asked().empty()) << before;
        } else {
            EXPECT_EQ(e->Attk_Entity.lock(), nullptr);
            EXPECT_EQ(Step(*e), DIR_E);
            ASSERT_FALSE(rnd.Asked().empty());
            EXPECT_EQ(rnd.Asked().front(), std::make_pair(1, 8));
        }
    }
}

TEST_F(EntityTurnTest, EachWayOfFollowingTakesItsOwnKindOfStep) {
    // Four rows north of the player (104 away, out of a reach of 60), having come from the
    // south-east. A straight step goes south while that cell is open, else to the nearest
    // open cell but the one it came from: south-west. A step by path weighs each cell's
    // distance to the goal against 1.44 times its distance to the cell it came from, and
    // goes west: south 52 - 51 = 1 (open) or blocked, south-west 82 - 74 = 8,
    // west 116 - 118 = -2, north-west 132 - 105 = 27, east 116 - 51 = 65.
    const struct {
        const char* what;
        bool low_wall; // a low obstacle on the straight way south
        bool target;
        bool hidden;
        int noise;
        int step;
    } cases[] = {
        {"seen, a free straight way: straight", false, true, false, 0, DIR_S},
        {"seen, a low obstacle on the way: by path", true, true, false, 0, DIR_W},
        {"unseen but heard: by path", false, true, true, 300, DIR_W},
        {"unseen and silent: by path", false, true, true, 0, DIR_W},
        {"no target, heard: by path after the noise", false, false, true, 300, DIR_W},
    };
    for (const auto& c : cases) {
        Entity_List.clear();
        std::fill(Map_Tile.begin(), Map_Tile.end(), TTile{});
        Map_Tile[Player->Tile].Barrier = BARRIER_PLAYER;
        if (c.low_wall) Map_Tile[TileAt(HERO_COLUMN, HERO_ROW - 2)].Barrier = BARRIER_LOW;
        Player->FLAG_HIDDEN = c.hidden ? 1 : 0;
        Player->NoiseRange = c.noise;
        const TEntityPtr e = Creature(9, HERO_COLUMN, HERO_ROW - 4);
        e->RevDir = DIR_SE;
        if (c.target) e->Attk_Entity = Player;
        ASSERT_EQ(LineOfSight(e->Tile, Player->Tile, 0), 0) << c.what;
        ASSERT_EQ(LineOfSight(e->Tile, Player->Tile, 1), c.low_wall ? 1 : 0) << c.what;
        plat::sys::ScriptedRandom rnd;
        Pass();
        EXPECT_EQ(Step(*e), c.step) << c.what;
        if (c.target) {
            EXPECT_EQ(e->Attk_Range, 104) << c.what;
        }
        EXPECT_TRUE(rnd.Asked().empty()) << c.what;
    }
}

TEST_F(EntityTurnTest, AnInvisibleOrHiddenTargetIsUnseenExceptByTheEyeAndThePoltergeist) {
    const struct {
        int id;
        bool invisible;
        bool seen;
    } cases[] = {
        {9, true, false}, {9, false, false}, // invisible, then hidden in shadow
        {15, true, true}, {15, false, true}, {20, true, true}, {20, false, true},
    };
    for (const auto& c : cases) {
        Entity_List.clear();
        Player->Effect[EFF_INVISIBLE] = c.invisible ? 5 : 0;
        Player->FLAG_HIDDEN = c.invisible ? 0 : 1;
        const TEntityPtr e = Creature(c.id, AT_52_COLUMN, AT_52_ROW);
        e->Attk_Entity = Player;
        e->LoseInterest = 3;
        Sys->LastEntTick = 0;
        Pass();
        const std::string what = std::to_string(c.id) + (c.invisible ? " invisible" : " hidden");
        EXPECT_EQ(e->LoseInterest, c.seen ? 0 : 4) << what;
        EXPECT_EQ(e->Action, c.seen ? ACTION_MELEE : ACTION_WALK) << what;
        EXPECT_EQ(Sys->LastEntTick, c.seen ? TICKS : 0) << what;
    }
}

TEST_F(EntityTurnTest, ADroppedTargetIsForgotten) {
    for (const bool dying : {true, false}) {
        Entity_List.clear();
        const TEntityPtr prey = Creature(3, 70, 100); // far: it only counts down
        if (dying)
            prey->Action = ACTION_DYING;
        else
            prey->Mobility = MOBILITY_FIXED;
        const TEntityPtr e = Creature(9, 71, 100);
        e->Attk_Entity = prey;
        Pass();
        EXPECT_EQ(e->Attk_Entity.lock(), nullptr) << dying;
    }
}

TEST_F(EntityTurnTest, AScaredCreatureStepsAwayAndDecidesNothingElse) {
    const TEntityPtr e = Creature(9, AT_52_COLUMN, AT_52_ROW);
    e->Attk_Entity = Player; // in reach
    e->Effect[EFF_SCARED] = 3;
    Pass();
    EXPECT_EQ(e->Effect[EFF_SCARED], 2);
    EXPECT_EQ(Step(*e), Opposite_Dir(Toward(*e, Player->Tile)));
    EXPECT_EQ(Sys->LastEntTick, 0);
}

TEST_F(EntityTurnTest, FireHurtsSixToTenAndDrivesTheCreatureOff) {
    const struct {
        int roll, resist, hp_before, hp_after, action;
    } cases[] = {
        {1, 0, 100, 94, ACTION_WALK},
        {5, 0, 100, 90, ACTION_WALK},
        {5, 100, 100, 100, ACTION_WALK}, // saved: no damage, still steps off
        {1, 0, 6, 0, ACTION_DYING},      // killed: no step
    };
    for (const auto& c : cases) {
        Entity_List.clear();
        std::fill(Map_Tile.begin(), Map_Tile.end(), TTile{});
        Map_Tile[Player->Tile].Barrier = BARRIER_PLAYER;
        const TEntityPtr e = Creature(9, AT_52_COLUMN, AT_52_ROW);
        e->Current_HP = c.hp_before;
        e->NET_ELM_RESIST = c.resist;
        e->Attk_Entity = Player; // in reach, but the fire comes first
        SetBit(Map_Tile[e->Tile].Flag, TILE_BURNING);
        plat::sys::ScriptedRandom rnd({c.roll, 50});
        Pass();
        const std::string what = std::to_string(c.roll) + " " + std::to_string(c.resist);
        EXPECT_EQ(e->Current_HP, c.hp_after) << what;
        EXPECT_EQ(e->Action, c.action) << what;
        if (c.action == ACTION_WALK) { // the way it faces
            EXPECT_EQ(Step(*e), DIR_N) << what;
        }
        EXPECT_EQ(Sys->LastEntTick, 0) << what;
        // The damage roll, then the save; the faced cell is free, so no direction is drawn.
        ASSERT_GE(rnd.Asked().size(), 2u) << what;
        EXPECT_EQ(rnd.Asked()[0], std::make_pair(1, 5)) << what;
        EXPECT_EQ(rnd.Asked()[1], std::make_pair(1, 100)) << what;
    }
}

TEST_F(EntityTurnTest, AScaredCreatureDrivenOffAFireTakesOneStepOnly) {
    const TEntityPtr e = Creature(9, AT_52_COLUMN, AT_52_ROW);
    e->Effect[EFF_SCARED] = 3;
    e->NET_ELM_RESIST = 100;
    e->Facing = DIR_E; // off the fire eastward; away from the player would be north
    SetBit(Map_Tile[e->Tile].Flag, TILE_BURNING);
    Pass();
    EXPECT_EQ(e->Effect[EFF_SCARED], 2);
    EXPECT_EQ(Step(*e), DIR_E);
    int reserved = 0;
    for (int d = 1; d <= 8; ++d) reserved += CheckBit(Map_Tile[e->AreaTile[d]].Flag, TILE_RESERVED);
    EXPECT_EQ(reserved, 1);
}

TEST_F(EntityTurnTest, PoisonBitesOnlyOnEveryThirdTurn) {
    const TEntityPtr e = Creature(9, 75, 100); // far: it only counts down
    e->Effect[EFF_POISONED] = 10;
    std::vector<std::pair<int, int>> seen;
    for (int turn = 1; turn <= 7; ++turn) {
        Pass(turn);
        seen.emplace_back(e->Current_HP, e->Effect[EFF_POISONED]);
    }
    EXPECT_EQ(seen,
              (std::vector<std::pair<int, int>>{{100, 10}, {100, 10}, {99, 9}, {99, 9}, {99, 9}, {98, 8}, {98, 8}}));
}

TEST_F(EntityTurnTest, ACreatureKilledByPoisonStaysDownAndThePassGoesOn) {
    const TEntityPtr e = Creature(9, 75, 100);
    e->Current_HP = 1;
    e->Effect[EFF_POISONED] = 3;
    e->Effect[EFF_STUNNED] = 1;
    e->Action = ACTION_STUNNED;
    const TEntityPtr next = Creature(9, 76, 100);
    next->Effect[EFF_OFF_BALANCE] = 1;
    Pass(3);
    EXPECT_EQ(e->Current_HP, 0);
    EXPECT_EQ(e->Effect[EFF_STUNNED], 0);
    EXPECT_EQ(e->Action, ACTION_DYING); // the end of the stun does not stand it up
    EXPECT_EQ(next->Effect[EFF_OFF_BALANCE], 0);
    EXPECT_EQ(Entity_List.size(), 2u); // it leaves the list later, through its death
}

TEST_F(EntityTurnTest, FarCreaturesCountDownTheirEffects) {
    const TEntityPtr tangled = Creature(9, 75, 100);
    tangled->Action = ACTION_ENTANGLED;
    tangled->Effect[EFF_ENTANGLED] = 1;
    tangled->Effect[EFF_SCARED] = 4;
    const TEntityPtr stunned = Creature(9, 76, 100);
    stunned->Action = ACTION_STUNNED;
    stunned->Frame = 14;
    stunned->Effect[EFF_STUNNED] = 1;
    const TEntityPtr still = Creature(9, 77, 100);
    still->Action = ACTION_STUNNED;
    still->Frame = 14;
    still->Effect[EFF_STUNNED] = 2;
    still->Effect[EFF_ENTANGLED] = 3;
    still->Effect[EFF_OFF_BALANCE] = 1;
    Pass();
    EXPECT_EQ(tangled->Action, ACTION_READY);
    EXPECT_EQ(tangled->Effect[EFF_SCARED], 4); // fear is spent only by a near creature
    EXPECT_EQ(std::make_tuple(stunned->Action, stunned->Frame), std::make_tuple(ACTION_READY, 0));
    EXPECT_EQ(std::make_tuple(still->Action, still->Frame), std::make_tuple(ACTION_STUNNED, 14));
    EXPECT_EQ(std::make_tuple(still->Effect[EFF_STUNNED], still->Effect[EFF_ENTANGLED], still->Effect[EFF_OFF_BALANCE]),
              std::make_tuple(1, 2, 0));
    EXPECT_EQ(Sys->NearbyEnt, 0);
}

TEST_F(EntityTurnTest, TheEndOfACharmFreesAMonsterAndAPerson) {
    // Both far away: the charm runs out wherever they stand.
    const TEntityPtr goblin = Creature(9, 75, 100, "Goblin Hacker");
    goblin->Alignment = ALIGN_FRIENDLY;
    goblin->Effect[EFF_CHARMED] = 1;
    const TEntityPtr rat = Creature(3, 76, 100, "Rat");
    goblin->Attk_Entity = rat;
    rat->Attk_Entity = goblin;
    const TEntityPtr guard = Creature(60, 77, 100, "Town Guard");
    guard->Alignment = ALIGN_HOSTILE; // turned against the player before the charm
    guard->Effect[EFF_CHARMED] = 1;
    const TEntityPtr longer = Creature(9, 78, 100, "Goblin");
    longer->Alignment = ALIGN_FRIENDLY;
    longer->Effect[EFF_CHARMED] = 2;
    Pass();
    EXPECT_EQ(goblin->Alignment, ALIGN_WILD);
    EXPECT_EQ(goblin->Attk_Entity.lock(), nullptr);
    EXPECT_EQ(rat->Attk_Entity.lock(), nullptr);
    EXPECT_EQ(guard->Alignment, ALIGN_FRIENDLY);
    EXPECT_EQ(longer->Alignment, ALIGN_FRIENDLY);
    EXPECT_EQ(longer->Effect[EFF_CHARMED], 1);
    EXPECT_EQ(Log(), (std::vector<std::pair<std::string, int>>{{"Goblin Hacker is no longer charmed.", MSG_WARN},
                                                               {"Town Guard is no longer charmed.", MSG_WARN}}));
}

class CrimeTest : public EntityTurnTest {
protected:
    // A friendly guard who holds his post four rows north of the player.
    CrimeTest() : guard_(Creature(60, HERO_COLUMN, HERO_ROW - 4, "Town Guard")) {
        guard_->Alignment = ALIGN_FRIENDLY;
        guard_->Mobility = MOBILITY_HOLD;
        Player->CommitedCrime = 1;
    }
    void Wall_Between() {
        for (int c = 48; c <= 52; ++c) {
            Wall(c, HERO_ROW - 2);
            Wall(c, HERO_ROW - 3);
        }
        ASSERT_EQ(LineOfSight(guard_->Tile, Player->Tile, 0), 1);
    }
    TEntityPtr guard_;
};

TEST_F(CrimeTest, AGuardWhoSeesTheCrimeTurnsHostileAndLeavesHisPost) {
    Pass();
    EXPECT_EQ(Log(),
              (std::vector<std::pair<std::string, int>>{{"Town Guard has witnessed you commit a crime!", MSG_HARM}}));
    EXPECT_EQ(guard_->Alignment, ALIGN_HOSTILE);
    EXPECT_EQ(guard_->Mobility, MOBILITY_WANDER);
}

TEST_F(CrimeTest, AGuardBehindAWallWithinEarshotOnlyHearsIt) {
    Wall_Between();
    Player->NoiseRange = 300; // 225 through the wall; he stands 104 away
    Pass(1);
    Player->CommitedCrime = 1; // another crime in the next turn
    Pass(2);
    Player->CommitedCrime = -1; // declared lawful
    Pass(3);
    Player->CommitedCrime = 0;
    Pass(4);
    const std::pair<std::string, int> heard{"Town Guard has heard a crime being committed!", MSG_HARM};
    EXPECT_EQ(Log(), (std::vector<std::pair<std::string, int>>{heard, heard}));
    EXPECT_EQ(guard_->Alignment, ALIGN_FRIENDLY);
    EXPECT_EQ(guard_->Mobility, MOBILITY_HOLD);
}

TEST_F(CrimeTest, AnInvisibleOrHiddenPlayerIsNotSeenCommittingIt) {
    const struct {
        bool invisible;
        int noise;
        bool heard;
    } cases[] = {{true, 0, false}, {false, 0, false}, {true, 300, true}, {false, 300, true}};
    for (const auto& c : cases) {
        Message_List.clear();
        Player->CommitedCrime = 1;
        Player->Effect[EFF_INVISIBLE] = c.invisible ? 5 : 0;
        Player->FLAG_HIDDEN = c.invisible ? 0 : 1;
        Player->NoiseRange = c.noise;
        Pass();
        EXPECT_EQ(Log().size(), c.heard ? 1u : 0u) << c.invisible << " " << c.noise;
        EXPECT_EQ(guard_->Alignment, ALIGN_FRIENDLY);
    }
}

TEST_F(EntityTurnTest, WithoutATargetACreatureWalksHomeFromBeyondFiveHundred) {
    // It stands four rows north of the player; its home lies 510 or 500 away.
    const int at_510 = TileAt(40, 91), at_500 = TileAt(40, 93);
    const struct {
        int home;
        int tracking_before;
        int tracking_after;
        bool walks;
    } cases[] = {
        {at_510, 0, 1, true},  // too far: it sets off
        {at_500, 0, 0, false}, // not beyond 500: it wanders (and this time stays)
        {at_500, 1, 1, true},  // on its way it keeps going until it is home
        {0, 1, 0, true},       // standing home (set below): the tracking ends
    };
    for (const auto& c : cases) {
        Entity_List.clear();
        std::fill(Map_Tile.begin(), Map_Tile.end(), TTile{});
        const TEntityPtr e = Creature(4, HERO_COLUMN, HERO_ROW - 4);
        e->Alignment = ALIGN_FRIENDLY;
        e->HomeTile = c.home ? c.home : e->Tile;
        e->IsTrackingHome = c.tracking_before;
        if (c.home == at_510) {
            ASSERT_EQ(Distance(e->Tile, at_510), 510);
        }
        if (c.home == at_500) {
            ASSERT_EQ(Distance(e->Tile, at_500), 500);
        }
        plat::sys::ScriptedRandom rnd({2});
        Pass();
        EXPECT_EQ(e->IsTrackingHome, c.tracking_after) << c.home;
        EXPECT_EQ(e->Action, c.walks ? ACTION_WALK : ACTION_READY) << c.home;
        if (c.home == at_510) {
            EXPECT_EQ(Step(*e), Toward(*e, at_510));
        }
        // Only the wanderer draws its chance.
        EXPECT_EQ(rnd.Asked().size(), c.walks ? 0u : 1u) << c.home;
    }
}

TEST_F(EntityTurnTest, AnIdleCreatureMayCallAndWander) {
    const struct {
        int mobility;
        const char* idle;
        std::vector<int> rolls;
        Asked asked;
        bool walks;
    } cases[] = {
        // The call's chance, then the wander's chance, then the direction.
        {MOBILITY_WANDER, "MO4_IDLE", {2, 1, DIR_S}, {{1, 8}, {1, 3}, {1, 8}}, true},
        {MOBILITY_WANDER, "MO4_IDLE", {2, 2}, {{1, 8}, {1, 3}}, false},
        {MOBILITY_WANDER, "", {1, DIR_S}, {{1, 3}, {1, 8}}, true},
        // A holder never wanders; a fixed creature neither calls nor wanders.
        {MOBILITY_HOLD, "MO4_IDLE", {2}, {{1, 8}}, false},
        {MOBILITY_FIXED, "MO4_IDLE", {}, {}, false},
    };
    for (const auto& c : cases) {
        Entity_List.clear();
        std::fill(Map_Tile.begin(), Map_Tile.end(), TTile{});
        const TEntityPtr e = Creature(4, HERO_COLUMN, HERO_ROW - 4);
        e->Alignment = ALIGN_FRIENDLY;
        e->Mobility = c.mobility;
        e->SND_IDLE = c.idle;
        plat::sys::ScriptedRandom rnd(c.rolls);
        Pass();
        const std::string what = std::to_string(c.mobility) + " " + c.idle;
        EXPECT_EQ(rnd.Asked(), c.asked) << what;
        EXPECT_EQ(Step(*e), c.walks ? DIR_S : 0) << what;
    }
}

TEST_F(EntityTurnTest, AWildCreatureWithoutATargetGoesAfterTheNoise) {
    // It faces away from the player: it would not notice him by sight alone. Behind the
    // wall it cannot take him as a target, but it heard him.
    Wall_Down(48, 85, 115);
    Player->NoiseRange = 400; // 300 through the wall
    const TEntityPtr e = Creature(4, AT_223_COLUMN, AT_223_ROW);
    plat::sys::ScriptedRandom rnd;
    Pass();
    EXPECT_EQ(e->CanHearPlayer, 1);
    EXPECT_EQ(e->Attk_Entity.lock(), nullptr);
    EXPECT_EQ(e->Action, ACTION_WALK);
    EXPECT_TRUE(rnd.Asked().empty()); // it did not wander
}

TEST_F(EntityTurnTest, TheAnimationPlaysWhatThePassDecided) {
    // A swing and a step decided in the same pass, then the frames that follow, as the
    // main loop runs them: a frame is presented, then the animation runs.
    const TEntityPtr fighter = Creature(9, AT_52_COLUMN, AT_52_ROW);
    fighter->Attk_Entity = Player;
    const TEntityPtr walker = Creature(4, AT_73_COLUMN + 3, AT_73_ROW);
    walker->Alignment = ALIGN_FRIENDLY;
    walker->Species = fighter->Species;        // it does not take the fighter on
    plat::sys::ScriptedRandom rnd({1, DIR_E}); // the walker wanders east
    const int east = walker->AreaTile[DIR_E];
    Pass();
    ASSERT_EQ(fighter->Action, ACTION_MELEE);
    ASSERT_EQ(Step(*walker), DIR_E);
    std::vector<int> fighter_frames;
    for (int i = 0; i < 40; ++i) {
        ++Sys->TGTicks;
        Creature_Pass();
        fighter_frames.push_back(fighter->Frame);
    }
    // The wind-up at once, the strike 12 frames after the attack began, ready after 21.
    EXPECT_EQ(fighter_frames[0], 9);
    EXPECT_EQ(fighter_frames[11], 10);
    EXPECT_EQ(fighter->Action, ACTION_READY);
    EXPECT_EQ(walker->Action, ACTION_READY);
    EXPECT_EQ(walker->Tile, east);
}

} // namespace
