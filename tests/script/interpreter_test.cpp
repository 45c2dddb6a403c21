// The interpreter's frame: the number rule, the dispatch over the keywords, how commands
// take their arguments, the fallbacks of an empty script, the refused indices and the cap
// on nested runs.
#include "persistence/formats/tile_codes.h"
#include "script/script.h"
#include "script/script_registry.h"
#include "shell/system.h"
#include "tests/script/script_fixture.h"
#include "ui/message_log.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

namespace {

using namespace qv;
using qvtest::HERO_TILE;

class Interpreter : public qvtest::ScriptTest {};

TEST_F(Interpreter, NumbersFollowTheGameRule) {
    const struct {
        const char* token;
        int gold;
    } rows[] = {
        {"12abc", 12}, {"abc", 0}, {"$1f", 31},   {"$1F", 31}, {"%101", 5},        {"%102", 2},        {"7.9", 7},
        {"-5", -5},    {"+5", 5},  {"-$10", -16}, {"( 7)", 7}, {"4294967306", 10}, {"$100000010", 16},
    };
    for (const auto& r : rows) {
        hero_->Gold = 0;
        Run(std::string("add_gold ") + r.token);
        EXPECT_EQ(hero_->Gold, r.gold) << r.token;
    }
    // An argument past the last token is the empty text: 0.
    hero_->Gold = 3;
    Run("add_gold");
    EXPECT_EQ(hero_->Gold, 3);
    // 2^31 wraps to the lowest int: a test of the quest table reads it as such.
    Sys->Quest[1] = INT_MIN;
    Run("cond_quest 1 2147483648 ; quest 2 1");
    EXPECT_EQ(Sys->Quest[2], QUEST_ACTIVE);
}

TEST_F(Interpreter, AWordInParenthesesIsNoKeywordAndEachUnknownTokenIsReported) {
    Run("(Heal) 15 0");
    const std::vector<std::pair<std::string, int>> want = {{"Did Not Find Script Keyword: Heal", MSG_HARM},
                                                           {"Did Not Find Script Keyword: 15", MSG_HARM},
                                                           {"Did Not Find Script Keyword: 0", MSG_HARM}};
    EXPECT_EQ(Log(), want);
    EXPECT_EQ(hero_->Current_HP, 40);
}

TEST_F(Interpreter, CommandsTakeTheirArgumentsWhateverTheyAre) {
    // "Heal 15 0": command words are free of case; "heal 5" runs with a silent 0 and the
    // run ends after it.
    hero_->Current_HP = 10;
    Run("Heal 15 0");
    EXPECT_EQ(hero_->Current_HP, 25);
    Run("heal 5");
    EXPECT_EQ(hero_->Current_HP, 30);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"+15 Hit Points (25/40)", "+5 Hit Points (30/40)"}));
    // A message without parentheses is one lower-cased word; the empty parentheses make no
    // token, so the message takes the next keyword and its numbers are reported.
    Message_List.clear();
    Run("message Hello ; message () ; quest 1 1");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"hello", "quest", "Did Not Find Script Keyword: 1",
                                                 "Did Not Find Script Keyword: 1"}));
    EXPECT_EQ(Sys->Quest[1], QUEST_NONE);
}

TEST_F(Interpreter, AFailedConditionEndsTheRunAndKeepsWhatWasDone) {
    hero_->Gold = 99;
    Run("message (before) ; cond_gold 100 ; message (after)");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"before", "You do not have enough gold!"}));
}

TEST_F(Interpreter, NestedRunsLeaveTheOuterRunGoingOn) {
    Run("all_quests ; message (after)");
    for (int n = 1; n <= 30; ++n) EXPECT_EQ(Sys->Quest[n], QUEST_ACTIVE) << n;
    EXPECT_EQ(Sys->Quest[31], QUEST_NONE);
    // The log keeps its newest 30 lines: the last is the outer run's.
    EXPECT_EQ(Texts().back(), "after");
}

TEST_F(Interpreter, SeparatorsAtTheEndChangeNothing) {
    Run("quest 1 1 ; ;  ");
    Run("quest 2 1;");
    EXPECT_EQ(Sys->Quest[1], QUEST_ACTIVE);
    EXPECT_EQ(Sys->Quest[2], QUEST_ACTIVE);
    Message_List.clear();
    Run(" ; ;  ");
    EXPECT_TRUE(Log().empty());
}

TEST_F(Interpreter, AnEmptyScriptFallsBackToTheObjectThenTheItem) {
    Object(HERO_TILE, 0, "quest 1 1");
    Put(5, "Scroll", "quest 2 1");
    Put(6, "Stone");
    Run("", HERO_TILE, 0);
    EXPECT_EQ(Sys->Quest[1], QUEST_ACTIVE);
    Run("", 0, 5);
    EXPECT_EQ(Sys->Quest[2], QUEST_ACTIVE);
    // With both, the item's script is taken even when it is empty.
    Message_List.clear();
    Sys->Quest[1] = 0;
    Run("", HERO_TILE, 6);
    EXPECT_EQ(Sys->Quest[1], QUEST_NONE);
    Run("", 0, 0);
    Run("", TileAt(1, 1), 0); // a square without a record
    EXPECT_EQ(Log(), (std::vector<std::pair<std::string, int>>{
                         {"Script Error!", MSG_HARM}, {"Script Error!", MSG_HARM}, {"Script Error!", MSG_HARM}}));
}

