// The game state and character file formats against bytes laid out by hand from their
// tables, and their readers against files cut at every boundary of their fixed parts.
#include "persistence/formats/character_file.h"
#include "persistence/formats/game_state_file.h"

#include "tests/persistence/hand_bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace qv;
using namespace qv::hand_bytes;

// Pins two save formats to exact byte offsets, in both directions. For each format a sample struct
// and a separately built byte vector describe the same content, so a writer is checked by
// comparing bytes and a reader by comparing fields, and a mistake shared by reader and writer
// still shows. Shortened copies of those vectors then separate the cuts that must throw
// GameFileError from those that only leave the optional tail absent. Changing a sample value means
// changing its struct and its byte builder together. The length passed to the cutting helper must
// not exceed the vector's size, since the end iterator is computed without a check.
Bytes Cut(const Bytes& b, std::size_t n) {
    return Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n));
}

// ---------------------------------------------------------------- game state file

GameStateFile Small_State() {
    GameStateFile f;
    f.Save_Name = "Before the gate";
    f.Date = "07 Mar 2026";
    f.Time = "21:05:09";
    f.Map_Filename = "town";
    // Four different bytes, so a wrong byte order shows at once: the file must hold 04 03 02 01.
    f.TotalSecs = 0x01020304;
    f.TGTurns = 5000;
    f.TGDays = 3;
    f.Map_Coloration = 0x807060;
    // Options, quests and people are set at their first and last index, 1 and 9, 1 and 100, 1 and
    // 49. Index 0 of these arrays has no place in the file, so a table written from the wrong base
    // shifts both marks. The narrative table does start at 0.
    f.GameOption[1] = 1;
    f.GameOption[9] = -1;
    f.Narrative_Exp[0] = 1;
    f.Narrative_Exp[255] = 1;
    f.Quest[1] = 2;
    f.Quest[100] = 99;
    f.NPCHistory[1] = 1;
    f.NPCHistory[49] = 1;
    // An optional field: a value here means the file carries the last four bytes. Tests that
    // expect it absent call reset() on it.
    f.QuickTravel = 0x15;
    return f;
}

// Offsets of the numbers after the lines: 16 bytes of clock, 9 options from 16, 256
// narrative entries from 52, 100 quests from 1076, 49 people from 1476, the quick-travel
// field at 1672, 1676 in all.
Bytes Small_State_Bytes() {
    Bytes b;
    Line(b, "Before the gate");
    Line(b, "07 Mar 2026");
    Line(b, "21:05:09");
    Line(b, "town");
    // The lines vary in length, so the numeric offsets are counted from here and not from the
    // start of the file. With these texts it is 46, which makes the whole file 1722 bytes.
    const std::size_t at = b.size();
    EXPECT_EQ(at, 17u + 13u + 10u + 6u);
    // Every number starts as zero, so only the nonzero bytes need setting below; a small value in
    // a four-byte field needs just its lowest byte.
    Zeros(b, 1676);
    b[at + 0] = 0x04, b[at + 1] = 0x03, b[at + 2] = 0x02, b[at + 3] = 0x01;
    // 5000 is 0x1388, stored low byte first as 88 13.
    b[at + 4] = 0x88, b[at + 5] = 0x13; // 5000
    b[at + 8] = 3;
    b[at + 12] = 0x60, b[at + 13] = 0x70, b[at + 14] = 0x80;
    b[at + 16] = 1;                   // option 1
    // Option 9 is the ninth four-byte entry from 16, so 16 + 8 * 4 = 48. Its value -1 fills all
    // four bytes, which is why a single byte assignment is not enough.
    Put_Int(b, at + 48, 0xFFFFFFFFu); // option 9
    b[at + 52] = 1;                   // narrative 0
    b[at + 52 + 255 * 4] = 1;         // narrative 255
    b[at + 1076] = 2;                 // quest 1
    b[at + 1076 + 99 * 4] = 99;       // quest 100
    // Array index 1 stands for person 51, so the index is the person's number less 50 and index 49
    // is person 99.
    b[at + 1476] = 1;                 // person 51
    b[at + 1476 + 48 * 4] = 1;        // person 99
    b[at + 1672] = 0x15;              // quick travel
    return b;
}

