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

// The tokens of a script in order; never an empty one.
std::vector<std::string> Tokenize_Script(std::string_view script);

} // namespace qv
