/*
 * Checks how Load_Master_Item_Sheet and ConvertLine turn a comma-separated sheet into the global
 * table Master_Item and its count Total_Items. A test joins row constants into bytes, the fixture
 * writes them to a temporary file and loads it, and the test reads the two globals back. Line n of
 * the sheet is expected at index n, with a blank item at 0 and null after the last line. A refused
 * sheet must leave the table as it was.
 */
#include "items/master_item.h"
#include "platform/stream.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

// The 22 titles give the column order the other rows follow. The loader takes this row as data
// too, so its words land in item 1.
const std::string HEADER = "\"ITEM CATEGORY\",\"DESCRIPTION\",\"LBS\",\"SKILL REQUIRED\",\"RARE\",\"ICON\",\"$$\","
                           "\"COMB\",\"DAM\",\"AR\",\"ATTR\",\"AT m\",\"SKILL\",\"SK m\",\"HP m\",\"MANA m\",\"2H m\","
                           "\"DMG m\",\"AR m\",\"RES m\",\"Effect\",\"Script (called when USED)\"";
// The closing comma opens an empty 22nd field, the script. It also lets a test append "0,0,0" and
// get exactly 24 fields.
const std::string DAGGER =
    "\"IC_WEAPON\",\"Adamantine Dagger\",1.5,\"SKILL_WEAPON_SHORT_BLADE\",3,3,450,0,5,0,0,0,0,0,0,0,0,0,0,0,0,";
// The skill keyword stands in column 13, the skill affected, while column 4, the skill required,
// is 0, so a mix-up of the two would show.
const std::string AMULET =
    "\"IC_AMULET\",\"Amulet of the Master Merchant\",0.1,0,3,177,425,0,0,0,0,0,\"SKILL_MERCANTILE\",3,0,0,0,0,0,0,0,";
const std::string ELIXIR = "\"IC_POTION\",\"Healing Elixir I\",0.3,0,1,134,15,1,0,0,0,0,0,0,0,0,0,0,0,0,0,"
                           "\"cond_health ; message(You feel better.) ; heal 15 0 ; to_flask\"";
const std::string RANDOM_ROW = "\"IC_RANDOM\",\"Random\",0,0,8,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,";

// Every test leaves the table as the program had it.
class SheetReaderTest : public ::testing::Test {
protected:
    // Copies the pointers before a load replaces the globals. GoogleTest runs TearDown even after
    // a failed ASSERT, so the next test does not inherit this one's items.
    void SetUp() override {
        saved_ = Master_Item;
        saved_total_ = Total_Items;
    }
    void TearDown() override {
        Master_Item = saved_;
        Total_Items = saved_total_;
    }
    // The counter gives each call its own file name, so one test can load several sheets without
    // overwriting any.
    std::string Sheet(const std::string& bytes) {
        const std::string path = dir_ / ("sheet" + std::to_string(++count_) + ".csv");
        qvtest::WriteFile(path, bytes);
        return path;
    }
    SheetLoadResult Load(const std::string& bytes) { return Load_Master_Item_Sheet(Sheet(bytes)); }

    qvtest::TempDir dir_;

private:
    std::vector<std::shared_ptr<TItem>> saved_;
    int saved_total_ = 0;
    int count_ = 0;
};

