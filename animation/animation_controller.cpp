#include "animation/animation_controller.h"

#include "animation/controller_blocks.h"
#include "animation/creature_pass.h"
#include "creatures/entity.h"
#include "shell/system.h"
#include "world/object_damage.h"

namespace qv {

plat::audio::ChannelPtr Step_Channel;

void Reset_Controller_State() {
    Step_Channel.reset();
    Forget_Launch();
}

int Animation_Controller() {
    if (!Sys || !Player) return 0;
    // Held for the pass: a trap, a script or a blast called from a block can end the game
    // and make another player, and the blocks after it must not act on the new one.
    const std::shared_ptr<TEntity> player = Player;

    Night_Fireflies(*player);
    // Taken once: the actions of this pass all see the same count, however many frames
    // the blocks present meanwhile.
    const int dt = Sys->TGTicks - player->Event_Point;
    Standing_Toggle(*player);
    Player_Actions(player, dt);
    if (Player == player) {
        Walking_Cycle(*player);
        if (Scroll_Step(*player)) Settle_Step(player);
    }
    Creature_Pass();
    End_Tile_Shake();
    return 0;
}

void End_Tile_Shake() {
    if (Tile_Shake[0] > 0 && Sys->TGTicks > Tile_Shake[1] + 2) Tile_Shake[0] = 0;
}

} // namespace qv
