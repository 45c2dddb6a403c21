// The stored item record, checked against bytes laid out by hand from the record's
// field table, not against our own writer.
#include "items/item.h"
#include "platform/stream.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace qv;
using plat::Bytes;

// Returns the bytes Save_Item writes for one item. The test keeps its own pointer to the buffer,
// so it can read the data back after the little-endian stream has written to it.
Bytes Saved(const TItem& item) {
    auto buf = std::make_shared<plat::BufferStream>();
    plat::LEStream out(buf);
    item.Save_Item(out);
    return buf->Data();
}

// Wraps a private copy of the bytes, so callers may pass a temporary such as HandRecord() and go
// on reading after it is gone.
plat::LEStream Reader(const Bytes& bytes) {
    return plat::LEStream(std::make_shared<plat::MemoryStream>(std::make_shared<const Bytes>(bytes)));
}

// Taking ints lets the tables mix letters and values like 0xE8 without a cast at each use. Only
// the low eight bits are kept, so each entry should lie within 0 to 255.
void Append(Bytes& to, std::initializer_list<int> bytes) {
    for (int b : bytes) to.push_back(static_cast<std::uint8_t>(b));
}
void Zeros(Bytes& to, int n) {
    to.insert(to.end(), static_cast<std::size_t>(n), 0);
}

// Category 1, "Ab", weight 0.5, Value 1000, Attribute_Mod -2, Effect 3, no script, spell
// "Zap" of power 7, 500 charges: d = 2, s = 0, p = 3, so 107 bytes.
Bytes HandRecord() {
    Bytes b;
    Append(b, {0x01, 0, 0, 0});                                  // 0: Item_Category 1
    Append(b, {'A', 'b', 0x0D, 0x0A});                           // 4: Description
    // An eight-byte IEEE double, low byte first: 0.5 is 0x3FE0000000000000, so its two nonzero
    // bytes come last.
    Append(b, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0x3F}); // 6 + d: Weight 0.5
    Zeros(b, 12);                                                // Skill_Req, Rarity, Icon
    // 1000 is 0x3E8, stored low byte first as E8 03 00 00.
    Append(b, {0xE8, 0x03, 0x00, 0x00});                         // 26 + d: Value 1000
    Zeros(b, 20);                           // Combinable, Quantity, Base_Damage, Base_AR, Attribute_Effected
    Append(b, {0xFE, 0xFF, 0xFF, 0xFF});    // 50 + d: Attribute_Mod -2
    // Eight four-byte integers. A field added to or dropped from this run shifts every later
    // offset.
    Zeros(b, 32);                           // Skill_Effected .. Resistance
    Append(b, {0x03, 0, 0, 0});             // 86 + d: Effect 3
    // An empty text still takes its two line-end bytes. The lengths d, s and p count the letters
    // alone.
    Append(b, {0x0D, 0x0A});                // 90 + d: Script, empty
    Append(b, {'Z', 'a', 'p', 0x0D, 0x0A}); // 92 + d + s: Spell
    Append(b, {0x07, 0, 0, 0});             // 94 + d + s + p: Spell_Power 7
    Append(b, {0xF4, 0x01, 0, 0});          // 98 + d + s + p: Charges 500
    return b;
}

// The same item as HandRecord in memory, so the two must change together. Fields not set here rely
// on a new TItem being zero, to match the zero runs in the bytes.
TItem HandItem() {
    TItem item;
    item.Item_Category = 1;
    item.Description = "Ab";
    item.Weight = 0.5;
    item.Value = 1000;
    item.Attribute_Mod = -2;
    item.Effect = 3;
    item.Spell = "Zap";
    item.Spell_Power = 7;
    item.Charges = 500;
    return item;
}

// The fixed part of any record: 4 for the category, 2 + 2 + 2 for three empty text lines, 84 for
// the weight and nineteen integers between Description and Script, and 8 for Spell_Power and
// Charges.
TEST(ItemRecord, EmptyItemIsExactly102Bytes) {
    Bytes expected;
    Zeros(expected, 4);
    Append(expected, {0x0D, 0x0A});
    Zeros(expected, 84);
    Append(expected, {0x0D, 0x0A, 0x0D, 0x0A});
    Zeros(expected, 8);
    ASSERT_EQ(expected.size(), 102u);
    EXPECT_EQ(Saved(TItem{}), expected);
}

TEST(ItemRecord, FieldsSitAtTheirOffsets) {
    const Bytes expected = HandRecord();
    ASSERT_EQ(expected.size(), 107u);
    TItem item = HandItem();
    item.Projectile = 9; // never stored
    EXPECT_EQ(Saved(item), expected);
}

