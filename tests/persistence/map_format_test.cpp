// The map and creature file formats against bytes worked out by hand from their tables,
// and the reader against a table of files broken in every way a file can break.
#include "persistence/formats/map_entity_file.h"
#include "persistence/formats/map_file.h"

#include "tests/persistence/hand_bytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace qv;
using namespace qv::hand_bytes;

// The values are picked so that a misread byte shows: a colour of three different bytes, a
// negative offset, two start bytes that differ. Fields not set here keep their defaults, and
// Small_Header_Bytes spells those out as well.
MapHeader Small_Header() {
    MapHeader h;
    h.Map_Filename = "ab";
    h.Map_Name = "Cave";
    h.Music_Track_Name = {"m1.ogg", ""};
    h.Border_Map_North = "n";
    h.Parallax_Map_Name = "EMPTY";
    h.AtmosSound = "drip.wav";
    h.Start_X = 12;
    h.Start_Y = 34;
    h.Map_Outdoors = 1;
    h.Map_Color = 0x102030;
    h.PALX_OFFX = -5;
    h.PALX_OFFY = 7;
    h.Map_Fog = 0;
    return h;
}

// Ten lines, two bytes, eight little-endian ints.
Bytes Small_Header_Bytes() {
    Bytes b;
    // An unset string still takes its line, such as the second music track and the three lines
    // after "n". The ten lines come to 46 bytes, which is where BrokenFilesAreRefused cuts to
    // leave a header without its numbers.
    Add(b, "ab\r\nCave\r\nm1.ogg\r\n\r\nn\r\n\r\n\r\n\r\nEMPTY\r\ndrip.wav\r\n");
    Add(b, {0x0c, 0x22});
    Add(b, {1, 0, 0, 0, 0x30, 0x20, 0x10, 0, 0xfb, 0xff, 0xff, 0xff, 7, 0, 0, 0, 0, 0, 0, 0});
    // Small_Header sets nothing for these last three ints. Each is 0x29a, so an untouched field is
    // expected to be written as 666 and not as 0.
    Add(b, {0x9a, 2, 0, 0, 0x9a, 2, 0, 0, 0x9a, 2, 0, 0});
    return b;
}

// An item record whose only field is its description.
void Placeholder_Record(Bytes& b, const std::string& description) {
    // 4 + 2 + 84 + 4 + 8 gives 102 bytes around the description, so an empty slot takes 102 and
    // "Random" takes 108. The saved-object tests count and cut with these sizes and must change
    // along with them.
    Zeros(b, 4);
    Add(b, description + "\r\n");
    Zeros(b, 84);
    Add(b, "\r\n\r\n");
    Zeros(b, 8);
}

TEST(MapFormat, HeaderBytes) {
    const Bytes expected = Small_Header_Bytes();
    EXPECT_EQ(expected.size(), 46u + 2u + 32u);
    EXPECT_EQ(Written([](plat::LEStream& out) { Write_MapHeader(out, Small_Header()); }), expected);
}

TEST(MapFormat, ObjectRecordBytes) {
    MapObject o;
    o.Tile = 1234;
    o.Description = "Chest";
    o.Condition = 20.0;
    o.Resistance = 0.5;
    o.Lock = 5;
    o.Trap = 2;
    o.Value = 3;
    o.State = 4;
    o.Discovered = 1;
    o.Remove_if_Empty = 6;
    o.Item[0] = std::make_shared<TItem>();
    o.Item[0]->Description = "Random";
    // Slots 1 to 7 left null are written as empty items.
    Bytes expected;
    Add(expected, {0xd2, 0x04, 0, 0});
    Add(expected, "Chest\r\n\r\n");
    // Doubles are eight bytes, low byte first: 20.0 is 0x4034000000000000 and 0.5 is
    // 0x3fe0000000000000.
    Add(expected, {0, 0, 0, 0, 0, 0, 0x34, 0x40});
    Add(expected, {0, 0, 0, 0, 0, 0, 0xe0, 0x3f});
    Add(expected, {5, 2, 3, 4, 1, 6}); // lock, trap, value, state, discovered, removed if empty
    Add(expected, "\r\n");
    Placeholder_Record(expected, "Random");
    for (int s = 1; s < 8; ++s) Placeholder_Record(expected, "");
    EXPECT_EQ(expected.size(), 4u + 9u + 16u + 6u + 2u + 108u + 7u * 102u);
    EXPECT_EQ(Written([&](plat::LEStream& out) { Write_MapObject(out, o); }), expected);
}