// Five lines, each closed by CR LF, give five items: the last CR LF does not start a sixth. The
// table has 405 entries even for so short a sheet, so 6 to 404 must be null.
TEST_F(SheetReaderTest, HeaderRowIsItemOneAndKeywordsBecomeNumbers) {
    const auto r = Load(HEADER + "\r\n" + DAGGER + "\r\n" + AMULET + "\r\n" + ELIXIR + "\r\n" + RANDOM_ROW + "\r\n");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(Total_Items, 5);
    ASSERT_EQ(Master_Item.size(), 405u);
    ASSERT_TRUE(Master_Item[0]);
    EXPECT_EQ(Master_Item[0]->Description, "");
    for (int i = 6; i < 405; ++i) EXPECT_FALSE(Master_Item[i]) << i;

    const TItem& h = *Master_Item[1];
    EXPECT_EQ(h.Description, "DESCRIPTION");
    EXPECT_EQ(h.Script, "Script (called when USED)");
    EXPECT_EQ(h.ToHit_Mod, 2); // its column title reads "2H m"
    EXPECT_EQ(h.Weight, 0.0);
    EXPECT_EQ(h.Item_Category, 0);
    EXPECT_EQ(h.Rarity, 0);
    EXPECT_EQ(h.Value, 0);
    EXPECT_EQ(h.Skill_Req, 0);

    const TItem& d = *Master_Item[2];
    EXPECT_EQ(d.Item_Category, 1);
    EXPECT_EQ(d.Description, "Adamantine Dagger");
    EXPECT_EQ(d.Weight, 1.5);
    EXPECT_EQ(d.Skill_Req, 22);
    EXPECT_EQ(d.Rarity, 3);
    EXPECT_EQ(d.Icon, 3);
    EXPECT_EQ(d.Value, 450);
    EXPECT_EQ(d.Base_Damage, 5);
    EXPECT_EQ(d.Quantity, 0);
    EXPECT_EQ(d.Script, "");

    const TItem& a = *Master_Item[3];
    EXPECT_EQ(a.Item_Category, 11);
    EXPECT_EQ(a.Skill_Req, 0);
    EXPECT_EQ(a.Skill_Effected, 12);
    EXPECT_EQ(a.Skill_Mod, 3);

    const TItem& e = *Master_Item[4];
    EXPECT_EQ(e.Combinable, 1);
    EXPECT_EQ(e.Script, "cond_health ; message(You feel better.) ; heal 15 0 ; to_flask");

    // "IC_RANDOM" has no number: the placeholder rows read as category 0.
    EXPECT_EQ(Master_Item[5]->Item_Category, 0);
    EXPECT_EQ(Master_Item[5]->Rarity, 8);
}

