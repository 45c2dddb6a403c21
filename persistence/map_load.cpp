#include "persistence/map_load.h"

namespace qv {

std::string Map_Filename;

int Load_Dungeon_Level(const std::string& name, int /*mode*/) {
    // Map files are not read yet: the map of that name becomes the current one.
    Map_Filename = name;
    return 0;
}

void Reset_Persistence_State() {
    Map_Filename.clear();
}

} // namespace qv
