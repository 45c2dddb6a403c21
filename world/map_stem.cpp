/*
 * Checks a map name before loading: a bad one gives a message and 0, without reaching
 * Load_Dungeon_Level.
 */
#include "world/map_stem.h"

#include "persistence/map_load.h"
#include "ui/message_log.h"

namespace qv {

int Load_Map_By_Name(const std::string& name, int mode) {
    if (!ValidMapStem(name)) {
        Add_Message("Critical error... '" + name + ".map' was not found!", MSG_HARM);
        return 0;
    }
    return Load_Dungeon_Level(name, mode);
}

} // namespace qv
