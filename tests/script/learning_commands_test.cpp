// Scrolls and skill books: the requirement table of a scroll by realm and difficulty, the
// familiar spell, and each book teaching once.
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "magic/spell.h"
#include "script/script.h"
#include "shell/sound_effects.h"
#include "shell/system.h"
#include "tests/script/script_fixture.h"
#include "ui/message_log.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;
using Lines = std::vector<std::pair<std::string, int>>;

// Checks how scrolls and skill books teach, with a made-up spell table standing in the global
// Master_Spell. A scroll runs as an item script: its name picks the spell, the spell's realm and
// difficulty pick the skill and attribute asked for, and a refusal ends the script before the
// scroll is removed. Books are script commands that raise a skill and record the reading in
// Sys->Quest. A quest command at the end of a script marks whether the script got that far.
constexpr int SCROLL_SLOT = 9;

class LearningCommands : public qvtest::ScriptTest {
protected:
    // The initializer copies the global table before the body overwrites it. The copy also keeps
    // the old spells alive until the destructor puts them back.
    LearningCommands() : spells_(Master_Spell) {
        Master_Spell.assign(MASTER_SPELL_ENTRIES, nullptr);
        Master_Spell[0] = std::make_shared<TSpell>();
        for (int i = 1; i <= SPELL_TOTAL; ++i) {
            auto s = std::make_shared<TSpell>();
            s->Name = "Spell " + std::to_string(i);
            s->Realm = i <= 21 ? 1 : 2;
            // Both realms run through difficulties 1, 3 and 5. Spell 10 is realm 1 with difficulty
            // 3, spell 22 is realm 2 with difficulty 1, and spell 39 is realm 2 with difficulty 5.
            s->Difficulty = (i <= 9 || (i >= 22 && i <= 29)) ? 1 : (i <= 18 || (i >= 30 && i <= 36)) ? 3 : 5;
            Master_Spell[static_cast<std::size_t>(i)] = s;
        }
        Master_Spell[6]->Name = "Cat's Eyes";
        Master_Spell[39]->Name = "Supernova";
    }
    // Master_Spell outlives the test, so later tests would otherwise find the made-up spells.
    ~LearningCommands() override { Master_Spell = spells_; }
    // Learn names no spell, so the name has to come from the item's description. Remove is reached
    // only after Learn has taught, which is why ScrollStays can tell a refusal from a success.
    static void Read(const std::string& spell) {
        Put(SCROLL_SLOT, "Scroll of " + spell, "Learn ; Remove");
        Run("", HERO_TILE(), SCROLL_SLOT);
    }
    static int HERO_TILE() { return qvtest::HERO_TILE; }
    static bool ScrollStays() { return Slot_Filled(SCROLL_SLOT); }
    std::vector<std::shared_ptr<TSpell>> spells_;
};

const std::string SKILL_LINE = "This incantation is above your skill level. Your ";
std::string Skill(const char* school, int level) {
    return SKILL_LINE + school + " Skill needs to be at least level " + std::to_string(level) +
           " for you to comprehend this spell.";
}
std::string Wisdom(int n) {
    return "This writing on this scroll is too complex for you to understand. You need a Wisdom of at least " +
           std::to_string(n) + " to be able to understand this Divination scroll.";
}
std::string Intelligence(int n) {
    return "This writing on this scroll is too complex for you to read. You need an Intelligence of at least " +
           std::to_string(n) + " to be able to read this Elemental scroll.";
}

