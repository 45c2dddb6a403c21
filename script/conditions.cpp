// The conditions: each tests the player or the world when the run reaches it and ends the
// run when the test fails. They consume their arguments whether they pass or not.
#include "animation/effects.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "platform/sys.h"
#include "script/script.h"
#include "script/script_registry.h"
#include "shell/system.h"
#include "ui/message_box.h"
#include "ui/message_log.h"
#include "world/map_model.h"

namespace qv {

namespace {

ScriptStep Pass_If(bool holds) {
    return holds ? ScriptStep::Next : ScriptStep::End;
}

ScriptStep Condition(ScriptRun& run) {
    return Pass_If(MSGBox(run.Word(1), run.Word(2), run.Word(3)) == 1);
}

ScriptStep Cond_Detected(ScriptRun&) {
    return ScriptStep::Next;
}

ScriptStep Cond_Gold(ScriptRun& run) {
    const int amount = run.Number(1);
    if (Player && Player->Gold >= amount) return ScriptStep::Next;
    Add_Message("You do not have enough gold!", MSG_WARN);
    return ScriptStep::End;
}

ScriptStep Cond_Health(ScriptRun&) {
    if (Player && Player->Current_HP != Player->MAX_HP) return ScriptStep::Next;
    Add_Message("Your Hit Points are currently at maximum.", MSG_INFO);
    Play_Notice();
    return ScriptStep::End;
}

ScriptStep Cond_Mana(ScriptRun&) {
    if (Player && Player->Current_MP != Player->MAX_MP) return ScriptStep::Next;
    Add_Message("Your Mana Points are currently at maximum.", MSG_INFO);
    Play_Notice();
    return ScriptStep::End;
}

// The pack, the gold cell, the equipment and the quick slots; not the hand, not a chest.
ScriptStep Cond_Item(ScriptRun& run) {
    const std::string& name = run.Word(1);
    for (int slot = 1; slot <= SLOT_LAST; ++slot)
        if (Slot_Item(slot).Description == name) return ScriptStep::Next;
    return ScriptStep::End;
}

// A quest number the table lacks cannot be tested: the guarded commands do not run.
ScriptStep Quest_Test(ScriptRun& run, bool equal) {
    const int q = run.Number(1);
    const int s = run.Number(2);
    if (!Sys || !Script_Index(run, q, 0, QUEST_LAST)) return ScriptStep::End;
    return Pass_If((Sys->Quest[static_cast<std::size_t>(q)] == s) == equal);
}

ScriptStep Cond_Quest(ScriptRun& run) {
    return Quest_Test(run, true);
}

ScriptStep Cond_Not_Quest(ScriptRun& run) {
    return Quest_Test(run, false);
}

ScriptStep Cond_Special(ScriptRun& run) {
    return Pass_If(Special_Condition(run.Number(1)) != 0);
}

ScriptStep Cond_Spot(ScriptRun& run) {
    // The roll is drawn before the ability is read, pass or fail.
    const int roll = plat::sys::Rand(1, 30);
    if (!Player || roll > Player->Ability_Spot()) return ScriptStep::End;
    Add_Message("[Spot Hidden SUCCESS!]", MSG_STORY);
    Add_Effect("Flare", run.tile, 4);
    return ScriptStep::Next;
}

// A square without an object record has no state to compare: the test fails.
ScriptStep Cond_State(ScriptRun& run) {
    const int t = run.Number(1);
    const int s = run.Number(2);
    const auto record = ValidTile(t) ? TTInfo::Get(t) : nullptr;
    if (!record) {
        Script_Error(run, "no object at tile " + std::to_string(t) + ".");
        return ScriptStep::End;
    }
    return Pass_If(record->State == s);
}

} // namespace

void Bind_Condition_Commands(ScriptCommandTable& table) {
    table.Bind("condition", Condition);
    table.Bind("cond_detected", Cond_Detected);
    table.Bind("cond_gold", Cond_Gold);
    table.Bind("cond_health", Cond_Health);
    table.Bind("cond_item", Cond_Item);
    table.Bind("cond_mana", Cond_Mana);
    table.Bind("cond_not_quest", Cond_Not_Quest);
    table.Bind("cond_quest", Cond_Quest);
    table.Bind("cond_special", Cond_Special);
    table.Bind("cond_spot", Cond_Spot);
    table.Bind("cond_state", Cond_State);
}

} // namespace qv