// Compares field by field so that a failure names the field that differs. A field added to the
// struct must be added here too, or the tests will not notice it.
void Expect_Same_State(const GameStateFile& a, const GameStateFile& b) {
    EXPECT_EQ(a.Save_Name, b.Save_Name);
    EXPECT_EQ(a.Date, b.Date);
    EXPECT_EQ(a.Time, b.Time);
    EXPECT_EQ(a.Map_Filename, b.Map_Filename);
    EXPECT_EQ(a.TotalSecs, b.TotalSecs);
    EXPECT_EQ(a.TGTurns, b.TGTurns);
    EXPECT_EQ(a.TGDays, b.TGDays);
    EXPECT_EQ(a.Map_Coloration, b.Map_Coloration);
    EXPECT_EQ(a.GameOption, b.GameOption);
    EXPECT_EQ(a.Narrative_Exp, b.Narrative_Exp);
    EXPECT_EQ(a.Quest, b.Quest);
    EXPECT_EQ(a.NPCHistory, b.NPCHistory);
    EXPECT_EQ(a.QuickTravel, b.QuickTravel);
}

TEST(GameStateFileTest, BytesLaidOutByHandBothWays) {
    const Bytes bytes = Small_State_Bytes();
    EXPECT_EQ(Written([](plat::LEStream& out) { Write_GameStateFile(out, Small_State()); }), bytes);
    auto in = Reader(bytes);
    Expect_Same_State(Read_GameStateFile(in), Small_State());
    // Matching fields do not show that the reader consumed the whole file; this does, down to the
    // last quick-travel byte.
    EXPECT_TRUE(in.Eof());
}

TEST(GameStateFileTest, AbsentQuickTravelIsWrittenAsZero) {
    GameStateFile f = Small_State();
    f.QuickTravel.reset();
    Bytes expected = Small_State_Bytes();
    // Clearing one byte is enough: 0x15 sits in the lowest byte of the last field and the other
    // three are already zero. The file keeps its full length.
    expected[expected.size() - 4] = 0;
    EXPECT_EQ(Written([&](plat::LEStream& out) { Write_GameStateFile(out, f); }), expected);
}

TEST(GameStateFileTest, EmptyTextsAreTwoBytes) {
    const Bytes bytes = Written([](plat::LEStream& out) { Write_GameStateFile(out, GameStateFile{}); });
    // Four empty lines of CR LF make 8 bytes, and the numeric block keeps its fixed 1676. This is
    // an ASSERT because the loop below indexes the first 8 bytes.
    ASSERT_EQ(bytes.size(), 8u + 1676u);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(bytes[i], i % 2 == 0 ? 13 : 10) << i;
    auto in = Reader(bytes);
    const GameStateFile f = Read_GameStateFile(in);
    EXPECT_EQ(f.Save_Name, "");
    EXPECT_EQ(f.Map_Filename, "");
    // An empty optional does not compare equal to 0, so this also checks that the field is
    // present. A struct written without the value therefore reads back as 0, not as absent.
    EXPECT_EQ(f.QuickTravel, 0);
}

// The boundary is offset 1672 after the lines. Below it a required field is incomplete and the
// reader must throw; from there on only the quick-travel field is missing or partial, and it must
// come back absent, not as a number made from the bytes that remain.
TEST(GameStateFileTest, CutsBeforeTheLastFieldAreRefusedInsideItAbsent) {
    const Bytes full = Small_State_Bytes();
    const std::size_t lines = full.size() - 1676;
    struct Case {
        std::size_t cut;
        bool refused;
    };
    const Case cases[] = {
        {0, true},             // nothing at all
        {5, true},             // inside the name
        {lines - 1, true},     // the map line without its LF
        {lines, true},         // the lines alone
        {lines + 3, true},     // inside the play time
        {lines + 16, true},    // before the options
        {lines + 52, true},    // before the narrative table
        {lines + 1076, true},  // before the quests
        {lines + 1476, true},  // before the people
        {lines + 1671, true},  // one byte short of the last person
        {lines + 1672, false}, // ends after field 12
        {lines + 1673, false}, // a cut inside field 13
        {lines + 1675, false},
    };
    for (const Case& c : cases) {
        auto in = Reader(Cut(full, c.cut));
        if (c.refused) {
            EXPECT_THROW(Read_GameStateFile(in), GameFileError) << c.cut;
            continue;
        }
        GameStateFile expected = Small_State();
        // A cut at 1673 keeps the byte 0x15, yet the expected field is still empty: a partial
        // value is dropped whole.
        expected.QuickTravel.reset();
        Expect_Same_State(Read_GameStateFile(in), expected);
    }
}

