#include "frontend/new_game.h"

#include "persistence/map_load.h"
#include "platform/sys.h"
#include "shell/system.h"
#include "ui/message_log.h"

namespace qv {

int INIT_NEW_GAME() {
    TSystem& sys = *Sys;
    // The caller reset the game state before it made the character; the story tables
    // are cleared again here, as the set-up always does.
    Reset_Story_Tables(sys);

    Map_Filename = FIRST_MAP;
    Load_Dungeon_Level(FIRST_MAP, 0);

    sys.TGTicks = 0;
    sys.TGTurns = 0;
    sys.MilliStart = plat::sys::Millisecs();
    // A new log: what the map load wrote belongs to no game yet.
    Reset_Message_Log();
    sys.STAGE = 1;
    // The first map's light of this hour: without it the map stays black until a turn ends.
    sys.Update_Map_Color();
    return 0;
}

} // namespace qv
