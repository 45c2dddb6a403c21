// The frame pass of everything on the map that is timed in frames: the player's step with
// the map scrolling under him, his timed actions, the creatures' actions, the fireflies of
// the night and the end of a struck object's shake.
#pragma once

#include "platform/audio.h"

namespace qv {

// The channel of the newest footstep; each footstep replaces it.
extern plat::audio::ChannelPtr Step_Channel;

// One pass, run once per frame by the main loop and by nothing else. Each block sees the
// player as the blocks before it left him, so an action that ends in this pass lets the
// walking go on in the same pass. Always 0.
int Animation_Controller();

// No footstep channel and no launch made: the controller's state before a game.
void Reset_Controller_State();

} // namespace qv
