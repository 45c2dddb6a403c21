#include "world/map_stem.h"

#include "persistence/map_load.h"
#include "ui/message_log.h"

namespace qv {

bool ValidMapStem(const std::string& name) {
    if (name.empty()) return false;
    for (const unsigned char ch : name) {
        const bool ok =
            (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == '-';
        if (!ok) return false;
    }
    return true;
}

int Load_Map_By_Name(const std::string& name, int mode) {
    if (!ValidMapStem(name)) {
        Add_Message("Critical error... '" + name + ".map' was not found!", MSG_HARM);
        return 0;
    }
    return Load_Dungeon_Level(name, mode);
}

} // namespace qv
