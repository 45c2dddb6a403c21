// A creature's step: the frames it takes at each speed of the creature sheet and in each
// direction, the walk pictures, the arrival's cells and what the new floor does, and a
// destination off the map.
#include "tests/animation/creature_fixture.h"

#include "animation/effect_log.h"
#include "content/catalogue.h"
#include "shell/framework/tw_framework.h"

#include <tuple>

namespace {

using namespace qv;
using qvtest::CreatureTest;

class WalkTest : public CreatureTest {
protected:
    WalkTest() { Start_Effect_Log(); }
    ~WalkTest() override { Stop_Effect_Log(); }

    // What a creature mover does to start a step toward its neighbour in direction d.
    static void Step(const TEntityPtr& e, int d) {
        const int to = e->AreaTile[d];
        e->Travel_Dir = d;
        e->Facing = d;
        e->ToX = TileColumn(to);
        e->ToY = TileRow(to);
        SetBit(Map_Tile[to].Flag, TILE_RESERVED);
        e->Action = ACTION_WALK;
    }

    // Passes until the creature stands ready again; 0 when it takes more than 200.
    static int Passes(const TEntityPtr& e) {
        for (int n = 1; n <= 200; ++n) {
            Frame();
            if (e->Action == ACTION_READY) return n;
        }
        return 0;
    }
};

TEST_F(WalkTest, FramesPerStepAtEachSpeed) {
    // The slide adds the speed (twice it sideways) each pass, in single precision; a
    // straight step is done at 26 or 52 pixels, a diagonal one past 13.
    const struct {
        float speed;
        int straight, diagonal;
    } speeds[] = {{0.35f, 75, 38}, {0.5f, 52, 27}, {0.55f, 48, 24}, {0.75f, 35, 18}, {1.0f, 26, 14}, {1.5f, 18, 9}};
    for (const auto& s : speeds) {
        for (int d = 1; d <= 8; ++d) {
            Entity_List.clear();
            const TEntityPtr e = Creature(1, 50, 80);
            e->MoveSpeed = s.speed;
            Step(e, d);
            const int to = e->AreaTile[d];
            EXPECT_EQ(Passes(e), d % 2 == 0 ? s.diagonal : s.straight) << s.speed << " toward " << d;
            EXPECT_EQ(std::make_tuple(e->Tile, e->X, e->Y, e->ToX, e->ToY),
                      std::make_tuple(to, to % 100, to / 100, 0, 0));
            EXPECT_EQ(std::make_tuple(e->Ent_Slide_X, e->Ent_Slide_Y, e->Travel_Dir), std::make_tuple(0.0f, 0.0f, 0));
            EXPECT_EQ(e->AreaTile[0], to);
            EXPECT_EQ(CheckBit(Map_Tile[TileAt(50, 80)].Flag, TILE_OCCUPIED), 0);
            EXPECT_EQ(CheckBit(Map_Tile[to].Flag, TILE_OCCUPIED), 1);
            EXPECT_EQ(CheckBit(Map_Tile[to].Flag, TILE_RESERVED), 0);
            Map_Tile[to].Flag = 0;
        }
    }
}

TEST_F(WalkTest, SlideOfTheFirstPasses) {
    // Speed 0.55 north-east: x by 1.1 and y by -0.55 a pass, stored as floats.
    const TEntityPtr e = Creature(1, 50, 80);
    e->MoveSpeed = 0.55f;
    Step(e, 2);
    Frames(3);
    EXPECT_EQ(e->Ent_Slide_X, 1.1f + 1.1f + 1.1f);
    EXPECT_EQ(e->Ent_Slide_Y, -0.55f - 0.55f - 0.55f);
    EXPECT_EQ(e->Action, ACTION_WALK);
}

TEST_F(WalkTest, WalkPicturesFollowTheFrameCount) {
    // Fast walkers: 2 to 5, a picture every 4 frames (at ticks 1 mod 4); slow ones 2 to 8
    // at their rate (ticks 1 mod the rate). From a standing picture the cycle starts at 2.
    const struct {
        float speed;
        int rate;
        std::vector<int> pictures; // at ticks 1001 to 1012
    } cases[] = {
        {1.0f, 4, {2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4}},
        {1.5f, 4, {2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4}},
        {0.5f, 2, {2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7}},
    };
    for (const auto& c : cases) {
        Entity_List.clear();
        Sys->TGTicks = 1000;
        const TEntityPtr e = Creature(1, 50, 80);
        e->MoveSpeed = c.speed;
        e->AnimRate = c.rate;
        e->Frame = 1;
        // A step long enough to see the whole cycle: west, far off.
        Step(e, 7);
        e->Ent_Slide_X = 100.0f;
        std::vector<int> seen;
        for (int i = 0; i < 12; ++i) {
            Frame();
            seen.push_back(e->Frame);
        }
        EXPECT_EQ(seen, c.pictures) << c.speed;
    }
    // The fast cycle wraps from 5 to 2, the slow one from 8 to 2.
    Entity_List.clear();
    const TEntityPtr fast = Creature(1, 50, 80), slow = Creature(1, 50, 84);
    slow->MoveSpeed = 0.5f;
    slow->AnimRate = 1;
    fast->Frame = 5;
    slow->Frame = 8;
    Step(fast, 7);
    Step(slow, 7);
    fast->Ent_Slide_X = slow->Ent_Slide_X = 100.0f;
    Sys->TGTicks = 1000;
    Frame();
    EXPECT_EQ(std::make_pair(fast->Frame, slow->Frame), std::make_pair(2, 8)); // 1001 mod 1 is 0: no change
    slow->AnimRate = 0;                                                        // never divides by zero
    Frames(4);
    EXPECT_EQ(std::make_pair(fast->Frame, slow->Frame), std::make_pair(3, 8));
}

TEST_F(WalkTest, TheNewFloorSplashesSoundsAndSpringsItsTrap) {
    const struct {
        int base, tile_code, trap;
        int flying;
        bool splash, sprung;
    } cases[] = {
        {125, 0, 0, 0, true, false},
        {124, 0, 0, 0, false, false},
        {125, 0, 0, 1, false, false},
        {0, TCODE_FLOOR_TRIGGER, 1, 0, false, true},
        {0, TCODE_FLOOR_TRIGGER, 1, 1, false, false},
        {0, 0, 1, 0, false, false}, // not a floor trigger
    };
    for (const auto& c : cases) {
        Entity_List.clear();
        Ext_Tile_List.clear();
        Clear_Effect_Log();
        const TEntityPtr e = Creature(1, 50, 80);
        e->IsFlying = c.flying;
        const int to = e->AreaTile[3];
        Map_Tile[to] = TTile{};
        Map_Tile[to].Base = c.base;
        Map_Tile[to].Tile_Code = c.tile_code;
        auto record = std::make_shared<TTInfo>();
        record->Tile = to;
        record->Trap = c.trap;
        Ext_Tile_List.push_back(record);
        Step(e, 3);
        Passes(e);
        bool splashed = false;
        for (const auto& call : Effect_Log())
            if (call.Name == "Footsplash" && call.Tile == to && call.Variant == -1) splashed = true;
        EXPECT_EQ(splashed, c.splash) << c.base << " flying " << c.flying;
        EXPECT_EQ(c.trap != 0 && record->Trap == 0, c.sprung) << c.tile_code << " flying " << c.flying;
    }
}

TEST_F(WalkTest, AStepOffTheMapEndsWhereItBegan) {
    // A destination past the map's edge (a mover's slip) is no place to stand: the
    // creature stays on its tile and no cell outside the map is touched.
    const TEntityPtr e = Creature(1, 0, 80);
    Step(e, 7);
    e->ToX = -1;
    EXPECT_GT(Passes(e), 0);
    EXPECT_EQ(std::make_tuple(e->X, e->Y, e->Tile), std::make_tuple(0, 80, TileAt(0, 80)));
    EXPECT_EQ(CheckBit(Map_Tile[TileAt(0, 80)].Flag, TILE_OCCUPIED), 1);
}

} // namespace
