// The walkthrough's reader: a small route read into its chapters, needs, steps and checks,
// every way a line can be wrong named by its file and line, and the shipped walkthrough read
// whole.
#include "tests/play/route_file.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

using namespace qvtest;

// Covers the step kinds except Ends, and the check kinds except Ending and NoEnding, which need a
// chapter that ends the program and have their own test below. Fight appears twice, with and
// without a tile, so 13 kinds make 14 steps.
TEST(RouteFile, AChapterReadsIntoItsNeedsStepsAndChecks) {
    const std::string text = "# the start\r\n"
                             "chapter 1 Waking up\n"
                             "  needs tree 51 Maddock\n"
                             "needs map 14 Bordertown\n"
                             "needs object 35 8186 the crypt door\n"
                             "needs person 35 73 Warden Grisel\n"
                             "walk 4071 -- Into the square -- where the roads meet.\n"
                             "talk 51 \"Who am I?\" Yes -- He knows you.\n"
                             "use 8186 -- The door.\n"
                             "take 9050 \"Strange Amulet\" Gold -- Yours.\n"
                             "pick \"Hive Queen's Stinger\" -- Her pile.\n"
                             "read \"Courier's Dispatch\" -- The news.\n"
                             "fight 1 near 16739 -- A salamander.\n"
                             "fight 21 -- A wolf.\n"
                             "console add_gold 200 ; give_item (Crypt Key)   -- Gold the route does not earn.\n"
                             "wait 3 -- Rest.\n"
                             "drink \"Detox Serum\" -- The cure.\n"
                             "travel 1 -- Home.\n"
                             "buy 94 \"Detox Serum\" \"Your potions.\" Goodbye -- Serums.\n"
                             "cure \"Detox Serum\" -- Until the poison is gone.\n"
                             "check quest 2 -1\n"
                             "check item Strange Amulet\n"
                             "check noitem \"Crypt Key\"\n"
                             "check map 35\n"
                             "check journal 3\n"
                             "check nojournal 1\n"
                             "check travel 7\n"
                             "chapter 2 Onward\n";
    const Route r = Parse_Route(text, "r.txt");
    // The second chapter is only a title: the parser accepts a chapter without steps or checks.
    // The size is asserted because the code below indexes into the list.
    ASSERT_EQ(r.chapters.size(), 2u);
    const RouteChapter& c = r.chapters[0];
    EXPECT_EQ(c.number, 1);
    EXPECT_EQ(c.line, 2);
    EXPECT_EQ(c.title, "Waking up");
    ASSERT_EQ(c.needs.size(), 4u);
    EXPECT_EQ(c.needs[0].kind, NeedKind::Tree);
    // This line is indented in the text; leading blanks do not matter.
    EXPECT_EQ(c.needs[0].number, 51);
    EXPECT_EQ(c.needs[0].name, "Maddock");
    EXPECT_EQ(c.needs[1].kind, NeedKind::Map);
    // A stem stays text even when it is all digits, as map names such as "bs" are allowed too.
    EXPECT_EQ(c.needs[1].stem, "14");
    EXPECT_EQ(c.needs[2].kind, NeedKind::Object);
    // For an object the number is a tile, while for the person below it is a creature kind.
    EXPECT_EQ(c.needs[2].number, 8186);
    EXPECT_EQ(c.needs[2].name, "the crypt door");
    EXPECT_EQ(c.needs[3].kind, NeedKind::Person);
    EXPECT_EQ(c.needs[3].stem, "35");
    EXPECT_EQ(c.needs[3].number, 73);
    ASSERT_EQ(c.steps.size(), 14u);
    EXPECT_EQ(c.steps[0].kind, StepKind::Walk);
    // One comment line, one chapter line and four needs come before it.
    EXPECT_EQ(c.steps[0].line, 7);
    EXPECT_EQ(c.steps[0].number, 4071);
    // Only the first " -- " parts the note from the step.
    EXPECT_EQ(c.steps[0].note, "Into the square -- where the roads meet.");
    EXPECT_EQ(c.steps[1].kind, StepKind::Talk);
    // A response of one word needs no quotes; both spellings land in the same list, in the order
    // written.
    EXPECT_EQ(c.steps[1].texts, (std::vector<std::string>{"Who am I?", "Yes"}));
    EXPECT_EQ(c.steps[2].kind, StepKind::Use);
    EXPECT_EQ(c.steps[3].kind, StepKind::Take);
    EXPECT_EQ(c.steps[3].texts, (std::vector<std::string>{"Strange Amulet", "Gold"}));
    EXPECT_EQ(c.steps[4].kind, StepKind::Pick);
    EXPECT_EQ(c.steps[4].texts, (std::vector<std::string>{"Hive Queen's Stinger"}));
    EXPECT_EQ(c.steps[5].kind, StepKind::Read);
    EXPECT_EQ(c.steps[5].texts, (std::vector<std::string>{"Courier's Dispatch"}));
    EXPECT_EQ(c.steps[6].kind, StepKind::Fight);
    EXPECT_EQ(c.steps[6].number, 1);
    // The tile after "near" goes to its own field and leaves the kind in the number; the wolf's
    // line names no tile, so its field keeps 0.
    EXPECT_EQ(c.steps[6].near, 16739);
    EXPECT_EQ(c.steps[7].near, 0);
    EXPECT_EQ(c.steps[8].kind, StepKind::Console);
    // Parentheses and the semicolon arrive untouched. Three blanks stand before the dashes: the
    // last belongs to the separator and the other two are trimmed from the end.
    EXPECT_EQ(c.steps[8].texts, (std::vector<std::string>{"add_gold 200 ; give_item (Crypt Key)"}));
    EXPECT_EQ(c.steps[9].kind, StepKind::Wait);
    EXPECT_EQ(c.steps[9].number, 3);
    EXPECT_EQ(c.steps[10].kind, StepKind::Drink);
    EXPECT_EQ(c.steps[10].texts, (std::vector<std::string>{"Detox Serum"}));
    EXPECT_EQ(c.steps[11].kind, StepKind::Travel);
    EXPECT_EQ(c.steps[11].number, 1);
    EXPECT_EQ(c.steps[12].kind, StepKind::Buy);
    EXPECT_EQ(c.steps[12].number, 94);
    // The item to buy leads the list, and the responses follow in order.
    EXPECT_EQ(c.steps[12].texts, (std::vector<std::string>{"Detox Serum", "Your potions.", "Goodbye"}));
    EXPECT_EQ(c.steps[13].kind, StepKind::Cure);
    EXPECT_EQ(c.steps[13].texts, (std::vector<std::string>{"Detox Serum"}));
    ASSERT_EQ(c.checks.size(), 7u);
    EXPECT_EQ(c.checks[0].kind, CheckKind::Quest);
    EXPECT_EQ(c.checks[0].number, 2);
    // The lowest state the parser accepts.
    EXPECT_EQ(c.checks[0].state, -1);
    // Written without quotes, so its two words are joined by one blank; the quoted "Crypt Key"
    // below comes out in the same shape.
    EXPECT_EQ(c.checks[1].text, "Strange Amulet");
    EXPECT_EQ(c.checks[2].kind, CheckKind::NoItem);
    EXPECT_EQ(c.checks[2].text, "Crypt Key");
    EXPECT_EQ(c.checks[3].text, "35");
    EXPECT_EQ(c.checks[4].kind, CheckKind::Journal);
    EXPECT_EQ(c.checks[5].kind, CheckKind::NoJournal);
    EXPECT_EQ(c.checks[6].kind, CheckKind::Travel);
    EXPECT_EQ(c.checks[6].number, 7);
    // The addresses are compared, which shows that the lookup returns the route's own chapter and
    // not a copy.
    EXPECT_EQ(r.Chapter(2), &r.chapters[1]);
    EXPECT_EQ(r.Chapter(3), nullptr);
}

