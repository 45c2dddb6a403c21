// The player's timed actions, played by the frames counted since each began: the melee
// swing and the recoil here, the missiles and the casting in their own files.
#include "animation/player_actions.h"
#include "animation/controller_blocks.h"
#include "animation/line_plot.h"
#include "creatures/entity.h"
#include "shell/sound_effects.h"
#include "shell/system.h"
#include "turns/combat.h"
#include "turns/turn_stages.h"

#include <algorithm>

namespace qv {

namespace {

constexpr int SWING_STRIKE_DT = 21;
constexpr int SWING_END_AFTER = 40;
constexpr int RECOIL_END_AFTER = 20;

// The action whose launch or release has been made: its player, its kind and the frame it
// began. Every starter sets Event_Point anew, so a new action never matches an old mark.
struct TLaunch {
    std::weak_ptr<TEntity> player;
    int action = 0;
    int event_point = 0;
};
TLaunch Launch;

// A swing strikes once, at its 21st frame; when frames are passed over that strike is
// lost, as the swing has always lost it, while the swing still ends.
void Melee_Block(const std::shared_ptr<TEntity>& player, int dt) {
    TEntity& p = *player;
    p.ActionLastTurn = ACTION_MELEE;
    if (dt == 1) p.Frame = FRAME_SWING_1;
    if (dt == 8) p.Frame = FRAME_SWING_2;
    if (dt == 15) {
        p.Frame = FRAME_SWING_3;
        SFX("combat_miss");
    }
    if (dt == SWING_STRIKE_DT) {
        p.Frame = FRAME_SWING_4;
        Land_Blow(player);
        if (Player != player) return;
    }
    if (dt == 25) p.Frame = FRAME_SWING_5;
    if (dt > SWING_END_AFTER) {
        p.Frame = FRAME_STAND;
        p.Action = ACTION_READY;
        Advance_Stage();
    }
}

// The recoil costs no turn and leaves its last cell until the standing or the walking
// replaces it.
void Recoil_Block(TEntity& p, int dt) {
    if (dt == 1) p.Frame = FRAME_RECOIL_1;
    if (dt == 8) p.Frame = FRAME_RECOIL_2;
    if (dt > RECOIL_END_AFTER) p.Action = p.Travel_Dir == 0 ? ACTION_READY : ACTION_WALK;
}

} // namespace

bool Launch_Made(const std::shared_ptr<TEntity>& player) {
    return Launch.player.lock() == player && Launch.action == player->Action &&
           Launch.event_point == player->Event_Point;
}

void Mark_Launch(const std::shared_ptr<TEntity>& player) {
    Launch = {player, player->Action, player->Event_Point};
}

void Forget_Launch() {
    Launch = {};
}

void Land_Blow(const std::shared_ptr<TEntity>& player) {
    if (player->Bash_Mode == 0)
        AI_Attack(player, player->Attk_Entity.lock());
    else
        Player_Bash();
}

void Begin_Wind_Down(TEntity& player) {
    player.Proj_Impact = 2;
    player.Proj_Impact_Time = Sys->TGTicks;
}

bool Missile_Lost(const std::shared_ptr<TEntity>& player) {
    if (player->Proj_Impact != 0 || !Launch_Made(player)) return false;
    return std::none_of(Projectile_List.begin(), Projectile_List.end(),
                        [&](const std::shared_ptr<TLinePlot>& p) { return p && p->OriginEnt == player; });
}

void End_Missile_Action(TEntity& player) {
    player.Action = ACTION_READY;
    player.Proj_Impact_Time = 0;
    player.Proj_Impact = 0;
    Advance_Stage();
}

void Player_Actions(const std::shared_ptr<TEntity>& player, int dt) {
    // Each block runs only while the action is its own when it is reached, so one that ends
    // its action here hands the rest of the pass to the next.
    if (player->Action == ACTION_MELEE) Melee_Block(player, dt);
    if (Player != player) return;
    if (player->Action == ACTION_BOW) Bow_Block(player, dt);
    if (Player != player) return;
    if (player->Action == ACTION_RANGED) Throw_Block(player, dt);
    if (Player != player) return;
    if (player->Action == ACTION_CAST) Cast_Block(player, dt);
    if (Player != player) return;
    if (player->Action == ACTION_HURT) Recoil_Block(*player, dt);
}

} // namespace qv