TEST(GameStateFileTest, SlotListingReadsTheFirstThreeLinesOnly) {
    auto in = Reader(Small_State_Bytes());
    const SlotListing s = Read_SlotListing(in);
    EXPECT_EQ(s.Save_Name, "Before the gate");
    EXPECT_EQ(s.Date, "07 Mar 2026");
    EXPECT_EQ(s.Time, "21:05:09");
    // The position must stop right after the time line, at byte 40, which shows that neither the
    // map line nor the numbers were read.
    EXPECT_EQ(in.Pos(), 17 + 13 + 10);
    // A file cut inside its second line: what is there, then empty texts.
    auto cut = Reader(Cut(Small_State_Bytes(), 20));
    // Twenty bytes are the 17 of the name line and three of the date, hence "07 ". Unlike the full
    // reader, which throws on a cut inside a line, the listing returns what it has.
    const SlotListing c = Read_SlotListing(cut);
    EXPECT_EQ(c.Save_Name, "Before the gate");
    EXPECT_EQ(c.Date, "07 ");
    EXPECT_EQ(c.Time, "");
}

TEST(GameStateFileTest, TextsKeepEveryByteAboveOneHundredTwentySeven) {
    GameStateFile f;
    // The hex escape ends at 't' because that is no hex digit, so the text is three bytes: E9, 74,
    // FF. The CR must then be at index 3; a conversion to a multi-byte encoding would move it.
    f.Save_Name = "\xE9t\xFF";
    const Bytes bytes = Written([&](plat::LEStream& out) { Write_GameStateFile(out, f); });
    EXPECT_EQ(bytes[0], 0xE9);
    EXPECT_EQ(bytes[2], 0xFF);
    EXPECT_EQ(bytes[3], 13);
    auto in = Reader(bytes);
    EXPECT_EQ(Read_GameStateFile(in).Save_Name, "\xE9t\xFF");
}

// ---------------------------------------------------------------- character file

CharacterFile Small_Character(bool late) {
    // The flag chooses between a file with the last four spells and one that ends after the pack.
    // As with the game state, the first and last entries of the tables are marked to expose a
    // wrong base or length.
    CharacterFile f;
    f.ID = 7;
    f.Name = "Ab";
    f.Sex = "M";
    f.Origin = "Or";
    f.Axiom = "x";
    f.Class = "Fighter";
    f.Alignment = 2;
    f.ATTRIBUTE[1] = 15;
    f.ATTRIBUTE[8] = 9;
    f.SKILL[1] = 3;
    f.SKILL[24] = 4;
    // The eight fields from here to Available_Attribute_Points take 30 to 37 in file order, so two
    // swapped fields cannot pass, and the byte builder can fill them in a loop.
    f.GROSS_HP = 30;
    f.GROSS_MP = 31;
    f.Current_HP = 32;
    f.Current_MP = 33;
    f.Current_XP = 34;
    f.Current_Level = 35;
    f.Gold = 36;
    f.Available_Attribute_Points = 37;
    f.Available_Skill_Points = 5;
    f.Effect[1] = -1;
    f.Effect_Level[34] = 6;
    f.Portal_Tile[1] = 5;
    f.Portal_MapFile[1] = "m1";
    f.Portal_MapName[1] = "Home";
    f.Portal_Tile[6] = 0x100;
    f.Torches = 2;
    f.Torch_Time = 17;
    f.Spell[0] = 1;
    f.Spell[35] = 1;
    f.Readied_Spell[0] = "Fire";
    f.Readied_Spell_Level[0] = 3;
    f.Facing = 4;
    f.X = 10;
    f.Y = 0x102;
    f.Light = 2;
    f.Light_Falloff = 0.5f;
    f.LightR = 200;
    f.LightG = 201;
    f.LightB = 202;
    f.RoundsPerTurn = 1;
    f.Portrait = 3;
    f.FLAG_AILMENT = 0x84;
    // The new slots are null pointers, and only slot 76 gets an item. The writer must turn each
    // null into an empty record for the bytes to match.
    f.Pack.resize(CHARACTER_PACK_ENTRIES);
    auto dagger = std::make_shared<TItem>();
    dagger->Item_Category = 3;
    dagger->Description = "Dagger";
    dagger->Weight = 1.0;
    dagger->Value = 20;
    f.Pack[76] = dagger;
    if (late) {
        // Spells 36 to 39 are stored after the pack, apart from spells 0 to 35. The first and last
        // of them are set.
        f.Spell[36] = 1;
        f.Spell[39] = 1;
    }
    f.Has_Late_Spells = late;
    return f;
}

