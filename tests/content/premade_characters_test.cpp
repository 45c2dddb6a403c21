// The five premade characters as built into the game folder, taken apart by a decoder of
// their own written from the character file's table (not the game's reader): every field
// in its place, the file ending where the table says, sensible level-1 values for each
// class, and every item a true copy of a master item in a slot that takes it; and each
// hero fit for the class's work from the first minute.
#include "creatures/entity.h"
#include "items/master_item.h"
#include "magic/spell.h"
#include "tests/support/game_test.h"
#include "turns/armor_check.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace qv;

const std::string SHEET = QV_SOURCE_DIR "/content/embedded/master_item_sheet.csv";

// A cursor over the bytes that fails the test when a read runs past the end.
struct Cursor {
    std::vector<std::uint8_t> b;
    std::size_t at = 0;
    bool over = false;

    std::uint8_t Byte() {
        if (at >= b.size()) {
            over = true;
            return 0;
        }
        return b[at++];
    }
    std::int32_t Int() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(Byte()) << (8 * i);
        return static_cast<std::int32_t>(v);
    }
    double Double() {
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(Byte()) << (8 * i);
        double d = 0;
        std::memcpy(&d, &v, sizeof d);
        return d;
    }
    // The writer ends every line with CR LF; a bare LF or a missing CR is a fault here.
    std::string Line() {
        std::string s;
        while (!over) {
            const std::uint8_t c = Byte();
            if (c == 13) {
                if (Byte() != 10) over = true;
                return s;
            }
            if (c == 10 || c == 0) over = true;
            s.push_back(static_cast<char>(c));
        }
        return s;
    }
};

struct Item {
    int category = 0;
    std::string description;
    double weight = 0;
    std::array<int, 19> ints{}; // Skill_Req .. Effect
    std::string script, spell;
    int power = 0, charges = 0;
};

struct Premade {
    std::string name, sex, origin, axiom, cls;
    std::array<int, 9> att{};
    std::array<int, 25> skill{};
    int gross_hp = 0, gross_mp = 0, current_hp = 0, current_mp = 0, xp = 0, level = 0, gold = 0;
    std::array<int, 41> spell{};
    std::array<std::string, 10> quick{};
    int rounds = 0, portrait = 0;
    std::vector<Item> pack;
    bool late = false;
};

Premade Decode(Cursor& c) {
    Premade p;
    EXPECT_EQ(c.Int(), 0); // ID: the player
    p.name = c.Line();
    p.sex = c.Line();
    p.origin = c.Line();
    p.axiom = c.Line();
    p.cls = c.Line();
    const std::size_t f7 = c.at;
    c.Int(); // Alignment, set again by every load
    for (int i = 1; i <= 8; ++i) p.att[i] = c.Int();
    for (int i = 1; i <= 24; ++i) p.skill[i] = c.Int();
    for (int* v : {&p.gross_hp, &p.gross_mp, &p.current_hp, &p.current_mp, &p.xp, &p.level, &p.gold}) *v = c.Int();
    EXPECT_EQ(c.Int(), 0); // attribute points left
    EXPECT_EQ(c.Int(), 0); // skill points left
    for (int i = 0; i < 68; ++i) EXPECT_EQ(c.Int(), 0) << "no status effect at the start";
    EXPECT_EQ(c.at - f7, 440u);
    for (int i = 1; i <= 6; ++i) {
        c.Int();
        EXPECT_EQ(c.Line(), "");
        EXPECT_EQ(c.Line(), "");
    }
    const std::size_t f21 = c.at;
    c.Int();               // torches
    EXPECT_EQ(c.Int(), 0); // no torch burning yet
    for (int i = 0; i <= 35; ++i) p.spell[i] = c.Int();
    EXPECT_EQ(c.at - f21, 152u);
    for (int i = 0; i < 10; ++i) {
        p.quick[i] = c.Line();
        const int level = c.Int();
        EXPECT_EQ(level > 0, !p.quick[i].empty()) << i;
    }
    const std::size_t f25 = c.at;
    for (int i = 0; i < 3; ++i) c.Int(); // facing, column, row: set by the map
    c.Byte();                            // light bits
    c.Int();                             // falloff, a float
    for (int i = 0; i < 3; ++i) c.Int(); // light colour
    p.rounds = c.Int();
    p.portrait = c.Int();
    EXPECT_EQ(c.Byte(), 0); // no ailment
    EXPECT_EQ(c.at - f25, 38u);
    for (int slot = 0; slot < 93; ++slot) {
        Item it;
        const std::size_t start = c.at;
        it.category = c.Int();
        it.description = c.Line();
        it.weight = c.Double();
        for (int& v : it.ints) v = c.Int();
        it.script = c.Line();
        it.spell = c.Line();
        it.power = c.Int();
        it.charges = c.Int();
        EXPECT_EQ(c.at - start, 102 + it.description.size() + it.script.size() + it.spell.size()) << slot;
        p.pack.push_back(it);
    }
    if (c.at < c.b.size()) {
        p.late = true;
        for (int i = 36; i <= 39; ++i) p.spell[i] = c.Int();
    }
    return p;
}

