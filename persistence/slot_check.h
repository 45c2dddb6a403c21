// A saved game read and checked aside before a load touches the running game.
#pragma once

#include "persistence/formats/character_file.h"
#include "persistence/formats/game_state_file.h"
#include "persistence/map_load.h"

#include <optional>
#include <string>

namespace qv {

struct CheckedSlot {
    GameStateFile Game;
    CharacterFile Character;
    // The map's two files as read for the check, when the folder holds them: the load
    // installs these rather than reading them again.
    std::optional<SavedMapFiles> Map;
};

// Reads "savename" and "char" of the folder completely and checks what the load will
// index or open with them: the map stem and that the folder holds the map's ".map" and
// ".ent" (or "data/" ships the map), the portal stems, the player's column and row.
// On a fault gives nothing and sets why to a sentence for the player.
std::optional<CheckedSlot> Check_Saved_Game(const std::string& folder, std::string& why);

} // namespace qv
