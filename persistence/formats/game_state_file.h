// The game state file "savename" of a saved game: the save's name and time stamp, the
// current map, the play time and clock, the game options and the story tables. The reader
// takes the bytes apart and the writer puts them together; what they mean to the running
// game is the save and load operations'.
#pragma once

#include "persistence/formats/game_file_error.h"
#include "platform/stream.h"

#include <array>
#include <optional>
#include <string>

namespace qv {

// Entries stored of each table (the first index stored is 1, but 0 for Narrative_Exp).
inline constexpr int GAME_OPTIONS_STORED = 9;
inline constexpr int NARRATIVE_STORED = 256;
inline constexpr int QUESTS_STORED = 100;
inline constexpr int NPC_HISTORY_STORED = 49;

struct GameStateFile {
    std::string Save_Name, Date, Time, Map_Filename;
    int TotalSecs = 0, TGTurns = 0, TGDays = 0, Map_Coloration = 0;
    std::array<int, 10> GameOption{};     // entries 1..9 stored
    std::array<int, 256> Narrative_Exp{}; // 0..255 stored
    std::array<int, 101> Quest{};         // 1..100 stored
    std::array<int, 50> NPCHistory{};     // 1..49 stored
    std::optional<int> QuickTravel;       // the optional last field; absent in older files
};

// The whole file from the stream's position. Throws GameFileError when the file ends
// before the quick-travel field; a file that ends there, or inside it, has none.
GameStateFile Read_GameStateFile(plat::LEStream& in);
// Every field, the quick-travel field too (0 when absent).
void Write_GameStateFile(plat::LEStream& out, const GameStateFile& f);

// What the slot lists show of a save: its first three lines. A file cut short gives
// empty texts for the lines it lacks.
struct SlotListing {
    std::string Save_Name, Date, Time;
};
SlotListing Read_SlotListing(plat::LEStream& in);

} // namespace qv