// The item category each equipment slot 71 to 84 takes.
constexpr std::array<int, 15> SLOT_CATEGORY = {0, 2, 3, 4, 11, 5, 1, 6, 7, 8, 12, 12, 9, 10, 1};

class PremadeCharactersTest : public qvtest::GameTest {};

TEST_F(PremadeCharactersTest, EveryFileDecodesFromTheTableAlone) {
    const auto sheet = Load_Master_Item_Sheet(SHEET);
    ASSERT_TRUE(sheet.ok) << sheet.error;
    struct Case {
        const char* file;
        const char* cls;
        int class_skill; // the skill the class grants a free point in
    };
    const Case cases[] = {
        {"fighter", "Fighter", 23}, {"rogue", "Rogue", 14},   {"magick", "Magick User", 3},
        {"healer", "Healer", 2},    {"ranger", "Ranger", 20},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.file);
        std::ifstream in(std::string(QV_GAME_DIR) + "/data/" + k.file, std::ios::binary);
        ASSERT_TRUE(in) << "not built";
        Cursor c;
        c.b.assign(std::istreambuf_iterator<char>(in), {});
        const Premade p = Decode(c);
        ASSERT_FALSE(c.over) << "the file ends inside its fields";
        EXPECT_TRUE(p.late);
        EXPECT_EQ(c.at, c.b.size()) << "bytes after the last field";

        EXPECT_FALSE(p.name.empty());
        EXPECT_TRUE(p.sex == "Male" || p.sex == "Female") << p.sex;
        EXPECT_EQ(p.cls, k.cls);
        EXPECT_FALSE(p.origin.empty());
        EXPECT_FALSE(p.axiom.empty());
        EXPECT_EQ(p.level, 1);
        EXPECT_EQ(p.xp, 0);
        EXPECT_EQ(p.rounds, 1);
        EXPECT_GE(p.portrait, 0);
        EXPECT_LE(p.portrait, 6);
        // A roll of 7 to 14 each, 15 points, the origin's +2 and +1.
        int sum = 0;
        for (int i = 1; i <= 8; ++i) {
            EXPECT_GE(p.att[i], 7) << i;
            EXPECT_LE(p.att[i], 14 + 15 + 2) << i;
            sum += p.att[i];
        }
        EXPECT_LE(sum, 8 * 14 + 15 + 3);
        EXPECT_EQ(p.gross_hp, 2 * p.att[3] + p.att[1]);
        EXPECT_EQ(p.gross_mp, 2 * p.att[7] + p.att[5]);
        EXPECT_EQ(p.current_hp, p.gross_hp);
        EXPECT_EQ(p.current_mp, p.gross_mp);
        // Twenty skill points: 3 for a new skill, 1 a further level, the class's first free.
        int spent = 0;
        for (int i = 1; i <= 24; ++i)
            if (p.skill[i] > 0) spent += (i == k.class_skill ? 0 : 3) + p.skill[i] - 1;
        EXPECT_GE(p.skill[k.class_skill], 1);
        EXPECT_EQ(spent, 20);
        EXPECT_GT(p.gold, 0);
        EXPECT_EQ(p.spell[0], 0);
        EXPECT_EQ(p.spell[40], 0);

        ASSERT_EQ(p.pack.size(), 93u);
        EXPECT_EQ(p.pack[0].description, "");
        EXPECT_EQ(p.pack[70].description, "") << "the gold cell";
        EXPECT_NE(p.pack[76].description, "") << "a weapon in hand";
        for (int slot = 0; slot < 93; ++slot) {
            const Item& it = p.pack[slot];
            SCOPED_TRACE(slot);
            if (it.description.empty()) {
                EXPECT_EQ(it.category, 0);
                EXPECT_EQ(it.weight, 0.0);
                for (int v : it.ints) EXPECT_EQ(v, 0);
                continue;
            }
            const TItem* m = nullptr;
            for (int i = 2; i <= Total_Items; ++i)
                if (Master_Item[i]->Description == it.description) m = Master_Item[i].get();
            ASSERT_NE(m, nullptr) << it.description << " is no master item";
            EXPECT_EQ(it.category, m->Item_Category);
            EXPECT_EQ(it.weight, m->Weight);
            EXPECT_EQ(it.ints[0], m->Skill_Req);
            EXPECT_EQ(it.ints[3], m->Value);
            EXPECT_EQ(it.ints[18], m->Effect);
            EXPECT_EQ(it.script, m->Script);
            // Things that stack carry a count, the others none.
            if (m->Combinable != 0) {
                EXPECT_GE(it.ints[5], 1) << "quantity";
            } else {
                EXPECT_EQ(it.ints[5], 0) << "quantity";
            }
            if (slot >= 71 && slot <= 84) {
                EXPECT_EQ(it.category, SLOT_CATEGORY[slot - 70]) << it.description;
            }
        }
    }
}

