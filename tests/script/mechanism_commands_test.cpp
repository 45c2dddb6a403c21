// Portcullises raised and lowered with the crushing under them, levers thrown, hidden
// objects shown and hidden with their cells' passability, and traps sprung on nobody.
#include "creatures/entity.h"
#include "script/script.h"
#include "shell/framework/tw_framework.h"
#include "shell/sound_effects.h"
#include "shell/system.h"
#include "tests/script/script_fixture.h"
#include "ui/message_log.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace qv;
using qvtest::HERO_TILE;
using Lines = std::vector<std::pair<std::string, int>>;

// Drives portcullises, levers, hidden objects and traps by script and checks the cell, the object
// record, the creatures, the log and the sounds afterwards. Portcullises and hidden objects are
// chosen by a cell number in the command, levers and traps by the cell the script runs on. Most of
// the state is global and carries over from one run to the next, so several tests depend on the
// order of their steps. A quest command at the end shows whether a command ended its script or let
// it go on.
constexpr int GATE = TileAt(51, 100); // next to the hero, within hearing

class Mechanisms : public qvtest::ScriptTest {
protected:
    Mechanisms() { hero_->Current_Level = 1; } // the experience of a crush brings no new level
    static TTile& Cell(int tile) { return Map_Tile[static_cast<std::size_t>(tile)]; }
    // Places a creature in the two places that must agree, its cell's occupied bit and
    // Entity_List. It is appended, so the order of the calls is the order in which a portcullis
    // finds its victims. No destination is set, which counts as standing still.
    static TEntityPtr Creature(int id, const std::string& name, int tile) {
        auto e = std::make_shared<TEntity>();
        e->ID = id;
        e->Name = name;
        e->Tile = tile;
        e->X = TileColumn(tile);
        e->Y = TileRow(tile);
        e->Action = ACTION_READY;
        SetBit(Cell(tile).Flag, TILE_OCCUPIED);
        Entity_List.push_back(e);
        return e;
    }
    static bool Has(const std::string& sound) {
        const auto s = Sounds();
        return std::find(s.begin(), s.end(), sound) != s.end();
    }
};

// Raising adds 2 to the picture (215 to 217) and frees the cell; lowering takes 2 off and blocks
// it. The pictures on either side, 214 and 219, are no portcullises: picture and barrier stay and
// no sound is heard.
TEST_F(Mechanisms, PortcullisPicturesRaiseAndLowerWithTheirBarrier) {
    const struct {
        int obj, barrier, after, barrier_after;
        const char* sound;
    } rows[] = {
        {215, 1, 217, BARRIER_FREE, "SFX_Port_Up"},
        {216, 1, 218, BARRIER_FREE, "SFX_Port_Up"},
        {217, 0, 215, BARRIER_WALL, "SFX_Port_Down"},
        {218, 0, 216, BARRIER_WALL, "SFX_Port_Down"},
        {214, 0, 214, 0, nullptr},
        {219, 3, 219, 3, nullptr},
    };
    for (const auto& r : rows) {
        // Neighbouring rows expect the same sound, so a name left from the row before would hide a
        // missing one.
        SoundCache.clear();
        Cell(GATE).Obj = r.obj;
        Cell(GATE).Barrier = r.barrier;
        Run("toggle_port " + std::to_string(GATE));
        EXPECT_EQ(Cell(GATE).Obj, r.after) << r.obj;
        EXPECT_EQ(Cell(GATE).Barrier, r.barrier_after) << r.obj;
        EXPECT_EQ(Sounds(), r.sound ? std::vector<std::string>{r.sound} : std::vector<std::string>{}) << r.obj;
    }
    EXPECT_TRUE(Log().empty());
}

