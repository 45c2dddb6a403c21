// The player's step as the animation pass plays it out, pass by pass: the map sliding
// under him, the walking cycle and its footsteps, the settling on the new cell with what
// lies there, and the things the pass keeps besides (the standing cells, the fireflies,
// the end of a struck object's shake).
#include "animation/animation_controller.h"
#include "animation/map_slide.h"
#include "platform/audio.h"
#include "platform/sys.h"
#include "shell/sound_effects.h"
#include "shell/startup_assets.h"
#include "tests/support/flat_wav.h"
#include "tests/support/step_slide.h"
#include "tests/world/play_fixture.h"
#include "world/automap.h"
#include "world/map_geometry.h"
#include "world/object_damage.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace qv;

class PlayerStep : public qvtest::PlayTest {
protected:
    PlayerStep() {
        Sys->TGTicks = START;
        SFX_Step.assign(STEP_SOUNDS, nullptr);
        MapSlideX = MapSlideY = 0.0f;
        GFX_Offset_X = GFX_Offset_Y = 0.0f;
        PALX_X = PALX_Y = 0.0f;
        Pointer.M1 = MOUSE_UP;
        Player->Frame = 11;
        Player->Facing = DIR_S;
    }
    ~PlayerStep() override {
        SFX_Step.clear();
        GFX_Offset_X = GFX_Offset_Y = 0.0f;
    }

    // One pass of the main loop: the frame presented before it, then the animation.
    static void Pass() {
        ++Sys->TGTicks;
        Animation_Controller();
    }
    static void Walk(int d) {
        Pointer.Angle = d;
        Walk_Function();
    }
    // Passes until the step has settled; their count.
    static int Step_Passes() {
        int passes = 0;
        while (Player->Travel_Dir != 0 && passes < 100) {
            Pass();
            ++passes;
        }
        return passes;
    }
    // A footstep that plays: only the sound the footstep should choose is there to play.
    static void Only_Step_Sound(int index) {
        static const auto sound = [] {
            const std::string wav = qvtest::FlatWav(0.2f, 2205);
            return plat::audio::DecodeSound(reinterpret_cast<const std::uint8_t*>(wav.data()), wav.size());
        }();
        SFX_Step.assign(STEP_SOUNDS, nullptr);
        SFX_Step[index] = sound;
    }

    static constexpr int START = 100; // a multiple of 4: the cycle advances in passes 1, 5, 9, ...
};

// The background moves by 0.69 a pass: -26.22 after 38.
constexpr float EAST_BACKGROUND = -0x1.a38522p+4f;

TEST_F(PlayerStep, EastStepPassByPass) {
    const int from = Player->Tile;
    const int hx = Global_Map_HandleX, hy = Global_Map_HandleY;
    Walk(DIR_E);
    ASSERT_EQ(Player->Action, ACTION_WALK);
    ASSERT_EQ(Player->Travel_Dir, DIR_E);

    // The cycle advances at passes 1, 5, 9, ... from the standing cell: 0, 1, 2, ...; the
    // feet touch the ground at cells 2 and 7, in passes 9 and 29.
    std::vector<int> footsteps;
    for (int pass = 1; pass <= 37; ++pass) {
        const auto channel = Step_Channel;
        Pass();
        if (Step_Channel != channel) footsteps.push_back(pass);
        ASSERT_EQ(MapSlideX, qvtest::EAST_SLIDE[pass - 1]) << pass;
        ASSERT_EQ(MapSlideY, 0.0f) << pass;
        ASSERT_EQ(Global_Map_HandleX, hx) << pass;
        ASSERT_EQ(Player->Tile, from) << pass;
        ASSERT_EQ(Player->Action, ACTION_WALK) << pass;
        ASSERT_EQ(Player->ActionLastTurn, ACTION_WALK) << pass;
        ASSERT_EQ(Player->Frame, (pass - 1) / 4) << pass;
        ASSERT_EQ(Player->Facing, DIR_E) << pass;
    }
    EXPECT_EQ(footsteps, (std::vector<int>{9, 29}));
    EXPECT_EQ(Actions(), 0);

    Pass();
    EXPECT_EQ(Global_Map_HandleX, hx + 1);
    EXPECT_EQ(Global_Map_HandleY, hy);
    EXPECT_EQ(Player->Tile, from + 1);
    EXPECT_EQ(Player->X, TileColumn(from) + 1);
    EXPECT_EQ(MapSlideX, 0.0f);
    EXPECT_EQ(Player->Travel_Dir, 0);
    EXPECT_EQ(Player->Action, ACTION_READY);
    EXPECT_EQ(Player->Frame, 11);
    EXPECT_EQ(Map_Tile[from].Barrier, BARRIER_FREE);
    EXPECT_EQ(Map_Tile[from + 1].Barrier, BARRIER_PLAYER);
    EXPECT_EQ(Player->AreaTile[DIR_E], from + 2);
    EXPECT_EQ(Actions(), 1);
    EXPECT_EQ(GFX_Offset_X, qvtest::EAST_LAST);
    EXPECT_EQ(GFX_Offset_Y, 0.0f);
    EXPECT_EQ(PALX_X, EAST_BACKGROUND);
    EXPECT_EQ(PALX_Y, 0.0f);

    // Standing, nothing more happens: no further action closes.
    for (int i = 0; i < 40; ++i) Pass();
    EXPECT_EQ(Actions(), 1);
    EXPECT_EQ(Player->Tile, from + 1);
}

