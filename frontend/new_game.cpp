#include "frontend/new_game.h"

#include "persistence/map_load.h"
#include "platform/sys.h"
#include "shell/system.h"
#include "ui/message_log.h"

namespace qv {

int INIT_NEW_GAME() {
    TSystem& sys = *Sys;
    // Index 0 of each table is no story entry and keeps its value.
    for (std::size_t n = 1; n < sys.Narrative_Exp.size(); ++n) sys.Narrative_Exp[n] = 0;
    for (std::size_t n = 1; n < sys.Quest.size(); ++n) sys.Quest[n] = 0;
    for (std::size_t n = 1; n < sys.NPCHistory.size(); ++n) sys.NPCHistory[n] = 0;

    Map_Filename = FIRST_MAP;
    Load_Dungeon_Level(FIRST_MAP, 0);

    sys.TGTicks = 0;
    sys.TGTurns = 0;
    sys.MilliStart = plat::sys::Millisecs();
    // A new log: what the map load wrote belongs to no game yet.
    Message_List = {};
    sys.STAGE = 1;
    return 0;
}

} // namespace qv