// The sum of the blocks built below: 27 + 440 + 54 + 152 + 64 + 38 = 775.
constexpr std::size_t SHEET_END = 775; // fields 1 to 35
// 92 empty records of 102 bytes and one of 108 for the dagger, whose description adds six: 775 +
// 9384 + 108 = 10267. The last four spells add 16 bytes, giving 10283.
constexpr std::size_t PACK_END = 10267;

Bytes Small_Character_Bytes(bool late) {
    Bytes b;
    Int(b, 7);
    for (const char* s : {"Ab", "M", "Or", "x", "Fighter"}) Line(b, s);
    // Four bytes of ID and 23 of lines. These running size checks point at the block that went
    // wrong before later offsets are affected.
    EXPECT_EQ(b.size(), 27u);
    // Fields 7 to 19: 440 bytes.
    const std::size_t f7 = b.size();
    // Alignment 4, attributes 32, skills 96, eight numbers 32, skill points 4 and 34 effects of 8
    // bytes: 440.
    Zeros(b, 440);
    b[f7] = 2;               // Alignment
    b[f7 + 4] = 15;          // ATTRIBUTE 1
    b[f7 + 32] = 9;          // ATTRIBUTE 8
    b[f7 + 36] = 3;          // SKILL 1
    b[f7 + 36 + 23 * 4] = 4; // SKILL 24
    // GROSS_HP, GROSS_MP, Current_HP, Current_MP, Current_XP, Current_Level, Gold,
    // Available_Attribute_Points: 30 to 37.
    for (std::size_t k = 0; k < 8; ++k) b[f7 + 132 + 4 * k] = static_cast<std::uint8_t>(30 + k);
    b[f7 + 164] = 5;                  // Available_Skill_Points
    Put_Int(b, f7 + 168, 0xFFFFFFFF); // Effect 1
    // Each effect is stored beside its level as an eight-byte pair, not as two separate tables.
    // The level of effect 34 is at 168 + 264 + 4 = 436, the last number of the block.
    b[f7 + 168 + 33 * 8 + 4] = 6;     // Effect_Level 34
    // Field 20: six anchors, 54 bytes here.
    Int(b, 5);
    Line(b, "m1");
    Line(b, "Home");
    for (int i = 2; i <= 6; ++i) {
        Int(b, i == 6 ? 0x100 : 0);
        Line(b, "");
        Line(b, "");
    }
    EXPECT_EQ(b.size(), 521u);
    // Fields 21 to 23: 152 bytes.
    const std::size_t f21 = b.size();
    Zeros(b, 152);
    b[f21] = 2;
    b[f21 + 4] = 17;
    b[f21 + 8] = 1;          // spell 0
    b[f21 + 8 + 35 * 4] = 1; // spell 35
    // Field 24: ten quick spells, 64 bytes here.
    Line(b, "Fire");
    // Each quick spell's level directly follows its name: 6 + 4 bytes for the first and 2 + 4 for
    // each of the nine empty ones.
    Int(b, 3);
    for (int i = 1; i < 10; ++i) {
        Line(b, "");
        Int(b, 0);
    }
    EXPECT_EQ(b.size(), 737u);
    // Fields 25 to 35: 38 bytes.
    Int(b, 4);
    Int(b, 10);
    Int(b, 0x102);
    // The light and, at the end of this block, the ailment flags are single bytes, while the
    // numbers around them take four.
    Add(b, {2});
    Add(b, {0, 0, 0, 0x3F});                                      // 0.5f
    for (std::uint32_t v : {200u, 201u, 202u, 1u, 3u}) Int(b, v); // red, green, blue, rounds, portrait
    Add(b, {0x84});
    EXPECT_EQ(b.size(), SHEET_END);
    // The pack: 93 records, empty ones 102 bytes.
    for (int slot = 0; slot < 93; ++slot) {
        if (slot != 76) {
            Zeros(b, 4);
            Line(b, "");
            // Covers the eight-byte weight and 19 four-byte numbers, which the dagger's record
            // below writes out one by one.
            Zeros(b, 84);
            Line(b, "");
            Line(b, "");
            Zeros(b, 8);
            continue;
        }
        Int(b, 3);
        Line(b, "Dagger");
        Add(b, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}); // 1.0
        // The item's value is the fourth of these 19 numbers.
        for (int i = 0; i < 19; ++i) Int(b, i == 3 ? 20 : 0);
        Line(b, "");
        Line(b, "");
        Zeros(b, 8);
    }
    EXPECT_EQ(b.size(), PACK_END);
    // Field 37.
    for (std::uint32_t v : {1u, 0u, 0u, 1u})
        if (late) Int(b, v);
    return b;
}

