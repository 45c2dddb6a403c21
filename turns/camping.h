// Camping: the player rests in place, one game minute a frame, until woken.
#pragma once

namespace qv {

// 1 from the moment the camping question is asked until the rest ends, else 0; the
// heads-up display lights the camp button while it is 1.
extern int GUI_Camping;

// Runs the whole camping interaction: the site checks, the question and the rest. Always 0.
// A rest that ends in the player's death runs the death sequence, which may leave a new
// game running: callers read the globals afresh afterwards.
int Player_Camp();

// Camping's part of the game-state reset: no rest under way.
void Reset_Camping_State();

} // namespace qv
