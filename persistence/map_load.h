// Loading a map: the one map loader, and the globals its header fills.
#pragma once

#include "persistence/formats/map_entity_file.h"
#include "persistence/formats/map_file.h"
#include "platform/gfx.h"

#include <string>
#include <vector>

namespace qv {

// The file stem of the current map ("34", "to", "goblin_cit_l1"), set by every map load;
// compared exactly, letter case included.
extern std::string Map_Filename;
// The name shown to the player on entering.
extern std::string Map_Name;
// The stems of the maps beyond the four edges; empty where an edge leads nowhere.
extern std::string Border_Map_North;
extern std::string Border_Map_East;
extern std::string Border_Map_South;
extern std::string Border_Map_West;
// The picture behind the map, by its name in the picture archive; "" or "EMPTY" for none.
extern std::string Parallax_Map_Name;
// That picture, and the fog layer of a foggy map; null when there is none.
extern plat::gfx::ImagePtr Parallax_Image;
extern plat::gfx::ImagePtr Fog_Map;

// A map's two files as read in full from the working cache, not yet applied.
struct SavedMapFiles {
    MapFile Map;
    std::vector<CreatureRecord> Creatures;
};

// Whether a read header can be applied: its stem is a map stem and every position it
// gives lies on the map.
bool Map_Header_Fits(const MapHeader& h, MapVariant variant);

// Loads the map of that name; mode 1 is a transition during play, 0 a new game or a load.
// A map whose files are missing or damaged is reported in the log and leaves the current
// map, its globals and the player as they were. Always 0.
int Load_Dungeon_Level(const std::string& name, int mode);
// As Load_Dungeon_Level(name, 0), with the cached map's files already read (by the check
// of a loaded slot), so that a load reads its map once.
int Load_Checked_Map(const std::string& name, SavedMapFiles files);

// No current map.
void Reset_Persistence_State();

} // namespace qv
