// Commands that show story blocks once a game, show book texts in the big window, and mark
// story blocks as seen without showing them.
#include "script/narrative.h"
#include "script/script_registry.h"
#include "shell/system.h"

namespace qv {

namespace {

constexpr int NARRATIVE_FLAGS = 256;

// The number is taken even where story texts are not allowed, and the block stays unseen.
ScriptStep Narrative_Command(ScriptRun& run) {
    const int block = run.Number(1);
    if (run.allowNarrative == 0) return ScriptStep::Next;
    if (Script_Index(run, block, 0, NARRATIVE_FLAGS - 1)) Narrative(block, NARRATIVE_STORY, LAYOUT_STORY);
    return ScriptStep::Next;
}

// Book texts keep no seen mark, so any number may be shown, any number of times.
ScriptStep Notebox(ScriptRun& run) {
    Narrative(run.Number(1), NARRATIVE_BOOK, LAYOUT_BIG);
    return ScriptStep::Next;
}

ScriptStep Kill_Narrative(ScriptRun& run) {
    const int block = run.Number(1);
    if (Sys && Script_Index(run, block, 0, NARRATIVE_FLAGS - 1))
        Sys->Narrative_Exp[static_cast<std::size_t>(block)] = 1;
    return ScriptStep::Next;
}

} // namespace

void Bind_Story_Text_Commands(ScriptCommandTable& table) {
    table.Bind("narrative", Narrative_Command);
    table.Bind("notebox", Notebox);
    table.Bind("kill_narrative", Kill_Narrative);
}

} // namespace qv
