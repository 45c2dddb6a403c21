// Experience thresholds, level titles, the level-up announcement and class titles.
#include "tests/creatures/creature_fixture.h"

#include "shell/system.h"
#include "ui/windows.h"

namespace qvtest {
namespace {

using namespace qv;

using ExperienceTest = CreatureTest;

// Experience points decide level and title together: Level() works out the level from Current_XP
// and refreshes Level_Title on the way, so it has to be called before the title is read. The
// thresholds are inclusive, with 999 points still level 1 and 1000 already level 2, and negative
// points count as level 1. Gain_Experience builds on this, adding points and announcing a new
// level through Sys->Level_Notify and the message list. Class titles are separate and come from
// axiom and class.
TEST_F(ExperienceTest, LevelsAndTitlesByPoints) {
    struct Case {
        int xp;
        int level;
        const char* title;
    };
    const Case cases[] = {
        {-50, 1, "Layman"},
        {0, 1, "Layman"},
        {999, 1, "Layman"},
        {1000, 2, "Greenhorn"},
        {3499, 3, "Neophyte"},
        {3500, 4, "Initiate"},
        {7000, 6, "Senior Apprentice"},
        {60000, 13, "Headmaster Journeyman"},
        {179999, 20, "Archmaster"},
        {180000, 21, "Supreme Archmaster"},
        {199999, 21, "Supreme Archmaster"},
        // Beyond the table's end the top level holds.
        {200000, 21, "Supreme Archmaster"},
        {2000000000, 21, "Supreme Archmaster"},
    };
    for (const Case& c : cases) {
        hero_->Current_XP = c.xp;
        EXPECT_EQ(hero_->Level(), c.level) << c.xp;
        EXPECT_EQ(hero_->Level_Title, c.title) << c.xp;
    }
}

// The table answers for levels 1 to 21 with the points at which each begins. Level 1 begins at 0,
// so a result of 0 alone does not tell it from a level outside the table.
TEST_F(ExperienceTest, ExperienceLevelsOutsideTheTableAreZero) {
    EXPECT_EQ(TEntity::Experience_Levels(0), 0);
    EXPECT_EQ(TEntity::Experience_Levels(22), 0);
    EXPECT_EQ(TEntity::Experience_Levels(-3), 0);
    EXPECT_EQ(TEntity::Experience_Levels(1), 0);
    EXPECT_EQ(TEntity::Experience_Levels(5), 5000);
    EXPECT_EQ(TEntity::Experience_Levels(21), 180000);
}

TEST_F(ExperienceTest, GainAnnouncesALevelUpOnce) {
    hero_->Current_Level = 1;
    hero_->Gain_Experience(0);
    // A gain of nothing is still reported, but it raises no level notice.
    EXPECT_EQ(Texts().back(), "+0 experience points.");
    EXPECT_EQ(StyleOf("+0 experience points."), 4);
    EXPECT_EQ(Sys->Level_Notify, 0);

    hero_->Gain_Experience(2500); // two levels at once: one announcement
    EXPECT_EQ(Sys->Level_Notify, 1);
    EXPECT_EQ(LowAlphaFlare[8], 1.0f);
    EXPECT_EQ(StyleOf("LEVEL UP! Click the flashing level icon to advance your level."), 5);
    // Counts by the opening words, so the experience messages in the same list do not matter.
    const auto count_announcements = [this] {
        int n = 0;
        for (const auto& t : Texts()) n += t.starts_with("LEVEL UP!") ? 1 : 0;
        return n;
    };
    // Brings the total to 7500, which is level 6. Level_Notify is already 1 from the previous
    // gain, and the count stays at one.
    hero_->Gain_Experience(5000);
    EXPECT_EQ(count_announcements(), 1);
    EXPECT_EQ(hero_->Level_Title, "Senior Apprentice"); // 7500 points; refreshed also without an announcement
}

// The title belongs to the exact pair of axiom and class. If either is empty or differs in case,
// as "virtuous" does, the title is empty.
TEST_F(ExperienceTest, ClassTitles) {
    struct Case {
        const char* axiom;
        const char* cls;
        const char* title;
    };
    const Case cases[] = {
        {"Atheistic", "Fighter", "Mercenary"},
        {"Druidic", "Healer", "True Druid"},
        {"Virtuous", "Magick User", "Mage"},
        {"Nefarious", "Rogue", "Assassin"},
        {"Agnostic", "Ranger", "Vanquisher"},
        {"Druidic", "Rogue", "Shadowlark"},
        {"", "Fighter", ""},
        {"Virtuous", "", ""},
        {"virtuous", "Fighter", ""},
    };
    for (const Case& c : cases) {
        hero_->Axiom = c.axiom;
        hero_->Class = c.cls;
        EXPECT_EQ(hero_->Class_Title(), c.title) << c.axiom << "/" << c.cls;
    }
    // This quest value overrides the pair. The class is still Fighter from the last case, and with
    // an empty axiom that pair gave no title in the table above.
    Sys->Quest[60] = 16;
    hero_->Axiom.clear();
    EXPECT_EQ(hero_->Class_Title(), "Destroyer");
}

} // namespace
} // namespace qvtest
