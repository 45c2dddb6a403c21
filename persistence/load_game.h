// Loading a saved game: the load dialog and the replacing of the running game.
#pragma once

namespace qv {

// Shows the load dialog; 1 when a game was loaded, 0 on Esc or when the chosen slot holds
// no complete game (then a message box says why and the running game is as it was).
int Load_Game();

// Loads slot n (1 to 10) without the dialog; the same result.
int Load_Slot(int n);

} // namespace qv
