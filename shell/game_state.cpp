/*
 * Forwards two separate kinds of reset, per game and per run, to the subsystems' own functions and
 * clears nothing directly.
 */
#include "shell/game_state.h"

#include "animation/effects.h"
#include "creatures/entity.h"
#include "dialogue/screen_pictures.h"
#include "magic/spell_windows.h"
#include "persistence/map_load.h"
#include "render/game_screen.h"
#include "script/quest_journal.h"
#include "shell/system.h"
#include "turns/turns_state.h"
#include "ui/windows.h"
#include "world/map_model.h"

namespace qv {

void Reset_Game_State() {
    Reset_UI_State();
    Reset_Magic_State();
    Reset_Creature_State();
    Reset_Shell_State();
    Reset_World_State();
    Reset_Render_State();
    Reset_Animation_State();
    Reset_Persistence_State();
    Reset_Script_State();
    Reset_Turns_State();
}

// Does not include Reset_Game_State; a caller that wants both kinds of state put back must call
// both.
void Reset_Run_State() {
    Reset_Render_Run_State();
    Reset_UI_Run_State();
    Reset_Animation_Run_State();
    Reset_Dialogue_Run_State();
}

} // namespace qv
