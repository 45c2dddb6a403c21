// A saved game read and checked aside before a load touches the running game.
#pragma once

#include "persistence/formats/character_file.h"
#include "persistence/formats/game_state_file.h"
#include "persistence/map_load.h"
#include "platform/stream.h"

#include <optional>
#include <string>
#include <vector>

namespace qv {

// One file of a slot by its name, with its bytes as read.
struct SlotFile {
    std::string Name;
    plat::Bytes Bytes;
};

struct CheckedSlot {
    GameStateFile Game;
    CharacterFile Character;
    // The current map's two files as read for the check, when the folder holds them: the
    // load installs these rather than reading them again.
    std::optional<SavedMapFiles> Map;
    // Every file of the folder as it was read and checked, its manifest last (made here
    // for a slot saved without one): the load installs these, sharing the slot's file
    // where it can.
    std::vector<SlotFile> Files;
};

// Reads every file of the folder, each only when it is a regular file no larger than its
// kind can be. A slot with a manifest must hold exactly the files it names, each of the
// size and CRC-32 it gives. Then parses in full by its format, and checks for values the
// rules cannot make: "savename", "char", the current map's ".map", ".ent" and ".opq", and
// every merchant's ".mer"; the other maps' files too when the slot has no manifest (with
// one, their bytes are those the game wrote, and the map loader checks them as it enters
// them). Then checks what the load will index or open with them: the map stem and that
// the folder holds that map or "data/" ships it, the portal stems, the player's column and
// row. On a fault gives nothing and sets why to a sentence for the player naming the file.
std::optional<CheckedSlot> Check_Saved_Game(const std::string& folder, std::string& why);

} // namespace qv
