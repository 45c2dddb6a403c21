// The shipped item sheet: its format, the shape that random loot relies on, the items
// that the code and the other content ask for by name, and scripts the interpreter can run.
#include "items/master_item.h"
#include "magic/spell.h"
#include "script/script_keywords.h"
#include "script/tokenizer.h"
#include "shell/name_tables.h"
#include "tests/support/temp_home.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace qv;

// The checks read this file in two ways, as raw text for its format and through the game's own
// loader for its meaning. The path is in the source tree, so the tests judge the sheet as it is
// checked in, not a built copy.
const std::string SHEET = std::string(QV_SOURCE_DIR) + "/content/embedded/master_item_sheet.csv";

// The interpreter's own cut of a script into tokens.
std::vector<std::string> Tokens(const std::string& script) {
    // Going through the shared tokenizer keeps the checks below tied to its splitting rules; a
    // second splitter here could accept scripts that it cuts differently.
    return Tokenize_Script(script);
}

// One command of a script: its keyword and its argument tokens.
struct Command {
    // The keyword keeps the spelling that the tokenizer returned, and the tests compare it
    // exactly, case included.
    std::string keyword;
    // Holds as many tokens as Script_Keyword_Args gave for the keyword, because Commands drops a
    // command that runs out of tokens. Reading args[0] is therefore valid for a keyword that takes
    // at least one argument.
    std::vector<std::string> args;
};

// Walks the tokens with the keyword table as its only guide: each keyword says how many of the
// following tokens belong to it, and the token after those must be a keyword again. A wrong number
// of arguments thus shows up either as a missing argument or as an unknown keyword further on. At
// the first fault it sets error and returns the commands read so far; without a fault, error stays
// as the caller passed it.
std::vector<Command> Commands(const std::string& script, std::string& error) {
    const auto tokens = Tokens(script);
    std::vector<Command> out;
    for (std::size_t i = 0; i < tokens.size();) {
        const int args = Script_Keyword_Args(tokens[i]);
        // A negative count marks an unknown keyword, while zero is a valid count for a command
        // without arguments. Reading cannot go on from here, since nothing tells where the next
        // command begins.
        if (args < 0) {
            error = "unknown keyword \"" + tokens[i] + "\"";
            return out;
        }
        Command c{tokens[i], {}};
        for (int a = 1; a <= args; ++a) {
            // With two tokens left, a keyword at i = 0 that wants two arguments gets its first
            // from index 1 and fails at index 2, which equals the size.
            if (i + a >= tokens.size()) {
                error = "\"" + tokens[i] + "\" lacks an argument";
                return out;
            }
            c.args.push_back(tokens[i + a]);
        }
        out.push_back(c);
        // Steps over the keyword and its arguments: a keyword at 0 with two arguments puts the
        // next keyword at 3.
        i += 1 + args;
    }
    return out;
}

// Cuts only at the pair CR LF, so a lone CR or LF stays inside its line, where the format test
// rejects it as unprintable. Empty lines in the middle are kept, which keeps line numbers in step
// with the file.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", from)) {
        lines.push_back(text.substr(from, at - from));
        from = at + 2;
    }
    // Text after the last CR LF still counts as a line. When the file ends in CR LF, from equals
    // the size and no empty line is added, so 402 terminated rows give 402 lines.
    if (from < text.size()) lines.push_back(text.substr(from));
    return lines;
}

std::string Lower(std::string s) {
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, and plain char may be signed.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Loads the sheet and the spell table once for the whole suite. The tests share the global item
// table and the raw text and only read them, so they can run in any order; a test that changed an
// item would break that.
class ItemSheetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        text_ = qvtest::ReadFileText(SHEET);
        // The loader fills the global Master_Item and Total_Items that the helpers and tests below
        // use. Its error text is added to the failure, so a sheet that does not load says why.
        const auto r = Load_Master_Item_Sheet(SHEET);
        ASSERT_TRUE(r.ok) << r.error;
        // The scroll test needs the spell table, because it builds the scroll names from the
        // spells' names and checks each scroll's skill against the spell's realm.
        ASSERT_TRUE(Read_Spell_Table().ok);
    }
    // A linear search for the exact name, case included, that returns the first match or null. The
    // pointer is borrowed from the table and must not be deleted. Slot 1, which holds the header
    // row, is searched too, but its name is the column title DESCRIPTION.
    static const TItem* Find(const std::string& name) {
        for (int i = 1; i <= Total_Items; ++i)
            if (Master_Item[i] && Master_Item[i]->Description == name) return Master_Item[i].get();
        return nullptr;
    }
    // Starts at 2 because the header occupies slot 1 and would fail the range checks. With 402
    // slots this gives 401 items, all borrowed from the table.
    static std::vector<const TItem*> Items() {
        std::vector<const TItem*> out;
        for (int i = 2; i <= Total_Items; ++i) out.push_back(Master_Item[i].get());
        return out;
    }
    // The sheet's unparsed bytes, for the checks on line ends, quotes and commas that the loaded
    // items can no longer show.
    static std::string text_;
};
std::string ItemSheetTest::text_;

