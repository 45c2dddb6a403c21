/*
 * Checks what a hit does to an object on the map. Each test places a record with AddObject, gives
 * it a condition, strikes it with TileTrauma and then looks at what is left: the condition, the
 * record in the list, the code of its cell, the messages and the effects. The damage comes from
 * the force, the object's picture and the kind of hit, so most tests fix two of these and vary the
 * third. Breaking, blasts, traps and crime follow from the same call.
 */
#include "tests/world/play_fixture.h"
#include "world/object_damage.h"

namespace {

using namespace qv;

class ObjectDamage : public qvtest::PlayTest {};

TEST_F(ObjectDamage, WorkedExamples) {
    // Obj 3 (factor 1.5), a barrel with condition 30, force 12 of a light weapon.
    MovePlayer(4242); // effects show only near the player
    auto barrel = AddObject(4040, TCODE_BARREL, 3);
    barrel->Condition = 30;
    TileTrauma(barrel, 12, OBJ_HIT_LIGHT);
    // 12 x 1.5 = 18, and a light weapon does half of that: 30 - 9 = 21.
    EXPECT_EQ(barrel->Condition, 21);
    EXPECT_TRUE(Logged("Object condition: 21%"));
    EXPECT_EQ(EffectsNamed("Floatie", 4040), 1);
    // The same barrel hit by a blast of 75: 150 x 1.5 = 225, capped at 100: it breaks.
    TileTrauma(barrel, 75, OBJ_HIT_BLAST);
    EXPECT_EQ(Map_Tile[4040].Tile_Code, TCODE_REMAINS);
    EXPECT_EQ(barrel->State, STATE_BROKEN);
    EXPECT_EQ(barrel->Condition, 0) << "a condition below 0 after a break is stored as 0";
    // Obj 15 (factor 0.1), force 9 of a heavy weapon: 0.9, truncated to nothing at all.
    auto weak = AddObject(4042, TCODE_BARREL, 15);
    // The condition, the messages and the effects are all checked below, because a hit that
    // truncates to 0 must leave no trace in any of them.
    weak->Condition = 30;
    Message_List.clear();
    Clear_Effect_Log();
    TileTrauma(weak, 9, OBJ_HIT_HEAVY);
    EXPECT_EQ(weak->Condition, 30);
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(Effect_Log().empty());
}

TEST_F(ObjectDamage, MaterialAndKindTable) {
    // Damage taken from condition 100 by force 10 (a plain number), per picture and kind.
    const struct {
        // The kind is a plain int, which lets one row pass 9 in place of a named kind; Obj 50 then
        // takes 15 from force 10. The last three rows are pictures that take nothing, whatever the
        // kind of hit listed.
        int obj, kind, damage;
    } rows[] = {
        {3, OBJ_HIT_HEAVY, 15},
        {5, OBJ_HIT_HEAVY, 25},
        {7, OBJ_HIT_HEAVY, 5},
        {10, OBJ_HIT_LIGHT, 2},
        {11, OBJ_HIT_HEAVY, 3},
        {14, OBJ_HIT_BLAST, 6},
        {16, OBJ_HIT_BLAST, 2},
        {27, OBJ_HIT_FIST, 11},
        {28, OBJ_HIT_FIRE, 15},
        {49, OBJ_HIT_HEAVY, 15},
        {50, 9, 15},
        {101, OBJ_HIT_HEAVY, 5},
        {104, OBJ_HIT_FIST, 3},
        {105, OBJ_HIT_HEAVY, 2},
        {108, OBJ_HIT_BLAST, 4},
        {39, OBJ_HIT_LIGHT, 100},
        {4, OBJ_HIT_BLAST, 0},
        {200, OBJ_HIT_HEAVY, 0},
        {0, OBJ_HIT_BLAST, 0},
    };
    for (const auto& row : rows) {
        auto r = AddObject(4040, 0, row.obj); // tile code 0: nothing breaks
        r->Condition = 100;
        TileTrauma(r, 10, row.kind);
        EXPECT_EQ(100 - r->Condition, row.damage) << "obj " << row.obj << " kind " << row.kind;
        // Each row adds a new record on the same cell, and a lookup by cell finds the oldest one
        // first, so the list is emptied between rows.
        Ext_Tile_List.clear();
    }
    // Obj 39 loses 100 even to force 0.
    auto r = AddObject(4040, 0, 39);
    // Starting at 150 shows that the loss is exactly 100: from 100 the result would be 0 and could
    // not be told from a condition cut off at 0.
    r->Condition = 150;
    TileTrauma(r, 0, OBJ_HIT_LIGHT);
    EXPECT_EQ(r->Condition, 50);
}

TEST_F(ObjectDamage, NothingHappensToWhatCannotBeHurt) {
    TileTrauma(nullptr, 50, OBJ_HIT_HEAVY);
    // This barrel is given no condition. At 0 it counts as past hurting: the hit does not break it
    // again and logs nothing.
    auto zero = AddObject(4040, TCODE_BARREL, 3);
    TileTrauma(zero, 50, OBJ_HIT_HEAVY);
    EXPECT_EQ(zero->Condition, 0);
    auto broken = AddObject(4042, TCODE_CHEST, 3);
    broken->Condition = 50;
    broken->State = STATE_BROKEN;
    // Force 50 at factor 1.5 would take 75 and use up the whole condition, so the unchanged 50
    // comes from the broken state alone.
    TileTrauma(broken, 50, OBJ_HIT_HEAVY);
    EXPECT_EQ(broken->Condition, 50);
    EXPECT_TRUE(Log().empty());
}

TEST_F(ObjectDamage, BreaksByTileCode) {
    // Barrels and containers turn into remains and keep their record, a chest keeps both record
    // and code, and a door loses both. The sconce does not break at all.
    const struct {
        int code;
        bool record_stays;
        int cell_code_after;
    } rows[] = {
        {TCODE_BARREL, true, TCODE_REMAINS}, {TCODE_CONTAINER, true, TCODE_REMAINS},
        {TCODE_CHEST, true, TCODE_CHEST},    {TCODE_DOOR, false, 0},
        {TCODE_SCONCE, true, TCODE_SCONCE},
    };
    for (const auto& row : rows) {
        ClearWorldKeepPlayer();
        auto r = AddObject(4040, row.code, 3);
        r->Condition = 10;
        TileTrauma(r, 100, OBJ_HIT_HEAVY);
        EXPECT_EQ(TTInfo::Get(4040) == r, row.record_stays) << row.code;
        EXPECT_EQ(Map_Tile[4040].Tile_Code, row.cell_code_after) << row.code;
        // The test's own pointer keeps a removed door's record alive, so its condition can still
        // be read here.
        EXPECT_EQ(r->Condition, 0) << row.code;
    }
    // An object that does not break stays at 0 and takes nothing more.
    auto r = TTInfo::Get(4040);
    // This is the sconce of the last row, still in the list with condition 0.
    ASSERT_NE(r, nullptr);
    Message_List.clear();
    TileTrauma(r, 100, OBJ_HIT_HEAVY);
    EXPECT_TRUE(Log().empty());
}

TEST_F(ObjectDamage, KegsGiveNoConditionAndGoOffWhenBroken) {
    auto keg = AddObject(4040, TCODE_KEG, 3);
    keg->Condition = 50;
    TileTrauma(keg, 10, OBJ_HIT_HEAVY);
    // 10 x 1.5 = 15 off 50. A barrel would log its new condition here, a keg stays silent.
    EXPECT_EQ(keg->Condition, 35);
    EXPECT_TRUE(Log().empty());
    const int start = Frames();
    TileTrauma(keg, 100, OBJ_HIT_HEAVY);
    // The blast plays its 13 frames inside the call, so TileTrauma returns only when it is over
    // and the keg is gone from the list.
    EXPECT_EQ(Frames() - start, 13);
    EXPECT_EQ(TTInfo::Get(4040), nullptr);
    EXPECT_EQ(keg->Condition, 0);
}

TEST_F(ObjectDamage, CapAtOneHundred) {
    auto r = AddObject(4040, 0, 5);
    r->Condition = 500;
    TileTrauma(r, 1000, OBJ_HIT_BLAST);
    // A blast of 1000 would take far more than 500 without the cap, which lets one hit take 100 at
    // most.
    EXPECT_EQ(r->Condition, 400);
}

TEST_F(ObjectDamage, CrimeTilesOfOneMap) {
    for (const char* map : {"goblin_cit_l2", "goblin_cit_l1"})
        for (int tile : {2066, 2671, 3674, 2067}) {
            Map_Filename = map;
            // The flag stays set once raised, so it is cleared before every hit.
            Player->CommitedCrime = 0;
            auto r = AddObject(tile, 0, 200); // cannot be damaged at all
            r->Condition = 10;
            TileTrauma(r, 5, OBJ_HIT_LIGHT);
            // Three of the tiles count, and only on this map. Tile 2067 and the other map are
            // there to show that neither the map nor the tile is enough by itself.
            const bool crime = std::string(map) == "goblin_cit_l2" && tile != 2067;
            EXPECT_EQ(Player->CommitedCrime, crime ? 1 : 0) << map << " " << tile;
        }
}

TEST_F(ObjectDamage, HoldingObjectSpringsItsTrapOneTimeInFour) {
    // Draws: the trap roll (1 springs). A Stinger Dart with no victim draws nothing more.
    plat::sys::ScriptedRandom rng({2, 1});
    auto r = AddObject(4040, TCODE_CHEST, 3);
    r->Condition = 90;
    r->Trap = 1;
    // 4 x 1.5 = 6, so 90 falls to 84 here and to 78 with the second hit.
    TileTrauma(r, 4, OBJ_HIT_HEAVY); // 6 damage, roll 2: nothing
    EXPECT_EQ(r->Trap, 1);
    EXPECT_EQ(Log(), (std::vector<std::string>{"Object condition: 84%"}));
    Message_List.clear();
    TileTrauma(r, 4, OBJ_HIT_HEAVY); // roll 1: sprung
    EXPECT_EQ(r->Trap, 0);
    // The trap goes off before the condition is reported, so its messages come first.
    EXPECT_EQ(Log(), (std::vector<std::string>{"A trap has been sprung! [Stinger Dart]",
                                               "Damage to this object has caused a trap to be sprung!",
                                               "Object condition: 78%"}));
    EXPECT_EQ(rng.Asked(), (std::vector<std::pair<int, int>>{{1, 4}, {1, 4}}));
}

} // namespace