TEST(MapFormat, SavedCreatureRecordBytes) {
    CreatureRecord r;
    r.ID = 3;
    r.X = 10;
    r.Y = 20;
    r.Facing = 5;
    r.Script = "talk 7";
    r.Alignment = 2;
    r.Mobility = 1;
    r.Current_HP = -3;
    r.Frame = 4;
    r.HomeTile = 2010;
    Bytes expected;
    Add(expected, {3, 10, 20, 5});
    Add(expected, "talk 7\r\n");
    // After the script come 11 bytes: alignment, mobility, the hit points as a signed int (-3 is
    // fd ff ff ff), the frame in one byte, and the home tile, where 2010 is 0x07da.
    Add(expected, {2, 1, 0xfd, 0xff, 0xff, 0xff, 4, 0xda, 0x07, 0, 0});
    EXPECT_EQ(Written([&](plat::LEStream& out) { Write_CreatureRecord(out, r); }), expected);
}

// The shipped variant: the same first twelve fields, then each slot one line; a null slot
// names "Empty". Its creature record stops after the script.
TEST(MapFormat, ShippedObjectAndCreatureRecordBytes) {
    MapObject o;
    o.Tile = 258;
    o.Description = "Barrel";
    o.Description2 = "old";
    o.Condition = -1.0;
    o.Lock = 255;
    o.Remove_if_Empty = 1;
    o.Script = "trap x";
    o.Item[0] = std::make_shared<TItem>();
    o.Item[0]->Description = "Random";
    o.Item[7] = std::make_shared<TItem>();
    o.Item[7]->Description = "Iron Key";
    Bytes expected;
    Add(expected, {0x02, 0x01, 0, 0});
    Add(expected, "Barrel\r\nold\r\n");
    Add(expected, {0, 0, 0, 0, 0, 0, 0xf0, 0xbf});
    Zeros(expected, 8);
    Add(expected, {255, 0, 0, 0, 0, 1});
    // The script line, then exactly eight slot lines. Slots 1 to 6 are null and give "Empty" six
    // times.
    Add(expected, "trap x\r\nRandom\r\nEmpty\r\nEmpty\r\nEmpty\r\nEmpty\r\nEmpty\r\nEmpty\r\nIron Key\r\n");
    EXPECT_EQ(Written([&](plat::LEStream& out) { Write_ShippedMapObject(out, o); }), expected);

    CreatureRecord r;
    r.ID = 12;
    r.X = 98;
    r.Y = 1;
    r.Facing = 8;
    r.Current_HP = 40; // saved files only: not written
    Bytes creature;
    Add(creature, {12, 98, 1, 8});
    Add(creature, "\r\n");
    EXPECT_EQ(Written([&](plat::LEStream& out) { Write_ShippedCreatureRecord(out, r); }), creature);
}

// A shipped map: the small header, cells with one marked cell, one container.
Bytes Shipped_Map() {
    Bytes b = Small_Header_Bytes();
    Zeros(b, 20000 * 7);
    // Where cell 777 starts: the size less the cell block is the 80-byte header, and 777 * 7 =
    // 5439 bytes of earlier cells follow, giving offset 5519. Within a cell the barrier is byte 0,
    // the base byte 1, the object number bytes 3 and 4, the tile code byte 6.
    const std::size_t cell = b.size() - 20000 * 7 + 777 * 7;
    b[cell + 0] = 1;
    b[cell + 1] = 200;
    b[cell + 3] = 0x34; // Obj 0x1234
    b[cell + 4] = 0x12;
    b[cell + 6] = 33;
    Add(b, {0x09, 0x03, 0, 0}); // tile 777
    Add(b, "Barrel\r\nsays hi\r\n");
    Add(b, {0, 0, 0, 0, 0, 0xc0, 0x34, 0x40}); // 20.75
    Add(b, {0, 0, 0, 0, 0, 0, 0, 0});
    Add(b, {0, 0, 0, 2, 2, 1});
    // An empty script, then eight slots: two names, "Empty" between them, and bare lines for slots
    // 3 to 7. The file ends with the last line end, so cutting two bytes removes slot 7 whole.
    Add(b, "\r\nRandom\r\nEmpty\r\nHealing Elixir I\r\n\r\n\r\n\r\n\r\n\r\n");
    return b;
}