// Checks the raw text, down to the line ends, separately from the loaded items. The header counts
// as a line and as an item slot, which is why the item total and the number of lines are both 402.
TEST_F(ItemSheetTest, FormatOfEveryLine) {
    ASSERT_FALSE(text_.empty()) << SHEET;
    // The alphabetical rows end at "Zen Amulet", 401; new items are appended after it, so that
    // no item changes its number: the courier's dispatch is 402.
    EXPECT_EQ(Total_Items, 402);
    // Must stop the test when it fails: with fewer than two characters the subtraction in the next
    // line would wrap around and substr would throw.
    ASSERT_GE(text_.size(), 2u);
    EXPECT_EQ(text_.substr(text_.size() - 2), "\r\n") << "the last line ends in CR LF too";
    const auto lines = Lines(text_);
    ASSERT_EQ(lines.size(), 402u);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        SCOPED_TRACE("line " + std::to_string(n + 1) + ": " + line);
        // The lower bound also catches tabs and any CR or LF that is not part of a pair, and the
        // upper one DEL. Bytes above 127 fail whether char is signed or not.
        for (const char c : line) ASSERT_TRUE(c >= 32 && c < 127) << "plain printable ASCII only";
        // Counts commas inside quotes as well, so no name or script may contain a comma, quoted or
        // not.
        ASSERT_EQ(std::count(line.begin(), line.end(), ','), 21) << "22 fields";
        std::size_t from = 0;
        for (int f = 1; f <= 22; ++f) {
            // After the last comma find returns npos, and min turns that into the line's length so
            // that the 22nd field ends there. An empty last field, as in a row without a script,
            // comes out as an empty string.
            const std::size_t end = std::min(line.find(',', from), line.size());
            const std::string field = line.substr(from, end - from);
            const auto quotes = std::count(field.begin(), field.end(), '"');
            // Quotes only around a whole field, so none reaches an item.
            EXPECT_TRUE(quotes == 0 || (quotes == 2 && field.front() == '"' && field.back() == '"')) << field;
            // After the last field this lies one past the line's end, but the loop is over by then
            // and substr is not called with it.
            from = end + 1;
        }
    }
    // The header is compared whole, because the order of the columns is what gives each field its
    // meaning; swapping two titles or adding one must be noticed here.
    EXPECT_EQ(lines[0],
              "\"ITEM CATEGORY\",\"DESCRIPTION\",\"LBS\",\"SKILL REQUIRED\",\"RARE\",\"ICON\",\"$$\",\"COMB\","
              "\"DAM\",\"AR\",\"ATTR\",\"AT m\",\"SKILL\",\"SK m\",\"HP m\",\"MANA m\",\"2H m\",\"DMG m\","
              "\"AR m\",\"RES m\",\"Effect\",\"Script (called when USED)\"");
}

