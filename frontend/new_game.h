// The set-up of a new game for the character in Player.
#pragma once

namespace qv {

// Clears the story tables, loads the first map "35", restarts the clocks and the message
// log, puts the map's light of the hour in force and hands the first turn to the player
// (Sys.STAGE 1). The awakening sequence, the
// welcome lines and the starting chest come with the rest of the front end. Needs Sys and
// Player. The caller resets the game state (Reset_Game_State) before it makes the
// character. Returns 0.
int INIT_NEW_GAME();

// The map every new game starts on.
inline constexpr const char* FIRST_MAP = "35";

} // namespace qv
