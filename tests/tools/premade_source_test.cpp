// The source of a premade character: a small character laid out field by field, and each
// fault of a source reported with its file and line while the others are still found.
#include <gtest/gtest.h>

#include <string>

#include "items/master_item.h"
#include "tools/premade/premade_source.h"

namespace {

using namespace qv;
using namespace qv::tools;

// Item records name their items, and the parser looks those names up in the master sheet, so it is
// loaded once before the first test of the suite.
class PremadeSource : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const auto r = Load_Master_Item_Sheet(QV_SOURCE_DIR "/content/embedded/master_item_sheet.csv");
        ASSERT_TRUE(r.ok) << r.error;
    }
};

const char* kGood = "character name=Ann sex=Female origin=Nor'lander axiom=Druidic class=Magick_User portrait=2\n"
                    "attributes str=10 dex=11 end=12 spd=13 int=14 wis=9 per=8 conc=7\n"
                    "skills elemental=3 thrown=1\n"
                    "purse gold=25 torches=2\n"
                    "spells known=24,38\n"
                    "quick slot=9 spell=Fire_Dart level=2\n"
                    "item slot=76 name=Iron_Dagger\n"
                    "item slot=71 name=Arrow quantity=12\n"
                    "item slot=5 name=Lock_Pick\n"
                    "item slot=6 name=Bread\n";

// Parses the good source and checks where its values end up. The error list is asserted empty
// first, since the fields of a refused source would say little.
TEST_F(PremadeSource, FieldsLandWhereTheCharacterKeepsThem) {
    Errors errors;
    const CharacterFile f = ParsePremade(kGood, "ann.txt", errors);
    ASSERT_TRUE(errors.Empty()) << errors.Joined();
    EXPECT_EQ(f.Name, "Ann");
    EXPECT_EQ(f.Class, "Magick User");
    EXPECT_EQ(f.Origin, "Nor'lander");
    EXPECT_EQ(f.Portrait, 2);
    // Attributes count from 1 in the order of the record: str is 1 and conc is 8.
    EXPECT_EQ(f.ATTRIBUTE[1], 10);
    EXPECT_EQ(f.ATTRIBUTE[8], 7);
    EXPECT_EQ(f.SKILL[3], 3);
    EXPECT_EQ(f.SKILL[24], 1);
    // A skill the source does not name stays at 0.
    EXPECT_EQ(f.SKILL[1], 0);
    // 2 x Endurance 12 + Strength 10, 2 x Perception 8 + Intelligence 14.
    EXPECT_EQ(f.GROSS_HP, 34);
    EXPECT_EQ(f.GROSS_MP, 30);
    EXPECT_EQ(f.Current_HP, 34);
    EXPECT_EQ(f.Current_Level, 1);
    EXPECT_EQ(f.Gold, 25);
    EXPECT_EQ(f.Torches, 2);
    // The numbers listed after known= are used directly as indexes.
    EXPECT_EQ(f.Spell[24], 1);
    EXPECT_EQ(f.Spell[38], 1);
    EXPECT_TRUE(f.Has_Late_Spells);
    EXPECT_EQ(f.Readied_Spell[9], "Fire Dart");
    EXPECT_EQ(f.Readied_Spell_Level[9], 2);
    // Slots 0 to 92. This is an assertion because the lines below index the pack and would read
    // past a shorter one.
    ASSERT_EQ(f.Pack.size(), 93u);
    EXPECT_EQ(f.Pack[76]->Description, "Iron Dagger");
    EXPECT_EQ(f.Pack[71]->Quantity, 12);
    EXPECT_EQ(f.Pack[5]->Quantity, 1); // one lock pick: it stacks
    EXPECT_EQ(f.Pack[6]->Quantity, 0); // bread does not
    // Slot 0 cannot be given in a source, whose range starts at 1, yet it holds an item with an
    // empty description.
    EXPECT_EQ(f.Pack[0]->Description, "");
}

// Adds one faulty record at a time to the good source and expects exactly one message, so a fault
// that sets off a second complaint fails as well.
TEST_F(PremadeSource, EachFaultIsReportedWithItsLine) {
    struct Case {
        const char* line; // added as line 11 after the good source
        const char* reason;
    };
    // Each line breaks a single rule. Slots 7 and 8 are free in the good source, so those cases do
    // not also collide; slot 76 is taken, and repeating even the same item there is refused.
    const Case cases[] = {
        {"item slot=7 name=Golden_Spoon", "ann.txt:11: item: no master item is named \"Golden Spoon\""},
        {"item slot=72 name=Iron_Dagger", "ann.txt:11: item: \"Iron Dagger\" does not fit slot 72"},
        {"item slot=76 name=Iron_Dagger", "ann.txt:11: item: slot 76: given twice"},
        {"item slot=70 name=Bread", "ann.txt:11: item: slot 70 holds the gold: give it in the purse record"},
        {"item slot=93 name=Bread", "ann.txt:11: item: slot: 93 lies outside 1..92"},
        {"item slot=8 name=Bread quantity=3",
         "ann.txt:11: item: \"Bread\" does not stack: give each piece a slot of its own"},
        {"purse gold=1", "ann.txt:11: purse: given twice"},
        {"quick slot=0 spell=Lore level=9", "ann.txt:11: quick: level: 9 lies outside 1..6"},
        {"mood happy=1", "ann.txt:11: unknown kind of record: mood"},
    };
    for (const Case& c : cases) {
        Errors errors;
        ParsePremade(std::string(kGood) + c.line + "\n", "ann.txt", errors);
        // Stops the test at a wrong count, as List()[0] on an empty list would be out of range.
        ASSERT_EQ(errors.Count(), 1u) << c.line << "\n" << errors.Joined();
        EXPECT_EQ(errors.List()[0], c.reason);
    }
    // An unknown key and a missing record, found in the same run.
    Errors errors;
    // One line with an unknown key and no other records: the parser must go on past the key to
    // notice what is missing. Only parts of the text are searched, so the number and order of the
    // messages stay open.
    ParsePremade("character name=A sex=M origin=O axiom=X class=C hair=red\n", "b.txt", errors);
    EXPECT_NE(errors.Joined().find("b.txt:1:"), std::string::npos) << errors.Joined();
    EXPECT_NE(errors.Joined().find("hair"), std::string::npos) << errors.Joined();
    // A missing record has no line to point to, so its message carries the file name alone.
    EXPECT_NE(errors.Joined().find("b.txt: no attributes record"), std::string::npos) << errors.Joined();
    EXPECT_NE(errors.Joined().find("b.txt: no skills record"), std::string::npos) << errors.Joined();
}

} // namespace