TEST(MapFormat, ReadsAShippedMap) {
    const Bytes bytes = Shipped_Map();
    auto in = Reader(bytes);
    const MapFile map = Read_MapFile(in, MapVariant::Shipped);
    EXPECT_EQ(map.Header.Map_Filename, "ab");
    EXPECT_EQ(map.Header.Music_Track_Name[0], "m1.ogg");
    EXPECT_EQ(map.Header.AtmosSound, "drip.wav");
    EXPECT_EQ(map.Header.Start_X, 12);
    EXPECT_EQ(map.Header.Start_Y, 34);
    EXPECT_EQ(map.Header.Map_Color, 0x102030);
    EXPECT_EQ(map.Header.PALX_OFFX, -5);
    ASSERT_EQ(map.Cells.size(), 20000u);
    EXPECT_EQ(map.Cells[777].Barrier, 1);
    EXPECT_EQ(map.Cells[777].Base, 200);
    EXPECT_EQ(map.Cells[777].Obj, 0x1234);
    EXPECT_EQ(map.Cells[777].Tile_Code, 33);
    EXPECT_EQ(map.Cells[776].Barrier, 0);
    ASSERT_EQ(map.Objects.size(), 1u);
    const MapObject& o = map.Objects[0];
    EXPECT_EQ(o.Tile, 777);
    EXPECT_EQ(o.Description2, "says hi");
    EXPECT_EQ(o.Condition, 20.75);
    EXPECT_EQ(o.State, 2);
    EXPECT_EQ(o.Remove_if_Empty, 1);
    EXPECT_EQ(o.Item[0]->Description, "Random");
    EXPECT_EQ(o.Item[0]->Item_Category, 0);
    EXPECT_EQ(o.Item[2]->Description, "Healing Elixir I");
    // A bare slot line still gives an item, with an empty description; the pointer must not be
    // null.
    EXPECT_EQ(o.Item[7]->Description, "");
}

TEST(MapFormat, SavedRoundTripKeepsEveryField) {
    MapFile map;
    map.Header = Small_Header();
    map.Header.Player_Tile = 1234;
    map.Cells.resize(20000);
    // The last cell of the map, holding 65535, the largest object number that fits its two bytes.
    map.Cells[19999] = {6, 1, 2, 65535, 3, 4};
    MapObject o;
    o.Tile = 19999;
    o.Script = "narrative 3";
    o.Item[4] = std::make_shared<TItem>();
    o.Item[4]->Description = "Dagger";
    o.Item[4]->Item_Category = 1;
    o.Item[4]->Weight = 0.5;
    // The same object twice: the second comes back right only if the reader took exactly one
    // record's bytes for the first.
    map.Objects = {o, o};
    const Bytes bytes = Written([&](plat::LEStream& out) { Write_MapFile(out, map); });
    auto in = Reader(bytes);
    const MapFile back = Read_MapFile(in, MapVariant::Saved);
    EXPECT_EQ(back.Header.Player_Tile, 1234);
    EXPECT_EQ(back.Cells[19999].Obj, 65535);
    EXPECT_EQ(back.Cells[19999].Barrier, 6);
    ASSERT_EQ(back.Objects.size(), 2u);
    EXPECT_EQ(back.Objects[1].Script, "narrative 3");
    EXPECT_EQ(back.Objects[1].Item[4]->Description, "Dagger");
    EXPECT_EQ(back.Objects[1].Item[4]->Weight, 0.5);
    // Slot 3 was null when written. It comes back as an item with an empty description, so null
    // does not survive a saved file as null.
    EXPECT_EQ(back.Objects[1].Item[3]->Description, "");
}

