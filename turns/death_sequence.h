// The end of a game whose player has died.
#pragma once

namespace qv {

// Shows the death screen, clears the game and runs the main menu; returns once a new or a
// loaded game runs, with a new Player. Callers hold no reference into the old game across
// it and read the globals afresh afterwards. Always 0.
int Death_Sequence();

} // namespace qv
