// Creature steps: path finding, moving toward and away, random and forced steps.
#include "tests/creatures/creature_fixture.h"

#include "platform/sys.h"
#include "shell/framework/tw_framework.h"
#include "world/map_geometry.h"
#include "world/map_model.h"

namespace qvtest {
namespace {

using namespace qv;

class MovementTest : public CreatureTest {
protected:
    // A creature on an even row, far from the player and the map's edges.
    std::shared_ptr<TEntity> Walker(int tile = TileAt(30, 60)) {
        auto e = Creature(4, tile);
        return e;
    }
    void Wall(int tile, int barrier = BARRIER_WALL) { Map_Tile[tile].Barrier = barrier; }
    void Surround(const TEntity& e, int barrier) {
        for (int d = 1; d <= 8; ++d) Wall(e.AreaTile[d], barrier);
    }
    static int Stepped(const TEntity& e) { return e.Action == ACTION_WALK ? e.Travel_Dir : 0; }
    // A closed door on the tile, with its record.
    TTInfoPtr Door(int tile, int lock) {
        Wall(tile);
        Map_Tile[tile].Tile_Code = TCODE_DOOR;
        Map_Tile[tile].Obj = 30;
        auto record = std::make_shared<TTInfo>();
        record->Tile = tile;
        record->Lock = lock;
        record->State = STATE_CLOSED;
        Ext_Tile_List.push_back(record);
        return record;
    }
};

TEST_F(MovementTest, AStepStartsWithItsMarks) {
    auto e = Walker();
    e->FindPath(TileAt(40, 60));
    ASSERT_EQ(Stepped(*e), 3);
    EXPECT_EQ(e->Facing, 3);
    EXPECT_EQ(e->RevDir, 7);
    EXPECT_EQ(e->ToX, 31);
    EXPECT_EQ(e->ToY, 60);
    EXPECT_EQ(CheckBit(Map_Tile[TileAt(31, 60)].Flag, TILE_RESERVED), 1);
}

TEST_F(MovementTest, FindPathFavoursLeavingTheTileItCameFrom) {
    // Having come from the west, with the goal far to the west: turning back scores the
    // plain distance, going on gains 1.44 x the distance from the tile left behind.
    auto e = Walker();
    e->RevDir = 7;
    e->FindPath(TileAt(20, 60));
    const auto& n = e->AreaTile;
    int best = 1000, choice = 0;
    for (int d = 1; d <= 8; ++d) {
        const int cost =
            Distance(n[d], TileAt(20, 60)) - static_cast<int>(Distance(n[d], n[7]) * static_cast<double>(1.44f));
        if (cost < best) {
            best = cost;
            choice = d;
        }
    }
    EXPECT_NE(choice, 7);
    EXPECT_EQ(Stepped(*e), choice);
    EXPECT_EQ(Stepped(*e), 1); // north and south tie; the lower direction wins
}

TEST_F(MovementTest, TiesGoToTheLowerDirection) {
    // The goal due north behind a wall: north-east and north-west are equally near.
    auto e = Walker();
    Wall(e->AreaTile[1]);
    e->FindPath(TileAt(30, 20));
    EXPECT_EQ(Stepped(*e), 2);

    auto t = Walker(TileAt(60, 60));
    Wall(t->AreaTile[1]);
    t->MoveTowards(TileAt(60, 50));
    EXPECT_EQ(Stepped(*t), 2);

    auto a = Walker(TileAt(60, 120)); // fleeing from due south with the way north walled
    Wall(a->AreaTile[1]);
    a->MoveAway(TileAt(60, 140));
    EXPECT_EQ(Stepped(*a), 2);
}

TEST_F(MovementTest, FindPathTakesNoStepTowardAFarGoal) {
    auto e = Walker(TileAt(10, 60));
    e->FindPath(TileAt(34, 60)); // 1,248 pixels
    EXPECT_EQ(e->Action, ACTION_READY);
    e->FindPath(TileAt(28, 60)); // 936
    EXPECT_EQ(Stepped(*e), 3);
}

TEST_F(MovementTest, DoorsOpenForThoseWhoMayOpenThem) {
    for (int opens : {0, 1}) {
        Map_Tile.assign(MAP_TILES, TTile{});
        Ext_Tile_List.clear();
        auto e = Walker();
        e->OpenDoors = opens;
        const auto record = Door(e->AreaTile[3], 20);
        const auto other = Door(e->AreaTile[5], 0); // not on its way: opened all the same
        e->FindPath(TileAt(40, 60));
        EXPECT_EQ(record->Lock, opens ? 0 : 20);
        EXPECT_EQ(record->State, opens ? STATE_OPEN : STATE_CLOSED);
        EXPECT_EQ(other->State, opens ? STATE_OPEN : STATE_CLOSED);
        EXPECT_EQ(Stepped(*e) == 3, opens == 1);
    }
    // A burning door is opened as well, but its fire still keeps the creature off it.
    Map_Tile.assign(MAP_TILES, TTile{});
    Ext_Tile_List.clear();
    auto e = Walker();
    e->OpenDoors = 1;
    const auto burning = Door(e->AreaTile[3], 20);
    SetBit(Map_Tile[e->AreaTile[3]].Flag, TILE_BURNING);
    e->FindPath(TileAt(40, 60));
    EXPECT_EQ(burning->Lock, 0);
    EXPECT_EQ(burning->State, STATE_OPEN);
    EXPECT_NE(Stepped(*e), 3);
    // Fliers never open doors.
    Map_Tile.assign(MAP_TILES, TTile{});
    auto bat = Walker();
    bat->IsFlying = bat->OpenDoors = 1;
    const auto record = Door(bat->AreaTile[3], 0);
    bat->FindPath(TileAt(40, 60));
    EXPECT_EQ(record->State, STATE_CLOSED);
}

TEST_F(MovementTest, BarriersByMoveAndWay) {
    struct Case {
        int barrier;
        bool flier;
        bool find, towards, away, random, fire;
    };
    const Case cases[] = {
        {BARRIER_LOW, false, false, false, false, false, false},
        {BARRIER_LOW, true, true, true, true, true, true},
        {BARRIER_PLAYER_PASS, false, false, false, false, true, true},
        {BARRIER_WALL, true, false, false, false, false, false},
        // A fleeing flier may take the player's cell; only its distance from the player keeps it off.
        {BARRIER_PLAYER, true, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        // Only the east neighbour is open to test; every other neighbour is walled.
        auto run = [&](auto move) {
            Map_Tile.assign(MAP_TILES, TTile{});
            auto e = Walker();
            e->IsFlying = c.flier ? 1 : 0;
            Surround(*e, BARRIER_WALL);
            Wall(e->AreaTile[3], c.barrier);
            e->Facing = 3;
            plat::sys::ScriptedRandom rnd(std::vector<int>(10, 3));
            move(*e);
            return Stepped(*e) == 3;
        };
        const int goal = TileAt(40, 60);
        EXPECT_EQ(run([&](TEntity& e) { e.FindPath(goal); }), c.find) << c.barrier << c.flier;
        // Straight steps need a free cell; the fallbacks are what this tests, so aim off-line.
        EXPECT_EQ(run([&](TEntity& e) { e.MoveTowards(TileAt(40, 58)); }), c.towards) << c.barrier << c.flier;
        EXPECT_EQ(run([&](TEntity& e) { e.MoveAway(TileAt(20, 62)); }), c.away) << c.barrier << c.flier;
        EXPECT_EQ(run([](TEntity& e) { e.MoveRandom(); }), c.random) << c.barrier << c.flier;
        EXPECT_EQ(run([](TEntity& e) { e.Move_From_Fire(); }), c.fire) << c.barrier << c.flier;
    }
}

TEST_F(MovementTest, BurningCellsAreAvoidedExceptWhenFleeing) {
    auto run = [&](auto move) {
        Map_Tile.assign(MAP_TILES, TTile{});
        auto e = Walker();
        Surround(*e, BARRIER_WALL);
        Wall(e->AreaTile[3], BARRIER_FREE);
        SetBit(Map_Tile[e->AreaTile[3]].Flag, TILE_BURNING);
        e->Facing = 3;
        plat::sys::ScriptedRandom rnd(std::vector<int>(10, 3));
        move(*e);
        return Stepped(*e) == 3;
    };
    EXPECT_FALSE(run([](TEntity& e) { e.FindPath(TileAt(40, 60)); }));
    EXPECT_FALSE(run([](TEntity& e) { e.MoveTowards(TileAt(40, 60)); }));
    EXPECT_FALSE(run([](TEntity& e) { e.MoveRandom(); }));
    EXPECT_TRUE(run([](TEntity& e) { e.MoveAway(TileAt(20, 60)); }));
    EXPECT_TRUE(run([](TEntity& e) { e.Move_From_Fire(); }));
}

TEST_F(MovementTest, MoveAwayByAngleAndTheEdgeMargin) {
    struct Case {
        int from; // the tile fled from
        int away;
    };
    // From (50, 100): the tile fled from lies in the direction opposite to the step.
    const Case cases[] = {
        {TileAt(60, 100), 7}, {TileAt(40, 100), 3}, {TileAt(50, 80), 5}, {TileAt(50, 120), 1},
        {TileAt(55, 90), 6},  {TileAt(45, 110), 2}, {TileAt(45, 90), 4}, {TileAt(55, 110), 8},
    };
    for (const Case& c : cases) {
        Map_Tile.assign(MAP_TILES, TTile{});
        auto e = Walker(TileAt(50, 100));
        e->MoveAway(c.from);
        EXPECT_EQ(Stepped(*e), c.away) << c.from;
    }
    struct Edge {
        int at;
        int from;
        bool moves;
    };
    const Edge edges[] = {
        {TileAt(5, 100), TileAt(10, 100), false},  {TileAt(6, 100), TileAt(10, 100), true},
        {TileAt(95, 100), TileAt(90, 100), false}, {TileAt(94, 100), TileAt(90, 100), true},
        {TileAt(50, 6), TileAt(50, 20), false},    {TileAt(50, 7), TileAt(50, 20), true},
        {TileAt(50, 194), TileAt(50, 180), false}, {TileAt(50, 193), TileAt(50, 180), true},
    };
    for (const Edge& c : edges) {
        Map_Tile.assign(MAP_TILES, TTile{});
        auto e = Walker(c.at);
        e->MoveAway(c.from);
        EXPECT_EQ(e->Action == ACTION_WALK, c.moves) << c.at;
    }
}

TEST_F(MovementTest, MoveAwayOpensTheDoorStraightAwayAndNeverTakesThePlayersCell) {
    auto e = Walker();
    const auto record = Door(e->AreaTile[7], 5);
    e->OpenDoors = 1;
    e->MoveAway(TileAt(40, 60));
    EXPECT_EQ(record->State, STATE_OPEN);
    EXPECT_EQ(Stepped(*e), 7); // the door just opened is the farthest free cell

    // A flier walled in but for the player's own cell stays where it is.
    Map_Tile.assign(MAP_TILES, TTile{});
    auto bat = Walker(TileAt(60, 60));
    bat->IsFlying = 1;
    Surround(*bat, BARRIER_WALL);
    Wall(bat->AreaTile[3], BARRIER_PLAYER);
    bat->MoveAway(bat->AreaTile[3]);
    EXPECT_EQ(bat->Action, ACTION_READY);
}

TEST_F(MovementTest, MoveTowardsNeverStepsBack) {
    auto e = Walker();
    Wall(e->AreaTile[3]); // the straight way east is blocked
    e->RevDir = 2;        // it came from the north-east, the nearest free cell to the goal
    e->MoveTowards(TileAt(40, 60));
    EXPECT_EQ(Stepped(*e), 4);
}

TEST_F(MovementTest, RandomStepsDrawUpToTenTimes) {
    auto e = Walker();
    Surround(*e, BARRIER_WALL);
    Wall(e->AreaTile[6], BARRIER_FREE);
    {
        plat::sys::ScriptedRandom rnd({1, 2, 3, 4, 5, 6});
        e->MoveRandom();
        EXPECT_EQ(rnd.Asked().size(), 6u);
        EXPECT_EQ(Stepped(*e), 6);
    }
    auto stuck = Walker(TileAt(60, 60));
    Surround(*stuck, BARRIER_WALL);
    plat::sys::ScriptedRandom rnd;
    stuck->MoveRandom();
    EXPECT_EQ(rnd.Asked().size(), 10u);
    EXPECT_EQ(stuck->Action, ACTION_READY);
}

TEST_F(MovementTest, EntangledStillAndDyingBeings) {
    for (int move = 0; move < 4; ++move) {
        auto e = Walker();
        e->Effect[EFF_ENTANGLED] = 2;
        plat::sys::ScriptedRandom rnd;
        if (move == 0) e->MoveTowards(TileAt(40, 60));
        if (move == 1) e->MoveAway(TileAt(20, 60));
        if (move == 2) e->MoveRandom();
        if (move == 3) e->Move_From_Fire();
        EXPECT_EQ(e->Action, ACTION_ENTANGLED) << move;
    }
    auto caught = Walker(TileAt(30, 64));
    caught->Effect[EFF_ENTANGLED] = 2;
    caught->FindPath(TileAt(40, 64));
    EXPECT_EQ(Stepped(*caught), 3);

    auto still = Walker(TileAt(30, 68));
    still->FrameCount = 2;
    still->FindPath(TileAt(40, 68));
    still->MoveTowards(TileAt(40, 68));
    still->MoveRandom();
    EXPECT_EQ(still->Action, ACTION_READY);

    auto dying = Walker(TileAt(30, 72));
    dying->Action = ACTION_DYING;
    dying->Effect[EFF_ENTANGLED] = 2;
    dying->MoveAway(TileAt(20, 72));
    dying->FindPath(TileAt(40, 72));
    EXPECT_EQ(dying->Action, ACTION_DYING);
}

} // namespace
} // namespace qvtest