TEST(MapFormat, EndsAfterTheCellsOrEmptyCreatureFile) {
    Bytes b = Small_Header_Bytes();
    Zeros(b, 20000 * 7);
    auto in = Reader(b);
    // Nothing in the file counts its objects; the end of the bytes after a whole cell block ends
    // the list. A creature file has no header, so zero bytes are a valid list of no creatures.
    EXPECT_TRUE(Read_MapFile(in, MapVariant::Saved).Objects.empty());
    auto none = Reader({});
    EXPECT_TRUE(Read_MapEntityFile(none, MapVariant::Saved).empty());
}

TEST(MapFormat, BrokenFilesAreRefused) {
    const Bytes header = Small_Header_Bytes();
    Bytes cells = header;
    Zeros(cells, 20000 * 7);
    const Bytes shipped = Shipped_Map();
    const std::size_t object_start = cells.size();
    Bytes saved = cells;
    {
        MapObject o;
        o.Tile = 5;
        const Bytes rec = Written([&](plat::LEStream& out) { Write_MapObject(out, o); });
        saved.insert(saved.end(), rec.begin(), rec.end());
    }
    const auto cut = [](const Bytes& b, std::size_t n) { return Bytes(b.begin(), b.begin() + n); };
    // Cuts fall at field edges as well as inside fields. The shipped object has 4 bytes of tile,
    // 17 of text, 16 of doubles and 6 single bytes before its script. Dropping 102 bytes from the
    // saved file takes off the last empty slot exactly, so the end looks tidy but the record is
    // one item short.
    const struct {
        const char* why;
        Bytes bytes;
        MapVariant variant;
    } cases[] = {
        {"empty file", {}, MapVariant::Shipped},
        {"header lines only", cut(header, 46), MapVariant::Shipped},
        {"header cut in its ints", cut(header, header.size() - 1), MapVariant::Saved},
        {"no cells", header, MapVariant::Shipped},
        {"cells one byte short", cut(cells, cells.size() - 1), MapVariant::Shipped},
        {"object cut after its tile", cut(shipped, object_start + 4), MapVariant::Shipped},
        {"object cut inside a double", cut(shipped, object_start + 4 + 17 + 3), MapVariant::Shipped},
        {"object cut before its script", cut(shipped, object_start + 4 + 17 + 16 + 6), MapVariant::Shipped},
        {"object cut before a slot line", cut(shipped, shipped.size() - 2), MapVariant::Shipped},
        {"saved object cut inside an item", cut(saved, saved.size() - 3), MapVariant::Saved},
        {"saved object missing its last item", cut(saved, saved.size() - 102), MapVariant::Saved},
        {"shipped map read as saved", shipped, MapVariant::Saved},
    };
    for (const auto& c : cases) {
        auto in = Reader(c.bytes);
        EXPECT_THROW(Read_MapFile(in, c.variant), MapFileError) << c.why;
    }
}

TEST(MapFormat, BrokenCreatureFilesAreRefused) {
    Bytes one;
    Add(one, {4, 10, 20, 1});
    Add(one, "\r\n");
    // Alignment, mobility, 7 hit points, frame, home tile 0x080a = 2058. With 4 leading bytes and
    // 2 for the script line the record is 17 bytes, so the cut at 9 falls one byte into the hit
    // points.
    Add(one, {0, 0, 7, 0, 0, 0, 0, 0x0a, 0x08, 0, 0});
    const auto cut = [](const Bytes& b, std::size_t n) { return Bytes(b.begin(), b.begin() + n); };
    const struct {
        const char* why;
        Bytes bytes;
        MapVariant variant;
    } cases[] = {
        {"cut in the first bytes", cut(one, 3), MapVariant::Shipped},
        {"no script line", cut(one, 4), MapVariant::Shipped},
        {"saved cut inside the hit points", cut(one, 9), MapVariant::Saved},
        {"saved cut inside the home tile", cut(one, one.size() - 1), MapVariant::Saved},
    };
    for (const auto& c : cases) {
        auto in = Reader(c.bytes);
        EXPECT_THROW(Read_MapEntityFile(in, c.variant), MapFileError) << c.why;
    }
    // The uncut record loads, so the refusals above come from the cuts. Its home tile, column 58
    // of row 20, differs from its place at column 10, which shows that the two are read
    // separately.
    auto in = Reader(one);
    const auto records = Read_MapEntityFile(in, MapVariant::Saved);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Current_HP, 7);
    EXPECT_EQ(records[0].HomeTile, 2058);
}

} // namespace
