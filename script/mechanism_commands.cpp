// Commands that map objects' scripts use to work the map: a portcullis raised or lowered
// (crushing whoever stands still under it), a lever thrown, a hidden object or passage
// shown or hidden, and a trap sprung with nobody as its victim.
#include "creatures/entity.h"
#include "script/script_registry.h"
#include "shell/framework/tw_framework.h"
#include "shell/sound_effects.h"
#include "ui/message_log.h"
#include "world/alter_map.h"
#include "world/map_model.h"
#include "world/traps.h"

#include <string>

namespace qv {

namespace {

constexpr int PORT_LOWERED_1 = 215;
constexpr int PORT_LOWERED_2 = 216;
constexpr int PORT_RAISED_1 = 217;
constexpr int PORT_RAISED_2 = 218;
constexpr int PORT_CRUSH_DAMAGE = 350;
constexpr int LEVER_DOWN = 4;

TTile& Cell(int tile) {
    return Map_Tile[static_cast<std::size_t>(tile)];
}

// The record of the run's own cell, which a lever or a trap needs; a run without one
// (a script no object started) logs a line and the command is skipped.
TTInfoPtr Own_Object(const ScriptRun& run) {
    TTInfoPtr record = ValidTile(run.tile) ? TTInfo::Get(run.tile) : nullptr;
    if (!record) Script_Error(run, "no object at " + std::to_string(run.tile) + ".");
    return record;
}

// Lowering crushes every creature standing still on the cell, in list order (each one's
// script runs inside the walk, which stays valid as the list changes), then strikes the
// player standing there.
void Crush(int tile) {
    for (const TEntityPtr& e : Entity_List)
        if (e && e->Tile == tile && e->ToX == 0 && e->ToY == 0) e->Crushed();
    if (Player && Player->Tile == tile) Player->Trauma(PORT_CRUSH_DAMAGE, DMG_PHYSICAL, 0);
}

ScriptStep Toggle_Port(ScriptRun& run) {
    const int tile = run.Number(1);
    if (!Script_Index(run, tile, 0, MAP_TILES - 1)) return ScriptStep::Next;
    if (CheckBit(Cell(tile).Flag, TILE_RESERVED)) {
        // A creature is stepping onto the cell: nothing of this script may go on as if
        // the gate had moved.
        Add_Message("Please wait for all turns to finish before attempting this action.", MSG_WARN);
        return ScriptStep::End;
    }
    const int obj = Cell(tile).Obj;
    if (obj == PORT_LOWERED_1 || obj == PORT_LOWERED_2) {
        Alter_Map(MAP_PORTCULLIS_UP, tile, nullptr);
    } else if (obj == PORT_RAISED_1 || obj == PORT_RAISED_2) {
        Alter_Map(MAP_PORTCULLIS_DOWN, tile, nullptr);
        Crush(tile);
    }
    return ScriptStep::Next;
}

// A lever in position 4 goes to 5; in 5, or in any other state, it joins the cycle at 4.
ScriptStep Toggle_Switch(ScriptRun& run) {
    const TTInfoPtr record = Own_Object(run);
    if (!record) return ScriptStep::Next;
    SFX("SFX_Lever");
    Alter_Map(record->State == LEVER_DOWN ? MAP_SWITCH_5 : MAP_SWITCH_4, run.tile, record);
    return ScriptStep::Next;
}

// A hidden object leaves its cell passable and a shown one blocks it, whatever the
// barrier was before.
ScriptStep Toggle_Obj(ScriptRun& run) {
    const int tile = run.Number(1);
    if (!Script_Index(run, tile, 0, MAP_TILES - 1)) return ScriptStep::Next;
    TTile& cell = Cell(tile);
    ToggleBit(cell.Flag, TILE_HIDDEN);
    cell.Barrier = CheckBit(cell.Flag, TILE_HIDDEN) ? BARRIER_FREE : BARRIER_WALL;
    return ScriptStep::Next;
}

// Its one token is stepped over unread.
ScriptStep Trap(ScriptRun& run) {
    if (const TTInfoPtr record = Own_Object(run)) Deploy_Trap(record, nullptr);
    return ScriptStep::Next;
}

} // namespace

void Bind_Mechanism_Commands(ScriptCommandTable& table) {
    table.Bind("toggle_port", Toggle_Port);
    table.Bind("toggle_switch", Toggle_Switch);
    table.Bind("toggle_obj", Toggle_Obj);
    table.Bind("trap", Trap);
}

} // namespace qv
