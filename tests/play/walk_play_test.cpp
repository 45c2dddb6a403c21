// The premade fighter walks three cells east on map "35" in the real game: each step
// started as the held button starts it, then played out by the frame loop a pass at a
// time, the map sliding under him pass by pass until he has settled on each new cell.
#include "animation/animation_controller.h"
#include "animation/map_slide.h"
#include "content/catalogue.h"
#include "creatures/entity.h"
#include "persistence/map_load.h"
#include "platform/audio.h"
#include "platform/fs.h"
#include "platform/gfx.h"
#include "platform/sys.h"
#include "render/game_screen.h"
#include "shell/program/main_loop.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "tests/play/play_run.h"
#include "tests/support/content_skip.h"
#include "tests/support/step_slide.h"
#include "ui/pointer.h"
#include "world/map_geometry.h"
#include "world/map_model.h"
#include "world/walking.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using namespace qv;
namespace fs = plat::fs;
namespace gfx = plat::gfx;

// The index of the footstep sound of a ground, its first sound when `second` is 0: soft
// ground (floors below 13 and 79 to 82) 2 and 3, hard ground 0 and 1 outdoors, 4 and 5
// indoors.
int Step_Sound(int base, bool outdoors, int second) {
    const bool soft = base < 13 || (base >= 79 && base <= 82);
    return (soft ? 2 : outdoors ? 0 : 4) + second;
}

TEST(PlayWalk, TheFighterWalksThreeCellsEastOnMap35FrameByFrame) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    qvtest::GameRun run(35);
    ASSERT_TRUE(run.in_game_folder);

    ASSERT_TRUE(qvtest::Quick_Start());
    ASSERT_TRUE(Player);
    ASSERT_EQ(Map_Filename, "35");
    const int start = Player->Tile;
    ASSERT_EQ(start, 17532);
    ASSERT_EQ(Map_Tile[start].Barrier, BARRIER_PLAYER);
    // The new game stands him ready, and the walk starts only from ready.
    ASSERT_EQ(Player->Action, ACTION_READY);

    // The pointer rests on the side panel, where it picks nothing on the map, with the
    // button up; it points east.
    Pointer.X = 700;
    Pointer.Y = 300;
    Pointer.Tile = -1;
    Pointer.Focus = FOCUS_NONE;
    Pointer.M1 = MOUSE_UP;
    Pointer.Angle = DIR_E;
    Sys->TGTicks = 0; // the walking cycle advances in the passes that present frames 1, 5, 9, ...
    // Three actions a turn: each turn that closes during the walk held three steps, so the
    // steps taken are the actions of the stage under way plus three for each turn passed,
    // whether or not a creatures' stage closed a turn between the steps.
    Player->RoundsPerTurn = 3;
    const int rounds = Sys->RoundCount;
    const int turns = Sys->TGTurns;
    const auto actions = [turns] { return Sys->RoundCount + 3 * (Sys->TGTurns - turns); };
    const int hx = Global_Map_HandleX;
    const int hy = Global_Map_HandleY;
    // The footsteps' sounds as the game loaded them; each footstep is checked against them.
    const std::vector<SoundPtr> loaded = SFX_Step;

    for (int step = 1; step <= 3; ++step) {
        const int from = start + step - 1;
        const int to = from + 1;
        ASSERT_EQ(Map_Tile[to].Barrier, BARRIER_FREE) << step;
        ASSERT_EQ(Player->Action, ACTION_READY) << step;
        // The frame pass reads the pointer afresh, which points wherever the mouse is.
        Pointer.Angle = DIR_E;
        Walk_Function();
        ASSERT_EQ(Player->Action, ACTION_WALK) << step;
        ASSERT_EQ(Player->Travel_Dir, DIR_E) << step;

        // The ground being entered decides the footsteps; only the sound the next one
        // should take is left loaded, so a footstep that plays took the right one.
        const int ground = Map_Tile[to].Base;
        const bool outdoors = Sys->Map_Outdoors != 0;
        auto only = [&](int index) {
            SFX_Step.assign(STEP_SOUNDS, nullptr);
            SFX_Step[index] = loaded[index];
        };
        only(Step_Sound(ground, outdoors, Player->StepSFX == 1 ? 0 : 1));
        int footsteps = 0;
        for (int pass = 1; pass <= 38; ++pass) {
            const auto channel = Step_Channel;
            const int frame_before = Player->Frame;
            Main_Loop_Pass();
            if (Step_Channel != channel) {
                ++footsteps;
                EXPECT_TRUE(Player->Frame == 2 || Player->Frame == 7) << step << " " << pass;
                EXPECT_TRUE(plat::audio::ChannelPlaying(Step_Channel)) << step << " " << pass;
                only(Step_Sound(ground, outdoors, Player->StepSFX == 1 ? 0 : 1));
            }
            if (pass < 38) {
                ASSERT_EQ(MapSlideX, qvtest::EAST_SLIDE[pass - 1]) << step << " " << pass;
                ASSERT_EQ(MapSlideY, 0.0f) << step << " " << pass;
                ASSERT_EQ(Global_Map_HandleX, hx + step - 1) << step << " " << pass;
                ASSERT_EQ(Player->Tile, from) << step << " " << pass;
                ASSERT_EQ(Player->Action, ACTION_WALK) << step << " " << pass;
                ASSERT_EQ(Map_Tile[from].Barrier, BARRIER_PLAYER) << step << " " << pass;
                ASSERT_EQ(actions(), rounds + step - 1) << step << " " << pass;
                // The cycle moves on in the passes that start on frames 1, 5, 9, ...
                const int expected = Sys->TGTicks % 4 == 2 ? (frame_before < 9 ? frame_before + 1 : 0) : frame_before;
                ASSERT_EQ(Player->Frame, expected) << step << " " << pass;
            }
        }
        EXPECT_EQ(footsteps, 2) << step;
        // Settled in the 38th pass.
        EXPECT_EQ(MapSlideX, 0.0f) << step;
        EXPECT_EQ(Global_Map_HandleX, hx + step) << step;
        EXPECT_EQ(Global_Map_HandleY, hy) << step;
        EXPECT_EQ(Player->Tile, to) << step;
        EXPECT_EQ(Player->X, TileColumn(to)) << step;
        EXPECT_EQ(Player->Travel_Dir, 0) << step;
        EXPECT_EQ(Player->Action, ACTION_READY) << step;
        EXPECT_EQ(Player->Frame, 11) << step;
        EXPECT_EQ(Map_Tile[from].Barrier, BARRIER_FREE) << step;
        EXPECT_EQ(Map_Tile[to].Barrier, BARRIER_PLAYER) << step;
        EXPECT_EQ(actions(), rounds + step) << step;
        EXPECT_EQ(Map_Filename, "35");
    }
    SFX_Step = loaded;
    EXPECT_EQ(Player->Tile, 17535);
}

} // namespace
