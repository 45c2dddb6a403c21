// A room at an inn and training in a skill, through their message boxes answered as a
// player answers them.
#include "creatures/entity.h"
#include "render/game_screen.h"
#include "script/script.h"
#include "shell/system.h"
#include "tests/script/script_fixture.h"
#include "tests/support/scheduled_input.h"
#include "ui/message_log.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;
using qvtest::HERO_TILE;
using Lines = std::vector<std::pair<std::string, int>>;

constexpr int ROOM = TileAt(46, 89);
constexpr int ESC = 27, ENTER = 13;

class Services : public qvtest::ModalScriptTest {
protected:
    // Answers the box with a key (0: no box expected); true when the script went on.
    bool Answer(const std::string& script, int key) {
        // The scheduled key has to be in place before Run, because the box opens and is answered
        // inside that call.
        qvtest::ScheduledInput in;
        if (key) in.NextModal().At(1).Type(key);
        // Quest 10 serves as the marker: the command added to the end of the script sets it to 2,
        // so it stays 0 when the command under test ends the run.
        Sys->Quest[10] = 0;
        Run(script + " ; quest 10 2");
        EXPECT_EQ(in.ModalsOpened(), key ? 1 : 0) << script;
        return Sys->Quest[10] == 2;
    }
    static TTile& Cell(int tile) { return Map_Tile[static_cast<std::size_t>(tile)]; }
};

TEST_F(Services, ARoomIsPaidThenTheNightPassesToEightInTheMorning) {
    // Sleeping moves the clock to the next multiple of 1440 above the current turn, even from an
    // exact multiple. The last row starts at 1440 * 3 + 700 = 5020 and wakes at 5760.
    const struct {
        int turns, after, days;
    } rows[] = {
        {1439, 1440, 1}, // one minute before eight: a single turn
        {1440, 2880, 1}, // at eight itself: a whole day
        {1440 * 3 + 700, 1440 * 4, 1},
    };
    for (const auto& r : rows) {
        Message_List.clear();
        hero_->Gold = 15;
        hero_->Current_HP = 7;
        hero_->Current_MP = 1;
        hero_->Effect[EFF_POISONED] = 0;
        Sys->TGTurns = r.turns;
        // The night leaves the fade slightly below 0, so it is put back for the next row.
        Sys->ScreenFade = 0;
        // Marks the cell as blocked by the player, so that the check below can see it freed when
        // he moves to the room.
        Cell(hero_->Tile).Barrier = BARRIER_PLAYER;
        const int from = hero_->Tile;
        EXPECT_TRUE(Answer("rent_room 15 " + std::to_string(ROOM), 'i')) << r.turns;
        EXPECT_EQ(hero_->Gold, 0);
        EXPECT_EQ(Sys->TGTurns, r.after) << r.turns;
        EXPECT_EQ(hero_->Tile, ROOM);
        EXPECT_EQ(hero_->X, 46);
        EXPECT_EQ(hero_->Y, 89);
        EXPECT_EQ(hero_->AreaTile[0], ROOM);
        // The map handle lies 8 columns and 18 rows before the player: 46 - 8 = 38 and 89 - 18 =
        // 71.
        EXPECT_EQ(Global_Map_HandleX, 38);
        EXPECT_EQ(Global_Map_HandleY, 71);
        EXPECT_EQ(hero_->Current_HP, 40);
        EXPECT_EQ(hero_->Current_MP, 20);
        // After the first row the hero already stands in the room, so the cell he leaves is the
        // one he enters and must stay blocked.
        if (from != ROOM) {
            EXPECT_EQ(Cell(from).Barrier, BARRIER_FREE);
        }
        EXPECT_EQ(Cell(ROOM).Barrier, BARRIER_PLAYER);
        // 51 steps out from 0, 52 back in.
        EXPECT_FLOAT_EQ(Sys->ScreenFade, -0.0199999698f);
        const auto log = Log();
        // The two indexed lines need this guard; the number of lines after them is left open.
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[0], (std::pair<std::string, int>{"Thank you! Have a good sleep.", MSG_STORY}));
        EXPECT_EQ(log[1],
                  (std::pair<std::string, int>{"15 gold pieces have been removed from Hero's inventory.", MSG_EVENT}));
    }
}

