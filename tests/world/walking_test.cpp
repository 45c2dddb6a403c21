#include "tests/world/play_fixture.h"
#include "world/map_geometry.h"

#include <array>

namespace {

using namespace qv;

class Walking : public qvtest::PlayTest {
protected:
    // The player's eight neighbours drawn as a compass:
    //   NW N NE
    //   W  @ E
    //   SW S SE
    // '.' free, '#' wall, 'c' a creature, 'r' a step under way onto it, 'q' object 212 on
    // free ground, 'Q' object 211 on a wall, 'p' the player's pass, 'P' a portal (a wall
    // with its record).
    void Compass(const std::array<const char*, 3>& rows) {
        static constexpr int DIRS[3][3] = {{DIR_NW, DIR_N, DIR_NE}, {DIR_W, 0, DIR_E}, {DIR_SW, DIR_S, DIR_SE}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                const int d = DIRS[r][c];
                if (d == 0) continue;
                const int t = Player->AreaTile[d];
                TTile& cell = Map_Tile[t];
                switch (rows[r][c]) {
                case '#':
                    cell.Barrier = 1;
                    break;
                case 'c':
                    SetBit(cell.Flag, TILE_OCCUPIED);
                    break;
                case 'r':
                    SetBit(cell.Flag, TILE_RESERVED);
                    break;
                case 'q':
                    cell.Obj = 212;
                    break;
                case 'Q':
                    cell.Obj = 211;
                    cell.Barrier = 1;
                    break;
                case 'p':
                    cell.Barrier = BARRIER_PLAYER_PASS;
                    break;
                case 'P': {
                    cell.Barrier = 1;
                    portal_ = AddObject(t, TCODE_PORTAL, 0);
                    Map_Tile[t].Barrier = 1;
                    break;
                }
                default:
                    break;
                }
            }
    }
    void Walk(int d) {
        Pointer.Angle = d;
        Walk_Function();
    }
    TTInfoPtr portal_;
};

TEST_F(Walking, StepsAndSlides) {
    const struct {
        std::array<const char*, 3> compass;
        int pointer;
        int step; // travel direction of the step, 0 none
        int bump; // facing after bumping, 0 none
    } cases[] = {
        // Squeezed north by 212 on free ground; NW a wall, NE free: the slide goes NE.
        {{"#.q", ".@.", "..."}, DIR_N, DIR_NE, 0},
        // Squeezed north by 211 on a wall, NW a wall: no side is free, the free cell is entered.
        {{"#.Q", ".@.", "..."}, DIR_N, DIR_N, 0},
        // NW blocked, N and W free: the second tried (W) wins.
        {{"#..", ".@.", "..."}, DIR_NW, DIR_W, 0},
        // N blocked, NW and NE free: NE.
        {{".#.", ".@.", "..."}, DIR_N, DIR_NE, 0},
        // A wall with both sides blocked: the player turns toward it and stays.
        {{"..#", ".@#", "..#"}, DIR_E, 0, DIR_E},
        // The player's pass with a free side: he slides past it.
        {{"...", ".@p", "..#"}, DIR_E, DIR_NE, 0},
        // The player's pass with both sides blocked: he steps onto it.
        {{"..#", ".@p", "..#"}, DIR_E, DIR_E, 0},
        // South squeezed by a 212 in the south-west: SE and SW tried, SW holds 212 but is free.
        {{"...", ".@.", "q.#"}, DIR_S, DIR_SW, 0},
        // A creature or a step under way on the target: nothing at all, not even a turn.
        {{"...", ".@c", "..."}, DIR_E, 0, 0},
        {{"...", ".@r", "..."}, DIR_E, 0, 0},
    };
    const qvtest::MapCache cache({"22", "35"});
    for (const auto& c : cases) {
        ClearWorldKeepPlayer();
        Player->Action = ACTION_READY;
        Player->Facing = 0;
        Player->Travel_Dir = 0;
        Player->Frame = 0;
        Compass(c.compass);
        Walk(c.pointer);
        const std::string where = std::string(c.compass[0]) + "/" + c.compass[1] + "/" + c.compass[2];
        if (c.step) {
            EXPECT_EQ(Player->Action, ACTION_WALK) << where;
            EXPECT_EQ(Player->Travel_Dir, c.step) << where;
        } else {
            EXPECT_EQ(Player->Action, ACTION_READY) << where;
            EXPECT_EQ(Player->Facing, c.bump) << where;
            EXPECT_EQ(Player->Frame, c.bump ? 12 : 0) << where;
        }
    }
}

TEST_F(Walking, OddRowNeighbours) {
    MovePlayer(5150);
    Map_Tile[5051].Barrier = 1; // NE on an odd row is -99
    Walk(DIR_NE);
    EXPECT_EQ(Player->Travel_Dir, DIR_E) << "NE blocked: N then E tried, E wins";
}

TEST_F(Walking, Refusals) {
    const struct {
        const char* what;
        void (*set)();
    } cases[] = {
        {"force attack", [] { Sys->ForceAttack = 1; }},
        {"object 3 under the pointer",
         [] {
             HL_Tile = 5252;
             Map_Tile[5252].Obj = 3;
         }},
        {"object 3 on cell 0", [] { Map_Tile[0].Obj = 3; }},
        {"busy", [] { Player->Action = ACTION_HURT; }},
        {"pack open", [] { GUI_Inventory = std::make_shared<TInventory>(); }},
        {"mixer open", [] { GUI_Mixer = std::make_shared<TMixer>(); }},
        {"spell book dragged",
         [] {
             GUI_Spell = std::make_shared<TSpell_Selector>();
             GUI_Spell->Bite = 1;
         }},
        {"creature under the pointer", [] { HL_Entity = std::make_shared<TEntity>(); }},
    };
    const qvtest::MapCache cache({"22", "35"});
    for (const auto& c : cases) {
        ClearWorldKeepPlayer();
        Player->Action = ACTION_READY;
        HL_Tile = 0;
        HL_Entity = nullptr;
        GUI_Inventory = nullptr;
        GUI_Mixer = nullptr;
        GUI_Spell = nullptr;
        Sys->ForceAttack = 0;
        Sys->QTMenu = 1;
        c.set();
        const int action = Player->Action;
        Walk(DIR_E);
        EXPECT_EQ(Player->Action, action) << c.what;
        EXPECT_EQ(Player->Travel_Dir, 0) << c.what;
        EXPECT_EQ(Sys->QTMenu, 1) << c.what;
    }
    // An open spell book that is not dragged does not hold the player.
    ClearWorldKeepPlayer();
    Player->Action = ACTION_READY;
    GUI_Spell = std::make_shared<TSpell_Selector>();
    HL_Entity = nullptr;
    Sys->ForceAttack = 0;
    Walk(DIR_E);
    EXPECT_EQ(Player->Action, ACTION_WALK);
}

TEST_F(Walking, Overburdened) {
    Player->FLAG_OVERBURD = 1;
    Sys->ConstWalk = 1;
    Pointer.M1 = 2;
    Walk(DIR_E);
    EXPECT_EQ(Player->Action, ACTION_READY);
    EXPECT_EQ(Player->Frame, 2);
    EXPECT_EQ(Sys->ConstWalk, 0);
    EXPECT_EQ(Pointer.M1, 0);
    EXPECT_EQ(Log(), (std::vector<std::string>{"Your inventory is too heavy...you cannot move!"}));
}

TEST_F(Walking, StepClosesTheContainerAndTheListAndSplashesOnWater) {
    auto chest = AddObject(4848, TCODE_CHEST, 27);
    Selected_Ext_Tile = chest;
    TContainer::Create(1);
    Sys->QTMenu = 1;
    Map_Tile[Player->Tile].Base = 130;
    Walk(DIR_E);
    EXPECT_EQ(Player->Action, ACTION_WALK);
    EXPECT_EQ(GUI_Container, nullptr);
    EXPECT_EQ(Selected_Ext_Tile, nullptr);
    EXPECT_EQ(Sys->QTMenu, 0);
    EXPECT_EQ(EffectsNamed("Footsplash", Player->Tile), 1) << "the splash is on the cell left";
}

TEST_F(Walking, Portals) {
    const struct {
        const char* map;
        const char* arrival;
        const char* script;
        int port_to;
        const char* map_after;
    } cases[] = {
        {"22", "4071", "", 4071, "22"},
        {"22", "", "", 0, "22"},                // the target map's stored position
        {"22", "12abc", "", 12, "22"},          // the game's number rule reads the leading digits
        {"22", "250000", "", 0, "22"},          // no cell of any map: the stored position
        {"22", "-2", "", PORT_EDGE_EAST, "22"}, // an edge arrival is an arrival like any
        {"22", "-4", "", PORT_EDGE_WEST, "22"},
        {"22", "-5", "", 0, "22"},
        {"35", "", "activate_qt 3", 0, "35"},
        {"../../etc/passwd", "", "", 0, "test"}, // no map stem: not found
        {"", "", "", 0, "test"},
    };
    const qvtest::MapCache cache({"22", "35"});
    for (const auto& c : cases) {
        ClearWorldKeepPlayer();
        Message_List.clear();
        Map_Filename = "test";
        Sys->QuickTravel = 0;
        Player->Action = ACTION_READY;
        Compass({"...", ".@P", "..."});
        portal_->Description = c.map;
        portal_->Description2 = c.arrival;
        portal_->Script = c.script;
        const int turns = Sys->TGTurns;
        const int row = Player->Y;
        Walk(DIR_E);
        // The arrival the walk passed on, as the loaded map placed the player by it (the
        // load consumes Player_Port_To); a map not found keeps it.
        if (std::string(c.map_after) == "test") {
            EXPECT_EQ(Player_Port_To, c.port_to) << c.map << " " << c.arrival;
        } else {
            int arrival = c.port_to;
            if (c.port_to == 0) arrival = qvtest::MapCache::START_TILE;
            if (c.port_to == PORT_EDGE_EAST) arrival = TileAt(2, row);
            if (c.port_to == PORT_EDGE_WEST) arrival = TileAt(98, row);
            EXPECT_EQ(Player->Tile, arrival) << c.map << " " << c.arrival;
            EXPECT_EQ(Player_Port_To, 0);
        }
        EXPECT_EQ(Map_Filename, c.map_after) << c.map;
        EXPECT_EQ(Sys->TGTurns - turns, 1) << c.map;
        EXPECT_EQ(Player->Action, ACTION_READY) << "no step is started by a portal";
        if (std::string(c.map_after) == "test") {
            EXPECT_TRUE(Logged(std::string("Critical error... '") + c.map + ".map' was not found!"));
        }
    }
}

TEST_F(Walking, PortalScriptRuns) {
    Compass({"...", ".@P", "..."});
    portal_->Description = "35";
    portal_->Script = "activate_qt 3";
    Walk(DIR_E);
    EXPECT_EQ(CheckBit(Sys->QuickTravel, 3), 1);
}

TEST_F(Walking, PortalOnlyWhenMarkedBlockedAndOnlyWithItsRecord) {
    // A portal on free ground is walked onto like any cell.
    const int east = Player->AreaTile[DIR_E];
    auto portal = AddObject(east, TCODE_PORTAL, 0);
    portal->Description = "22";
    Walk(DIR_E);
    EXPECT_EQ(Player->Action, ACTION_WALK);
    EXPECT_EQ(Map_Filename, "test");
    // A blocked portal cell without a record is a blocked cell for the slide.
    ClearWorldKeepPlayer();
    Player->Action = ACTION_READY;
    Map_Tile[east].Barrier = 1;
    Map_Tile[east].Tile_Code = TCODE_PORTAL;
    const int turns = Sys->TGTurns;
    Walk(DIR_E);
    EXPECT_EQ(Player->Travel_Dir, DIR_SE);
    EXPECT_EQ(Sys->TGTurns, turns);
}

TEST_F(Walking, NeighboursOffTheMapAreBlocked) {
    MovePlayer(50); // row 0: the northern neighbours lie off the map
    Player->AreaTile[DIR_N] = -150;
    Player->AreaTile[DIR_NE] = -50;
    Player->AreaTile[DIR_NW] = -51;
    Walk(DIR_N);
    EXPECT_EQ(Player->Action, ACTION_READY);
    EXPECT_EQ(Player->Facing, DIR_N);
}

TEST_F(Walking, NoStepLeavesTheMapsColumnsOrRows) {
    // The clamped neighbour tiles of the outer cells lie on the map, at the far end of
    // another row or at its first or last tile; a step there would settle off the map.
    const struct {
        int column, row, dir;
    } cases[] = {
        {0, 50, DIR_W}, {99, 51, DIR_E}, {50, 0, DIR_N}, {50, 199, DIR_S}, {0, 0, DIR_NW}, {99, 199, DIR_SE},
    };
    for (const auto& c : cases) {
        MovePlayer(TileAt(c.column, c.row));
        Player->Action = ACTION_READY;
        Player->Travel_Dir = 0;
        Walk(c.dir);
        EXPECT_EQ(Player->Action, ACTION_READY) << c.column << " " << c.row << " " << c.dir;
        EXPECT_EQ(Player->Travel_Dir, 0) << c.column << " " << c.row << " " << c.dir;
        EXPECT_EQ(Player->Facing, c.dir) << c.column << " " << c.row << " " << c.dir;
    }
    // A way along the edge is still found.
    MovePlayer(TileAt(0, 50));
    Walk(DIR_NW);
    EXPECT_EQ(Player->Travel_Dir, DIR_N);
    Player->Action = ACTION_READY;
    Player->Travel_Dir = 0;
    // One column in, the same steps are taken.
    MovePlayer(TileAt(1, 50));
    Walk(DIR_W);
    EXPECT_EQ(Player->Travel_Dir, DIR_W);
}

} // namespace
