// A conversation opened by a script with the first person of an identifier, from any
// distance and out of sight, as a click on that person would open it.
#include "creatures/entity.h"
#include "dialogue/npc_interact.h"
#include "script/script_registry.h"

namespace qv {

namespace {

// Only the first of that identifier is tried, even when it refuses.
ScriptStep Trigger_Talk(ScriptRun& run) {
    const int id = run.Number(1);
    for (const TEntityPtr& e : Entity_List) {
        if (e && e->ID == id) {
            NPC_INTERACT(e);
            break;
        }
    }
    return ScriptStep::Next;
}

} // namespace

void Bind_Talk_Commands(ScriptCommandTable& table) {
    table.Bind("trigger_talk", Trigger_Talk);
}

} // namespace qv
