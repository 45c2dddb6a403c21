// The reader of the content compilers' text sources: lines cut into words, comments and blank
// lines skipped, key=value words checked against the keys a kind of record takes, and every
// fault of a source reported with its file and line, all of them in one run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/common/keys.h"
#include "tools/common/records.h"

namespace {

using namespace qv::tools;
using Words = std::vector<std::string>;

TEST(Records, CutLinesIntoWordsAndSkipCommentsAndBlankLines) {
    const char* text = "# a heading comment\n"
                       "\n"
                       "first  2\t3   # the rest is a comment\r\n"
                       "   \t \r\n"
                       "second col=#aa0000 notes=C#4,F#4 #comment\n"
                       "#\n"
                       "third a=b";
    std::vector<Record> r = ReadRecords(text, "src.txt");
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].file, "src.txt");
    EXPECT_EQ(r[0].line, 3);
    // Words is wrapped in parentheses because the macro would otherwise split its arguments at the
    // commas inside the braces.
    EXPECT_EQ(r[0].words, (Words{"first", "2", "3"}));
    // A '#' inside a word is part of the value; only a word that begins with it is a comment.
    EXPECT_EQ(r[1].line, 5);
    EXPECT_EQ(r[1].words, (Words{"second", "col=#aa0000", "notes=C#4,F#4"}));
    // The last line needs no newline.
    EXPECT_EQ(r[2].line, 7);
    EXPECT_EQ(r[2].words, (Words{"third", "a=b"}));

    EXPECT_TRUE(ReadRecords("", "e").empty());
    EXPECT_TRUE(ReadRecords("\n\n# only\n  \n", "e").empty());
    EXPECT_EQ(ReadRecords("\n\nx\n", "e").at(0).line, 3);
}

// The first '=' divides the word, so "a=b=c" gives "a" and "b=c". An empty value is accepted, an
// empty key is not.
TEST(Records, SplitKeyValueWords) {
    struct Case {
        const char* word;
        bool pair;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"a=b", true, "a", "b"}, {"key=", true, "key", ""}, {"a=b=c", true, "a", "b=c"},   {"=b", false, "", ""},
        {"ab", false, "", ""},   {"", false, "", ""},       {"c=#fff", true, "c", "#fff"},
    };
    for (const Case& c : cases) {
        // Marker texts that show a refused word leaves both outputs as they were.
        std::string key = "untouched", value = "untouched";
        EXPECT_EQ(IsPair(c.word), c.pair) << c.word;
        EXPECT_EQ(SplitPair(c.word, key, value), c.pair) << c.word;
        EXPECT_EQ(key, c.pair ? c.key : "untouched") << c.word;
        EXPECT_EQ(value, c.pair ? c.value : "untouched") << c.word;
    }
}

TEST(Keys, EveryFaultOfEveryRecordIsReportedWithItsPlace) {
    const char* text = "pic.png ok=1 size=2\n"
                       "pic.png size bogus=3 size=4 size=5\n"
                       "# a comment\n"
                       "pic.png =7\n";
    KeySet set("creature");
    // Require also allows the key: size is not named in Allow and is still accepted.
    set.Allow("ok").Require("size");
    Errors errors;
    std::vector<Keys> keys;
    // Reading starts at word 1, past the picture name that opens each record.
    for (const Record& r : ReadRecords(text, "manifest")) keys.push_back(Keys::Read(r, 1, set, errors));
    const Words want = {
        "manifest:2: creature: expected key=value, found \"size\"",
        "manifest:2: creature: bogus: unknown key",
        "manifest:2: creature: size: given twice",
        "manifest:4: creature: expected key=value, found \"=7\"",
        "manifest:4: creature: size: must be given",
    };
    EXPECT_EQ(errors.List(), want);
    EXPECT_EQ(errors.Joined(), want[0] + "\n" + want[1] + "\n" + want[2] + "\n" + want[3] + "\n" + want[4]);
    // A record with faults still yields its Keys, so all three are here, the last one empty.
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0].Text("size"), "2");
    // The first of two values stands; the refused words are not kept.
    EXPECT_EQ(keys[1].Text("size"), "4");
    EXPECT_FALSE(keys[1].Has("bogus"));
    EXPECT_TRUE(keys[2].Empty());
}