TEST_F(PlayerStep, EveryDirectionOnEvenAndOddRowsAboveAndBelowTheViewTop) {
    // The tile steps of the direction table on an even and on an odd row.
    constexpr std::array<std::array<int, 9>, 2> DELTA = {{
        {0, -200, -100, 1, 100, 200, 99, -1, -101},
        {0, -200, -99, 1, 101, 200, 100, -1, -100},
    }};
    // Rows 50 and 51, and rows 10 and 11, where the view's handle row is negative.
    for (const int start : {5050, 5150, 1050, 1150})
        for (int d = DIR_N; d <= DIR_NW; ++d) {
            ClearWorldKeepPlayer();
            MovePlayer(start);
            MapSlideX = MapSlideY = 0.0f;
            const int hx = Global_Map_HandleX, hy = Global_Map_HandleY;
            Walk(d);
            ASSERT_EQ(Player->Travel_Dir, d) << start << " " << d;
            const int passes = d % 2 == 1 ? 38 : 19;
            for (int pass = 1; pass < passes; ++pass) {
                Pass();
                ASSERT_EQ(Global_Map_HandleX, hx) << start << " " << d << " " << pass;
                ASSERT_EQ(Global_Map_HandleY, hy) << start << " " << d << " " << pass;
                ASSERT_EQ(Player->Travel_Dir, d) << start << " " << d << " " << pass;
            }
            Pass();
            const int to = start + DELTA[TileRow(start) % 2][d];
            EXPECT_EQ(Player->Travel_Dir, 0) << start << " " << d;
            EXPECT_EQ(Player->Tile, to) << start << " " << d;
            EXPECT_EQ(Player->X, TileColumn(to)) << start << " " << d;
            EXPECT_EQ(Player->Y, TileRow(to)) << start << " " << d;
            EXPECT_EQ(Global_Map_HandleX, Player->X - 8) << start << " " << d;
            EXPECT_EQ(Global_Map_HandleY, Player->Y - 18) << start << " " << d;
            EXPECT_EQ(MapSlideX, 0.0f) << start << " " << d;
            EXPECT_EQ(MapSlideY, 0.0f) << start << " " << d;
        }
}