TEST_F(ItemSheetTest, TypicalRowsFieldByField) {
    // Whole rows as the game ships them, before any keyword becomes a number: quotes dropped,
    // split at every comma, an empty last field for a row without a script.
    const struct {
        // Counted from 1 like the item numbers, so the raw line is found at index line - 1, while
        // the item is Master_Item[line].
        int line;
        std::vector<std::string> fields;
    } rows[] = {
        // clang-format off
        {1, {"ITEM CATEGORY", "DESCRIPTION", "LBS", "SKILL REQUIRED", "RARE", "ICON", "$$", "COMB", "DAM",
             "AR", "ATTR", "AT m", "SKILL", "SK m",
             "HP m", "MANA m", "2H m", "DMG m", "AR m", "RES m", "Effect",
             "Script (called when USED)"}},
        {15, {"IC_WEAPON", "Adamantine Dagger", "1.5", "SKILL_WEAPON_SHORT_BLADE", "3", "3", "450", "0", "5",
              "0", "0", "0", "0", "0",
              "0", "0", "0", "0", "0", "0", "0",
              ""}},
        {29, {"IC_AMULET", "Amulet of the Master Merchant", "0.1", "0", "3", "177", "425", "0", "0",
              "0", "0", "0", "SKILL_MERCANTILE", "3",
              "0", "0", "0", "0", "0", "0", "0",
              ""}},
        {111, {"IC_RANDOM", "Empty", "0", "0", "8", "0", "0", "0", "0",
               "0", "0", "0", "0", "0",
               "0", "0", "0", "0", "0", "0", "0",
               ""}},
        {134, {"IC_POTION", "Healing Elixir I", "0.3", "0", "1", "134", "15", "1", "0",
               "0", "0", "0", "0", "0",
               "0", "0", "0", "0", "0", "0", "0",
               "cond_health ; Message(You feel the elixir course through your veins.) ; Heal 15 0 ; "
               "Sound(SFX_quaff) ; Sound(SFX_Heal) ; to_flask"}},
        {248, {"IC_RANDOM", "Random", "0", "0", "8", "0", "0", "0", "0",
               "0", "0", "0", "0", "0",
               "0", "0", "0", "0", "0", "0", "0",
               ""}},
        // clang-format on
    };
    // Splits the raw rows by hand instead of asking the loader, so the expected fields still show
    // keywords such as SKILL_WEAPON_SHORT_BLADE as text. What the loader makes of them is checked
    // after the loop.
    const auto lines = Lines(text_);
    for (const auto& r : rows) {
        ASSERT_EQ(r.fields.size(), 22u) << "line " << r.line;
        ASSERT_LE(static_cast<std::size_t>(r.line), lines.size());
        // Begins with one empty field and each comma opens another, so 21 commas give 22 fields,
        // and a comma at the end of the row gives the empty script field.
        std::vector<std::string> got(1);
        for (const char c : lines[r.line - 1]) {
            if (c == ',')
                got.emplace_back();
            else if (c != '"')
                got.back() += c;
        }
        ASSERT_EQ(got.size(), 22u) << "line " << r.line;
        for (std::size_t f = 0; f < 22; ++f) EXPECT_EQ(got[f], r.fields[f]) << "line " << r.line << ", field " << f + 1;
    }
    // The same rows as items: the item number is the line number.
    EXPECT_EQ(Master_Item[134]->Script, rows[4].fields[21]);
    EXPECT_EQ(Master_Item[15]->Skill_Req, 22);
    EXPECT_EQ(Master_Item[29]->Skill_Effected, 12);
    // The header is loaded like any other row, and its title in the seventeenth column starts with
    // a digit, which is read as the number. The check pins both the header's place in slot 1 and
    // the column that fills ToHit_Mod.
    EXPECT_EQ(Master_Item[1]->ToHit_Mod, 2) << "\"2H m\" reads as 2";
}

// The first item appended after the alphabetical rows.
constexpr int APPENDED_FROM = 402;

// Item numbers follow from the row order, so a row inserted in the middle would shift all the
// items after it. The test guards this through the order of the names, the place where the
// appended rows begin and a few fixed numbers.
TEST_F(ItemSheetTest, RowsAreDistinctAndInAlphabeticalOrder) {
    // Stops the test before slots 401 and 402 are read if the sheet is too short to have them.
    ASSERT_GE(Total_Items, APPENDED_FROM);
    EXPECT_EQ(Master_Item[APPENDED_FROM - 1]->Description, "Zen Amulet");
    const TItem& dispatch = *Master_Item[APPENDED_FROM];
    EXPECT_EQ(dispatch.Description, "Courier's Dispatch");
    EXPECT_EQ(dispatch.Item_Category, IC_NOTE);
    EXPECT_EQ(dispatch.Rarity, 9) << "no merchant or random loot makes it";
    EXPECT_EQ(dispatch.Value, 0);
    EXPECT_EQ(dispatch.Script, "sound(SFX_Stats_Open) ; book 2 ; quest 8 9 ; quest 21 1");
    std::set<std::string> names;
    // Empty at the start, so the first item passes the comparison whatever its name.
    std::string previous;
    for (int i = 2; i <= Total_Items; ++i) {
        const TItem* t = Master_Item[i].get();
        EXPECT_FALSE(t->Description.empty());
        // Names must be unique because Find and the scripts refer to items by name: of two equal
        // names, Find would return only the first. The set compares exact spelling.
        EXPECT_TRUE(names.insert(t->Description).second) << "twice: " << t->Description;
        // Appended items stand in the order they were added.
        if (i < APPENDED_FROM) {
            // Compared in lower case, so capitals do not affect the order. Digits sort before
            // letters, which puts "150 Gold Pieces" first, at number 2.
            EXPECT_LE(Lower(previous), Lower(t->Description)) << t->Description;
            previous = t->Description;
        }
        // These prefixes belong to the keywords that the loader turns into numbers; none may be
        // left as text in a name or a script.
        for (const char* word : {"IC_", "SKILL_"}) {
            EXPECT_EQ(t->Description.find(word), std::string::npos) << t->Description;
            EXPECT_EQ(t->Script.find(word), std::string::npos) << t->Description;
        }
    }
    const struct {
        int index;
        const char* name;
    } fixed[] = {{2, "150 Gold Pieces"}, {15, "Adamantine Dagger"}, {29, "Amulet of the Master Merchant"},
                 {111, "Empty"},         {134, "Healing Elixir I"}, {248, "Random"},
                 {401, "Zen Amulet"}};
    for (const auto& f : fixed) EXPECT_EQ(Master_Item[f.index]->Description, f.name) << f.index;
}

