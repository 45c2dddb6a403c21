// The interpreter's frame: the fallbacks of an empty script, the tokens, and the dispatch
// of each keyword to its command through the one command table.
#include "creatures/entity_support.h"
#include "script/script.h"
#include "script/script_registry.h"
#include "script/tokenizer.h"
#include "shell/framework/tw_framework.h"
#include "ui/message_log.h"
#include "world/map_model.h"

#include <string>

namespace qv {

namespace {

// How many runs may stand inside one another. A script that sets itself off again (a keg
// whose blast reaches the same keg, a map whose arrival runs the command that loads it)
// would otherwise nest until the stack runs out; real scripts nest two or three deep.
int Depth = 0;

struct DepthGuard {
    DepthGuard() { ++Depth; }
    ~DepthGuard() { --Depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
};

std::string Fallback_Script(int tile, int slot) {
    std::string script;
    if (tile != 0) {
        const auto record = TTInfo::Get(tile);
        script = record ? record->Script : std::string();
    }
    // The item's script replaces the object's, even when it is empty.
    if (slot != 0) script = Slot_Item(slot).Script;
    return script;
}

} // namespace

const std::string& ScriptRun::Word(int i) const {
    static const std::string none;
    const std::size_t at = keyword_at + static_cast<std::size_t>(i);
    return at < tokens.size() ? tokens[at] : none;
}

int ScriptRun::Number(int i) const {
    return ToInt(Word(i));
}

void Script_Error(const ScriptRun& run, const std::string& what) {
    Add_Message("Script Error! " + run.Keyword() + ": " + what, MSG_HARM);
}

bool Script_Index(const ScriptRun& run, int value, int lo, int hi) {
    if (value >= lo && value <= hi) return true;
    Script_Error(run, std::to_string(value) + " is out of range.");
    return false;
}

int Parse_Script(const std::string& script, int tile, int slot, int allowNarrative) {
    if (Depth >= SCRIPT_DEPTH_LIMIT) {
        Add_Message("Script Error! Scripts nested too deep.", MSG_HARM);
        return 0;
    }
    const DepthGuard guard;
    const std::string text = script.empty() ? Fallback_Script(tile, slot) : script;
    if (text.empty()) {
        Add_Message("Script Error!", MSG_HARM);
        return 0;
    }
    const std::vector<std::string> tokens = Tokenize_Script(text);
    const ScriptCommandTable& table = Script_Commands();
    ScriptRun run{tokens, 0, tile, slot, allowNarrative};
    for (std::size_t at = 0; at < tokens.size();) {
        const ScriptCommand* command = table.Find(tokens[at]);
        if (!command) {
            // Only the unknown token is skipped; what follows is tried as keywords.
            Add_Message("Did Not Find Script Keyword: " + tokens[at], MSG_HARM);
            ++at;
            continue;
        }
        run.keyword_at = at;
        at += 1 + static_cast<std::size_t>(command->args);
        if (!command->handler) {
            // A command of the language not built yet: one line, and it is passed over
            // with its arguments.
            Add_Message("Did Not Find Script Keyword: " + tokens[run.keyword_at], MSG_HARM);
            continue;
        }
        if (command->handler(run) == ScriptStep::End) break;
    }
    return 0;
}

} // namespace qv
