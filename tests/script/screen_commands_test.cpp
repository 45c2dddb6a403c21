// The clock line, sounds heard from the run's cell, and the fades of the map view with the
// frames each one draws.
#include "script/script.h"
#include "shell/sound_effects.h"
#include "shell/system.h"
#include "tests/script/script_fixture.h"
#include "ui/message_log.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;
using qvtest::HERO_TILE;
using Lines = std::vector<std::pair<std::string, int>>;

class ScreenCommands : public qvtest::ModalScriptTest {};

TEST_F(ScreenCommands, TheClockCountsFromEightInTheMorning) {
    // A turn is one minute and turn 0 is 8:00, so 330 turns are five and a half hours on, 1:30pm.
    // The hour after midnight is written as 0, while the hour after noon is written as 12. Whole
    // days of 1440 turns drop out: 1440 * 400 + 61 leaves 61 minutes, 9:01am.
    const struct {
        int turns;
        const char* line;
    } rows[] = {
        {0, "The current time is 8:00am"},
        {239, "The current time is 11:59am"},
        {240, "The current time is 12:00pm"},
        {270, "The current time is 12:30pm"},
        {330, "The current time is 1:30pm"},
        {899, "The current time is 10:59pm"},
        {960, "The current time is 0:00am"},
        {965, "The current time is 0:05am"},
        {1439, "The current time is 7:59am"},
        {1440, "The current time is 8:00am"},
        {1440 * 400 + 61, "The current time is 9:01am"},
    };
    for (const auto& r : rows) {
        Message_List.clear();
        Sys->TGTurns = r.turns;
        Run("time");
        EXPECT_EQ(Log(), (Lines{{r.line, MSG_STORY}})) << r.turns;
    }
    // A number after it is read as the next keyword.
    Message_List.clear();
    Run("time 5");
    EXPECT_EQ(Texts().back(), "Did Not Find Script Keyword: 5");
}

TEST_F(ScreenCommands, ASoundIsHeardFromTheRunsCellOnly) {
    // Quest 10 reaching 2 shows that the run goes on whether or not the sound is heard. A name in
    // brackets keeps its capitals, while a bare word arrives in lower case. A closing "sound"
    // without a name asks for nothing.
    const struct {
        const char* script;
        int tile;
        std::vector<std::string> cached;
    } rows[] = {
        {"sound (SFX_Stats_Open) ; quest 10 2", HERO_TILE, {"SFX_Stats_Open"}},
        {"sound SFX_Stats_Open ; quest 10 2", HERO_TILE, {"sfx_stats_open"}},
        {"sound (SFX_Stats_Open) ; quest 10 2", 0, {}},
        {"sound (SFX_Stats_Open) ; quest 10 2", TileAt(58, 100), {}}, // eight columns away
        {"quest 10 2 ; sound", HERO_TILE, {}},
    };
    for (const auto& r : rows) {
        SoundCache.clear();
        Sys->Quest[10] = 0;
        Run(r.script, r.tile);
        EXPECT_EQ(Sounds(), r.cached) << r.script << " " << r.tile;
        EXPECT_EQ(Sys->Quest[10], 2) << r.script;
    }
    // The log is not cleared between the rows, so one check covers them all.
    EXPECT_TRUE(Log().empty());
}

TEST_F(ScreenCommands, FadesDrawAFrameForEachStepAndEndExactly) {
    // A step is 0.02, so the 50 steps from 0 to 1 draw 51 frames, one more than the steps. A fade
    // that starts at or past its end still draws one frame and lands on the end value: 1.5 becomes
    // 1.
    const struct {
        const char* script;
        float from;
        int frames;
        float to;
    } rows[] = {
        {"screen_fade_out", 0.0f, 51, 1.0f}, {"screen_fade_in", 1.0f, 51, 0.0f}, {"screen_fade_out", 1.0f, 1, 1.0f},
        {"screen_fade_in", 0.0f, 1, 0.0f},   {"screen_fade_out", 1.5f, 1, 1.0f}, {"screen_fade_in", -0.5f, 1, 0.0f},
        {"screen_fade_out", 0.5f, 26, 1.0f}, // 0.5 + 25 steps reaches 1
    };
    for (const auto& r : rows) {
        Sys->ScreenFade = r.from;
        const int before = Frames();
        Run(r.script);
        EXPECT_EQ(Frames() - before, r.frames) << r.script << " " << r.from;
        // The floats are compared exactly, so an end value left as the rounded sum of the steps
        // could fail here.
        EXPECT_EQ(Sys->ScreenFade, r.to) << r.script << " " << r.from;
    }
}

} // namespace
