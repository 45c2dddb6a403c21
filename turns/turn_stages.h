// The turn stages: each action of the player or of the creatures ends with Advance_Stage;
// EndOfTurn advances the world.
#pragma once

namespace qv {

// Ends one action of the current stage.
int Advance_Stage();
// Advances the world by n turns.
int EndOfTurn(int n);

} // namespace qv
