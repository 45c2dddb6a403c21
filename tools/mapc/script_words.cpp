// The interpreter cuts a script into tokens and reads the first as a keyword; each command
// consumes its fixed number of argument tokens, and the token after them is the next
// keyword. A map's script is refused when that walk meets a token that is no keyword.
#include <cctype>
#include <string>
#include <vector>

#include "script/script_keywords.h"
#include "tools/mapc/check_context.h"

namespace qv::mapc::detail {

namespace {

// The tokens as the interpreter makes them: "(" ... ")" keeps spaces, ";" and capitals;
// outside, a space or ";" ends a token and letters are lower-cased. The last token is kept
// even when empty, as the interpreter keeps it.
std::vector<std::string> Tokens(const std::string& script) {
    std::vector<std::string> tokens;
    std::string pending;
    bool literal = false;
    for (const char ch : script) {
        if (ch == '(') {
            literal = true;
            if (!pending.empty()) tokens.push_back(std::move(pending));
            pending.clear();
        } else if (ch == ')') {
            literal = false;
        } else if (literal) {
            pending += ch;
        } else if (ch == ' ' || ch == ';') {
            if (!pending.empty()) tokens.push_back(std::move(pending));
            pending.clear();
        } else {
            pending += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        }
    }
    tokens.push_back(std::move(pending));
    return tokens;
}

} // namespace

std::string ScriptFault(const std::string& script) {
    if (script.empty()) return "";
    const std::vector<std::string> tokens = Tokens(script);
    for (std::size_t at = 0; at < tokens.size(); ++at) {
        const int args = Script_Keyword_Args(tokens[at]);
        if (args < 0)
            return tokens[at].empty() ? "the script ends in a separator, which the interpreter reads as an empty word"
                                      : "\"" + tokens[at] + "\" is no script word the interpreter knows";
        at += static_cast<std::size_t>(args);
    }
    return "";
}

} // namespace qv::mapc::detail