TEST_F(PlayerStep, FootstepsSoundTheGroundBeingEntered) {
    const struct {
        int base;
        int outdoors;
        int first; // the index of the first footstep's sound; the second is the other one
    } grounds[] = {
        {0, 0, 2},  {1, 1, 2},  {12, 0, 2}, {79, 0, 2},  {82, 1, 2}, // soft, indoors or out
        {13, 1, 0}, {78, 1, 0}, {83, 1, 0}, {130, 1, 0},             // hard, outdoors
        {13, 0, 4}, {78, 0, 4}, {83, 0, 4}, {130, 0, 4},             // hard, indoors
    };
    for (const auto& g : grounds) {
        ClearWorldKeepPlayer();
        Sys->Map_Outdoors = g.outdoors;
        Player->StepSFX = 0;
        // The cell being left is of another ground: it does not count.
        Map_Tile[Player->Tile].Base = g.base == 13 ? 1 : 13;
        Map_Tile[Player->AreaTile[DIR_W]].Base = g.base;
        Walk(DIR_W);
        ASSERT_EQ(Player->Travel_Dir, DIR_W);
        // Consecutive footsteps alternate between the ground's two sounds, the second first.
        int heard = 0;
        Only_Step_Sound(g.first + 1);
        plat::sys::ScriptedRandom rnd;
        while (Player->Travel_Dir != 0) {
            const auto channel = Step_Channel;
            Pass();
            if (Step_Channel == channel) continue;
            EXPECT_TRUE(plat::audio::ChannelPlaying(Step_Channel)) << g.base << " " << g.outdoors << " " << heard;
            EXPECT_TRUE(Player->Frame == 2 || Player->Frame == 7) << Player->Frame;
            ++heard;
            Only_Step_Sound(g.first + (heard % 2 == 0 ? 1 : 0));
        }
        EXPECT_EQ(heard, 2) << g.base;
        // Each footstep plays at a rate drawn from 0.8 up to 1.2 (the ground's own effects
        // draw the rest).
        std::vector<std::pair<double, double>> rates;
        for (const auto& r : rnd.AskedReal())
            if (r.first == 0.8) rates.push_back(r);
        EXPECT_EQ(rates, (std::vector<std::pair<double, double>>(2, {0.8, 1.2}))) << g.base;
        plat::audio::StopChannel(Step_Channel);
    }
}

TEST_F(PlayerStep, WhatTheNewCellSetsOff) {
    struct Case {
        const char* what;
        int obj, decal, base, m1, const_walk, light, roll;
        int hp_lost;       // needle brush
        bool splash;       // "Footsplash" on arrival
        bool disarm_sound; // a removed trap's plate
        int frame;
        int lum;
    };
    // The cell's light: 0x302010 with his own light, 0x605040 without it.
    const Case cases[] = {
        {"plain", 0, 0, 1, MOUSE_UP, 0, 2, 0, 0, false, false, 11, 32},
        {"cat's eyes alone", 0, 0, 1, MOUSE_UP, 0, 8, 0, 0, false, false, 11, 80},
        {"torch and cat's eyes", 0, 0, 1, MOUSE_UP, 0, 10, 0, 0, false, false, 11, 32},
        {"button held", 0, 0, 1, MOUSE_HELD, 0, 0, 0, 0, false, false, 9, 32},
        {"walking on", 0, 0, 1, MOUSE_UP, 1, 0, 0, 0, false, false, 9, 32},
        {"water", 0, 0, 125, MOUSE_UP, 0, 0, 0, 0, true, false, 11, 32},
        {"water, button held", 0, 0, 125, MOUSE_HELD, 0, 0, 0, 0, false, false, 9, 32},
        {"last dry ground", 0, 0, 124, MOUSE_UP, 0, 0, 0, 0, false, false, 11, 32},
        {"removed trap", 0, 53, 1, MOUSE_UP, 0, 0, 0, 0, false, true, 11, 32},
        {"known trap", 0, 54, 1, MOUSE_UP, 0, 0, 0, 0, false, false, 11, 32},
        {"needle brush, light", 95, 0, 1, MOUSE_UP, 0, 0, 1, 1, false, false, 11, 32},
        {"needle brush, hard", 95, 0, 1, MOUSE_UP, 0, 0, 2, 2, false, false, 11, 32},
        {"thick needle brush, light", 96, 0, 1, MOUSE_UP, 0, 0, 2, 2, false, false, 11, 32},
        {"thick needle brush, hard", 96, 0, 1, MOUSE_UP, 0, 0, 3, 3, false, false, 11, 32},
        {"other brush", 94, 0, 1, MOUSE_UP, 0, 0, 0, 0, false, false, 11, 32},
    };
    for (const Case& c : cases) {
        ClearWorldKeepPlayer();
        MovePlayer(5050);
        const int to = Player->AreaTile[DIR_E];
        Sys->TGTicks = START;
        Player->Action = ACTION_READY;
        Player->Current_HP = 1000;
        Player->Frame = 11;
        Player->Light = c.light;
        Sys->ConstWalk = c.const_walk;
        Message_List.clear();
        SoundCache.clear();
        TTile& cell = Map_Tile[to];
        cell.Obj = c.obj;
        cell.Base_Decal = c.decal;
        cell.Base = c.base;
        cell.Shader = 0x302010;
        cell.BaseShader = 0x605040;
        Walk(DIR_E);
        Pointer.M1 = c.m1;
        for (int pass = 1; pass < 38; ++pass) Pass();
        ASSERT_EQ(Player->Travel_Dir, DIR_E) << c.what;
        Clear_Effect_Log();
        // The last pass draws only the brush's prick: the roll scripted is its damage.
        {
            plat::sys::ScriptedRandom rng({c.roll, 1});
            Pass();
            if (c.hp_lost > 0) {
                ASSERT_FALSE(rng.Asked().empty()) << c.what;
                const auto range = c.obj == 95 ? std::pair{1, 2} : std::pair{2, 3};
                EXPECT_EQ(rng.Asked()[0], range) << c.what;
            }
        }
        EXPECT_EQ(Player->Tile, to) << c.what;
        EXPECT_EQ(1000 - Player->Current_HP, c.hp_lost) << c.what;
        EXPECT_EQ(Logged("You walked into some Needle Brush!"), c.hp_lost > 0) << c.what;
        if (c.hp_lost > 0) {
            // The message comes first; he was still walking, so the prick starts no recoil.
            const auto log = Log();
            EXPECT_EQ(log.front(), "You walked into some Needle Brush!") << c.what;
        }
        EXPECT_EQ(Player->Action, ACTION_READY) << c.what;
        EXPECT_EQ(EffectsNamed("Footsplash", to), c.splash ? 1 : 0) << c.what;
        const bool disarm = std::any_of(SoundCache.begin(), SoundCache.end(),
                                        [](const TSoundElement& e) { return e.file == "SFX_Disarm_Fail"; });
        EXPECT_EQ(disarm, c.disarm_sound) << c.what;
        EXPECT_EQ(Player->Frame, c.frame) << c.what;
        EXPECT_EQ(Player->Lum, c.lum) << c.what;
        EXPECT_EQ(Actions(), 1) << c.what;
        Sys->RoundCount = 0;
        Pointer.M1 = MOUSE_UP;
    }
}

