// The creature file of a map: one record per creature or person, to the end of the file.
// A shipped record holds the kind, the place, the facing and the script; a saved one adds
// the creature's allegiance, mobility, hit points, frame and home tile.
#pragma once

#include "persistence/formats/map_file.h"
#include "platform/stream.h"

#include <string>
#include <vector>

namespace qv {

struct CreatureRecord {
    int ID = 0;     // a byte
    int X = 0;      // a byte
    int Y = 0;      // a byte
    int Facing = 0; // a byte
    std::string Script;
    // Saved files only.
    int Alignment = 0; // a byte
    int Mobility = 0;  // a byte
    int Current_HP = 0;
    int Frame = 0; // a byte
    int HomeTile = 0;
};

// Every record from the stream's position to its end; MapFileError when the file ends
// inside a record.
std::vector<CreatureRecord> Read_MapEntityFile(plat::LEStream& in, MapVariant variant);

// One saved record (byte fields keep their low 8 bits).
void Write_CreatureRecord(plat::LEStream& out, const CreatureRecord& record);
// One shipped record: the kind, the place, the facing and the script, nothing more.
void Write_ShippedCreatureRecord(plat::LEStream& out, const CreatureRecord& record);

} // namespace qv