// Three chapters show both ways to a save: the second starts by default from the one before, and
// the third has to name chapter 1 because the second ends the program. Without its "from 1" the
// text would not parse at all.
TEST(RouteFile, AnEndingStartsFromAnEarlierSaveAndEndsTheProgram) {
    const std::string text = "chapter 1 Start\n"
                             "walk 4071 -- Somewhere.\n"
                             "chapter 2 The good end\n"
                             "fight 89 force -- He never strikes back.\n"
                             "fight 23 near 10433 force -- A guard.\n"
                             "ends 0 -- Watch it, then a key.\n"
                             "check quest 56 9\n"
                             "check ending endsky.png\n"
                             "check noending end1.png\n"
                             "chapter 3 The other end\n"
                             "from 1\n"
                             "needs map bs Bastion Spire\n"
                             "ends 3 -- At once.\n";
    const Route r = Parse_Route(text, "r.txt");
    ASSERT_EQ(r.chapters.size(), 3u);
    // Its last step is a walk, so it keeps a save for the others to start from.
    EXPECT_FALSE(r.chapters[0].Ends());
    const RouteChapter& good = r.chapters[1];
    EXPECT_TRUE(good.Ends());
    // No "from" line, so the start is its own number less one: 2 - 1 = 1.
    EXPECT_EQ(good.Start(), 1);
    ASSERT_EQ(good.steps.size(), 3u);
    // "fight 89 force" has three words; once "force" is taken off only the kind remains, and no
    // tile is set.
    EXPECT_TRUE(good.steps[0].force);
    EXPECT_EQ(good.steps[0].near, 0);
    EXPECT_TRUE(good.steps[1].force);
    // Both options together, in the one order the form allows: the tile first, then "force".
    EXPECT_EQ(good.steps[1].near, 10433);
    EXPECT_EQ(good.steps[2].kind, StepKind::Ends);
    // For an ending the number is the exit status, and 0 is a valid one.
    EXPECT_EQ(good.steps[2].number, 0);
    ASSERT_EQ(good.checks.size(), 3u);
    EXPECT_EQ(good.checks[1].kind, CheckKind::Ending);
    EXPECT_EQ(good.checks[1].text, "endsky.png");
    EXPECT_EQ(good.checks[2].kind, CheckKind::NoEnding);
    const RouteChapter& other = r.chapters[2];
    EXPECT_EQ(other.from, 1);
    // The named chapter wins over the default, which would give 3 - 1 = 2.
    EXPECT_EQ(other.Start(), 1);
    EXPECT_EQ(other.needs.size(), 1u);
    EXPECT_EQ(other.steps[0].number, 3);
    // Zero matches no chapter number, which is how the first chapter is told to have no save
    // before it.
    EXPECT_EQ(r.chapters[0].Start(), 0);
}

