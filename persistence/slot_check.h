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
    // Every file of the folder as it was read and checked: the load copies these, not the
    // folder, so what it installs is what was checked.
    std::vector<SlotFile> Files;
};

// Reads every file of the folder, each only when it is a regular file no larger than its
// kind can be, and parses each in full by its format: "savename", "char" (a character
// with a name, a level and hit points he can have), and every map's ".map", ".ent" and
// ".opq", which go together. Then checks what the load will index or open with them: the
// map stem and that the folder holds that map or "data/" ships it, the portal stems, the
// player's column and row. On a fault gives nothing and sets why to a sentence for the
// player naming the file.
std::optional<CheckedSlot> Check_Saved_Game(const std::string& folder, std::string& why);

} // namespace qv