TEST_F(Interpreter, AStoryTextIsNotShownWhereNarrativesAreNotAllowed) {
    Run("narrative 1 ; quest 1 1", 0, 0, 0);
    EXPECT_EQ(Sys->Narrative_Exp[1], 0);
    EXPECT_EQ(Sys->Quest[1], QUEST_ACTIVE);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"A quest has been added to your journal!"}));
}

// An index outside its table is refused with one line and the command is skipped; a
// condition that cannot be tested ends the run, so that what it guards does not happen.
TEST_F(Interpreter, IndicesOutsideTheirTablesAreRefused) {
    const struct {
        const char* script;
        int tile;
        const char* line;
        bool goes_on;
    } rows[] = {
        {"quest 101 1", 0, "Script Error! quest: 101 is out of range.", true},
        {"quest -1 9", 0, "Script Error! quest: -1 is out of range.", true},
        {"quest_step 101", 0, "Script Error! quest_step: 101 is out of range.", true},
        {"kill_quest -2", 0, "Script Error! kill_quest: -2 is out of range.", true},
        {"kill_narrative 256", 0, "Script Error! kill_narrative: 256 is out of range.", true},
        {"narrative -1", 0, "Script Error! narrative: -1 is out of range.", true},
        {"activate_qt -1", 0, "Script Error! activate_qt: -1 is out of range.", true},
        {"close_door 20000", 0, "Script Error! close_door: 20000 is out of range.", true},
        {"close_port -1", 0, "Script Error! close_port: -1 is out of range.", true},
        {"convert_tile 14", 20000, "Script Error! convert_tile: 20000 is out of range.", true},
        {"convert_tile 14", -1, "Script Error! convert_tile: -1 is out of range.", true},
        {"cond_quest 101 0", 0, "Script Error! cond_quest: 101 is out of range.", false},
        {"cond_not_quest -1 5", 0, "Script Error! cond_not_quest: -1 is out of range.", false},
        {"cond_state 5050 0", 0, "Script Error! cond_state: no object at tile 5050.", false},
        {"cond_state 20000 0", 0, "Script Error! cond_state: no object at tile 20000.", false},
    };
    for (const auto& r : rows) {
        Message_List.clear();
        const int quick_travel = Sys->QuickTravel;
        Run(std::string(r.script) + " ; message (next)", r.tile);
        std::vector<std::pair<std::string, int>> want = {{r.line, MSG_HARM}};
        if (r.goes_on) want.emplace_back("next", MSG_STORY);
        EXPECT_EQ(Log(), want) << r.script;
        EXPECT_EQ(Sys->QuickTravel, quick_travel) << r.script;
    }
    for (int n = 0; n <= 100; ++n) EXPECT_EQ(Sys->Quest[n], 0) << n;
    for (int n = 0; n <= 255; ++n) EXPECT_EQ(Sys->Narrative_Exp[n], 0) << n;
}

TEST_F(Interpreter, ARunThatSetsItselfOffStopsAtTheDepthCap) {
    // A floor trigger under the player whose script checks the square again.
    Object(HERO_TILE, 0, "quest_step 50 ; areacheck");
    Map_Tile[HERO_TILE].Tile_Code = TCODE_FLOOR_TRIGGER;
    Run("areacheck", HERO_TILE);
    // The outer run is the first of the 24 that may stand inside one another.
    EXPECT_EQ(Sys->Quest[50], SCRIPT_DEPTH_LIMIT - 1);
    int capped = 0;
    for (const auto& [text, style] : Log()) capped += text == "Script Error! Scripts nested too deep." ? 1 : 0;
    EXPECT_EQ(capped, 1);
}

TEST(ScriptCommandTable, BindsOnlyTheLanguagesKeywordsOnce) {
    ScriptCommandTable table;
    const ScriptHandler handler = [](ScriptRun&) { return ScriptStep::Next; };
    table.Bind("quest", handler);
    EXPECT_THROW(table.Bind("quest", handler), std::logic_error);
    EXPECT_THROW(table.Bind("Quest", handler), std::logic_error);
    EXPECT_THROW(table.Bind("special_event", handler), std::logic_error);
    ASSERT_NE(table.Find("cond_state"), nullptr);
    EXPECT_EQ(table.Find("cond_state")->args, 2);
    EXPECT_EQ(table.Find("cond_state")->handler, nullptr);
    EXPECT_EQ(table.Find("cond"), nullptr);
}

// A keyword whose command is not built yet is passed over with its arguments, in one line.
TEST_F(Interpreter, AKeywordNotBuiltYetIsSkippedWithItsArguments) {
    const ScriptCommand* unbuilt = nullptr;
    for (const auto& c : Script_Commands().All())
        if (!c.handler && c.args > 0) unbuilt = &c;
    if (!unbuilt) GTEST_SKIP() << "every command is built";
    std::string script(unbuilt->keyword);
    for (int i = 0; i < unbuilt->args; ++i) script += " 1";
    Run(script + " ; message (next)");
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{"Did Not Find Script Keyword: " + std::string(unbuilt->keyword), "next"}));
}

} // namespace