TEST_F(PlayerStep, APlayerOnlyPassLeftBehindIsFree) {
    const int first = Player->Tile;
    const int pass_cell = Player->AreaTile[DIR_E];
    Map_Tile[pass_cell].Barrier = BARRIER_PLAYER_PASS;
    // With a side free the walk would slide past the pass instead of entering it.
    Map_Tile[Player->AreaTile[DIR_NE]].Barrier = BARRIER_WALL;
    Map_Tile[Player->AreaTile[DIR_SE]].Barrier = BARRIER_WALL;
    Walk(DIR_E);
    EXPECT_EQ(Step_Passes(), 38);
    EXPECT_EQ(Map_Tile[first].Barrier, BARRIER_FREE);
    EXPECT_EQ(Map_Tile[pass_cell].Barrier, BARRIER_PLAYER);
    Walk(DIR_E);
    EXPECT_EQ(Step_Passes(), 38);
    EXPECT_EQ(Map_Tile[pass_cell].Barrier, BARRIER_FREE);
    EXPECT_EQ(Map_Tile[pass_cell + 1].Barrier, BARRIER_PLAYER);
    EXPECT_EQ(Actions(), 2);
}

TEST_F(PlayerStep, StandingCellsAlternateEveryThirtyFrames) {
    const struct {
        int action, m1, tick, frame_before, frame_after;
    } cases[] = {
        {ACTION_READY, MOUSE_UP, 15, 11, 12},   {ACTION_READY, MOUSE_UP, 45, 12, 11},
        {ACTION_READY, MOUSE_UP, 75, 19, 11},   {ACTION_READY, MOUSE_UP, 14, 11, 11},
        {ACTION_READY, MOUSE_UP, 16, 11, 11},   {ACTION_READY, MOUSE_HIT, 15, 11, 11},
        {ACTION_READY, MOUSE_HELD, 15, 11, 11}, {ACTION_HURT, MOUSE_UP, 15, 19, 19},
    };
    for (const auto& c : cases) {
        Player->Action = c.action;
        Player->Event_Point = c.tick; // the recoil at its start shows its first cell instead
        Player->Frame = c.frame_before;
        Pointer.M1 = c.m1;
        Sys->TGTicks = c.tick;
        Animation_Controller();
        if (c.action == ACTION_READY) {
            EXPECT_EQ(Player->Frame, c.frame_after) << c.tick << " " << c.m1;
        }
        if (c.action == ACTION_HURT) {
            EXPECT_EQ(Player->Frame, c.frame_after);
        }
    }
}