// The rows pin three steps: difficulty 1 asks for skill 1 and attribute 10, difficulty 3 for 5 and
// 15, difficulty 5 for 11 and 20. Realm 1 looks at Divination and Wisdom, realm 2 at Elemental and
// Intelligence. When both fall short both lines appear, the skill first.
TEST_F(LearningCommands, AScrollAsksForTheSkillAndAttributeOfItsDifficulty) {
    const struct {
        const char* spell;
        int divination, elemental, wisdom, intelligence;
        Lines lines; // empty: learned
    } rows[] = {
        {"Spell 1", 0, 0, 10, 0, {{Skill("Divination", 1), MSG_WARN}}},
        {"Spell 1", 1, 0, 10, 0, {}},
        {"Spell 1", 1, 0, 9, 0, {{Wisdom(10), MSG_HARM}}},
        {"Spell 10", 5, 0, 14, 0, {{Wisdom(15), MSG_HARM}}},
        {"Spell 10", 4, 0, 15, 0, {{Skill("Divination", 5), MSG_WARN}}},
        {"Spell 19", 11, 0, 20, 0, {}},
        {"Spell 19", 10, 0, 19, 0, {{Skill("Divination", 11), MSG_WARN}, {Wisdom(20), MSG_HARM}}},
        {"Spell 22", 0, 1, 0, 10, {}},
        {"Spell 30", 0, 4, 0, 15, {{Skill("Elemental", 5), MSG_WARN}}},
        {"Supernova", 0, 3, 0, 12, {{Skill("Elemental", 11), MSG_WARN}, {Intelligence(20), MSG_HARM}}},
        {"Supernova", 30, 11, 30, 20, {}},
    };
    for (const auto& r : rows) {
        Message_List.clear();
        SoundCache.clear();
        // The second row learns Spell 1 and the third reads it again; without this reset the third
        // would be refused as already familiar.
        Player->Spell.fill(0);
        // The requirements are held against the net values, while the books further down raise
        // SKILL.
        Player->NET_SKILL[SK_DIVINATION] = r.divination;
        Player->NET_SKILL[SK_ELEMENTAL] = r.elemental;
        Player->NET_ATT[ATT_WIS] = r.wisdom;
        Player->NET_ATT[ATT_INT] = r.intelligence;
        Read(r.spell);
        const bool learned = r.lines.empty();
        const Lines expect =
            learned ? Lines{{std::string("You have learned the spell '") + r.spell + "'", MSG_STORY}} : r.lines;
        EXPECT_EQ(Log(), expect) << r.spell;
        EXPECT_EQ(ScrollStays(), !learned) << r.spell;
        // The refusal's notice is played directly, not through the named sounds.
        EXPECT_EQ(Sounds(), (learned ? std::vector<std::string>{"SFX_Chimes"} : std::vector<std::string>{})) << r.spell;
    }
}

TEST_F(LearningCommands, AKnownSpellOrAnUnknownNameIsRefusedAndTheScrollStays) {
    Player->Spell[6] = 1;
    Read("Cat's Eyes"); // also short of every requirement
    EXPECT_EQ(Log(), (Lines{{"You are already familiar with this spell.", MSG_WARN}}));
    EXPECT_TRUE(Sounds().empty());
    EXPECT_TRUE(ScrollStays());

    Message_List.clear();
    // Spell 6 is still known here, yet the answer is not the familiar one: names match by exact
    // case, so no spell is found. This error ends the script before Remove.
    Read("cat's eyes");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Script Error! learn: no spell is named \"cat's eyes\"."}));
    EXPECT_TRUE(ScrollStays());
}

// An untrained skill gains one level (0 to 1), a trained one gains two (4 to 6), and the wording
// of the line follows. The book's number is also the index of its quest entry, which becomes 1
// once read.
TEST_F(LearningCommands, EachBookTeachesOnce) {
    const struct {
        int book, skill, before, after;
        const char* line;
    } rows[] = {
        {37, SK_SWORDS, 0, 1, "You have gained the skill Swords."},
        {30, SK_CLEAVING, 4, 6, "You have gained two levels in Cleaving Weapons."},
        {44, SK_HEAVY_ARMOR, 1, 3, "You have gained two levels in Heavy Armor."},
        {43, SK_DIVINATION, 0, 1, "You have gained the skill Divination."},
    };
    for (const auto& r : rows) {
        Message_List.clear();
        Player->SKILL[static_cast<std::size_t>(r.skill)] = r.before;
        Sys->Quest[static_cast<std::size_t>(r.book)] = QUEST_REMOVED; // -1 counts as unread
        Run("learn_book " + std::to_string(r.book) + " ; quest 99 2");
        EXPECT_EQ(Player->SKILL[static_cast<std::size_t>(r.skill)], r.after) << r.book;
        EXPECT_EQ(Sys->Quest[static_cast<std::size_t>(r.book)], 1);
        EXPECT_EQ(Log(), (Lines{{r.line, MSG_STORY}})) << r.book;
        EXPECT_EQ(Sys->Quest[99], 2);

        // The marker goes back to 0 so that the second reading can show that a book already read
        // ends the script.
        Sys->Quest[99] = 0;
        Message_List.clear();
        Run("learn_book " + std::to_string(r.book) + " ; quest 99 2");
        EXPECT_EQ(Player->SKILL[static_cast<std::size_t>(r.skill)], r.after) << r.book;
        EXPECT_TRUE(Log().empty());
        EXPECT_EQ(Sys->Quest[99], 0);
    }
    // The numbers just outside the range: 30 and 44 both teach in the rows above. An unusable
    // number is logged and, unlike a read book, lets the script go on.
    Run("learn_book 29 ; learn_book 45 ; quest 98 2");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Script Error! learn_book: 29 is out of range.",
                                                 "Script Error! learn_book: 45 is out of range."}));
    EXPECT_EQ(Sys->Quest[98], 2);
}

} // namespace
