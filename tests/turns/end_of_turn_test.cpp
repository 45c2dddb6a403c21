// The minute that passes at the end of every turn: the clock and the calendar, burning
// tiles, the player's effects, regeneration, torch and lantern fuel, fire underfoot and
// the crime of the turn.
#include "animation/overlay_layers.h"
#include "content/catalogue.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "persistence/formats/tile_codes.h"
#include "platform/sys.h"
#include "shell/framework/tw_framework.h"
#include "shell/system.h"
#include "tests/creatures/creature_fixture.h"
#include "turns/turn_stages.h"
#include "world/area_pattern.h"
#include "world/map_model.h"

#include <algorithm>
#include <limits>

namespace qvtest {
namespace {

using namespace qv;

class EndOfTurnTest : public CreatureTest {
protected:
    EndOfTurnTest() {
        hero_->MAX_HP = hero_->Current_HP = 100;
        hero_->MAX_MP = hero_->Current_MP = 100;
    }
    // Runs the turn that makes TGTurns equal to `turn`.
    void Turn_To(int turn) {
        Sys->TGTurns = turn - 1;
        EndOfTurn(1);
    }
    std::string Newest() const { return Message_List.empty() ? "" : Message_List.front()->TextLine; }
    int Count(const std::string& text) const {
        const auto all = Texts();
        return static_cast<int>(std::count(all.begin(), all.end(), text));
    }
    static TFire_TilePtr Fire(int tile, int duration) {
        auto f = std::make_shared<TFire_Tile>();
        f->Tile = tile;
        f->Duration = duration;
        SetBit(Map_Tile[tile].Flag, TILE_BURNING);
        SetBit(Map_Tile[tile].Light, LIGHT_WARM);
        Fire_List.push_back(f);
        return f;
    }
};

TEST_F(EndOfTurnTest, TheClockTheDayAndTheDial) {
    const struct {
        int before, days_before;
        int cycle, days, phase;
    } rows[] = {
        {0, 0, 1, 0, 0},    {6, 0, 7, 0, 1},    {1438, 0, 1439, 0, 359}, {1439, 0, 0, 1, 0},
        {2879, 1, 0, 2, 0}, {1440, 1, 1, 1, 0}, {1443, 1, 4, 1, 1},      {2158, 1, 719, 1, 179},
    };
    for (const auto& row : rows) {
        Sys->TGTurns = row.before;
        Sys->TGDays = row.days_before;
        EndOfTurn(1);
        EXPECT_EQ(Sys->TGTurns, row.before + 1);
        EXPECT_EQ(Sys->Cycle, row.cycle) << row.before;
        EXPECT_EQ(Sys->TGDays, row.days) << row.before;
        EXPECT_FLOAT_EQ(Sys->DayPhase, static_cast<float>(row.phase)) << row.before;
    }
}

// One whole day from the first minute: hit points every 50 turns (61 - Endurance 11),
// mana every 40 (41 - Perception 1), poison 5 dealt on turns 8 to 40, Cat's Eyes for 100
// turns, the torch used up on its 300th turn, the lantern dry on its 500th, and the day
// counted on turn 1440.
TEST_F(EndOfTurnTest, ADayOfTurns) {
    hero_->Current_HP = 500;
    hero_->MAX_HP = 1000;
    hero_->Current_MP = 0;
    hero_->MAX_MP = 1000;
    hero_->NET_ATT[ATT_END] = 11;
    hero_->NET_ATT[ATT_PER] = 1;
    hero_->Effect[EFF_POISONED] = 5;
    hero_->Effect[EFF_CATS_EYES] = 100;
    hero_->Effect[EFF_BLESSED] = -1;
    hero_->Torches = 3;
    hero_->Light = (1 << ENT_LIGHT_TORCH) | (1 << ENT_LIGHT_CATS_EYES) | (1 << ENT_LIGHT_LANTERN);
    auto lantern = Equip(SLOT_OFF_HAND, "Lantern");
    lantern->Charges = 500;
    const std::string cured = "Your body has successfully neutralized the poisons in your bloodstream.";
    for (int t = 1; t <= 1440; ++t) {
        EndOfTurn(1);
        ASSERT_EQ(Sys->TGTurns, t);
        switch (t) {
        case 39:
            EXPECT_EQ(hero_->Effect[EFF_POISONED], 1);
            EXPECT_EQ(hero_->Current_HP, 496); // four points of poison so far
            break;
        case 40:
            EXPECT_EQ(hero_->Effect[EFF_POISONED], 0);
            EXPECT_EQ(hero_->Current_HP, 495); // the fifth point
            EXPECT_EQ(hero_->Current_MP, 1);   // the first mana point
            EXPECT_EQ(Count(cured), 1);
            break;
        case 99:
            EXPECT_EQ(hero_->Effect[EFF_CATS_EYES], 1);
            EXPECT_EQ(CheckBit(hero_->Light, ENT_LIGHT_CATS_EYES), 1);
            break;
        case 100:
            EXPECT_EQ(hero_->Effect[EFF_CATS_EYES], 0);
            EXPECT_EQ(CheckBit(hero_->Light, ENT_LIGHT_CATS_EYES), 0);
            break;
        case 299:
            EXPECT_EQ(hero_->Torch_Time, 299);
            EXPECT_EQ(hero_->Torches, 3);
            break;
        case 300:
            EXPECT_EQ(Newest(), "You have used up a torch.");
            EXPECT_EQ(StyleOf("You have used up a torch."), MSG_WARN);
            EXPECT_EQ(hero_->Torches, 2);
            EXPECT_EQ(hero_->Torch_Time, 0);
            EXPECT_EQ(CheckBit(hero_->Light, ENT_LIGHT_TORCH), 0);
            break;
        case 499:
            EXPECT_EQ(lantern->Charges, 1);
            EXPECT_EQ(CheckBit(hero_->Light, ENT_LIGHT_LANTERN), 1);
            EXPECT_EQ(COL_Shield, OFF_LANTERN_LIT); // drawn so since the torch went out
            break;
        case 500:
            EXPECT_EQ(Newest(), "Your lantern has run out of oil.");
            EXPECT_EQ(StyleOf("Your lantern has run out of oil."), MSG_WARN);
            EXPECT_EQ(lantern->Charges, 0);
            EXPECT_EQ(CheckBit(hero_->Light, ENT_LIGHT_LANTERN), 0);
            EXPECT_EQ(COL_Shield, OFF_LANTERN_UNLIT); // the sprite shows it dry at once
            break;
        case 501:
            EXPECT_EQ(lantern->Charges, 0); // dry: -1 put back to 0, silently
            EXPECT_EQ(Newest(), "Your lantern has run out of oil.");
            break;
        case 1439:
            EXPECT_EQ(Sys->TGDays, 0);
            break;
        default:
            break;
        }
    }
    EXPECT_EQ(Sys->TGDays, 1);
    EXPECT_EQ(Sys->Cycle, 0);
    // 28 healings (50, 100, ..., 1400) less 5 points of poison; 36 mana (40 to 1440).
    EXPECT_EQ(hero_->Current_HP, 500 - 5 + 28);
    EXPECT_EQ(hero_->Current_MP, 36);
    EXPECT_EQ(hero_->Effect[EFF_BLESSED], -1);
    EXPECT_EQ(hero_->Torches, 2); // the torch is not lit again
    EXPECT_EQ(hero_->Torch_Time, 0);
    EXPECT_EQ(Count("Your lantern has run out of oil."), 1);
}

// The healing and mana periods, seen on both sides: a point on the turn that is a
// multiple of the period, none on the turn before.
TEST_F(EndOfTurnTest, RegenerationPeriods) {
    const struct {
        const char* what;
        int end, survival, per, meditation;
        int ailments;
        const char* axiom;
        int outdoors;
        int healing, mana; // 0: never
    } rows[] = {
        {"plain", 0, 0, 0, 0, 0, "Agnostic", 0, 61, 41},
        {"skilled", 20, 5, 10, 3, 0, "Agnostic", 0, 36, 28},
        {"the minimum", 30, 40, 20, 30, 0, "Agnostic", 0, 3, 3},
        {"one disease", 0, 0, 0, 0, 1 << AIL_DUNGEON_FEVER, "Agnostic", 0, 101, 81},
        {"two diseases", 0, 0, 0, 0, (1 << AIL_RUSTY_KNUCKLES) | (1 << AIL_FLESHROT), "Agnostic", 0, 141, 121},
        {"druid outdoors", 41, 0, 1, 0, 0, "Druidic", 1, 12, 24},                 // 20 x 0.6f, 40 x 0.6f
        {"druid indoors", 41, 0, 1, 0, 0, "Druidic", 0, 30, 60},                  // 20 x 1.5f, 40 x 1.5f
        {"druid at the minimum outdoors", 30, 40, 20, 30, 0, "Druidic", 1, 1, 1}, // 3 x 0.6f
        {"druid at the minimum indoors", 30, 40, 20, 30, 0, "Druidic", 0, 4, 4},  // 3 x 1.5f
        {"cursed", 30, 40, 20, 30, 1 << AIL_CURSED, "Agnostic", 0, 0, 0},
    };
    for (const auto& row : rows) {
        hero_->NET_ATT[ATT_END] = row.end;
        hero_->NET_SKILL[SK_SURVIVAL] = row.survival;
        hero_->NET_ATT[ATT_PER] = row.per;
        hero_->NET_SKILL[SK_MEDITATION] = row.meditation;
        hero_->FLAG_AILMENT = row.ailments;
        hero_->Axiom = row.axiom;
        Sys->Map_Outdoors = row.outdoors;
        // Every turn up to past the second period: a point exactly on the multiples.
        const int last = 2 * std::max({row.healing, row.mana, 61}) + 1;
        std::vector<int> healed, restored;
        for (int turn = 1; turn <= last; ++turn) {
            hero_->Current_HP = 50;
            hero_->Current_MP = 50;
            Turn_To(turn);
            if (hero_->Current_HP != 50) healed.push_back(turn);
            if (hero_->Current_MP != 50) restored.push_back(turn);
        }
        const auto multiples = [last](int period) {
            std::vector<int> turns;
            for (int t = period; period > 0 && t <= last; t += period) turns.push_back(t);
            return turns;
        };
        EXPECT_EQ(healed, multiples(row.healing)) << row.what;
        EXPECT_EQ(restored, multiples(row.mana)) << row.what;
    }
}

TEST_F(EndOfTurnTest, RegenerationIsSilentAndStopsAtTheMaximum) {
    hero_->Current_HP = 99;
    hero_->Current_MP = 100;
    Turn_To(61 * 41);
    EXPECT_EQ(hero_->Current_HP, 100);
    EXPECT_EQ(hero_->Current_MP, 100);
    Turn_To(61 * 41 * 2);
    EXPECT_EQ(hero_->Current_HP, 100);
    EXPECT_TRUE(Message_List.empty());
}

TEST_F(EndOfTurnTest, PoisonBitesOnEveryEighthTurnOnly) {
    hero_->Effect[EFF_POISONED] = 3;
    Turn_To(16);
    EXPECT_EQ(hero_->Effect[EFF_POISONED], 2);
    EXPECT_EQ(hero_->Current_HP, 99);
    Turn_To(17);
    EXPECT_EQ(hero_->Effect[EFF_POISONED], 2);
    EXPECT_EQ(hero_->Current_HP, 99);
}

TEST_F(EndOfTurnTest, EffectsRunOutAndEndlessOnesStay) {
    hero_->Effect[EFF_GRAVEDIGGERS_FLAME] = 1;
    hero_->Light = 1 << ENT_LIGHT_FLAME;
    hero_->Effect[EFF_INVISIBLE] = 2;
    hero_->Effect[EFF_CHARMED] = -1;
    hero_->Effect[EFF_GREATER_PROTECTION] = 1; // the last effect is counted too
    hero_->RoundsPerTurn = 2;
    hero_->Effect[EFF_HASTE] = 1;
    EndOfTurn(1);
    EXPECT_EQ(hero_->Effect[EFF_GRAVEDIGGERS_FLAME], 0);
    EXPECT_EQ(CheckBit(hero_->Light, ENT_LIGHT_FLAME), 0); // ended in the same turn
    EXPECT_EQ(hero_->Effect[EFF_INVISIBLE], 1);
    EXPECT_EQ(hero_->Effect[EFF_CHARMED], -1);
    EXPECT_EQ(hero_->Effect[EFF_GREATER_PROTECTION], 0);
    EXPECT_EQ(hero_->Effect[EFF_HASTE], 0);
    EXPECT_EQ(hero_->RoundsPerTurn, 1);
}

TEST_F(EndOfTurnTest, StandingInFireAndTheCrimeOfTheTurn) {
    for (int crime : {1, -1, 0}) {
        hero_->CommitedCrime = crime;
        EndOfTurn(1);
        EXPECT_EQ(hero_->CommitedCrime, 0) << crime;
    }
    EXPECT_EQ(hero_->Current_HP, 100);
    SetBit(Map_Tile[HERO_TILE].Flag, TILE_BURNING);
    EndOfTurn(1);
    EXPECT_EQ(hero_->Current_HP, 95);
    hero_->NET_ELM_RESIST = 101; // every roll of 1 to 100 falls below it
    EndOfTurn(1);
    EXPECT_EQ(hero_->Current_HP, 95);
}

// A fire placed with d turns goes out in the d-th call, its tile cleared; an object on a
// burning tile takes 5 + 1..5 fire damage each turn; a tile code without a record is
// left alone and still counts down.
TEST_F(EndOfTurnTest, FiresBurnDownAndBurnWhatStandsInThem) {
    constexpr int BARE = 3030, DOOR = 3034, LOST = 3038;
    auto bare = Fire(BARE, 3);
    auto door_fire = Fire(DOOR, 2);
    auto lost = Fire(LOST, 1);
    Map_Tile[DOOR].Obj = OBJ_DOOR_IRON.spans[0][0];
    Map_Tile[DOOR].Tile_Code = TCODE_DOOR;
    auto door = std::make_shared<TTInfo>();
    door->Tile = DOOR;
    door->Condition = 100;
    Ext_Tile_List.push_back(door);
    Map_Tile[LOST].Tile_Code = TCODE_DOOR; // no record
    plat::sys::ScriptedRandom rnd({5, 1});
    EndOfTurn(1);
    // 10 x 1 (fire) x 0.2f (iron) = 2.0000000298; the lost tile draws its force as well.
    EXPECT_EQ(door->Condition, 98);
    EXPECT_EQ(rnd.Asked(), (std::vector<std::pair<int, int>>{{1, 5}, {1, 5}}));
    EXPECT_EQ(Fire_List, (std::vector<TFire_TilePtr>{bare, door_fire}));
    EXPECT_EQ(CheckBit(Map_Tile[LOST].Flag, TILE_BURNING), 0);
    EXPECT_EQ(CheckBit(Map_Tile[LOST].Light, LIGHT_WARM), 0);
    EndOfTurn(1);
    EXPECT_EQ(door->Condition, 97); // 6 x 0.2f = 1.2
    EXPECT_EQ(Fire_List, (std::vector<TFire_TilePtr>{bare}));
    EXPECT_EQ(CheckBit(Map_Tile[DOOR].Flag, TILE_BURNING), 0);
    EXPECT_EQ(bare->Duration, 1);
    EXPECT_EQ(CheckBit(Map_Tile[BARE].Flag, TILE_BURNING), 1);
    EndOfTurn(1);
    EXPECT_TRUE(Fire_List.empty());
    EXPECT_EQ(CheckBit(Map_Tile[BARE].Flag, TILE_BURNING), 0);
    EXPECT_EQ(CheckBit(Map_Tile[BARE].Light, LIGHT_WARM), 0);
}

// Counts read back from a saved game that the turn's rules never make: a fire with no
// turns left, a torch burned past its end, a lantern's oil below 0 and a clock before its
// start each come back into range in one turn.
TEST_F(EndOfTurnTest, CountsReadBackOutOfRangeComeBackIntoIt) {
    constexpr int EMBER = 3030;
    Fire(EMBER, 0);
    hero_->Light = (1 << ENT_LIGHT_TORCH) | (1 << ENT_LIGHT_LANTERN);
    hero_->Torches = 2;
    hero_->Torch_Time = 350;
    auto lantern = Equip(SLOT_OFF_HAND, "Lantern");
    lantern->Charges = -5;
    Sys->TGTurns = -3;
    EndOfTurn(1);
    EXPECT_TRUE(Fire_List.empty());
    EXPECT_EQ(CheckBit(Map_Tile[EMBER].Flag, TILE_BURNING), 0);
    EXPECT_EQ(CheckBit(Map_Tile[EMBER].Light, LIGHT_WARM), 0);
    EXPECT_EQ(hero_->Torches, 1);
    EXPECT_EQ(hero_->Torch_Time, 0);
    EXPECT_EQ(CheckBit(hero_->Light, ENT_LIGHT_TORCH), 0);
    EXPECT_EQ(lantern->Charges, 0); // dry, silently, and still lit as a dry lantern is
    EXPECT_EQ(CheckBit(hero_->Light, ENT_LIGHT_LANTERN), 1);
    EXPECT_EQ(Texts(), std::vector<std::string>{"You have used up a torch."});
    EXPECT_EQ(Sys->Cycle, 1438); // turn -2: two minutes before the day's start
    EXPECT_FLOAT_EQ(Sys->DayPhase, 359.0f);
}

// A character file's count of spare torches is any int: the last torch of the smallest
// count still ends without overflowing it.
TEST_F(EndOfTurnTest, ATorchEndsWhateverTheCountOfSpareTorches) {
    hero_->Light = 1 << ENT_LIGHT_TORCH;
    hero_->Torches = std::numeric_limits<int>::min();
    hero_->Torch_Time = 299;
    EndOfTurn(1);
    EXPECT_EQ(hero_->Torches, std::numeric_limits<int>::min());
    EXPECT_EQ(hero_->Torch_Time, 0);
    EXPECT_EQ(CheckBit(hero_->Light, ENT_LIGHT_TORCH), 0);
}

// A burning door springs its Hellfire trap in the middle of the walk over the fires: the
// blast and the new fires it lights change the list while it is walked. Every fire of the
// turn's start is still burned down once, and the fires lit meanwhile start next turn.
TEST_F(EndOfTurnTest, AFireLitDuringTheWalkWaitsForTheNextTurn) {
    constexpr int DOOR = 6060, OTHER = 3030;
    for (TTile& c : Map_Tile) c.Base = 10;
    auto door_fire = Fire(DOOR, 5);
    auto other = Fire(OTHER, 1);
    Map_Tile[DOOR].Obj = OBJ_DOOR_IRON.spans[0][0];
    Map_Tile[DOOR].Tile_Code = TCODE_DOOR;
    auto door = std::make_shared<TTInfo>();
    door->Tile = DOOR;
    door->Condition = 100;
    door->Trap = 7; // Hellfire
    Ext_Tile_List.push_back(door);
    // Force 5 + 5, the trap springs (1 of 4); every later draw 2: no trap again, new fires
    // of 18 + 2 turns.
    std::vector<int> draws{5, 1};
    draws.resize(200, 2);
    plat::sys::ScriptedRandom rnd(draws);
    EndOfTurn(1);
    ASSERT_FALSE(Texts().empty());
    EXPECT_EQ(Texts()[0], "A trap has been sprung! [Hellfire]");
    // The door's fire was counted down, then fed to 20 by the trap's own fire.
    EXPECT_EQ(door_fire->Duration, 20);
    // The other fire of the start still went out this turn.
    EXPECT_EQ(std::find(Fire_List.begin(), Fire_List.end(), other), Fire_List.end());
    EXPECT_EQ(CheckBit(Map_Tile[OTHER].Flag, TILE_BURNING), 0);
    // The ring of radius 2 around the door is burning, each new fire at its full 20.
    const auto ring = Area_Pattern(DOOR, 2);
    int lit = 0;
    for (int t : ring) {
        if (t <= 0 || t == DOOR) continue; // entries past the radius are no cells
        const auto at = std::find_if(Fire_List.begin(), Fire_List.end(), [t](const auto& f) { return f->Tile == t; });
        ASSERT_NE(at, Fire_List.end()) << t;
        EXPECT_EQ((*at)->Duration, 20) << t;
        ++lit;
    }
    EXPECT_EQ(lit, 8);
    EXPECT_EQ(Fire_List.size(), 9u);
}

TEST_F(EndOfTurnTest, TheMapIsTintedForTheNewMinute) {
    Sys->Map_Outdoors = 1;
    Sys->Map_Color = 0xc8b4a0;
    Sys->TGTurns = 899;
    EndOfTurn(1);
    EXPECT_EQ(Sys->Map_Coloration, 0x001932); // night: (0, 25, 50)
    Sys->TGTurns = 1;
    EndOfTurn(1);
    EXPECT_EQ(Sys->Map_Coloration, Sys->Map_Color);
}

} // namespace
} // namespace qvtest