// Each text holds one fault, on its last line in most cases, after just enough valid lines to
// reach it. A new rule in the parser needs a new row here, and a reworded message needs its row
// changed.
TEST(RouteFile, EveryFaultNamesItsFileAndLine) {
    // The error is the beginning of the expected message, so a row may stop before a long list of
    // verbs.
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"walk 4071 -- before any chapter", "r.txt:1: \"walk\" comes before the first chapter"},
        {"chapter 2 Late", "r.txt:1: chapter 2 comes where chapter 1 belongs"},
        {"chapter 1 A\nchapter 1 B", "r.txt:2: chapter 1 comes where chapter 2 belongs"},
        {"chapter x A", "r.txt:1: a chapter must be a number, not \"x\""},
        {"chapter 1", "r.txt:1: the form is \"chapter N title\""},
        {"chapter 1 A\nwalk 4071", "r.txt:2: the step has no note after \" -- \" to tell the player what and why"},
        {"chapter 1 A\nwalk 20000 -- off the map", "r.txt:2: a tile 20000 is outside 0 to 19999"},
        {"chapter 1 A\nwalk -- nowhere", "r.txt:2: the form is \"walk TILE\""},
        {"chapter 1 A\nwalk 40x1 -- nowhere", "r.txt:2: a tile must be a number, not \"40x1\""},
        {"chapter 1 A\njump 4071 -- up", "r.txt:2: \"jump\" is not a step"},
        {"chapter 1 A\ntalk 51 \"Who am I? -- open", "r.txt:2: a quoted text is not closed"},
        {"chapter 1 A\ntalk 51 \"Who\"am -- run on", "r.txt:2: a quoted text runs into a word"},
        {"chapter 1 A\ntalk 0 -- nobody", "r.txt:2: a creature kind 0 is outside 1 to 255"},
        {"chapter 1 A\ntake 17332 -- nothing", "r.txt:2: the form is \"take TILE \"item\"...\""},
        {"chapter 1 A\npick -- nothing", "r.txt:2: the form is \"pick \"item\"...\""},
        {"chapter 1 A\nread Note Book -- two", "r.txt:2: the form is \"read \"item\"\""},
        {"chapter 1 A\ndrink -- none", "r.txt:2: the form is \"drink \"item\"\""},
        {"chapter 1 A\ncure Detox Serum -- two", "r.txt:2: the form is \"cure \"item\"\""},
        {"chapter 1 A\ntravel 9 -- nowhere", "r.txt:2: a quick-travel place 9 is outside 1 to 8"},
        {"chapter 1 A\ntravel -- nowhere", "r.txt:2: the form is \"travel PLACE\""},
        {"chapter 1 A\nbuy 94 \"Detox Serum\" -- no talk",
         "r.txt:2: the form is \"buy KIND \"item\" \"response\"...\""},
        {"chapter 1 A\nfight 1 by 300 -- where", "r.txt:2: the form is \"fight KIND [near TILE] [force]\""},
        {"chapter 1 A\nconsole -- nothing typed", "r.txt:2: \"console\" wants the line it types"},
        {"chapter 1 A\nwait 0 -- no time", "r.txt:2: a number of turns 0 is outside 1 to 1000"},
        {"chapter 1 A\n -- a lone note", "r.txt:2: a note with no step before it"},
        {"chapter 1 A\nneeds tree 51", "r.txt:2: the form is \"needs tree KIND name\""},
        {"chapter 1 A\nneeds chest 35 1 x", "r.txt:2: \"needs chest\" is not a need"},
        {"chapter 1 A\nneeds object 35 x the door", "r.txt:2: a tile must be a number, not \"x\""},
        {"chapter 1 A\ncheck quest 2", "r.txt:2: the form is \"check quest N STATE\""},
        {"chapter 1 A\ncheck quest 101 1", "r.txt:2: a quest 101 is outside 1 to 100"},
        {"chapter 1 A\ncheck gold 5", "r.txt:2: \"check gold\" is not a check"},
        {"chapter 1 A\ncheck travel 9", "r.txt:2: a quick-travel place 9 is outside 1 to 8"},
        {"chapter 1 A\ncheck map", "r.txt:2: the form is \"check map STEM\""},
        {"chapter 1 A\ncheck quest 1 9\n\n# late\nwalk 4071 -- after the checks",
         "r.txt:5: a step after the chapter's checks: the checks close it"},
        {"chapter 1 A\nfight 1 near 300 forced -- how", "r.txt:2: the form is \"fight KIND [near TILE] [force]\""},
        {"chapter 1 A\nfight 1 force near 300 -- order", "r.txt:2: the form is \"fight KIND [near TILE] [force]\""},
        {"chapter 1 A\nends -- how", "r.txt:2: the form is \"ends STATUS\""},
        {"chapter 1 A\nends 256 -- how", "r.txt:2: a status 256 is outside 0 to 255"},
        {"chapter 1 A\nends 0 -- over\nwait 1 -- more", "r.txt:3: a step after \"ends\": the program is over"},
        {"chapter 1 A\nends 0 -- over\ncheck journal 3",
         "r.txt:3: the journal cannot be read once the program has ended"},
        {"chapter 1 A\nwait 1 -- on\ncheck ending end1.png", "r.txt:3: \"check ending\" wants a chapter that ends"},
        {"chapter 1 A\nends 0 -- over\ncheck noending", "r.txt:3: the form is \"check ending PICTURE\""},
        {"chapter 1 A\nfrom 1", "r.txt:2: the first chapter starts from a new game"},
        {"chapter 1 A\nchapter 2 B\nfrom 2", "r.txt:3: a chapter to start from 2 is outside 1 to 1"},
        {"chapter 1 A\nchapter 2 B\nfrom 1\nfrom 1", "r.txt:4: the chapter says where it starts twice"},
        {"chapter 1 A\nchapter 2 B\nwait 1 -- on\nfrom 1", "r.txt:4: \"from\" after the chapter's steps"},
        {"chapter 1 A\nends 0 -- over\nchapter 2 B\nwait 1 -- on",
         "r.txt:3: chapter 2 starts from chapter 1, which ends the program and keeps no save: say \"from N\""},
        {"chapter 1 A\nchapter 2 B\nends 0 -- over\nchapter 3 C\nfrom 2",
         "r.txt:4: chapter 3 starts from chapter 2, which ends the program and keeps no save"},
    };
    for (const Case& c : cases) {
        try {
            Parse_Route(c.text, "r.txt");
            // Reached only when nothing was thrown. It records the failure without leaving the
            // loop, so the remaining rows still run.
            ADD_FAILURE() << "read without a fault: " << c.text;
        } catch (const RouteError& e) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test: 0 when the message begins with the expected text, npos otherwise.
            EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << e.what() << "\n  for: " << c.text;
        }
    }
}

