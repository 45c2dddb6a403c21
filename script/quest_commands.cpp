// Commands that give, step, finish and remove quests.
#include "animation/screen_fx.h"
#include "script/script.h"
#include "script/script_registry.h"
#include "shell/sound_effects.h"
#include "shell/system.h"
#include "ui/message_log.h"

#include <limits>

namespace qv {

namespace {

// The number of a quest table entry, or false with the log line when the table lacks it.
bool Quest_Entry(const ScriptRun& run, int n) {
    return Sys && Script_Index(run, n, 0, QUEST_LAST);
}

int& Quest(int n) {
    return Sys->Quest[static_cast<std::size_t>(n)];
}

// Both tokens are taken whatever the state; a state outside 1 to 9 changes nothing.
ScriptStep Quest_Command(ScriptRun& run) {
    const int n = run.Number(1);
    const int state = run.Number(2);
    if (!Quest_Entry(run, n)) return ScriptStep::Next;
    if (state == QUEST_ACTIVE)
        TriggerQuest(n);
    else if (state == QUEST_DONE)
        FinishQuest(n);
    else if (state >= 2 && state <= 8)
        Quest(n) = state;
    return ScriptStep::Next;
}

// Story counters count on past 9; a removed quest, -1, steps on to 0.
ScriptStep Quest_Step(ScriptRun& run) {
    const int n = run.Number(1);
    if (Quest_Entry(run, n) && Quest(n) < std::numeric_limits<int>::max()) ++Quest(n);
    return ScriptStep::Next;
}

// Only a quest given and not finished is announced; the journal button does not flash.
ScriptStep Kill_Quest(ScriptRun& run) {
    const int n = run.Number(1);
    if (!Quest_Entry(run, n)) return ScriptStep::Next;
    if (Quest(n) >= QUEST_ACTIVE && Quest(n) <= 8) {
        SFX("SFX_Negative");
        Add_Message(
            "A quest in your Quest Journal has been removed because it can no longer be finished. You may still "
            "be able to complete the game.",
            MSG_WARN);
        TScreenFX::Create(SCREENFX_QUEST, 0, 0, 0);
    }
    Quest(n) = QUEST_REMOVED;
    return ScriptStep::Next;
}

} // namespace

void Bind_Quest_Commands(ScriptCommandTable& table) {
    table.Bind("quest", Quest_Command);
    table.Bind("quest_step", Quest_Step);
    table.Bind("kill_quest", Kill_Quest);
}

} // namespace qv
