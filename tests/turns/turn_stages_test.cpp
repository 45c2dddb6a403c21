// The turn machine: the player's actions of a turn, the hand-over to the creatures, the
// close of the turn, and the noise the player's last action makes.
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "shell/system.h"
#include "tests/creatures/creature_fixture.h"
#include "turns/turn_stages.h"

namespace qvtest {
namespace {

using namespace qv;

class TurnStages : public CreatureTest {
protected:
    TurnStages() { Sys->STAGE = 1; }
};

// Every number below comes from the rule: the loudness base x armour factor, the factor a
// single-precision constant (1.15f and 1.3f lie just below 1.15 and 1.3), the product
// truncated, then Move Silently x 3 (a pass) or x 13 (any other action) taken off.
TEST_F(TurnStages, NoiseByActionArmourAndMoveSilently) {
    constexpr int NONE = 0, LIGHT = 4, HEAVY = 5;
    const struct {
        int action;
        int armour; // Skill_Req of the torso
        int ms;
        int noise;
    } rows[] = {
        {1, NONE, 0, 80},    {1, LIGHT, 0, 91},  {1, HEAVY, 0, 103}, // 80 x 1.15f = 91.99..
        {2, NONE, 0, 300},   {2, LIGHT, 0, 344}, {2, HEAVY, 0, 389}, // 300 x 1.3f = 389.99..
        {3, NONE, 0, 450},   {3, LIGHT, 0, 517}, {3, HEAVY, 0, 584}, //
        {4, NONE, 0, 150},   {4, LIGHT, 0, 172}, {4, HEAVY, 0, 194}, //
        {5, NONE, 0, 300},   {5, LIGHT, 0, 344}, {5, HEAVY, 0, 389}, //
        {7, NONE, 0, 400},   {7, LIGHT, 0, 459}, {7, HEAVY, 0, 519}, //
        {1, NONE, 27, -1},   {1, NONE, 26, 2},   {1, HEAVY, 10, 73}, // 80 - 81; 80 - 78; 103 - 30
        {2, LIGHT, 10, 214}, {2, LIGHT, 24, 32}, {2, NONE, 24, -12}, // 344 - 130; 344 - 312; 300 - 312
        {3, HEAVY, 44, 12},  {7, LIGHT, 1, 446}, {4, NONE, 12, -6},  // 584 - 572; 459 - 13; 150 - 156
    };
    for (const auto& row : rows) {
        Sys->STAGE = 1;
        Sys->RoundCount = 0;
        Equip(SLOT_TORSO, row.armour ? "Jerkin" : "", row.armour);
        hero_->NET_SKILL[SK_MOVE_SILENTLY] = row.ms;
        hero_->ActionLastTurn = row.action;
        hero_->NoiseRange = 12345;
        Advance_Stage();
        EXPECT_EQ(hero_->NoiseRange, row.noise)
            << "action " << row.action << " armour " << row.armour << " MS " << row.ms;
    }
}

// Torso, legs and boots count, nothing else; one heavy piece makes 1.3 whatever else is
// worn.
TEST_F(TurnStages, TheArmourFactorComesFromTorsoLegsAndBoots) {
    const struct {
        int slot_a, req_a, slot_b, req_b;
        int noise; // a walking step, MS 0
    } rows[] = {
        {SLOT_TORSO, 4, 0, 0, 344},         {SLOT_LEGS, 4, 0, 0, 344},
        {SLOT_BOOTS, 4, 0, 0, 344},         {SLOT_BOOTS, 5, SLOT_TORSO, 4, 389},
        {SLOT_TORSO, 4, SLOT_LEGS, 5, 389}, {SLOT_HELM, 5, 0, 0, 300},
        {SLOT_OFF_HAND, 5, 0, 0, 300},      {SLOT_CLOAK, 4, 0, 0, 300},
        {SLOT_TORSO, 6, 0, 0, 300}, // a shield's skill in the torso slot is no armour
    };
    for (const auto& row : rows) {
        for (int s = 1; s < PLAYER_INVENTORY_ENTRIES; ++s) Player_Inventory[s] = std::make_shared<TItem>();
        Equip(row.slot_a, "a", row.req_a);
        if (row.slot_b) Equip(row.slot_b, "b", row.req_b);
        Sys->STAGE = 1;
        hero_->ActionLastTurn = ACTION_WALK;
        Advance_Stage();
        EXPECT_EQ(hero_->NoiseRange, row.noise) << row.slot_a << "/" << row.slot_b;
    }
}

TEST_F(TurnStages, AnActionKindWithoutARuleKeepsTheNoiseHeardBefore) {
    for (int kind : {0, 6, 9, 14}) {
        Sys->STAGE = 1;
        hero_->ActionLastTurn = kind;
        hero_->NoiseRange = 1000; // "alert_npcs"
        Advance_Stage();
        EXPECT_EQ(Sys->STAGE, 2);
        EXPECT_EQ(hero_->NoiseRange, 1000) << kind;
    }
}

TEST_F(TurnStages, OneActionATurnHandsOverWhateverTheCount) {
    Sys->RoundCount = 5;
    Advance_Stage();
    EXPECT_EQ(Sys->STAGE, 2);
    EXPECT_EQ(Sys->RoundCount, 6);
    EXPECT_EQ(Sys->TGTurns, 0); // the turn ends only with the creatures' stage
}

TEST_F(TurnStages, TwoAndThreeActionsATurn) {
    for (int rounds : {2, 3}) {
        Sys->STAGE = 1;
        Sys->RoundCount = 0;
        Sys->TGTurns = 100;
        hero_->RoundsPerTurn = rounds;
        for (int call = 1; call < rounds; ++call) {
            Advance_Stage();
            EXPECT_EQ(Sys->STAGE, 1);
            EXPECT_EQ(Sys->RoundCount, call);
        }
        Advance_Stage();
        EXPECT_EQ(Sys->STAGE, 2);
        EXPECT_EQ(Sys->RoundCount, rounds);
        // The creatures' closing call: one minute passes, the player's stage begins anew.
        Advance_Stage();
        EXPECT_EQ(Sys->STAGE, 1);
        EXPECT_EQ(Sys->RoundCount, 0);
        EXPECT_EQ(Sys->TGTurns, 101);
        EXPECT_EQ(Sys->Cycle, 101);
    }
}

// The count is compared for equality: a count already past the turn's actions never
// hands over, nor does a number of actions the machine does not know.
TEST_F(TurnStages, ThePlayersStageEndsOnlyOnTheExactCount) {
    hero_->RoundsPerTurn = 2;
    Sys->RoundCount = 2;
    Advance_Stage();
    EXPECT_EQ(Sys->STAGE, 1);
    for (int rounds : {0, 4, -1}) {
        Sys->RoundCount = 0;
        hero_->RoundsPerTurn = rounds;
        for (int i = 0; i < 5; ++i) Advance_Stage();
        EXPECT_EQ(Sys->STAGE, 1) << rounds;
        EXPECT_EQ(Sys->RoundCount, 5);
    }
}

TEST_F(TurnStages, OnlyTheLastActionOfTheStageIsHeard) {
    hero_->RoundsPerTurn = 2;
    hero_->NoiseRange = 7;
    hero_->ActionLastTurn = ACTION_MELEE;
    Advance_Stage();
    EXPECT_EQ(hero_->NoiseRange, 7); // not measured while the stage goes on
    hero_->ActionLastTurn = ACTION_WALK;
    Advance_Stage();
    EXPECT_EQ(hero_->NoiseRange, 300);
}

TEST_F(TurnStages, BeforeAnyGameOnlyTheCountRises) {
    Sys->STAGE = 0;
    hero_->ActionLastTurn = ACTION_WALK;
    for (int i = 0; i < 3; ++i) Advance_Stage();
    EXPECT_EQ(Sys->STAGE, 0);
    EXPECT_EQ(Sys->RoundCount, 3);
    EXPECT_EQ(Sys->TGTurns, 0);
    EXPECT_EQ(hero_->NoiseRange, 0);
}

// Haste ends inside the closing call: the next stage already has one action.
TEST_F(TurnStages, HasteEndingWithTheTurnLeavesOneActionForTheNext) {
    hero_->RoundsPerTurn = 2;
    hero_->Effect[EFF_HASTE] = 1;
    Sys->STAGE = 2;
    Sys->RoundCount = 2;
    Advance_Stage();
    EXPECT_EQ(hero_->Effect[EFF_HASTE], 0);
    EXPECT_EQ(hero_->RoundsPerTurn, 1);
    EXPECT_EQ(Sys->STAGE, 1);
    Advance_Stage();
    EXPECT_EQ(Sys->STAGE, 2);
}

} // namespace
} // namespace qvtest
