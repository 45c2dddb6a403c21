// How a script is cut into tokens.
#include "script/tokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using qv::Tokenize_Script;
using Tokens = std::vector<std::string>;

TEST(Tokenizer, CutsWordsAndKeepsLiterals) {
    const struct {
        const char* script;
        Tokens tokens;
    } rows[] = {
        {"Sound(SFX_Stats_Open) ; book 14", {"sound", "SFX_Stats_Open", "book", "14"}},
        {"message (You clean your wounds and apply bandages.)",
         {"message", "You clean your wounds and apply bandages."}},
        {"Heal 15 0", {"heal", "15", "0"}},
        {"(Heal) 15 0", {"Heal", "15", "0"}},
        // ")" does not end the word: letters after it join the token, lower-cased.
        {"(Ab)cD", {"Abcd"}},
        // A "(" inside parentheses cuts the literal.
        {"message (a (b) c)", {"message", "a ", "b", "c"}},
        // Never closed: the rest is one literal.
        {"message (Hello ; quest 1 1", {"message", "Hello ; quest 1 1"}},
        // A stray ")" is dropped.
        {"quest) 1 1", {"quest", "1", "1"}},
        // Empty parentheses make no token.
        {"message () ; quest 1 1", {"message", "quest", "1", "1"}},
        // Runs of separators make no empty token, at either end too.
        {" ;; quest  1 ;1 ; ;  ", {"quest", "1", "1"}},
        {" ; ;  ", {}},
        {"", {}},
        // A tab or a line break is part of a word.
        {"quest\t1", {"quest\t1"}},
        {"a\nB", {"a\nb"}},
        // Accented capitals become small outside parentheses; the multiplication sign and
        // the small letters stay; inside parentheses nothing changes.
        {"\xC0\xDE\xD7\xDF\xE0 (\xC0)", {"\xE0\xFE\xD7\xDF\xE0", "\xC0"}},
    };
    for (const auto& r : rows) EXPECT_EQ(Tokenize_Script(r.script), r.tokens) << '"' << r.script << '"';
}

} // namespace