// Checks each item's ranges first, then that the items together fill every combination of group
// and rarity that loot can ask for. The two sets collect what was seen in the first pass for the
// second.
TEST_F(ItemSheetTest, ShapeThatRandomLootNeeds) {
    std::set<std::pair<int, int>> group_rarity;
    std::set<int> ingredient_rarity;
    for (const TItem* t : Items()) {
        SCOPED_TRACE(t->Description);
        EXPECT_GE(t->Icon, 0);
        // 239 is the last valid icon number, in step with the icon test, which accepts numbers
        // from 0 to below 240.
        EXPECT_LE(t->Icon, 239);
        EXPECT_GE(t->Weight, 0.0);
        EXPECT_LE(t->Weight, 70.0);
        EXPECT_GE(t->Value, 0);
        EXPECT_TRUE(t->Combinable == 0 || t->Combinable == 1);
        // The sheet has no column for a quantity, so a loaded item must still have zero here.
        EXPECT_EQ(t->Quantity, 0);
        EXPECT_TRUE(t->Skill_Req >= 0 && t->Skill_Req <= 24);
        EXPECT_TRUE(t->Skill_Effected >= 0 && t->Skill_Effected <= 24);
        EXPECT_TRUE(t->Attribute_Effected >= 0 && t->Attribute_Effected <= 8);
        EXPECT_TRUE(t->Resistance >= 0 && t->Resistance <= 4);
        EXPECT_TRUE(t->Effect >= 0 && t->Effect <= EFFECT_TOTAL);
        // The two IC_RANDOM rows have category 0 and rarity 8, which the checks below would
        // reject. Leaving the loop early also keeps them out of the two sets, so they cannot fill
        // a gap in the loot.
        if (t->Description == "Empty" || t->Description == "Random") {
            EXPECT_EQ(t->Item_Category, 0);
            EXPECT_EQ(t->Rarity, 8);
            continue;
        }
        EXPECT_TRUE(t->Item_Category >= 1 && t->Item_Category <= 26);
        const int r = t->Rarity;
        // 1 to 4 are the rarities that loot draws from, and 9 keeps an item out of it. A 5 would
        // be neither and fails.
        EXPECT_TRUE((r >= 1 && r <= 4) || r == 9);
        group_rarity.insert({t->Group(), r});
        if (t->Group() == 5) {
            EXPECT_EQ(r, 9) << "special items are never drawn as loot";
        }
        if (t->Item_Category == IC_REAGENT || t->Item_Category == IC_REACTANT) ingredient_rarity.insert(r);
    }
    // All 16 pairs of group 1 to 4 and rarity 1 to 4 need at least one item. Changing the rarity
    // of the only item of a pair fails here, although that row by itself is still valid.
    for (int g = 1; g <= 4; ++g)
        for (int r = 1; r <= 4; ++r) EXPECT_TRUE(group_rarity.count({g, r})) << "group " << g << " rarity " << r;
    // Reagents and reactants count together here, and only the two lowest rarities are required of
    // them.
    EXPECT_TRUE(ingredient_rarity.count(1));
    EXPECT_TRUE(ingredient_rarity.count(2));
}