TEST_F(Mechanisms, LoweringCrushesWhoStandsStillInListOrderThenStrikesThePlayer) {
    Cell(HERO_TILE).Obj = 217;
    const auto rat = Creature(5, "Rat", HERO_TILE);
    rat->Script = "quest 5 2";
    const auto stepping = Creature(6, "Newt", HERO_TILE);
    // A destination in another cell marks it as already leaving, which spares it although its Tile
    // is still under the portcullis.
    stepping->ToX = 51;
    stepping->ToY = 100;
    const auto guard = Creature(60, "Guard", HERO_TILE);
    const auto away = Creature(7, "Bat", GATE);
    Run("toggle_port " + std::to_string(HERO_TILE) + " ; quest 6 3");
    // The order matters: each victim's line is followed by its experience, and the player is
    // struck after the creatures.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"You've crushed a Rat under a portcullis!", "+25 experience points.",
                                                 "You've crushed Guard under a portcullis!", "+25 experience points.",
                                                 "Hero suffers 350 points of damage."}));
    EXPECT_EQ(Sys->Quest[5], 2); // the crushed rat's own script
    EXPECT_EQ(Sys->Quest[6], 3); // and the script goes on
    // Hit points are not held at zero: 40 - 350 leaves -310.
    EXPECT_EQ(hero_->Current_HP, 40 - 350);
    EXPECT_FALSE(Entity_List.Contains(rat.get()));
    EXPECT_FALSE(Entity_List.Contains(guard.get()));
    EXPECT_TRUE(Entity_List.Contains(stepping.get()));
    EXPECT_TRUE(Entity_List.Contains(away.get()));
    EXPECT_EQ(Cell(HERO_TILE).Barrier, BARRIER_WALL);
    // Raising it again strikes nobody.
    Message_List.clear();
    Run("toggle_port " + std::to_string(HERO_TILE));
    EXPECT_EQ(Cell(HERO_TILE).Obj, 217);
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(hero_->Current_HP, 40 - 350);
}

TEST_F(Mechanisms, AReservedCellRefusesAndEndsTheScriptAnOffMapCellIsSkipped) {
    const int reserved = GATE + 1;
    Cell(GATE).Obj = 215;
    SetBit(Cell(reserved).Flag, TILE_RESERVED);
    // With 217 there is a portcullis to lower, with 0 there is none; the reserved cell refuses
    // both, so the reservation is checked before the picture.
    for (const int obj : {217, 0}) {
        Message_List.clear();
        Sys->Quest[10] = 0;
        Cell(reserved).Obj = obj;
        // The first command takes effect before the second is refused, so a refusal undoes
        // nothing. Only the quest command after it is lost.
        Run("toggle_port " + std::to_string(GATE) + " ; toggle_port " + std::to_string(reserved) + " ; quest 10 2");
        EXPECT_EQ(Log(), (Lines{{"Please wait for all turns to finish before attempting this action.", MSG_WARN}}));
        EXPECT_EQ(Cell(reserved).Obj, obj);
        EXPECT_EQ(Sys->Quest[10], 0);
    }
    EXPECT_EQ(Cell(GATE).Obj, 215); // raised by the first run, lowered by the second
    // The first numbers outside the map on both sides. Unlike a reserved cell, they let the script
    // go on.
    for (const char* tile : {"20000", "-1"}) {
        Message_List.clear();
        Sys->Quest[10] = 0;
        Run(std::string("toggle_port ") + tile + " ; quest 10 2");
        EXPECT_EQ(Log(), (Lines{{std::string("Script Error! toggle_port: ") + tile + " is out of range.", MSG_HARM}}));
        EXPECT_EQ(Sys->Quest[10], 2);
    }
}

TEST_F(Mechanisms, LeverCyclesThroughFourAndFive) {
    const auto lever = Object(GATE, 4);
    Cell(GATE).Obj = 40;
    // The picture moves with the state, one up on going to 5 and one down on going to 4.
    const struct { int state, obj; } steps[] = {{5, 41}, {4, 40}, {5, 41}};
    for (const auto& s : steps) {
        Run("toggle_switch", GATE);
        EXPECT_EQ(lever->State, s.state);
        EXPECT_EQ(Cell(GATE).Obj, s.obj);
    }
    // The last step left picture 41, so joining at 4 takes it down to 40 just as a throw from 5
    // would.
    lever->State = 0; // any other state joins the cycle at 4
    Run("toggle_switch", GATE);
    EXPECT_EQ(lever->State, 4);
    EXPECT_EQ(Cell(GATE).Obj, 40);
    // Read after four throws, the list holds the name once, so it cannot be used to count them.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"SFX_Lever"}));
    // It takes no argument: a number after it is read as a keyword.
    Run("toggle_switch 5", GATE);
    EXPECT_EQ(Log(), (Lines{{"Did Not Find Script Keyword: 5", MSG_HARM}}));
    // A run whose cell has no object logs and goes on.
    Message_List.clear();
    Run("toggle_switch ; quest 10 2", HERO_TILE);
    EXPECT_EQ(Log(),
              (Lines{{"Script Error! toggle_switch: no object at " + std::to_string(HERO_TILE) + ".", MSG_HARM}}));
    EXPECT_EQ(Sys->Quest[10], 2);
}

