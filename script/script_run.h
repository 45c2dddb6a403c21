// One run of a script as its commands see it: the tokens, where the command stands among
// them, and the caller's tile, slot and narrative permission. Each command reads its
// arguments from here; the interpreter has already stepped over them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct ScriptRun {
    const std::vector<std::string>& tokens;
    std::size_t keyword_at = 0; // index in tokens of the running command's keyword
    int tile = 0;
    int slot = 0;
    int allowNarrative = 0;

    const std::string& Keyword() const { return tokens[keyword_at]; }
    // Argument i (from 1) of the command: the token i places after its keyword, or the
    // empty text past the last token.
    const std::string& Word(int i) const;
    // The same token by the game's text-to-number rule (0 for no number).
    int Number(int i) const;
};

// What a command tells the interpreter.
enum class ScriptStep {
    Next, // go on with the token after the command's arguments
    End,  // end the whole run here
};

// Whether the number lies in lo..hi. When it does not, logs one line naming the command
// and the number, as a script error: the caller then skips the command (ScriptStep::Next).
bool Script_Index(const ScriptRun& run, int value, int lo, int hi);

// Logs one script error line (style 2) about the running command.
void Script_Error(const ScriptRun& run, const std::string& what);

} // namespace qv
