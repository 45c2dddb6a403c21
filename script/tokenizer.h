// How a script is cut into tokens: spaces and ";" separate words, which are lower-cased;
// what stands in parentheses is kept exactly, spaces and capitals included.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The small form of a character outside parentheses: A to Z and the accented capitals
// (192 to 222 but the multiplication sign 215) become small letters; the rest stay.
char Script_Lower(char c);

// A token with what the cut did to it, for the content check: a capital written outside
// parentheses reaches the command lower-cased, which a name cannot survive.
struct ScriptToken {
    std::string text;
    bool lowered = false; // a capital outside parentheses became small
    bool quoted = false;  // some of it stood in parentheses
};

// The tokens of a script in order; never an empty one.
std::vector<ScriptToken> Tokenize_Script_Marked(std::string_view script);
std::vector<std::string> Tokenize_Script(std::string_view script);

} // namespace qv
