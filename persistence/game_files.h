// The running game as its two game files store it: the game state from Sys, and the
// player with his pack.
#pragma once

#include "persistence/formats/character_file.h"
#include "persistence/formats/game_state_file.h"
#include "platform/stream.h"

#include <string>

namespace qv {

// The game state to save under that name, stamped with the local date and time.
GameStateFile Current_Game_State(const std::string& save_name);
// A read game state put into Sys and Map_Filename; QuickTravel only when the file had it.
void Apply_Game_State(const GameStateFile& f);
// The player and the 93 entries of Player_Inventory.
CharacterFile Current_Character();

plat::Bytes GameState_Bytes(const GameStateFile& f);
plat::Bytes Character_Bytes(const CharacterFile& f);

} // namespace qv