// The position must stop at 107 although a 108th byte follows, since records are read back to
// back. The closing loop covers the fields stored as zero, so a value read at the wrong offset
// shows up there.
TEST(ItemRecord, ReadsTheHandLaidBytesIntoEveryField) {
    Bytes bytes = HandRecord();
    Append(bytes, {0x55}); // the next record's first byte stays unread
    auto in = Reader(bytes);
    TItem item;
    item.Load_Item(in);
    EXPECT_EQ(in.Pos(), 107);
    EXPECT_EQ(item.Item_Category, 1);
    EXPECT_EQ(item.Description, "Ab");
    EXPECT_EQ(item.Weight, 0.5);
    EXPECT_EQ(item.Value, 1000);
    EXPECT_EQ(item.Attribute_Mod, -2);
    EXPECT_EQ(item.Effect, 3);
    EXPECT_EQ(item.Script, "");
    EXPECT_EQ(item.Spell, "Zap");
    EXPECT_EQ(item.Spell_Power, 7);
    EXPECT_EQ(item.Charges, 500);
    for (int v : {item.Skill_Req, item.Rarity, item.Icon, item.Combinable, item.Quantity, item.Base_Damage,
                  item.Base_AR, item.Attribute_Effected, item.Skill_Effected, item.Skill_Mod, item.Max_HP_Mod,
                  item.Max_Mana_Mod, item.ToHit_Mod, item.Damage_Mod, item.AR_Mod, item.Resistance})
        EXPECT_EQ(v, 0);
}

// The old item has nonzero values where the record holds zeros, so a field that Load_Item skipped
// would keep its old value. Comparing saved bytes covers the stored fields at once, but cannot see
// Projectile, which therefore gets its own check.
TEST(ItemRecord, ReadingReplacesEveryStoredFieldAndKeepsTheProjectile) {
    TItem item;
    item.Item_Category = 5;
    item.Description = "Old";
    item.Weight = 9.0;
    item.Skill_Req = 4;
    item.Rarity = 3;
    item.Icon = 200;
    item.Combinable = 1;
    item.Quantity = 8;
    item.Base_Damage = item.Base_AR = item.Attribute_Effected = item.Skill_Effected = item.Skill_Mod = 2;
    item.Max_HP_Mod = item.Max_Mana_Mod = item.ToHit_Mod = item.Damage_Mod = item.AR_Mod = item.Resistance = 2;
    item.Script = "old script";
    item.Projectile = 4;
    auto in = Reader(HandRecord());
    item.Load_Item(in);
    TItem expected = HandItem();
    expected.Projectile = 4;
    EXPECT_EQ(Saved(item), Saved(expected));
    EXPECT_EQ(item.Weight, 0.5);
    EXPECT_EQ(item.Projectile, 4);
}

TEST(ItemRecord, TextLinesDropEveryCrAndEndAtLfOrNul) {
    // Description "a\rb" stored with a stray CR and an LF alone; the script ends at a NUL.
    Bytes b;
    Zeros(b, 4);
    Append(b, {'a', 0x0D, 'b', 0x0A});
    Zeros(b, 84);
    // The NUL alone ends the script, and the very next byte already belongs to the spell. If the
    // reader went on looking for an LF, it would swallow the spell's line and run out of data.
    Append(b, {'s', 0x00});
    Append(b, {0xE9, 0x0D, 0x0A}); // a Latin-1 letter in the spell
    Zeros(b, 8);
    auto in = Reader(b);
    TItem item;
    item.Load_Item(in);
    EXPECT_EQ(item.Description, "ab");
    EXPECT_EQ(item.Script, "s");
    // The byte comes back as it was stored, one char of value E9, with no conversion to UTF-8.
    EXPECT_EQ(item.Spell, "\xE9");
    EXPECT_TRUE(in.Eof());
}

// Load_Item must read the whole record before it changes the item. With 106 bytes only the last
// byte of Charges is missing; Description and Value have long been read, yet the item must still
// hold "Kept" and 77. A cut inside a text, as at 5 bytes, is an error too and not the end of that
// text.
TEST(ItemRecord, RecordCutShortAnywhereIsAReadErrorThatLeavesTheItemAsItWas) {
    const Bytes whole = HandRecord();
    for (std::size_t n = 0; n < whole.size(); ++n) {
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
        auto in = Reader(cut);
        TItem item;
        item.Description = "Kept";
        item.Value = 77;
        EXPECT_THROW(item.Load_Item(in), plat::StreamReadError) << n << " bytes";
        EXPECT_EQ(item.Description, "Kept") << n;
        EXPECT_EQ(item.Value, 77) << n;
    }
}

// Two records go into one stream with nothing between them, so the second reads correctly only if
// the first consumed exactly its own bytes.
TEST(ItemRecord, WrittenItemReadsBackEqualAndAPlaceholderStaysAPlaceholder) {
    TItem full = HandItem();
    full.Script = "cond_health ; Heal 15 0";
    full.Skill_Req = 22;
    full.Rarity = 3;
    full.Icon = 239;
    full.Combinable = 1;
    full.Quantity = 12;
    full.Max_HP_Mod = -5;
    TItem placeholder;
    placeholder.Description = "Random";

    auto buf = std::make_shared<plat::BufferStream>();
    plat::LEStream out(buf);
    full.Save_Item(out);
    placeholder.Save_Item(out);
    auto in = Reader(buf->Data());
    TItem a, b;
    a.Load_Item(in);
    b.Load_Item(in);
    EXPECT_TRUE(in.Eof());
    EXPECT_EQ(Saved(a), Saved(full));
    EXPECT_EQ(a.Script, full.Script);
    EXPECT_EQ(b.Description, "Random");
    EXPECT_EQ(b.Item_Category, 0);
}

} // namespace