// The pack is left out because it holds shared pointers, which compare by identity, and because
// the sample's empty slots are null where the reader returns items. Callers check the pack
// themselves.
void Expect_Same_Character(const CharacterFile& a, const CharacterFile& b) {
    EXPECT_EQ(a.ID, b.ID);
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.Sex, b.Sex);
    EXPECT_EQ(a.Origin, b.Origin);
    EXPECT_EQ(a.Axiom, b.Axiom);
    EXPECT_EQ(a.Class, b.Class);
    EXPECT_EQ(a.Alignment, b.Alignment);
    EXPECT_EQ(a.ATTRIBUTE, b.ATTRIBUTE);
    EXPECT_EQ(a.SKILL, b.SKILL);
    EXPECT_EQ(a.GROSS_HP, b.GROSS_HP);
    EXPECT_EQ(a.GROSS_MP, b.GROSS_MP);
    EXPECT_EQ(a.Current_HP, b.Current_HP);
    EXPECT_EQ(a.Current_MP, b.Current_MP);
    EXPECT_EQ(a.Current_XP, b.Current_XP);
    EXPECT_EQ(a.Current_Level, b.Current_Level);
    EXPECT_EQ(a.Gold, b.Gold);
    EXPECT_EQ(a.Available_Attribute_Points, b.Available_Attribute_Points);
    EXPECT_EQ(a.Available_Skill_Points, b.Available_Skill_Points);
    EXPECT_EQ(a.Effect, b.Effect);
    EXPECT_EQ(a.Effect_Level, b.Effect_Level);
    EXPECT_EQ(a.Portal_Tile, b.Portal_Tile);
    EXPECT_EQ(a.Portal_MapFile, b.Portal_MapFile);
    EXPECT_EQ(a.Portal_MapName, b.Portal_MapName);
    EXPECT_EQ(a.Torches, b.Torches);
    EXPECT_EQ(a.Torch_Time, b.Torch_Time);
    EXPECT_EQ(a.Spell, b.Spell);
    EXPECT_EQ(a.Readied_Spell, b.Readied_Spell);
    EXPECT_EQ(a.Readied_Spell_Level, b.Readied_Spell_Level);
    EXPECT_EQ(a.Facing, b.Facing);
    EXPECT_EQ(a.X, b.X);
    EXPECT_EQ(a.Y, b.Y);
    EXPECT_EQ(a.Light, b.Light);
    EXPECT_EQ(a.Light_Falloff, b.Light_Falloff);
    EXPECT_EQ(a.LightR, b.LightR);
    EXPECT_EQ(a.LightG, b.LightG);
    EXPECT_EQ(a.LightB, b.LightB);
    EXPECT_EQ(a.RoundsPerTurn, b.RoundsPerTurn);
    EXPECT_EQ(a.Portrait, b.Portrait);
    EXPECT_EQ(a.FLAG_AILMENT, b.FLAG_AILMENT);
    EXPECT_EQ(a.Has_Late_Spells, b.Has_Late_Spells);
}

