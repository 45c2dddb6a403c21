// Mana given back, physical harm dealt to the player, and a spell of the table cast by a
// script with the player as caster.
#include "creatures/entity.h"
#include "magic/spell.h"
#include "script/script.h"
#include "shell/system.h"
#include "tests/script/script_fixture.h"
#include "ui/message_log.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;
using Lines = std::vector<std::pair<std::string, int>>;

class PlayerCommands : public qvtest::ScriptTest {
protected:
    PlayerCommands() : spells_(Master_Spell) { Read_Spell_Table(); }
    ~PlayerCommands() override { Master_Spell = spells_; }
    std::vector<TSpellPtr> spells_;
};

TEST_F(PlayerCommands, RestoreGivesWhatIsMissingAndNothingAtFullMana) {
    const struct {
        int mp;
        const char* n;
        int after;
        const char* line;
    } rows[] = {
        {20, "15", 20, nullptr},
        {20, "-5", 20, nullptr}, // full: nothing at all
        {10, "15", 20, "+10 Mana Points (20/20)"},
        {10, "4", 14, "+4 Mana Points (14/20)"},
        {10, "-15", -5, "+-15 Mana Points (-5/20)"},
        {10, "x", 10, "+0 Mana Points (10/20)"},
    };
    for (const auto& r : rows) {
        Message_List.clear();
        hero_->Current_MP = r.mp;
        Run(std::string("restore ") + r.n + " ; quest 10 2");
        EXPECT_EQ(hero_->Current_MP, r.after) << r.mp << " " << r.n;
        EXPECT_EQ(Log(), (r.line ? Lines{{r.line, MSG_INFO}} : Lines{})) << r.mp << " " << r.n;
        EXPECT_EQ(Sys->Quest[10], 2);
    }
}

TEST_F(PlayerCommands, TraumaHurtsWithoutFloorAndTheScriptRunsOn) {
    const struct {
        int action;
        const char* n;
        int hp;
        const char* line;
        int action_after;
    } rows[] = {
        {ACTION_READY, "1", 39, "Hero suffers 1 point of damage.", ACTION_HURT},
        {ACTION_WALK, "0", 40, "Hero suffers 0 points of damage.", ACTION_WALK},
        {ACTION_READY, "-3", 43, "Hero suffers -3 points of damage.", ACTION_HURT},
        {ACTION_READY, "46", -6, "Hero suffers 46 points of damage.", ACTION_NONE},
        {ACTION_DYING, "10", 40, nullptr, ACTION_DYING},
    };
    for (const auto& r : rows) {
        Message_List.clear();
        hero_->Current_HP = 40;
        hero_->Action = r.action;
        Sys->Quest[10] = 0;
        Run(std::string("trauma ") + r.n + " ; quest 10 2");
        EXPECT_EQ(hero_->Current_HP, r.hp) << r.n;
        EXPECT_EQ(Log(), (r.line ? Lines{{r.line, MSG_HARM}} : Lines{})) << r.n;
        EXPECT_EQ(hero_->Action, r.action_after) << r.n;
        EXPECT_EQ(Sys->Quest[10], 2) << r.n;
    }
}

TEST_F(PlayerCommands, SpellIsChargedAndAnnouncedThenClearedWithoutAFloorOnMana) {
    ASSERT_FALSE(Master_Spell.empty());
    hero_->Current_MP = 10;
    // Charm (difficulty 3: 3 x 3 x 2) without a creature refuses after the mana, and its body
    // leaves the player's statistics alone, so the mana shows what the cast cost.
    Run("spell (Charm) 3 ; quest 10 2");
    EXPECT_EQ(hero_->Current_MP, 10 - 18);
    EXPECT_EQ(Texts().front(), "Casting Charm, Level 3...");
    EXPECT_EQ(Log().front().second, MSG_STORY);
    EXPECT_EQ(Casting_Spell, nullptr);
    EXPECT_EQ(Sys->Quest[10], 2);
    // Fortified: half the cost; level 0 costs nothing.
    hero_->Current_MP = 20;
    hero_->Effect[EFF_MANA_FORTIFIED] = 5;
    Run("spell (Charm) 3 ; spell (Charm) 0");
    EXPECT_EQ(hero_->Current_MP, 20 - 9);
    // "Portal" has no body of that name.
    Message_List.clear();
    Run("spell (Portal) 1");
    EXPECT_EQ(Log(), (Lines{{"Casting Portal, Level 1...", MSG_STORY}, {"ERROR casting Portal", MSG_HARM}}));
    EXPECT_EQ(hero_->Current_MP, 11 - 5); // difficulty 5, halved
    // A name no spell bears is answered as a spell without a body and costs nothing.
    Message_List.clear();
    Run("spell haste 3");
    EXPECT_EQ(Log(), (Lines{{"ERROR casting haste", MSG_HARM}}));
    EXPECT_EQ(hero_->Current_MP, 6);
}

} // namespace