TEST_F(ItemSheetTest, ScriptsTheInterpreterCanRun) {
    // The book numbers a script may open. The gaps are deliberate parts of the check: 7, 11, 12,
    // 45 and 47 are rejected.
    const std::set<int> book_blocks = {1,  2,  3,  4,  5,  6,  8,  9,  10, 13, 14, 15, 16, 17, 18,
                                       19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33,
                                       34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 46, 48};
    for (const TItem* t : Items()) {
        // Many items have no script; skipping them also keeps front and back from being called on
        // an empty string.
        if (t->Script.empty()) continue;
        SCOPED_TRACE(t->Description + ": " + t->Script);
        const std::string& s = t->Script;
        EXPECT_NE(s.front(), ' ');
        EXPECT_NE(s.back(), ' ');
        // Semicolons stand between commands and not after the last one.
        EXPECT_NE(s.back(), ';');
        EXPECT_LE(Tokens(s).size(), 49u);
        std::string error;
        const auto commands = Commands(s, error);
        // A fault is reported without ending the test, and the commands read before it are still
        // checked below.
        EXPECT_EQ(error, "");
        for (const auto& c : commands) {
            if (c.keyword == "effect") {
                // The search begins at entry 1, so a name that matches only entry 0 counts as
                // unknown.
                const auto* e = std::find(EFFECT_DESCRIPTION.begin() + 1, EFFECT_DESCRIPTION.end(), c.args[0]);
                EXPECT_NE(e, EFFECT_DESCRIPTION.end()) << "no effect named " << c.args[0];
            }
            if (c.keyword == "book") {
                EXPECT_TRUE(book_blocks.count(std::stoi(c.args[0]))) << c.args[0];
            }
            // The argument is a single token compared with whole item names, so a name of several
            // words is found only if the tokenizer leaves it in one piece.
            if (c.keyword == "give_item" || c.keyword == "remove_item" || c.keyword == "cond_item") {
                EXPECT_TRUE(Find(c.args[0])) << c.args[0];
            }
        }
    }
}