// The line number is 0 because the fault lies in opening the file. The message is compared whole
// here, unlike in the table above.
TEST(RouteFile, AMissingFileIsAnErrorNamingIt) {
    try {
        Read_Route("/nonexistent/route.txt");
        ADD_FAILURE() << "a missing file read";
    } catch (const RouteError& e) {
        EXPECT_EQ(std::string(e.what()), "/nonexistent/route.txt:0: the route file cannot be read");
    }
}

// The parser throws on any fault, so reaching the count already shows that the file is well
// formed. The source directory is a string literal joined to the path at compile time.
TEST(RouteFile, TheRunnersRoundReadsWithItsTwoChapters) {
    EXPECT_EQ(Read_Route(QV_SOURCE_DIR "/tests/play/route/runner_round.txt").chapters.size(), 2u);
}

// Checks the shape of the real walkthrough, not its content: how many chapters it has, which of
// them end the program and which save each starts from. Adding or moving a chapter means changing
// the numbers here.
TEST(RouteFile, TheShippedWalkthroughReadsChapterByChapterWithItsEndings) {
    const Route r = Read_Route(QV_SOURCE_DIR "/tests/play/route/main_line.txt");
    // Must stop the test when it fails: the lookups below are dereferenced without a null test,
    // and ten chapters numbered in turn are what makes 8, 9 and 10 exist.
    ASSERT_EQ(r.chapters.size(), 10u);
    // The main line ends the program in chapter 8; the other two endings start where it does.
    for (int n : {8, 9, 10}) {
        EXPECT_TRUE(r.Chapter(n)->Ends()) << "chapter " << n;
        // Chapter 8 gets 7 by default. Chapters 9 and 10 must name it, since the ones before them
        // end the program and leave no save.
        EXPECT_EQ(r.Chapter(n)->Start(), 7) << "chapter " << n;
    }
    // Every other chapter starts from the save of the one before: they are numbered 1, 2, 3... in turn.
    for (std::size_t i = 0; i < r.chapters.size(); ++i) {
        const RouteChapter& c = r.chapters[i];
        EXPECT_EQ(c.number, static_cast<int>(i) + 1);
        if (c.number < 8) {
            EXPECT_FALSE(c.Ends()) << "chapter " << c.number;
            // This includes chapter 1, whose start is 0.
            EXPECT_EQ(c.Start(), c.number - 1) << "chapter " << c.number;
        }
        // The parser lets a chapter be empty, so it is this test that demands at least one step
        // and one check of each shipped chapter.
        EXPECT_FALSE(c.steps.empty()) << "chapter " << c.number;
        EXPECT_FALSE(c.checks.empty()) << "chapter " << c.number;
    }
}

} // namespace