TEST(CharacterFileTest, BytesLaidOutByHandBothWays) {
    for (bool late : {true, false}) {
        const Bytes bytes = Small_Character_Bytes(late);
        EXPECT_EQ(bytes.size(), late ? 10283u : PACK_END);
        // Only the longer form can be compared with the writer, which puts out the last four
        // spells whatever the flag says. The shorter form is checked through the reader alone.
        if (late) {
            EXPECT_EQ(Written([](plat::LEStream& out) { Write_CharacterFile(out, Small_Character(true)); }), bytes);
        }
        auto in = Reader(bytes);
        const CharacterFile f = Read_CharacterFile(in);
        Expect_Same_Character(f, Small_Character(late));
        ASSERT_EQ(f.Pack.size(), 93u);
        for (int slot = 0; slot < 93; ++slot) {
            // An empty record must still give an item object, never a null, with an empty
            // description. ASSERT stops the test before the dereference below.
            ASSERT_TRUE(f.Pack[slot]) << slot;
            EXPECT_EQ(f.Pack[slot]->Description, slot == 76 ? "Dagger" : "") << slot;
        }
        EXPECT_EQ(f.Pack[76]->Item_Category, 3);
        EXPECT_EQ(f.Pack[76]->Weight, 1.0);
        EXPECT_EQ(f.Pack[76]->Value, 20);
    }
}

TEST(CharacterFileTest, TheWriterAlwaysWritesTheLastSpellsAndFillsThePack) {
    // Without the late spells and with a short pack of nulls: still 93 records and field 37.
    CharacterFile f = Small_Character(false);
    // Drops slots 80 to 92 but keeps the dagger at 76, so the writer has to add 13 empty records
    // of its own to reach 93.
    f.Pack.resize(80);
    f.Pack[5] = nullptr;
    Bytes expected = Small_Character_Bytes(true);
    // The builder's longer form has spells 36 and 39 set; here those 16 bytes must be present but
    // zero.
    for (std::size_t i = PACK_END; i < expected.size(); ++i) expected[i] = 0;
    EXPECT_EQ(Written([&](plat::LEStream& out) { Write_CharacterFile(out, f); }), expected);
}

TEST(CharacterFileTest, CutsBeforeTheEndOfThePackAreRefusedAfterItTheSpellsAreAbsent) {
    const Bytes full = Small_Character_Bytes(true);
    struct Case {
        std::size_t cut;
        bool refused;
    };
    const Case cases[] = {
        {0, true},
        {3, true}, // inside the ID
        {4, true},
        {10, true}, // inside the lines
        {25, true}, // before field 7
        {25 + 439, true},
        {465, true}, // field 19 one short, then complete
        {500, true},
        {519, true}, // inside the anchors, after them
        {671, true},
        {735, true},             // after field 23, after field 24
        {SHEET_END - 1, true},   // without the ailments
        {SHEET_END, true},       // the sheet alone
        {SHEET_END + 102, true}, // one record
        {PACK_END - 1, true},    // the last record one byte short
        {PACK_END, false},
        {PACK_END + 1, false},
        {PACK_END + 15, false},
    };
    for (const Case& c : cases) {
        auto in = Reader(Cut(full, c.cut));
        if (c.refused) {
            EXPECT_THROW(Read_CharacterFile(in), GameFileError) << c.cut;
            continue;
        }
        const CharacterFile f = Read_CharacterFile(in);
        // The last spells are taken all or none. With 15 of their 16 bytes left, spell 36 is
        // complete in the file and set to 1, yet the result must equal the character without late
        // spells.
        Expect_Same_Character(f, Small_Character(false));
        EXPECT_EQ(f.Pack.size(), 93u);
    }
}

} // namespace