TEST_F(ItemSheetTest, ItemsAskedForByName) {
    const char* required[] = {
        "Empty",
        "Random",
        "Widget",
        "Skull",
        "Femur",
        "Lantern",
        "Arrow",
        "Flight Arrow",
        "Assassin's Arrow",
        "Steel Arrow",
        "Empty Flask",
        "Lock Pick",
        "Torch",
        "150 Gold Pieces",
        "Cotton Wick",
        "Oil",
        "Willow Sap",
        "Mandrake Root",
        "Ambergris",
        "Ectoplasm",
        "Belladonna",
        "Jelly Fungus",
        "Sulfur",
        "Acid",
        "Mercury",
        "Serpent Venom",
        "Charcoal",
        "Bromine",
        "Spider Silk",
        "Demon Oil I",
        "Demon Oil II",
        "Demon Oil III",
        "Flask of Incinerator Fuel",
        "Potion of Absolute Restoration",
        "Potion of Predator Sight",
        "Purest Water",
        "Traveler's Shirt",
        "Commoner's Pants",
        "Iron Short Sword",
        "Birch Short Bow",
        "Ash",
        "Apple",
        "Gold Goblin Key",
        "Blue Goblin Key",
        "Green Goblin Key",
        "Red Goblin Key",
        "Easter Egg",
        "Hive Larvae",
        "Crux of Ages",
        "Strange Amulet",
        "Bar of Mithril",
        "Antique Sextant",
        "Ceramic Crucible",
        "Crypt Key",
        "Iron Key",
        "Silver Key",
        "Divine Ore",
        "Gravedigger's Amulet",
        "Map of Divezuduv",
        "Adamantine Dagger",
        "Amulet of the Master Merchant",
        "Zen Amulet",
        "Birch Quarterstaff",
        "Vintage Wine",
        "Sealed Urn",
        "Stone",
        "Harpoon",
        "Iron Spear",
        "Steel Spear",
        "Diamond-tipped Throwing Dart",
        "Iron Throwing Dart",
        "Steel Throwing Dart",
        "Penetrators",
        "Chainmail Coif",
        "Steel Chainmail Coif",
        "Iron Half-Helm",
        "Iron Skullcap",
        "Wizard's Hat",
        "Grand Master Wizard's Hat",
        "Chainmail Boots",
        "Leather Boots",
        "Chainmail Leggings",
        "Steel Plate Greaves",
        "Leather Leggings",
        "Leather Jerkin",
        "Iron Plate Armor",
        "Steel Plate Armor",
        "Machete",
        "Iron Hand Axe",
        "Wooden Cudgel",
        "Skullsplitter",
        "Skullcrusher",
        "Large Steel Shield",
        "Tower Shield",
        "Cracked Shield",
        "Bottle of Ale",
    };
    // Uses EXPECT so that one run lists all the names that are missing, which helps after a
    // renaming in the sheet.
    for (const char* name : required) {
        EXPECT_TRUE(Find(name)) << name;
    }

    // What the rules read from particular rows.
    const TItem* gold = Master_Item[2].get();
    EXPECT_EQ(gold->Item_Category, IC_GOLD);
    EXPECT_EQ(gold->Rarity, 9);
    EXPECT_EQ(gold->Icon, 198);
    EXPECT_EQ(gold->Value, 150);
    EXPECT_EQ(gold->Script, "");
    const TItem* flask = Find("Empty Flask");
    EXPECT_EQ(flask->Item_Category, IC_MISC);
    // An exact comparison with a double: 0.1 held as a float would differ from this literal and
    // fail.
    EXPECT_EQ(flask->Weight, 0.1);
    EXPECT_EQ(flask->Rarity, 1);
    EXPECT_EQ(flask->Value, 2);
    EXPECT_EQ(flask->Combinable, 1);
    EXPECT_EQ(flask->Script, "");
    EXPECT_EQ(Find("Lantern")->Item_Category, IC_SHIELD);
    EXPECT_EQ(Find("Torch")->Icon, 110);
    EXPECT_EQ(Find("Steel Arrow")->Damage_Mod, 1);
    EXPECT_EQ(Find("Steel Arrow")->ToHit_Mod, 0);
    EXPECT_EQ(Find("Birch Quarterstaff")->Value, 5);
    EXPECT_EQ(Find("Gravedigger's Amulet")->Item_Category, IC_AMULET);
    EXPECT_EQ(Find("Ceramic Crucible")->Rarity, 9);
    // Each comparison adds 0 or 1. With exactly one item in each of these categories, the category
    // alone is enough to identify the lock pick or the torch.
    int lock_picks = 0, torches = 0;
    for (const TItem* t : Items()) {
        lock_picks += t->Item_Category == IC_LOCKPICK;
        torches += t->Item_Category == IC_TORCH;
    }
    EXPECT_EQ(lock_picks, 1);
    EXPECT_EQ(torches, 1);
    EXPECT_EQ(Find("Lock Pick")->Combinable, 1);
    // Rarity 9 keeps these out of random loot, and Combinable 0 means that several of one kind do
    // not form a stack.
    for (const char* n :
         {"Gold Goblin Key", "Blue Goblin Key", "Green Goblin Key", "Red Goblin Key", "Easter Egg", "Hive Larvae"}) {
        EXPECT_EQ(Find(n)->Combinable, 0) << n;
        EXPECT_EQ(Find(n)->Rarity, 9) << n;
    }
    // Sold to merchants by the quest hooks: a group that someone buys and a price.
    for (const char* n : {"Antique Sextant", "Bar of Mithril", "Potion of Absolute Restoration"}) {
        EXPECT_GE(Find(n)->Value, 1) << n;
        EXPECT_TRUE(Find(n)->Group() >= 1 && Find(n)->Group() <= 4) << n;
    }
    EXPECT_EQ(Find("Bar of Mithril")->Item_Category, IC_MISC);
    // The whole script is compared, so the order of its commands, their spacing and their capitals
    // all matter: "sound (SFX_Quaff)" here is not the spelling "Sound(SFX_quaff)" of the Healing
    // Elixir.
    EXPECT_EQ(Find("Potion of Absolute Restoration")->Script,
              "sound (SFX_Quaff) ; message(The elixir is bitter and causes you to choke!) ; poison 200 ; cond_quest 18 "
              "1 ; kill_quest 18 ; to_flask");
    EXPECT_EQ(Find("Map of Divezuduv")->Script, "sound(SFX_Stats_Open) ; message(You are viewing a map. Press any key "
                                                "to continue...) ; display (regmap1.png)");
    EXPECT_NE(Find("Purest Water")->Script.find("cond_special 12 ; "), std::string::npos);

    // Pictures of the equipment layers follow these rows.
    const struct {
        const char* name;
        // A value of -1 means that this property is not checked for the row. Zero could not serve
        // as the mark, because the Cracked Shield really is expected to have an armour value of 0.
        int icon, ar;
    } layers[] = {{"Chainmail Leggings", 56, -1}, {"Steel Plate Greaves", 77, -1}, {"Leather Leggings", 54, -1},
                  {"Leather Jerkin", 80, -1},     {"Iron Plate Armor", 64, -1},    {"Steel Plate Armor", 88, -1},
                  {"Traveler's Shirt", 50, -1},   {"Chainmail Coif", -1, 2},       {"Steel Chainmail Coif", -1, 3},
                  {"Iron Half-Helm", -1, 3},      {"Iron Skullcap", -1, 2},        {"Large Steel Shield", -1, 3},
                  {"Tower Shield", -1, 4},        {"Cracked Shield", -1, 0}};
    for (const auto& l : layers) {
        if (l.icon >= 0) {
            EXPECT_EQ(Find(l.name)->Icon, l.icon) << l.name;
        }
        if (l.ar >= 0) {
            EXPECT_EQ(Find(l.name)->Base_AR, l.ar) << l.name;
        }
    }
    EXPECT_EQ(Find("Chainmail Boots")->Skill_Req, 5);
    EXPECT_EQ(Find("Leather Boots")->Skill_Req, 4);
    EXPECT_EQ(Find("Machete")->Skill_Req, 21);
    EXPECT_EQ(Find("Skullsplitter")->Skill_Req, 19);
    // The oils and the fuel are listed with the spears and darts because they are weapons with the
    // same required skill, 24, the highest number the sheet allows. Plain Oil is different: the
    // next test expects it to be a reactant.
    for (const char* n : {"Iron Spear", "Harpoon", "Iron Throwing Dart", "Stone", "Demon Oil I", "Demon Oil II",
                          "Demon Oil III", "Flask of Incinerator Fuel"}) {
        EXPECT_EQ(Find(n)->Item_Category, IC_WEAPON) << n;
        EXPECT_EQ(Find(n)->Skill_Req, 24) << n;
    }
}

