// The turns' part of the one game-state reset.
#pragma once

namespace qv {

// Puts the per-game state of the turns back as a new run has it: no rest under way.
void Reset_Turns_State();

} // namespace qv
