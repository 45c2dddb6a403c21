#include "persistence/clear_game.h"

#include "creatures/entity_support.h"
#include "persistence/game_windows.h"
#include "persistence/save_folder.h"
#include "platform/input.h"
#include "shell/game_state.h"
#include "shell/system.h"
#include "ui/pointer.h"

#include <optional>
#include <vector>

namespace qv {

void Clear_Game() {
    // The windows close while the player and the pack still exist: the mixer gives its
    // items back to the pack, which outlives the game.
    Close_Game_Windows();
    // The pack and the clock keep their values until a new game or a load sets them.
    const std::vector<TItemPtr> pack = Player_Inventory;
    std::optional<TSystem> clock;
    if (Sys) clock = *Sys;
    Reset_Game_State();
    Player_Inventory = pack;
    if (Sys && clock) {
        Sys->TGTicks = clock->TGTicks;
        Sys->TGTurns = clock->TGTurns;
        Sys->Cycle = clock->Cycle;
        Sys->TGDays = clock->TGDays;
        Sys->DayPhase = clock->DayPhase;
        Sys->STAGE = clock->STAGE;
        Sys->RoundCount = clock->RoundCount;
    }
    Pointer.ClearMouse();
    plat::input::FlushKeys();
    Clear_TMP_Cache();
}

} // namespace qv