// Each hero as a new player meets him: no armour he wears lacks its skill (so no unskilled
// armour penalty), and one who knows spells holds no more in his hands than his Strength
// lets him cast with among people, and can cast one of them at level 1 with his skill and
// mana. The numbers are worked out here from the file and the rules' tables; the game's
// own reader and armour check must agree on the penalty.
TEST_F(PremadeCharactersTest, EachHeroCanDoItsClassWorkFromTheFirstMinute) {
    ASSERT_TRUE(Load_Master_Item_Sheet(SHEET).ok);
    Master_Spell.assign(MASTER_SPELL_ENTRIES, nullptr);
    ASSERT_TRUE(Read_Spell_Table().ok);
    // The skills an armour piece may ask for: Light Armor, Heavy Armor, Shields.
    constexpr int LIGHT = 4, HEAVY = 5, SHIELDS = 6;
    constexpr int ARMOUR_SLOTS[] = {72, 75, 79, 83, 78, 73, 77};
    // The school skill of each realm, and a level-1 cast's skill by difficulty.
    const auto school = [](int realm) { return realm == 1 ? 2 : 3; };
    const auto level1_skill = [](int difficulty) { return difficulty == 5 ? 11 : difficulty == 3 ? 5 : 1; };
    const struct {
        const char* file;
        bool caster;
    } heroes[] = {{"fighter", false}, {"rogue", false}, {"magick", true}, {"healer", true}, {"ranger", false}};
    for (const auto& h : heroes) {
        SCOPED_TRACE(h.file);
        const std::string path = std::string(QV_GAME_DIR) + "/data/" + h.file;
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in) << "not built";
        Cursor c;
        c.b.assign(std::istreambuf_iterator<char>(in), {});
        const Premade p = Decode(c);
        ASSERT_FALSE(c.over);

        for (int slot : ARMOUR_SLOTS) {
            const Item& it = p.pack[static_cast<std::size_t>(slot)];
            if (it.ints[0] == LIGHT || it.ints[0] == HEAVY) {
                EXPECT_GE(p.skill[static_cast<std::size_t>(it.ints[0])], 1) << it.description << " without its skill";
            }
        }
        if (p.pack[82].ints[0] == SHIELDS) {
            EXPECT_GE(p.skill[SHIELDS], 1) << p.pack[82].description;
        }

        int known = 0, castable = 0;
        std::string spells;
        for (int n = 1; n <= SPELL_TOTAL; ++n) {
            if (p.spell[static_cast<std::size_t>(n)] == 0) continue;
            ++known;
            const TSpell& s = *Master_Spell[static_cast<std::size_t>(n)];
            spells += " " + s.Name;
            const bool blessed = s.Name == "Bless" && p.axiom == "Virtuous";
            if ((blessed || p.skill[static_cast<std::size_t>(school(s.Realm))] >= level1_skill(s.Difficulty)) &&
                2 * s.Difficulty <= p.current_mp)
                ++castable;
        }
        EXPECT_EQ(known > 0, h.caster) << "spells known:" << spells;
        if (h.caster) {
            EXPECT_GE(castable, 1) << "none of" << spells << " can be cast at level 1";
            // Weapon hand, shield hand and gauntlets, against Strength / 3 in whole pounds.
            const double hands = p.pack[76].weight + p.pack[82].weight + p.pack[78].weight;
            EXPECT_LE(hands, p.att[1] / 3) << "the hands hold " << hands << " lb with Strength " << p.att[1];
        }

        Player = std::make_shared<TEntity>();
        Player->Load(path);
        ASSERT_EQ(Player->Name, p.name) << "the game's reader did not load it";
        EXPECT_EQ(Check_For_Armor_Skill(), 0);
        EXPECT_EQ(Player->FLAG_ARMOR_PEN, 0) << "the status panel would show the unskilled armour penalty";
    }
    Player.reset();
}

} // namespace