TEST_F(SheetReaderTest, LinesAndFieldsAsTheSplitLeavesThem) {
    const struct {
        const char* what;
        // A std::string and not a const char*, so that a row can carry a NUL byte in its middle.
        std::string bytes;
        int total;
        int index;
        std::string description;
        int value;
        std::string script;
    } cases[] = {
        {"empty sheet: one blank item", "", 1, 1, "", 0, ""},
        {"last line without CR LF still makes an item", HEADER + "\r\n\"IC_GEM\",\"Ruby\",0,0,2,5,90", 2, 2, "Ruby", 90,
         ""},
        {"a trailing empty line makes one more blank item", "\"IC_GEM\",\"Ruby\"\r\n\r\n", 2, 2, "", 0, ""},
        {"LF alone ends a line too", "\"IC_GEM\",\"Ruby\"\n\"IC_GEM\",\"Opal\"\n", 2, 2, "Opal", 0, ""},
        {"hexadecimal and binary numbers", "\"IC_GEM\",\"Ruby\",0,0,0,0,$1F", 1, 1, "Ruby", 31, ""},
        {"a binary number", "\"IC_GEM\",\"Ruby\",0,0,0,0,%101", 1, 1, "Ruby", 5, ""},
        {"text in a number column gives its leading digits", "\"IC_GEM\",\"Ruby\",0,0,0,0,12gp", 1, 1, "Ruby", 12, ""},
        {"a quoted comma splits all the same", "\"IC_GEM\",\"Ruby, flawed\",0,0,0,0,7", 1, 1, "Ruby", 0, ""},
        {"spaces stay in a field", "\"IC_GEM\",\" Ruby \",0,0,0,0, 7", 1, 1, " Ruby ", 7, ""},
        {"a 23rd field is read and ignored",
         "\"IC_GEM\",\"Ruby\",0,0,0,0,7,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"heal 1 1\",\"extra\"", 1, 1, "Ruby", 7,
         "heal 1 1"},
        {"keywords are replaced inside scripts as well",
         "\"IC_GEM\",\"Ruby\",0,0,0,0,7,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
         "\"message(IC_KEY)\"",
         1, 1, "Ruby", 7, "message(26)"},
        {"a NUL byte ends a line", std::string("\"IC_GEM\",\"Ruby\"") + '\0' + "\"IC_GEM\",\"Opal\"", 2, 2, "Opal", 0,
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = Load(c.bytes);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(Total_Items, c.total);
        ASSERT_TRUE(Master_Item[c.index]);
        EXPECT_EQ(Master_Item[c.index]->Description, c.description);
        EXPECT_EQ(Master_Item[c.index]->Value, c.value);
        EXPECT_EQ(Master_Item[c.index]->Script, c.script);
        // An extra blank item made by a line end would show here.
        EXPECT_FALSE(Master_Item[c.total + 1]);
    }
}

// After the category the split gives Ruby, flawed, 0.5, 0, 2, 5, 90. From Weight on, each column
// therefore reads what was meant for its left neighbour: the weight 0.5 lands in Skill_Req and the
// value 90 in Combinable.
TEST_F(SheetReaderTest, QuotedCommaMovesLaterColumnsAlong) {
    const auto r = Load("\"IC_GEM\",\"Ruby, flawed\",0.5,0,2,5,90");
    ASSERT_TRUE(r.ok) << r.error;
    const TItem& t = *Master_Item[1];
    EXPECT_EQ(t.Description, "Ruby");
    EXPECT_EQ(t.Weight, 0.0);  // " flawed"
    EXPECT_EQ(t.Skill_Req, 0); // 0.5 read as an integer
    EXPECT_EQ(t.Rarity, 0);
    EXPECT_EQ(t.Icon, 2);
    EXPECT_EQ(t.Value, 5);
    EXPECT_EQ(t.Combinable, 90);
}

// Keywords match by letter case but need no break around them, so IC_KEYIC_KEY gives 26 twice. A
// word without a number, such as IC_RANDOM, stays as it is and later reads as 0 in a number
// column.
TEST_F(SheetReaderTest, ConvertLineReplacesExactWordsOnly) {
    EXPECT_EQ(ConvertLine("\"IC_WEAPON\",\"x\",1,\"SKILL_WEAPON_SWORD\""), "\"1\",\"x\",1,\"23\"");
    EXPECT_EQ(ConvertLine("IC_REAGENT IC_REACTANT IC_RANDOM ic_weapon"), "16 17 IC_RANDOM ic_weapon");
    EXPECT_EQ(ConvertLine("IC_KEYIC_KEY SKILL_LORESKILL_DODGE"), "2626 108");
    EXPECT_EQ(ConvertLine(""), "");
}

TEST_F(SheetReaderTest, SheetsThatDoNotFitAreRefusedAndLoseNothing) {
    ASSERT_TRUE(Load(HEADER + "\r\n" + DAGGER + "\r\n").ok);
    // This copies pointers, so the comparisons below ask for the very same item objects, not for
    // equal contents.
    const auto table = Master_Item;
    ASSERT_EQ(Total_Items, 2);

    std::string rows;
    // The limit is 404 because entry 0 of the 405 is the blank one.
    for (int i = 0; i < 404; ++i) rows += DAGGER + "\r\n";
    EXPECT_TRUE(Load(rows).ok) << "404 lines fill the table exactly";
    EXPECT_EQ(Total_Items, 404);
    // The full sheet did load, so the two-item table is put back by hand before the refusals are
    // checked against it.
    Master_Item = table;
    Total_Items = 2;

    const struct {
        const char* what;
        std::string bytes;
        const char* mentions;
    } refused[] = {
        {"405 lines", rows + DAGGER, "405"},
        {"404 lines and a closing empty line", rows + "\r\n", "405"},
        {"24 fields on line 2", HEADER + "\r\n" + DAGGER + "0,0,0\r\n", "Line 2"},
    };
    // In the second row the empty line counts as the 405th. The third adds three values after the
    // dagger's 21 fields and closing comma, which makes 24, while 23 still load.
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        const auto r = Load(c.bytes);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
        EXPECT_EQ(Total_Items, 2);
        EXPECT_EQ(Master_Item, table);
    }

    const auto missing = Load_Master_Item_Sheet(dir_ / "no_such_sheet.csv");
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.error.empty());
    EXPECT_EQ(Master_Item, table);
}

TEST_F(SheetReaderTest, ReadsAnEmbeddedSheet) {
    // The game's own sheet travels inside the program and opens through "incbin::".
    static const std::string bytes = HEADER + "\r\n" + DAGGER + "\r\n";
    // The registration gets a bare address and a length; the static string keeps that address
    // valid after the test returns.
    plat::RegisterIncbin("incbin/items_test_sheet.csv", reinterpret_cast<const std::uint8_t*>(bytes.data()),
                         bytes.size());
    const auto r = Load_Master_Item_Sheet("incbin::incbin/items_test_sheet.csv");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(Total_Items, 2);
    EXPECT_EQ(Master_Item[2]->Description, "Adamantine Dagger");
    EXPECT_FALSE(Load_Master_Item_Sheet("incbin::incbin/Items_test_sheet.csv").ok) << "names match exactly";
}

} // namespace
