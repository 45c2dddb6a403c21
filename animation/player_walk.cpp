// The player's figure while he stands and while he walks, and his footsteps.
#include "animation/animation_controller.h"
#include "animation/controller_blocks.h"
#include "content/catalogue.h"
#include "creatures/entity.h"
#include "platform/audio.h"
#include "platform/sys.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "ui/pointer.h"
#include "world/map_model.h"

namespace qv {

namespace {

constexpr int FRAME_WALK_LAST = 9;
constexpr int FRAME_STAND_A = 11;
constexpr int FRAME_STAND_B = 12;
// The feet touch the ground in these cells of the walking cycle.
constexpr int FRAME_FOOT_LEFT = 2;
constexpr int FRAME_FOOT_RIGHT = 7;

constexpr int STAND_PERIOD = 30;
constexpr int STAND_PHASE = 15;
constexpr int WALK_PERIOD = 4;
constexpr int WALK_PHASE = 1;

// The first of the two footstep sounds of each ground.
constexpr int STEP_HARD = 0;
constexpr int STEP_SOFT = 2;
constexpr int STEP_DUNGEON = 4;

// Floors below the first floor cell count as soft as well.
bool Soft_Ground(int base) {
    return base < 1 || FLOOR_SOFT.Has(base);
}

void Footstep(TEntity& player) {
    const int entered = player.AreaTile[player.Travel_Dir];
    const int g = ValidTile(entered) ? Map_Tile[entered].Base : 0;
    player.StepSFX = player.StepSFX == 1 ? 0 : 1;
    int k = STEP_HARD;
    if (Sys->Map_Outdoors == 0) k = STEP_DUNGEON;
    if (Soft_Ground(g)) k = STEP_SOFT;
    const int index = player.StepSFX + k;
    const SoundPtr sound = index < static_cast<int>(SFX_Step.size()) ? SFX_Step[index] : nullptr;
    Step_Channel = plat::audio::CueSound(sound);
    plat::audio::SetChannelRate(Step_Channel, static_cast<float>(plat::sys::Rnd(0.8, 1.2)));
    plat::audio::SetChannelVolume(Step_Channel, static_cast<float>(Sys->GameOption[7]) * 0.01f);
    plat::audio::ResumeChannel(Step_Channel);
}

} // namespace

void Standing_Toggle(TEntity& player) {
    if (player.Action != ACTION_READY || Pointer.M1 != MOUSE_UP) return;
    if (Sys->TGTicks % STAND_PERIOD != STAND_PHASE) return;
    player.Frame = player.Frame == FRAME_STAND_A ? FRAME_STAND_B : FRAME_STAND_A;
}

void Walking_Cycle(TEntity& player) {
    if (player.Action != ACTION_WALK) return;
    player.ActionLastTurn = ACTION_WALK;
    // The cycle follows the frame count, not the step, so it runs on across steps.
    if (Sys->TGTicks % WALK_PERIOD != WALK_PHASE) return;
    player.Frame = player.Frame < FRAME_WALK_LAST ? player.Frame + 1 : 0;
    // A walk with no direction left has no cell ahead to turn to or to sound.
    if (player.Travel_Dir < 1 || player.Travel_Dir > 8) return;
    player.Facing = player.Travel_Dir;
    if (player.Frame == FRAME_FOOT_LEFT || player.Frame == FRAME_FOOT_RIGHT) Footstep(player);
}

} // namespace qv