TEST_F(Services, ARoomRefusedOrDeclinedChangesNothing) {
    // A refusal ends the run, while declining the offer, with 'n' or ESC, lets it go on. The
    // second row has just enough gold, so it is the poison of 41 against 40 hit points that stops
    // it.
    const struct {
        int gold, poison, key;
        bool goes_on;
        const char* line;
    } rows[] = {
        {14, 0, 'i', false, "Hey, you don't have enough money to rent a room!"},
        {15, 41, 'i', false,
         "You are poisoned and may not live through the night. You need to rid your bloostream of toxins before "
         "sleeping."},
        {15, 0, 'n', true, nullptr},
        {15, 0, ESC, true, nullptr},
    };
    for (const auto& r : rows) {
        Message_List.clear();
        hero_->Gold = r.gold;
        hero_->Effect[EFF_POISONED] = r.poison;
        Sys->TGTurns = 100;
        EXPECT_EQ(Answer("rent_room 15 " + std::to_string(ROOM), r.key), r.goes_on) << r.gold << " " << r.key;
        // The long refusal wraps onto two lines of the log.
        std::string said;
        // The pieces are joined without adding a space, so the wrapped line must keep its own at
        // the break.
        for (const auto& [text, style] : Log()) {
            said += text;
            EXPECT_EQ(style, MSG_WARN);
        }
        // A null line stands for no message; it is turned into an empty string because a
        // std::string cannot be compared with a null pointer.
        EXPECT_EQ(said, r.line ? r.line : "") << r.gold << " " << r.key;
        EXPECT_EQ(hero_->Gold, r.gold);
        EXPECT_EQ(hero_->Tile, HERO_TILE);
        EXPECT_EQ(Sys->TGTurns, 100);
    }
    // Poison equal to the hit points passes.
    hero_->Effect[EFF_POISONED] = 40;
    // From 1439 the night is a single turn. The 15 gold pieces set by the last row are still there
    // to pay for it.
    Sys->TGTurns = 1439;
    EXPECT_TRUE(Answer("rent_room 15 " + std::to_string(ROOM), 'i'));
    EXPECT_EQ(hero_->Tile, ROOM);
    // A room off the map: one line and no offer.
    Message_List.clear();
    // Unlike a refusal, a bad tile number does not end the run: the error is logged and the marker
    // is still reached.
    EXPECT_TRUE(Answer("rent_room 15 20000", 0));
    EXPECT_EQ(Log(), (Lines{{"Script Error! rent_room: 20000 is out of range.", MSG_HARM}}));
}

TEST_F(Services, TrainingCostsAHundredALevelUpToFive) {
    for (int level = 0; level <= 4; ++level) {
        Message_List.clear();
        // The price follows the level being trained for: 100 from level 0, 500 from level 4. The
        // hero holds exactly that much, so gold equal to the price must be enough.
        const int price = (level + 1) * 100;
        hero_->SKILL[23] = level;
        hero_->Gold = price;
        EXPECT_TRUE(Answer("teach_skill (Master Orrin) 23", 'y')) << level;
        EXPECT_EQ(hero_->SKILL[23], level + 1);
        EXPECT_EQ(hero_->NET_SKILL[23], level + 1);
        EXPECT_EQ(hero_->Gold, 0);
        EXPECT_EQ(Log(),
                  (Lines{{std::to_string(price) + " gold pieces have been removed from Hero's inventory.", MSG_EVENT},
                         {"You have gained a skill level in Swords", MSG_INFO},
                         {"Master Orrin: Good job! You'll be a master in no time.", MSG_STORY}}))
            << level;
    }
}

TEST_F(Services, TrainingRefusedOrDeclinedChangesNothing) {
    // From level 5 on the box only refuses, so either key ends the run and nothing is logged. At
    // level 2 the price is 300: 299 gold ends the run with a warning, while declining with 300
    // lets it go on. The teacher's name is in lower case because it is not in brackets.
    const struct {
        int level, gold, key;
        bool goes_on;
        const char* line;
    } rows[] = {
        {5, 1000, ENTER, false, nullptr}, // the teacher's refusal, whatever closes it
        {6, 1000, ESC, false, nullptr},
        {2, 299, 'y', false, "orrin: You don't have enough enough gold to pay for this training."},
        {2, 300, 'n', true, nullptr},
        {2, 300, ESC, true, nullptr},
    };
    for (const auto& r : rows) {
        Message_List.clear();
        hero_->SKILL[23] = r.level;
        hero_->Gold = r.gold;
        EXPECT_EQ(Answer("teach_skill orrin 23", r.key), r.goes_on) << r.level << " " << r.key;
        EXPECT_EQ(Log(), (r.line ? Lines{{r.line, MSG_WARN}} : Lines{})) << r.level << " " << r.key;
        EXPECT_EQ(hero_->SKILL[23], r.level);
        EXPECT_EQ(hero_->Gold, r.gold);
    }
    // An unknown skill number opens no box and lets the run go on after the error line.
    for (const char* skill : {"25", "-1"}) {
        Message_List.clear();
        EXPECT_TRUE(Answer(std::string("teach_skill orrin ") + skill, 0));
        EXPECT_EQ(Log(), (Lines{{std::string("Script Error! teach_skill: ") + skill + " is out of range.", MSG_HARM}}));
    }
}

} // namespace
