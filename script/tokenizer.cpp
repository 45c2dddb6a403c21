/*
 * Cuts a script in one pass, with a flag for being inside parentheses, where separators and
 * capitals are kept. Tokenize_Script keeps only the texts of the marked pass, so both cut alike:
 * "message(Hi Bob); quest 5" gives "message", "Hi Bob", "quest" and "5".
 */
#include "script/tokenizer.h"

namespace qv {

char Script_Lower(char c) {
    // Where char is signed, the accented capitals would be negative and miss the range below.
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 192 && u <= 222 && u != 215)) return static_cast<char>(u + 32);
    return c;
}

std::vector<ScriptToken> Tokenize_Script_Marked(std::string_view script) {
    std::vector<ScriptToken> tokens;
    ScriptToken word;
    bool inside = false;
    const auto cut = [&] {
        if (!word.text.empty()) tokens.push_back(std::move(word));
        // A moved-from string has no certain content, and the marks must not pass to the next
        // word.
        word = ScriptToken{};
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
            word.text += c;
            word.quoted = true;
        } else if (c == ' ' || c == ';') {
            cut();
        } else {
            const char small = Script_Lower(c);
            word.lowered = word.lowered || small != c;
            word.text += small;
        }
    }
    cut();
    return tokens;
}

std::vector<std::string> Tokenize_Script(std::string_view script) {
    std::vector<std::string> tokens;
    for (ScriptToken& t : Tokenize_Script_Marked(script)) tokens.push_back(std::move(t.text));
    return tokens;
}

} // namespace qv
