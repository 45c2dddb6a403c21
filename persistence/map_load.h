// Loading a map: the one map loader and the name of the current map.
#pragma once

#include <string>

namespace qv {

// The file stem of the current map ("34", "to", "goblin_cit_l1"), set by every map load;
// compared exactly, letter case included.
extern std::string Map_Filename;

// Loads the map of that name; mode 1 is a transition during play, 0 a new game or a load.
int Load_Dungeon_Level(const std::string& name, int mode);

// No current map.
void Reset_Persistence_State();

} // namespace qv