TEST_F(Mechanisms, HiddenObjectsFreeTheirCellAndShownOnesBlockIt) {
    // Assigns the whole flag word, so the hidden bit starts clear. TILE_ names are bit numbers,
    // hence the shift.
    Cell(GATE).Flag = 1 << TILE_OCCUPIED;
    const struct {
        int barrier_before, hidden, barrier;
    } steps[] = {
        {0, 1, BARRIER_FREE},
        {0, 0, BARRIER_WALL}, // shown again: blocking, though it was passable at first
        {BARRIER_PLAYER, 1, BARRIER_FREE},
        {6, 0, BARRIER_WALL},
    };
    // The hidden bit carries over from step to step while the barrier is set anew. The result
    // follows the bit alone: hiding turns BARRIER_PLAYER into free, and showing turns 6 into a
    // wall.
    for (const auto& s : steps) {
        Cell(GATE).Barrier = s.barrier_before;
        Run("toggle_obj " + std::to_string(GATE));
        EXPECT_EQ(CheckBit(Cell(GATE).Flag, TILE_HIDDEN), s.hidden);
        EXPECT_EQ(Cell(GATE).Barrier, s.barrier);
        EXPECT_EQ(CheckBit(Cell(GATE).Flag, TILE_OCCUPIED), 1);
    }
    Run("toggle_obj"); // no cell given: cell 0
    EXPECT_EQ(CheckBit(Cell(0).Flag, TILE_HIDDEN), 1);
    Run("toggle_obj 20000");
    EXPECT_EQ(Log(), (Lines{{"Script Error! toggle_obj: 20000 is out of range.", MSG_HARM}}));
}

TEST_F(Mechanisms, TrapSpringsOnNobodyAndStepsOverItsToken) {
    const auto dart = Object(GATE);
    dart->Trap = 1;
    dart->Discovered = 1;
    SetBit(Cell(GATE).Flag, TILE_TRAP_KNOWN);
    // "quest" is its token; 10 and 2 are then read as keywords.
    Run("trap quest 10 2", GATE);
    EXPECT_EQ(Log(), (Lines{{"A trap has been sprung! [Stinger Dart]", MSG_WARN},
                            {"Did Not Find Script Keyword: 10", MSG_HARM},
                            {"Did Not Find Script Keyword: 2", MSG_HARM}}));
    EXPECT_EQ(Sys->Quest[10], 0);
    EXPECT_EQ(hero_->Current_HP, 40);
    // Springing uses the trap up, and the record and the cell's flag must both forget it, or the
    // map would go on marking a trap that is gone.
    EXPECT_EQ(dart->Trap, 0);
    EXPECT_EQ(dart->Discovered, 0);
    EXPECT_EQ(CheckBit(Cell(GATE).Flag, TILE_TRAP_KNOWN), 0);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"SFX_Disarm_Fail", "SFX_Trap_Dart"}));
    // Sprung again it only sounds; as the last token it ends the script.
    Message_List.clear();
    SoundCache.clear();
    // With Trap at 0 there is no message and no dart sound, only the first of the two sounds.
    Run("trap", GATE);
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"SFX_Disarm_Fail"}));
    // Even without an object the token x is swallowed: it is not reported as a keyword, and the
    // next command still runs.
    Run("trap x ; quest 10 2", HERO_TILE);
    EXPECT_EQ(Log(), (Lines{{"Script Error! trap: no object at " + std::to_string(HERO_TILE) + ".", MSG_HARM}}));
    EXPECT_EQ(Sys->Quest[10], 2);
}

} // namespace