TEST_F(ItemSheetTest, AlchemyRecipesAndMerchantsFindTheirItems) {
    for (const char* n :
         {"Willow Sap", "Mandrake Root", "Ambergris", "Ectoplasm", "Belladonna", "Jelly Fungus", "Cotton Wick"})
        EXPECT_EQ(Find(n)->Item_Category, IC_REAGENT) << n;
    for (const char* n : {"Sulfur", "Acid", "Mercury", "Serpent Venom", "Charcoal", "Bromine", "Spider Silk", "Oil"})
        EXPECT_EQ(Find(n)->Item_Category, IC_REACTANT) << n;
    const char* products[] = {"Healing Elixir I",
                              "Healing Elixir II",
                              "Healing Elixir III",
                              "Mana Potion I",
                              "Mana Potion II",
                              "Mana Potion III",
                              "Potion of Haste I",
                              "Potion of Haste II",
                              "Potion of Haste III",
                              "Leatherskin I",
                              "Leatherskin II",
                              "Leatherskin III",
                              "Invisibility I",
                              "Invisibility II",
                              "Invisibility III",
                              "Potion of Cat's Eyes",
                              "Potion of Cure Lesser Disease",
                              "Potion of Cure Greater Disease",
                              "Potion of Keensight",
                              "Potion of Ogre Strength",
                              "Potion of Greater Protection",
                              "Detox Serum",
                              "Potion of Nimbleness",
                              "Potion of Fortified Mana",
                              "Potion of Stoneskin"};
    for (const char* n : products) {
        // Stops at a missing product, since the lines below read through the pointer.
        ASSERT_TRUE(Find(n)) << n;
        EXPECT_EQ(Find(n)->Item_Category, IC_POTION) << n;
        EXPECT_EQ(Find(n)->Combinable, 1) << n;
        const std::string& s = Find(n)->Script;
        EXPECT_GE(s.size(), 9u);
        // "to_flask" is eight characters long, and it must be the last command of every product's
        // script. The minimum of nine above means that something has to come before it.
        EXPECT_EQ(s.substr(s.size() - 8), "to_flask") << n;
    }
    for (int i = 1; i <= 3; ++i) {
        // Repeats the letter i times, so 3 gives "III", the ending of the third strength's name.
        const std::string roman(i, 'I');
        // rfind with position 0 can match only at the very start, so this asks whether the script
        // begins with the condition, ahead of the message and the healing.
        EXPECT_EQ(Find("Healing Elixir " + roman)->Script.rfind("cond_health ; ", 0), 0u);
        EXPECT_EQ(Find("Mana Potion " + roman)->Script.rfind("cond_mana ; ", 0), 0u);
    }

    // Every stock name, and whether a quantity above 1 makes one stack.
    const char* singles[] = {"Torch", "Bread", "Salted Fish", "Bottle of Ale", "Bottle of Wine", "Apple"};
    const char* stacked[] = {"Willow Sap",
                             "Mandrake Root",
                             "Acid",
                             "Sulfur",
                             "Healing Elixir I",
                             "Healing Elixir II",
                             "Mana Potion I",
                             "Mana Potion II",
                             "Potion of Cat's Eyes",
                             "Invisibility I",
                             "Potion of Cure Lesser Disease",
                             "Lock Pick",
                             "Demon Oil II",
                             "Arrow",
                             "Steel Arrow",
                             "Steel Throwing Dart",
                             "Iron Throwing Dart",
                             "Demon Oil I",
                             "Bromine",
                             "Charcoal",
                             "Belladonna",
                             "Jelly Fungus",
                             "Ambergris",
                             "Detox Serum",
                             "Potion of Haste I",
                             "Empty Flask",
                             "Invisibility II",
                             "Flight Arrow",
                             "Serpent Venom",
                             "Mercury",
                             "Mana Potion III",
                             "Healing Elixir III",
                             "Potion of Cure Greater Disease",
                             "Ectoplasm",
                             "Invisibility III"};
    // Only the existence of these is checked. A name whose stacking matters belongs in one of the
    // two lists above.
    const char* once[] = {"Wizard's Hat",
                          "Yew Longbow",
                          "Mahogany Quarterstaff",
                          "Studded Leather Belt",
                          "Scout's Sandals",
                          "Quality Cloak",
                          "Iron Bracers",
                          "Iron Half-Helm",
                          "Chainmail Leggings",
                          "Small Steel Shield",
                          "Studded Leather Hauberk",
                          "Stiletto",
                          "Steel Long Sword",
                          "Spiked Mace",
                          "Steel Kama",
                          "Hard Leather Banded Armor",
                          "Iron Plated Boots",
                          "Leather Belt",
                          "Leather Boots",
                          "Light Cloak",
                          "Leather Gloves",
                          "Leather Skullcap",
                          "Hide Leggings",
                          "Wooden Buckler",
                          "Leather Jerkin",
                          "Wooden Cudgel",
                          "Iron Mace",
                          "Iron Short Sword",
                          "Iron Long Sword",
                          "Iron Dagger",
                          "Birch Short Bow",
                          "Iron Hand Axe",
                          "Oil",
                          "Cotton Wick",
                          "Lantern",
                          "Bottle of Whiskey",
                          "Map of Divezuduv"};
    for (const char* n : singles) {
        ASSERT_TRUE(Find(n)) << n;
        EXPECT_EQ(Find(n)->Combinable, 0) << n;
    }
    for (const char* n : stacked) {
        ASSERT_TRUE(Find(n)) << n;
        EXPECT_EQ(Find(n)->Combinable, 1) << n;
    }
    for (const char* n : once) EXPECT_TRUE(Find(n)) << n;
}