// Checks the range of words to read and the wording for refused keys. The set has no kind name, so
// the message goes straight from the line number to the key.
TEST(Keys, ReadOnlyTheirWordsAndTellRefusedKeysWhatTheCallerSays) {
    Record r{"sounds", 9, {"sound/a.wav", "rate=8000", "size=3", "tone", "dur=1"}};
    KeySet options;
    options.Allow("rate").Refusal("unknown option");
    Errors errors;
    // Words 1 and 2 only, the end being exclusive: "tone" at 3 is no key=value pair and would be
    // reported if it were read.
    Keys k = Keys::Read(r, 1, 3, options, errors);
    EXPECT_EQ(errors.List(), Words{"sounds:9: size: unknown option"});
    EXPECT_EQ(k.All().size(), 1u);
    EXPECT_EQ(k.File(), "sounds");
    EXPECT_EQ(k.Line(), 9);
    // A range past the end of the words stops at the end.
    Errors none;
    Keys tail = Keys::Read(r, 4, 99, KeySet("tone").Allow("dur"), none);
    EXPECT_TRUE(none.Empty());
    EXPECT_EQ(tail.Text("dur"), "1");
}

// Good and bad texts are stored alike and judged only when a typed getter reads them. A getter
// that refuses a text adds an error and returns the caller's fallback; an absent key returns the
// fallback with no error.
TEST(Keys, TypedValuesRefuseBadTextWithThePlace) {
    Keys k("recipe.txt", 4, "floor");
    // Only the first element names std::pair; it fixes the type of the list, and the other braces
    // are converted to it.
    for (const auto& [key, value] :
         {std::pair{"n", "12"},  {"neg", "-3"},     {"frac", "1.5"},     {"tail", "12x"},     {"plus", "+3"},
          {"empty", ""},         {"f", "0.25"},     {"fp", "+1.5"},      {"dot", ".5"},       {"exp", "1e3"},
          {"nan", "nan"},        {"inf", "inf"},    {"pm", "+-3"},       {"c", "#aa00FF"},    {"short", "#aa00f"},
          {"nohash", "aa00ff0"}, {"gg", "#gg0000"}, {"ints", "1,-2,30"}, {"badints", "1,,3"}, {"floats", "0.5,2"},
          {"words", "a,b,,c"}})
        ASSERT_TRUE(k.Add(key, value));
    EXPECT_FALSE(k.Add("n", "99")); // a key is added once
    EXPECT_EQ(k.Text("n"), "12");

    Errors e;
    EXPECT_EQ(k.Int("n", 0, e), 12);
    EXPECT_EQ(k.Int("neg", 0, e), -3);
    EXPECT_EQ(k.Int("absent", 7, e), 7);
    EXPECT_EQ(k.Float("f", 0, e), 0.25);
    EXPECT_EQ(k.Float("fp", 0, e), 1.5);
    EXPECT_EQ(k.Float("neg", 0, e), -3.0);
    EXPECT_EQ(k.Float("dot", 0, e), 0.5);
    EXPECT_EQ(k.Float("absent", 2.5, e), 2.5);
    // Hex digits of either case are read: aa is 170, 00 is 0 and FF is 255.
    EXPECT_EQ(k.Colour("c", {}, e), (Rgb{170, 0, 255}));
    EXPECT_EQ(k.IntList("ints", e), (std::vector<int>{1, -2, 30}));
    EXPECT_EQ(k.FloatList("floats", e), (std::vector<double>{0.5, 2.0}));
    // A text list keeps the empty entry between two commas, which a number list refuses.
    EXPECT_EQ(k.TextList("words"), (Words{"a", "b", "", "c"}));
    EXPECT_TRUE(k.IntList("absent", e).empty());
    // The error list must still be empty here, since the counts and indexes below start from zero.
    EXPECT_TRUE(e.Empty()) << e.Joined();

    // A leading plus is refused for a whole number, though Float accepted "+1.5" above.
    for (const char* key : {"frac", "tail", "plus", "empty"}) EXPECT_EQ(k.Int(key, -1, e), -1) << key;
    for (const char* key : {"exp", "nan", "inf", "pm", "tail", "empty"}) EXPECT_EQ(k.Float(key, -1, e), -1) << key;
    // "nohash" has seven characters like a proper colour, so it is the missing '#' that gets it
    // refused.
    for (const char* key : {"short", "nohash", "gg", "n"}) EXPECT_EQ(k.Colour(key, Rgb{1, 2, 3}, e), (Rgb{1, 2, 3}));
    // One bad entry empties the whole list, although 1 and 3 could be read.
    EXPECT_TRUE(k.IntList("badints", e).empty());
    // Four Int, six Float, four Colour and one IntList fault make 15, so the groups begin at
    // indexes 0, 4, 10 and 14, the ones looked at below.
    ASSERT_EQ(e.Count(), 4u + 6u + 4u + 1u);
    EXPECT_EQ(e.List()[0], "recipe.txt:4: floor: frac: \"1.5\" is not a whole number");
    EXPECT_EQ(e.List()[4], "recipe.txt:4: floor: exp: \"1e3\" is not a number");
    EXPECT_EQ(e.List()[10], "recipe.txt:4: floor: short: \"#aa00f\" is not a colour #rrggbb");
    EXPECT_EQ(e.List()[14], "recipe.txt:4: floor: badints: \"\" is not a whole number");
}

} // namespace
