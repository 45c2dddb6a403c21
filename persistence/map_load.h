// Loading a map: the one map loader, and the globals its header fills.
#pragma once

#include "platform/gfx.h"

#include <string>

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

// Loads the map of that name; mode 1 is a transition during play, 0 a new game or a load.
// A map whose files are missing or damaged is reported in the log and leaves the current
// map, its globals and the player as they were. Always 0.
int Load_Dungeon_Level(const std::string& name, int mode);

// No current map.
void Reset_Persistence_State();

} // namespace qv