TEST_F(PlayerStep, FirefliesOnlyOnOutdoorNightsOverSoftGround) {
    struct Case {
        int cycle, outdoors;
        const char* ambience;
        int base;
        int chance; // the one-in-ten draw
        bool firefly;
    };
    const Case cases[] = {
        {750, 1, "", 1, 1, true},    {1389, 1, "", 12, 1, true},
        {1000, 1, "", 79, 1, true},  {1000, 1, "", 82, 1, true},
        {749, 1, "", 1, 1, false},   {1390, 1, "", 1, 1, false},
        {1000, 0, "", 1, 1, false},  {1000, 1, "sfx_desert", 1, 1, false},
        {1000, 1, "", 0, 1, false},  {1000, 1, "", 13, 1, false},
        {1000, 1, "", 78, 1, false}, {1000, 1, "", 83, 1, false},
        {1000, 1, "", 1, 2, false},
    };
    for (const Case& c : cases) {
        Clear_Effect_Log();
        Sys->Cycle = c.cycle;
        Sys->Map_Outdoors = c.outdoors;
        Sys->AtmosSound = c.ambience;
        // Column draw 6 and row draw 14 put the firefly on the player's own cell.
        Map_Tile[Player->Tile].Base = c.base;
        plat::sys::ScriptedRandom rng({c.chance, 6, 14});
        Animation_Controller();
        EXPECT_EQ(EffectsNamed("FireFly", Player->Tile), c.firefly ? 1 : 0) << c.cycle << " " << c.base;
        const bool night_out = c.cycle >= 750 && c.cycle <= 1389 && c.outdoors && std::string(c.ambience).empty();
        // The cell is drawn only after the chance came up: column first, then row.
        using Draws = std::vector<std::pair<int, int>>;
        const Draws draws = !night_out ? Draws{} : c.chance == 1 ? Draws{{1, 10}, {1, 12}, {1, 28}} : Draws{{1, 10}};
        // A firefly made draws for its own particle after these; they are the effect's.
        Draws asked = rng.Asked();
        if (c.firefly && asked.size() > draws.size()) asked.resize(draws.size());
        EXPECT_EQ(asked, draws) << c.cycle << " " << c.base;
    }
}

TEST_F(PlayerStep, FirefliesLeaveOutBothEndsOfTheMapAndAllBeyond) {
    Sys->Cycle = 1000;
    Sys->Map_Outdoors = 1;
    for (TTile& c : Map_Tile) c.Base = 1;
    const struct {
        int player_tile, column_draw, row_draw;
        int tile; // where the firefly would be
        bool made;
    } cases[] = {
        {TileAt(5, 13), 1, 1, 0, false},         {TileAt(5, 13), 2, 1, 1, true},
        {TileAt(93, 185), 12, 28, 19999, false}, {TileAt(93, 185), 11, 28, 19998, true},
        {TileAt(2, 3), 1, 1, -1003, false},      {TileAt(98, 198), 12, 28, 21304, false},
        {TileAt(0, 50), 1, 14, 4995, true}, // the column runs over into the row above
    };
    for (const auto& c : cases) {
        Clear_Effect_Log();
        MovePlayer(c.player_tile);
        plat::sys::ScriptedRandom rng({1, c.column_draw, c.row_draw});
        Animation_Controller();
        const auto& log = Effect_Log();
        const bool made = std::any_of(log.begin(), log.end(),
                                      [&](const TEffect_Call& e) { return e.Name == "FireFly" && e.Tile == c.tile; });
        EXPECT_EQ(made, c.made) << c.tile;
        if (!c.made) {
            EXPECT_TRUE(log.empty()) << c.tile;
        }
    }
}

TEST_F(PlayerStep, AStruckObjectShakesInThreeFrames) {
    Tile_Shake = {5252, START};
    Sys->TGTicks = START; // struck in this pass
    std::vector<int> shaking;
    for (int frame = 0; frame < 6; ++frame) {
        Animation_Controller();
        if (Tile_Shake[0] == 5252) shaking.push_back(Sys->TGTicks);
        ++Sys->TGTicks;
    }
    EXPECT_EQ(shaking, (std::vector<int>{START, START + 1, START + 2}));
}

} // namespace
