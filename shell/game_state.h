// The one reset of everything a running game holds. Start-up, a new game, loading a game,
// clearing a game and the test fixtures all go through it, so a global added to its
// owner's reset is cleared on every one of those paths.
#pragma once

namespace qv {

// Puts every subsystem's per-game state back as a fresh run has it, in a fixed order:
// the windows and the log, magic, the player and the creatures, the story tables and play
// time of Sys, the map, the view, the effects, the current map's name, and the turns (no
// rest under way). The program's own objects stay: the tables, the pictures, the sound
// cache, the pointer, and Sys itself with its options and clocks.
void Reset_Game_State();

// What lives for the whole run and no game resets: the animation phases, the button
// flares and their stars' turn, the screen particles and the equipment layers, put back as
// the program starts them. The program never calls it; the tests do, between tests.
void Reset_Run_State();

} // namespace qv
