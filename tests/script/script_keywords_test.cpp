// The keyword table of the script language: a keyword is found by its exact text, with
// the number of argument tokens its command takes.
#include "script/script_keywords.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using namespace qv;

TEST(ScriptKeywords, ArgumentTokensOfKeywords) {
    // The first and the last in byte order, "cond_" before "condition", and commands of 0 to
    // 3 argument tokens.
    const std::pair<const char*, int> known[] = {
        {"activate_qt", 1}, {"updatezones", 0}, {"cond_detected", 0}, {"condition", 3}, {"cond_state", 2},
        {"quest", 2},       {"gfx", 3},         {"drop_item", 1},     {"rent_room", 2},
    };
    for (const auto& [token, args] : known) EXPECT_EQ(Script_Keyword_Args(token), args) << token;
}

TEST(ScriptKeywords, NoOtherTokenIsAKeyword) {
    // The start of keywords, a longer word, a capital (the tokenizer lower-cases, the table
    // does not), a trailing space, nothing, and words before the first and past the last.
    for (const char* token : {"cond", "quests", "Sound", "sound ", "", "a", "zz"})
        EXPECT_EQ(Script_Keyword_Args(token), -1) << '"' << token << '"';
}

TEST(ScriptKeywords, EveryEntryIsFoundWithItsOwnCount) {
    for (const ScriptKeyword& k : Script_Keywords) EXPECT_EQ(Script_Keyword_Args(k.keyword), k.args) << k.keyword;
}

} // namespace
