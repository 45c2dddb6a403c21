// Commands that take an object or its barrier off a cell, take the running object's script
// away, and set off powder kegs.
#include "script/script_registry.h"
#include "world/alter_map.h"
#include "world/map_model.h"

#include <algorithm>
#include <string>
#include <vector>

namespace qv {

namespace {

bool Map_Cell(const ScriptRun& run, int tile) {
    return Script_Index(run, tile, 0, MAP_TILES - 1);
}

TTile& At(int tile) {
    return Map_Tile[static_cast<std::size_t>(tile)];
}

// The object record stays, with its tile code.
ScriptStep Destroy_Obj(ScriptRun& run) {
    const int tile = run.Number(1);
    if (!Map_Cell(run, tile)) return ScriptStep::Next;
    At(tile).Obj = 0;
    At(tile).Barrier = BARRIER_FREE;
    return ScriptStep::Next;
}

// The running script goes on: it was cut into tokens before it began. Without a record the
// object has no script to lose, and the cell keeps its code.
ScriptStep Destroy_Script(ScriptRun& run) {
    if (!ValidTile(run.tile)) return ScriptStep::Next;
    const auto record = TTInfo::Get(run.tile);
    if (!record) {
        Script_Error(run, "no object at " + std::to_string(run.tile) + ".");
        return ScriptStep::Next;
    }
    record->Script.clear();
    if (At(run.tile).Tile_Code == TCODE_NEAR_TRIGGER) At(run.tile).Tile_Code = 0;
    return ScriptStep::Next;
}

// The kegs going off now. A keg's own script runs before its cell changes, so a script
// that sets the same keg off again would never end; a keg in the list is marked exploding.
std::vector<int> Exploding;

// A cell that is no keg, or a keg that is already going off, does nothing.
ScriptStep Det_Keg(ScriptRun& run) {
    const int tile = run.Number(1);
    if (!Map_Cell(run, tile) || At(tile).Tile_Code != TCODE_KEG) return ScriptStep::Next;
    if (std::find(Exploding.begin(), Exploding.end(), tile) != Exploding.end()) return ScriptStep::Next;
    const auto record = TTInfo::Get(tile);
    if (!record) {
        Script_Error(run, "no keg at " + std::to_string(tile) + ".");
        return ScriptStep::Next;
    }
    Exploding.push_back(tile);
    Alter_Map(MAP_KEG_BLAST, tile, record);
    Exploding.pop_back();
    return ScriptStep::Next;
}

ScriptStep Remove_Barrier(ScriptRun& run) {
    const int tile = run.Number(1);
    if (Map_Cell(run, tile)) Alter_Map(MAP_CLEAR_BARRIER, tile, nullptr);
    return ScriptStep::Next;
}

} // namespace

void Bind_Map_Object_Commands(ScriptCommandTable& table) {
    table.Bind("destroy_obj", Destroy_Obj);
    table.Bind("destroy_script", Destroy_Script);
    table.Bind("det_keg", Det_Keg);
    table.Bind("remove_barrier", Remove_Barrier);
}

} // namespace qv
