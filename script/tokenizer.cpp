#include "script/tokenizer.h"

namespace qv {

char Script_Lower(char c) {
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 192 && u <= 222 && u != 215)) return static_cast<char>(u + 32);
    return c;
}

std::vector<std::string> Tokenize_Script(std::string_view script) {
    std::vector<std::string> tokens;
    std::string word;
    bool inside = false;
    const auto cut = [&] {
        if (!word.empty()) tokens.push_back(std::move(word));
        word.clear();
    };
    for (const char c : script) {
        if (c == '(') {
            // A "(" inside parentheses cuts the literal too.
            inside = true;
            cut();
        } else if (c == ')') {
            // The word goes on: letters right after ")" join the same token.
            inside = false;
        } else if (inside) {
            word += c;
        } else if (c == ' ' || c == ';') {
            cut();
        } else {
            word += Script_Lower(c);
        }
    }
    cut();
    return tokens;
}

} // namespace qv
