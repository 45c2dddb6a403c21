// The check of an authored map and its translation into the shipped map and creature
// files' contents. Every rule the game needs of a shipped map is checked here, each fault
// reported as FILE:LINE: reason; see content/maps/README.md for the list.
#pragma once

#include <string>
#include <vector>

#include "persistence/formats/map_entity_file.h"
#include "persistence/formats/map_file.h"
#include "tools/common/records.h"
#include "tools/mapc/references.h"
#include "tools/mapc/tmx_document.h"

namespace qv::mapc {

struct CompiledMap {
    MapHeader header;
    std::vector<MapCell> cells; // MAP_FILE_CELLS
    std::vector<qv::MapObject> objects;
    std::vector<CreatureRecord> creatures;
};

// The Tile_Codes of the objects a player can click (open, read, use or step through): each
// needs its object record, or the game finds nothing to act on.
bool Needs_Record(int tile_code);

// The tile whose diamond holds a point of Tiled's staggered pixel space; false when the
// point lies off the map.
bool TileAtPoint(double x, double y, int& column, int& row);

// Fills `out` from `tmx`; false when any fault was found (all of them in `errors`).
bool CheckMap(const TmxMap& tmx, const References& refs, CompiledMap& out, tools::Errors& errors);

} // namespace qv::mapc
