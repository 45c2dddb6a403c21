// The game state file "savename": the save's name and time stamp, the current map, the
// play time and clock, the game options and the story tables.
#pragma once

#include "persistence/formats/map_file.h"
#include "platform/stream.h"

#include <array>
#include <optional>
#include <string>

namespace qv {

// A game state file that ends before its last, optional field.
class GameFileError : public MapFileError {
public:
    using MapFileError::MapFileError;
};

struct GameStateFile {
    std::string Save_Name, Date, Time, Map_Filename;
    int TotalSecs = 0, TGTurns = 0, TGDays = 0, Map_Coloration = 0;
    std::array<int, 10> GameOption{};     // entries 1..9 stored
    std::array<int, 256> Narrative_Exp{}; // 0..255 stored
    std::array<int, 101> Quest{};         // 1..100 stored
    std::array<int, 50> NPCHistory{};     // 1..49 stored
    std::optional<int> QuickTravel;       // the optional last field
};

// Throws GameFileError when the file ends anywhere before its last field; a file that
// ends inside that field has none.
GameStateFile Read_GameStateFile(plat::LEStream& in);
// Always writes the last field (0 when there is none).
void Write_GameStateFile(plat::LEStream& out, const GameStateFile& f);

// The three lines a slot list shows.
struct SlotListing {
    std::string Save_Name, Date, Time;
};
SlotListing Read_SlotListing(plat::LEStream& in);

} // namespace qv
