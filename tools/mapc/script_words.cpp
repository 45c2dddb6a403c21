// The interpreter cuts a script into tokens and reads the first as a keyword; each command
// consumes its fixed number of argument tokens, and the token after them is the next
// keyword. A map's script is refused when that walk meets a token that is no keyword.
#include <string>
#include <vector>

#include "platform/fs.h"
#include "script/script_keywords.h"
#include "script/tokenizer.h"
#include "tools/mapc/check_context.h"

namespace qv::mapc::detail {

std::string ScriptFault(const std::string& script) {
    if (script.empty()) return "";
    const std::vector<std::string> tokens = Tokenize_Script(script);
    for (std::size_t at = 0; at < tokens.size(); ++at) {
        const int args = Script_Keyword_Args(tokens[at]);
        if (args < 0) return "\"" + tokens[at] + "\" is no script word the interpreter knows";
        // A sound's name becomes part of a path in "sound/".
        if (tokens[at] == "sound" && args == 1 && at + 1 < tokens.size() && !plat::fs::PlainFileName(tokens[at + 1]))
            return "the sound \"" + tokens[at + 1] + "\" is no plain file name (no /, \\ or ..)";
        at += static_cast<std::size_t>(args);
    }
    return "";
}

} // namespace qv::mapc::detail
