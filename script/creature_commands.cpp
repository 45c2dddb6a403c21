// Commands that create creatures, leave them dead where they stand, change their
// disposition, take them off the map, excuse the player's crime of this turn, and open a
// merchant's trade screen.
#include "creatures/entity.h"
#include "creatures/entity_factory.h"
#include "dialogue/merchant_table.h"
#include "dialogue/trade_mode.h"
#include "script/script_registry.h"
#include "script/story_events.h"
#include "world/map_model.h"

#include <string>

namespace qv {

namespace {

constexpr int CRIME_EXCUSED = -1;

// The creature stands on the tile whatever it holds; a kind the creature sheet lacks, or a
// tile off the map, makes none.
ScriptStep Drop_Ent(ScriptRun& run) {
    const int id = run.Number(1);
    const int tile = run.Number(2);
    if (!Script_Index(run, tile, 0, MAP_TILES - 1)) return ScriptStep::Next;
    auto creature = Generate_Entity(id, tile);
    if (!creature) {
        Script_Error(run, "no creature is of kind " + std::to_string(id) + ".");
        return ScriptStep::Next;
    }
    Entity_List.push_back(std::move(creature));
    return ScriptStep::Next;
}

// No death follows: the creature stays on its cell, frozen, with no remains or loot.
ScriptStep Npc_Die(ScriptRun& run) {
    const int id = run.Number(1);
    for (const auto& creature : Entity_List) {
        if (creature->ID != id) continue;
        creature->Action = ACTION_NONE;
        creature->Current_HP = 0;
    }
    return ScriptStep::Next;
}

// Only the three dispositions there are: wild, friendly, hostile.
ScriptStep Npc_Disp_Change(ScriptRun& run) {
    const int id = run.Number(1);
    const int value = run.Number(2);
    if (!Script_Index(run, value, ALIGN_WILD, ALIGN_HOSTILE)) return ScriptStep::Next;
    for (const auto& creature : Entity_List)
        if (creature->ID == id) creature->Alignment = value;
    return ScriptStep::Next;
}

// Gone without a trace: no death, sound or message, and the cell is free again. The list
// keeps a walk under way valid when a death script removes creatures.
ScriptStep Remove_Npc(ScriptRun& run) {
    const int id = run.Number(1);
    Remove_Creatures([id](const TEntity& creature) { return creature.ID == id; });
    return ScriptStep::Next;
}

// Forgives a crime marked earlier in this turn; a later one marks it again.
ScriptStep No_Crime(ScriptRun&) {
    if (Player) Player->CommitedCrime = CRIME_EXCUSED;
    return ScriptStep::Next;
}

// A key that names no merchant has no stock or prices to trade with: one line, no screen.
ScriptStep Init_Trade(ScriptRun& run) {
    const std::string& key = run.Word(1);
    if (!Find_Merchant(key)) {
        Script_Error(run, "no merchant is named \"" + key + "\".");
        return ScriptStep::Next;
    }
    Trade_Mode(key);
    return ScriptStep::Next;
}

} // namespace

void Bind_Creature_Commands(ScriptCommandTable& table) {
    table.Bind("drop_ent", Drop_Ent);
    table.Bind("npc_die", Npc_Die);
    table.Bind("npc_disp_change", Npc_Disp_Change);
    table.Bind("remove_npc", Remove_Npc);
    table.Bind("no_crime", No_Crime);
    table.Bind("init_trade", Init_Trade);
}

} // namespace qv