TEST_F(ItemSheetTest, ScrollsAndSkillBooks) {
    int scrolls = 0;
    for (const TItem* t : Items()) scrolls += t->Item_Category == IC_SCROLL;
    // Together with the loop below, which finds a scroll for each spell by name, the equal count
    // leaves no room for a scroll without a spell.
    EXPECT_EQ(scrolls, SPELL_TOTAL);
    for (int i = 1; i <= SPELL_TOTAL; ++i) {
        const std::string name = "Scroll of " + Master_Spell[i]->Name;
        const TItem* s = Find(name);
        ASSERT_TRUE(s) << name;
        EXPECT_EQ(s->Item_Category, IC_SCROLL);
        EXPECT_EQ(s->Script, "Learn ; Remove");
        // Realm 1 asks for skill 2 and any other realm for skill 3, so moving a spell to another
        // realm means changing its scroll's row as well.
        EXPECT_EQ(s->Skill_Req, Master_Spell[i]->Realm == 1 ? 2 : 3) << name;
    }
    // The starting scrolls need no identification.
    EXPECT_EQ(Find("Scroll of Fleshboil")->Rarity, 1);
    EXPECT_EQ(Find("Scroll of Fire Dart")->Rarity, 1);

    const struct {
        const char* title;
        // The number that learn_book is given. The fifteen titles take 30 to 44 without a gap, and
        // all of these are also in the list of books that a script may open.
        int number;
    } books[] = {{"The Lumberjack", 30},
                 {"The Art of Brewing", 31},
                 {"The Greatest Ranger", 32},
                 {"It's a Trap!", 33},
                 {"Light Armor Field Guide", 34},
                 {"Keyholes and Tumblers", 35},
                 {"Bones to Splinters", 36},
                 {"The Legendary Swordsman", 37},
                 {"Elements of Magick", 38},
                 {"Mapping Your World", 39},
                 {"Buying and Selling", 40},
                 {"Embrace the Night", 41},
                 {"Hidden Dangers and Treasures", 42},
                 {"Magicka Divine", 43},
                 {"Heavy Armor Field Guide", 44}};
    for (const auto& b : books) {
        const TItem* t = Find(b.title);
        ASSERT_TRUE(t) << b.title;
        EXPECT_EQ(t->Item_Category, IC_NOTE);
        const std::string tail = "learn_book " + std::to_string(b.number);
        // Has to stop the test on failure, because a script shorter than the tail would make the
        // subtraction in the next line wrap around.
        ASSERT_GE(t->Script.size(), tail.size());
        // Comparing the end of the script requires learn_book to be the last command, with exactly
        // this book's number: for "The Lumberjack" the script must end in "learn_book 30".
        EXPECT_EQ(t->Script.substr(t->Script.size() - tail.size()), tail) << b.title;
        EXPECT_NE(t->Script.find("book "), std::string::npos);
    }
}

} // namespace
