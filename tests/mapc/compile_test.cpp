// The map compiler on small authored maps: the shipped bytes of a fixture against bytes worked
// out by hand from the file tables, and a table of broken maps, each refused with its place.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "tests/mapc/fixture_map.h"
#include "tools/mapc/compile.h"
#include "tools/mapc/map_check.h"

namespace {

using namespace mapctest;
using Bytes = std::vector<std::uint8_t>;

// Takes plain ints so that the expected bytes can be listed without casts; a value is cut to its
// low eight bits.
void Add(Bytes& b, std::initializer_list<int> values) {
    for (int v : values) b.push_back(static_cast<std::uint8_t>(v));
}
// Appends the characters without a closing zero. Line ends are part of the format, so callers
// write each \r\n themselves.
void Add(Bytes& b, const std::string& text) {
    b.insert(b.end(), text.begin(), text.end());
}

// What one compile gave. The path is kept because error messages begin with it, and because a test
// can hand the same file to the program afterwards.
struct Result {
    bool ok = false;
    qv::mapc::MapBytes bytes;
    std::string errors;
    std::string path;
};

// Writes the map into the caller's folder and compiles it from there, so the file still exists
// after the return, for as long as that folder does. Faults do not stop the test here; they come
// back as one text with a line for each.
Result Compile(const FixtureMap& map, const TempFolder& dir) {
    Result r;
    r.path = dir.Write(map);
    qv::tools::Errors errors;
    r.ok = qv::mapc::CompileMap(r.path, GameReferences(), r.bytes, errors);
    r.errors = errors.Joined();
    return r;
}

// The chest of the fixture at (10, 5), an odd row, and the portal at (40, 50).
FixtureMap Golden_Fixture() {
    // Tiles are numbered row x 100 + column, so the chest at (10, 5) is tile 510 and the portal at
    // (40, 50) is tile 5040, the keys used in the layers below. Cells and properties left out here
    // must come out as the zeros, blank lines and defaults that the byte test expects.
    FixtureMap m;
    m.properties = {{"Map_Filename", "fixture"},
                    {"Map_Name", "Test Cave"},
                    {"Music_Track_1", "m1.ogg"},
                    {"Border_Map_North", "north"},
                    {"Parallax_Map_Name", "EMPTY"},
                    {"AtmosSound", "drip.wav"},
                    {"Start_X", "12"},
                    {"Start_Y", "34"},
                    {"Map_Outdoors", "1"},
                    {"Map_Color", "#102030"},
                    {"PALX_OFFX", "-5"},
                    {"PALX_OFFY", "7"},
                    {"Map_Fog", "0"}};
    m.values["Base"] = {{2, 148}};
    m.values["Obj"] = {{103, 253}, {510, 220}, {720, 101}, {721, 251}};
    m.values["Base_Decal"] = {{510, 192}};
    m.values["Obj_Decal"] = {{510, 60}};
    // The portal's tile needs a Barrier above 0 to be accepted, which is why 5040 stands here as
    // well as in Tile_Code.
    m.values["Barrier"] = {{510, 1}, {5040, 6}};
    // Codes 3 and 6 sit on the two tiles that have an object record. Code 38 on tile 6000 has none
    // and must still be accepted.
    m.values["Tile_Code"] = {{510, 3}, {5040, 6}, {6000, 38}};
    // The chest fills slots 0 and 2 alone, so the gap at slot 1 shows that slots keep their own
    // place. The portal leads to the fixture itself, the one map sure to lie beside it.
    m.objects = {
        PointAt(10, 5) +
            "><properties><property name=\"Description\" value=\"a chest\"/>"
            "<property name=\"Condition\" type=\"int\" value=\"30\"/>"
            "<property name=\"Resistance\" type=\"float\" value=\"0.5\"/>"
            "<property name=\"Lock\" type=\"int\" value=\"5\"/><property name=\"Trap\" type=\"int\" value=\"2\"/>"
            "<property name=\"State\" type=\"int\" value=\"1\"/>"
            "<property name=\"Discovered\" type=\"int\" value=\"1\"/>"
            "<property name=\"Script\" value=\"trap x\"/><property name=\"Item0\" value=\"Random\"/>"
            "<property name=\"Item2\" value=\"150 Gold Pieces\"/></properties><point/>",
        PointAt(40, 50) + "><properties><property name=\"Description\" value=\"fixture\"/>"
                          "<property name=\"Description2\" value=\"1234\"/></properties><point/>",
    };
    m.creatures = {"name=\"Fanged Salamander\" type=\"1\" " + PointAt(5, 9) +
                   "><properties><property name=\"Facing\" type=\"int\" value=\"3\"/>"
                   "<property name=\"Script\" value=\"trap x\"/></properties><point/>"};
    return m;
}

TEST(MapCompiler, FixtureGivesTheShippedBytes) {
    TempFolder dir;
    const Result r = Compile(Golden_Fixture(), dir);
    ASSERT_TRUE(r.ok) << r.errors;

    // Header: ten lines (60 bytes), the start column and row, eight ints.
    Bytes header;
    // Properties that are not set still take a line, a blank one, so the ten lines keep their
    // order: here the fourth, sixth, seventh and eighth are blank.
    Add(header, "fixture\r\nTest Cave\r\nm1.ogg\r\n\r\nnorth\r\n\r\n\r\n\r\nEMPTY\r\ndrip.wav\r\n");
    Add(header, {12, 34});
    // Ints are four bytes, lowest first. The colour #102030 is stored as 30 20 10 00, and -5 in
    // two's complement as fb ff ff ff.
    Add(header, {1, 0, 0, 0, 0x30, 0x20, 0x10, 0, 0xfb, 0xff, 0xff, 0xff, 7, 0, 0, 0, 0, 0, 0, 0});
    // The fixture sets none of these last three ints; each comes out as 0x29a, which is 666. The
    // header adds up to 60 + 2 + 8 x 4 = 94 bytes.
    Add(header, {0x9a, 2, 0, 0, 0x9a, 2, 0, 0, 0x9a, 2, 0, 0});
    ASSERT_EQ(header.size(), 94u);
    const Bytes& map = r.bytes.map;
    // 140000 is 20000 cells of 7 bytes. This has to stop the test when it fails, since the slices
    // taken below would otherwise run past the end.
    ASSERT_GE(map.size(), 94u + 140000u);
    EXPECT_EQ(Bytes(map.begin(), map.begin() + 94), header);

    // Cells: Barrier, Base, Base_Decal, Obj (low, high), Obj_Decal, Tile_Code.
    auto cell = [&](int tile) { return Bytes(map.begin() + 94 + 7 * tile, map.begin() + 94 + 7 * tile + 7); };
    EXPECT_EQ(cell(0), Bytes({0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(cell(2), Bytes({0, 148, 0, 0, 0, 0, 0}));
    EXPECT_EQ(cell(103), Bytes({0, 0, 0, 253, 0, 0, 0})); // tree tile 0 shows cell 0: object 253
    EXPECT_EQ(cell(721), Bytes({0, 0, 0, 251, 0, 0, 0}));
    EXPECT_EQ(cell(720), Bytes({0, 0, 0, 101, 0, 0, 0}));
    // The tile with a value in every layer but Base shows the order of the fields; Obj 220 fits
    // its low byte and leaves the high one 0.
    EXPECT_EQ(cell(510), Bytes({1, 0, 192, 220, 0, 60, 3}));
    EXPECT_EQ(cell(5040), Bytes({6, 0, 0, 0, 0, 0, 6}));
    EXPECT_EQ(cell(6000), Bytes({0, 0, 0, 0, 0, 0, 38}));
    // The last cell, column 99 of row 199, right before the object records.
    EXPECT_EQ(cell(19999), Bytes({0, 0, 0, 0, 0, 0, 0}));

    // Object records in document order; each slot one line.
    Bytes objects;
    // The tile number as a four byte int: 0xfe + 0x100 = 510. The chest has no second description,
    // so a blank line follows its first.
    Add(objects, {0xfe, 0x01, 0, 0});
    Add(objects, "a chest\r\n\r\n");
    // Condition and Resistance are stored as eight byte doubles, lowest byte first, so the sign
    // and exponent stand in the last two bytes.
    Add(objects, {0, 0, 0, 0, 0, 0, 0x3e, 0x40}); // 30.0
    Add(objects, {0, 0, 0, 0, 0, 0, 0xe0, 0x3f}); // 0.5
    // Six single bytes, beginning with Lock 5 and Trap 2.
    Add(objects, {5, 2, 0, 1, 1, 0});
    // The script's line comes first, then eight slots. A slot without a property is written as the
    // word Empty, not as a blank line.
    Add(objects, "trap x\r\nRandom\r\nEmpty\r\n150 Gold Pieces\r\nEmpty\r\nEmpty\r\nEmpty\r\nEmpty\r\nEmpty\r\n");
    // 0x13b0 is 5040, the portal's tile.
    Add(objects, {0xb0, 0x13, 0, 0});
    Add(objects, "fixture\r\n1234\r\n");
    // Two doubles and six single bytes, 22 in all, for the numbers the portal leaves unset. Its
    // missing script then gives the blank line that opens the next text.
    Add(objects, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Add(objects, "\r\nEmpty\r\nEmpty\r\nEmpty\r\nEmpty\r\nEmpty\r\nEmpty\r\nEmpty\r\nEmpty\r\n");
    // Compares up to the end of the file, so bytes left over after the last record would fail too.
    EXPECT_EQ(Bytes(map.begin() + 94 + 140000, map.end()), objects);

    // The creature: kind, column, row, facing, script.
    Bytes ent;
    // The position is stored as tile column and row, worked out from the point written in the map,
    // and not as a tile number.
    Add(ent, {1, 5, 9, 3});
    Add(ent, "trap x\r\n");
    EXPECT_EQ(r.bytes.ent, ent);
}

// Tiled writes a colour property as "#aarrggbb": its alpha is dropped, the colour kept.
TEST(MapCompiler, TiledsColourWithAlphaGivesTheSameColour) {
    // With ff, an alpha that was kept would show up in the fourth byte. With 00, taking the first
    // six digits as the colour would give 001020 instead of 102030.
    for (const char* colour : {"#ff102030", "#00102030"}) {
        TempFolder dir;
        FixtureMap m = Golden_Fixture();
        for (auto& [name, value] : m.properties)
            if (name == "Map_Color") value = colour;
        const Result r = Compile(m, dir);
        ASSERT_TRUE(r.ok) << colour << ": " << r.errors;
        // Map_Color is the second int after the ten lines (60 bytes) and the two bytes.
        EXPECT_EQ(Bytes(r.bytes.map.begin() + 66, r.bytes.map.begin() + 70), Bytes({0x30, 0x20, 0x10, 0})) << colour;
    }
}

// A point of a tile's diamond near its corners still names that tile; a point past the
// corner names the neighbour.
TEST(MapCompiler, PointsFallInTheTileWhoseDiamondHoldsThem) {
    // A diamond is 52 wide and 26 high, and tile (0, 0) has its centre at (26, 13). Rows are 13
    // apart and odd rows are shifted right by 26, so (52, 26) is the centre of (0, 1). The point
    // (78, 32) lies 7 above the centre of (1, 2) and still inside it. x 5226 gives column 100, one
    // past the last: the result is not clamped to the map.
    struct Case {
        double x, y;
        int column, row;
    } cases[] = {
        {26, 13, 0, 0}, {52, 26, 0, 1}, {78, 20, 1, 0},     {78, 32, 1, 2},
        {27, 14, 0, 0}, {1, 13, 0, 0},  {51, 13, 0, 0},     {26, 1, 0, 0},
        {26, 25, 0, 0}, {53, 13, 1, 0}, {5226, 13, 100, 0}, {52 * 99 + 26 + 26, 13 * 199 + 13, 99, 199},
    };
    for (const Case& c : cases) {
        // Starts from values that no case expects, so a result that was never written is noticed.
        int col = -1, row = -1;
        qv::mapc::TileAtPoint(c.x, c.y, col, row);
        EXPECT_EQ(col, c.column) << c.x << "," << c.y;
        EXPECT_EQ(row, c.row) << c.x << "," << c.y;
    }
}

// One edge of a layer's range. The line is a function of the map because it depends on how the map
// is written out; the entries are lambdas without captures, which convert to plain function
// pointers.
struct Broken {
    const char* what;
    void (*make)(FixtureMap&);
    int (*line)(const FixtureMap&); // null: the map is accepted
    const char* reason;
};

int CellLine(const FixtureMap& m, const char* layer, int tile) {
    return m.CellLine(layer, tile);
}

// Limits are tested in pairs: the last value accepted, and the next one, which must be refused at
// the line of its cell.
const Broken BROKEN[] = {
    {"Base 148 has a picture",
     [](FixtureMap& m) {
         m.values["Base"] = {{250, 148}};
     },
     nullptr, ""},
    {"Base 149 has none",
     [](FixtureMap& m) {
         // Tile 250 is column 50 of row 2, and the message gives the column first: cell (50, 2).
         m.values["Base"] = {{250, 149}};
     },
     [](const FixtureMap& m) { return CellLine(m, "Base", 250); },
     "layer Base, cell (50, 2): value 149 has no floor picture"},
    {"Base_Decal 192",
     [](FixtureMap& m) {
         m.values["Base_Decal"] = {{7, 192}};
     },
     nullptr, ""},
    // A second strip of floor decals runs from 193 to 220, a second sheet of object decals
    // from 61 to 90, and a fifth object sheet holds 97 to 100.
    {"Base_Decal 193 and 220",
     [](FixtureMap& m) {
         m.values["Base_Decal"] = {{7, 193}, {8, 220}};
     },
     nullptr, ""},
    {"Base_Decal 221",
     [](FixtureMap& m) {
         m.values["Base_Decal"] = {{7, 221}};
     },
     [](const FixtureMap& m) { return CellLine(m, "Base_Decal", 7); }, "value 221 has no floor decal picture"},
    {"Obj_Decal 60",
     [](FixtureMap& m) {
         m.values["Obj_Decal"] = {{19999, 60}};
     },
     nullptr, ""},
    {"Obj_Decal 61 and 90",
     [](FixtureMap& m) {
         m.values["Obj_Decal"] = {{19998, 61}, {19999, 90}};
     },
     nullptr, ""},
    {"Obj_Decal 91",
     [](FixtureMap& m) {
         // Tile 19999 is the last one, so the message must name (99, 199).
         m.values["Obj_Decal"] = {{19999, 91}};
     },
     [](const FixtureMap& m) { return CellLine(m, "Obj_Decal", 19999); },
     "cell (99, 199): value 91 has no object decal"},
    {"Obj 96",
     [](FixtureMap& m) {
         // The Obj entries from here on step over the borders inside the accepted numbers, such as
         // 96 to 97 and 100 to 101, where a gap between two sheets would show.
         m.values["Obj"] = {{300, 96}};
     },
     nullptr, ""},
    {"Obj 97 and 100",
     [](FixtureMap& m) {
         m.values["Obj"] = {{300, 97}, {301, 100}};
     },
     nullptr, ""},
    {"Obj 101",
     [](FixtureMap& m) {
         m.values["Obj"] = {{300, 101}};
     },
     nullptr, ""},
    {"Obj 160 and 161",
     [](FixtureMap& m) {
         m.values["Obj"] = {{300, 160}, {301, 161}};
     },
     nullptr, ""},
    {"Obj 220",
     [](FixtureMap& m) {
         m.values["Obj"] = {{300, 220}};
     },
     nullptr, ""},
    {"Obj 221",
     [](FixtureMap& m) {
         m.values["Obj"] = {{300, 221}};
     },
     nullptr, ""},
    {"Obj 250",
     [](FixtureMap& m) {
         m.values["Obj"] = {{300, 250}};
     },
     nullptr, ""},
    {"Obj 251 and 255",
     [](FixtureMap& m) {
         m.values["Obj"] = {{300, 251}, {301, 255}};
     },
     nullptr, ""},
    {"Obj 256",
     [](FixtureMap& m) {
         // A cell has two bytes for Obj, so 256 would fit in the file; it is refused for want of a
         // picture, not for its size.
         m.values["Obj"] = {{300, 256}};
     },
     [](const FixtureMap& m) { return CellLine(m, "Obj", 300); }, "value 256 has no object picture cell"},
    {"Barrier 6",
     [](FixtureMap& m) {
         m.values["Barrier"] = {{300, 6}};
     },
     nullptr, ""},
    {"Barrier 7",
     [](FixtureMap& m) {
         m.values["Barrier"] = {{300, 7}};
     },
     [](const FixtureMap& m) { return CellLine(m, "Barrier", 300); }, "value 7 is no barrier"},
    {"Tile_Code 30 and 38",
     [](FixtureMap& m) {
         m.values["Tile_Code"] = {{300, 30}, {301, 38}};
     },
     nullptr, ""},
    {"Tile_Code 29",
     [](FixtureMap& m) {
         m.values["Tile_Code"] = {{300, 29}};
     },
     [](const FixtureMap& m) { return CellLine(m, "Tile_Code", 300); }, "value 29 is no Tile_Code the game knows"},
    {"Tile_Code 39",
     [](FixtureMap& m) {
         m.values["Tile_Code"] = {{300, 39}};
     },
     [](const FixtureMap& m) { return CellLine(m, "Tile_Code", 300); }, "value 39 is no Tile_Code the game knows"},
    {"Tile_Code 8",
     [](FixtureMap& m) {
         // 8 lies between codes that are accepted, such as 6 and 25, so the known codes are a set
         // with holes and not one range.
         m.values["Tile_Code"] = {{300, 8}};
     },
     [](const FixtureMap& m) { return CellLine(m, "Tile_Code", 300); }, "value 8 is no Tile_Code"},
    {"Tile_Code 25 (a light) needs no record",
     [](FixtureMap& m) {
         m.values["Tile_Code"] = {{300, 25}};
     },
     nullptr, ""},
};

TEST(MapCompiler, LayerValuesAtTheEdgesOfTheirRanges) {
    for (const Broken& b : BROKEN) {
        SCOPED_TRACE(b.what);
        TempFolder dir;
        FixtureMap m;
        m.wide = true;
        b.make(m);
        const Result r = Compile(m, dir);
        if (!b.line) {
            EXPECT_TRUE(r.ok) << r.errors;
            continue;
        }
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.errors.find(r.path + ":" + std::to_string(b.line(m)) + ": "), std::string::npos) << r.errors;
        EXPECT_NE(r.errors.find(b.reason), std::string::npos) << r.errors;
    }
}

// Builds the inside of an element, not a whole one: it starts among the attributes of the opening
// tag and closes that tag itself. The defaults, kind 1 and facing 2, are valid, so a rule can
// break one thing at a time.
std::string Creature(int column, int row, const std::string& type = "1", const std::string& facing = "2") {
    return "type=\"" + type + "\" " + PointAt(column, row) + "><properties><property name=\"Facing\" value=\"" +
           facing + "\"/></properties><point/>";
}

// The counterpart for objects: a record at a tile, with properties already put together by Prop.
std::string Record(int column, int row, const std::string& props) {
    return PointAt(column, row) + "><properties>" + props + "</properties><point/>";
}

// The value goes into the XML unescaped, so it must not hold a double quote, an ampersand or a
// less-than sign.
std::string Prop(const std::string& name, const std::string& value) {
    return "<property name=\"" + name + "\" value=\"" + value + "\"/>";
}

// Puts an object and its barrier on the same tile, 1234, which is column 34 of row 12, the cell
// that the messages name.
void Plant(FixtureMap& m, int obj, int barrier) {
    m.values["Obj"] = {{1234, obj}};
    m.values["Barrier"] = {{1234, barrier}};
}

// Which line a message must carry. Map stands for faults that are checked for the file's path
// alone, without a line, and is also what accepted maps use.
enum class At { Map, Property0, Object0, Creature0, Cell, BarrierCell };
// A small map changed in one respect, with a piece of the message it must cause. The piece is
// searched for anywhere in the errors.
struct Rule {
    const char* what;
    void (*make)(FixtureMap&);
    At at;              // where the fault is reported (Cell, BarrierCell: that layer's cell 1234)
    const char* reason; // "" for a map that is accepted
};

const Rule RULES[] = {
    {"creature column 0", [](FixtureMap& m) { m.creatures = {Creature(0, 5)}; }, At::Creature0,
     "outside columns 1 to 98"},
    {"creature column 1 and 98, rows 1 and 198",
     [](FixtureMap& m) {
         // The innermost corners still allowed: creatures stay one tile away from the edges of the
         // 100 by 200 map. The entries below step over three of these limits.
         m.creatures = {Creature(1, 1), Creature(98, 198)};
     },
     At::Map, ""},
    {"creature column 99", [](FixtureMap& m) { m.creatures = {Creature(99, 5)}; }, At::Creature0, "stands on (99, 5)"},
    {"creature row 0", [](FixtureMap& m) { m.creatures = {Creature(5, 0)}; }, At::Creature0, "stands on (5, 0)"},
    {"creature row 199", [](FixtureMap& m) { m.creatures = {Creature(5, 199)}; }, At::Creature0, "stands on (5, 199)"},
    {"creature kind absent", [](FixtureMap& m) { m.creatures = {Creature(5, 5, "250")}; }, At::Creature0,
     "type \"250\" is no creature kind"},
    {"creature facing 9", [](FixtureMap& m) { m.creatures = {Creature(5, 5, "1", "9")}; }, At::Creature0,
     "Facing: must be a direction from 1 to 8"},
    // A person's sheet (Farwick, kind 57) holds facing 1 only: another draws nothing.
    {"one-facing person facing 2", [](FixtureMap& m) { m.creatures = {Creature(5, 5, "57", "2")}; }, At::Creature0,
     "Facing: kind 57 has one facing only, so it must face 1: 2"},
    {"one-facing person facing 1", [](FixtureMap& m) { m.creatures = {Creature(5, 5, "57", "1")}; }, At::Map, ""},
    {"creature script word",
     [](FixtureMap& m) {
         // The unknown word comes second, after a quest command and a semicolon, so a check that
         // looked at the first word alone would miss it.
         m.creatures = {"type=\"1\" " + PointAt(5, 5) + "><properties>" + Prop("Facing", "1") +
                        Prop("Script", "quest 3 1; jump") + "</properties><point/>"};
     },
     At::Creature0, "\"jump\" is no script word"},
    {"stem differs",
     [](FixtureMap& m) {
         m.properties = {{"Map_Filename", "other"}};
     },
     At::Property0, "Map_Filename \"other\" must be the map's own stem \"fixture\""},
    {"unknown map property",
     [](FixtureMap& m) {
         m.properties = {{"Map_Filename", "fixture"}, {"Music", "x"}};
     },
     At::Map, "map property Music: unknown property"},
    {"start off the map",
     [](FixtureMap& m) {
         // Columns run from 0 to 99, so 100 is the first one off the map; the row is not set and
         // is reported as 0. Start_X stands first because the fault is looked for on the line of
         // property 0.
         m.properties = {{"Start_X", "100"}, {"Map_Filename", "fixture"}};
     },
     At::Property0, "the start position (100, 0) lies off the map"},
    {"a chest without its record",
     [](FixtureMap& m) {
         // No object is added, so the code alone demands the record, and the fault is reported at
         // the cell in the Tile_Code layer.
         m.values["Tile_Code"] = {{1234, 3}};
     },
     At::Cell, "cell (34, 12): Tile_Code 3 is an object the player can use, and it has no object record"},
    {"two records on one tile",
     [](FixtureMap& m) {
         m.values["Tile_Code"] = {{1234, 1}};
         m.objects = {Record(34, 12, ""), Record(34, 12, "")};
     },
     At::Map, "already has the record of line"},
    {"a record off the map", [](FixtureMap& m) { m.objects = {"x=\"-40\" y=\"13\"><point/>"}; }, At::Object0,
     "lies off the map"},
    {"a slot naming no item",
     [](FixtureMap& m) {
         m.values["Tile_Code"] = {{1234, 1}};
         // Differs from the slot text of the golden fixture, 150 Gold Pieces, in its capitals
         // only: item names are matched by case.
         m.objects = {Record(34, 12, Prop("Item3", "150 gold pieces"))};
     },
     At::Object0, "\"150 gold pieces\" is neither Empty, Random nor an item"},
    {"an object script word",
     [](FixtureMap& m) { m.objects = {Record(34, 12, Prop("Script", "Unlocked_With (Iron Key) trap 1 sing"))}; },
     At::Object0, "\"sing\" is no script word"},
    {"a portal without barrier",
     [](FixtureMap& m) {
         m.values["Tile_Code"] = {{1234, 6}};
         // The target is good, so the missing barrier is the one fault left. It is reported at the
         // Tile_Code cell, since the Barrier layer has no value there to point at.
         m.objects = {Record(34, 12, Prop("Description", "fixture"))};
     },
     At::Cell, "a portal needs a Barrier above 0"},
    {"a portal to a map that is not there",
     [](FixtureMap& m) {
         m.values["Tile_Code"] = {{1234, 6}};
         // The barrier is given here so that the portal's target is the fault under test.
         m.values["Barrier"] = {{1234, 1}};
         m.objects = {Record(34, 12, Prop("Description", "nowhere"))};
     },
     At::Object0, "no map nowhere.tmx beside this one"},
    {"a portal to a name that is no stem",
     [](FixtureMap& m) {
         m.values["Tile_Code"] = {{1234, 6}};
         m.values["Barrier"] = {{1234, 1}};
         m.objects = {Record(34, 12, Prop("Description", "../fixture"))};
     },
     At::Object0, "is no map stem"},
    // The game joins these names to "music/" and "sound/".
    {"a music track that is a path",
     [](FixtureMap& m) {
         // The value under test stands first, where Property0 looks for it, and Map_Filename
         // follows with the right stem so that it adds no fault.
         m.properties = {{"Music_Track_1", "../../../../etc/passwd"}, {"Map_Filename", "fixture"}};
     },
     At::Property0, "\"../../../../etc/passwd\" is no plain file name"},
    {"an ambience that is a path",
     [](FixtureMap& m) {
         m.properties = {{"AtmosSound", "/dev/zero"}, {"Map_Filename", "fixture"}};
     },
     At::Property0, "\"/dev/zero\" is no plain file name"},
    {"plain music and ambience",
     [](FixtureMap& m) {
         m.properties = {{"Music_Track_2", "town.ogg"}, {"AtmosSound", "ATMOS_Wind.wav"}, {"Map_Filename", "fixture"}};
     },
     At::Map, ""},
    {"a script sound that is a path",
     [](FixtureMap& m) { m.objects = {Record(34, 12, Prop("Script", "sound (..\\..\\x)"))}; }, At::Object0,
     "the sound \"..\\..\\x\" is no plain file name"},
    // Trees (251-255) and bushes (91-96) bar the way but not a shot; the objects on either
    // side of those runs, a wall among them, may block sight.
    {"a tree on a wall's barrier", [](FixtureMap& m) { Plant(m, 251, 1); }, At::BarrierCell,
     "cell (34, 12): the tree or bush 251 has Barrier 1, which blocks sight: give it Barrier 5"},
    {"the last tree on a wall's barrier", [](FixtureMap& m) { Plant(m, 255, 1); }, At::BarrierCell, "tree or bush 255"},
    {"the first bush on a wall's barrier", [](FixtureMap& m) { Plant(m, 91, 1); }, At::BarrierCell, "tree or bush 91"},
    {"the last bush on a wall's barrier", [](FixtureMap& m) { Plant(m, 96, 1); }, At::BarrierCell, "tree or bush 96"},
    {"trees and bushes that bar the way only",
     [](FixtureMap& m) {
         m.values["Obj"] = {{1234, 251}, {1235, 255}, {1236, 91}, {1237, 96}};
         m.values["Barrier"] = {{1234, 5}, {1235, 5}, {1236, 5}, {1237, 5}};
     },
     At::Map, ""},
    {"logs, a door, a wall and a post that block sight",
     [](FixtureMap& m) {
         // 90 is the number right below the bushes, so the rule about sight must not reach down to
         // it; the other three lie between the bushes and the trees.
         m.values["Obj"] = {{1234, 90}, {1235, 101}, {1236, 165}, {1237, 220}};
         m.values["Barrier"] = {{1234, 1}, {1235, 1}, {1236, 1}, {1237, 1}};
     },
     At::Map, ""},
    {"a tile of another layer's tileset",
     [](FixtureMap& m) {
         m.gids["Base"] = {{1234, 161}};
     },
     At::Map, "a tile of floor_decals.tsx belongs in layer Base_Decal"},
    {"a mirrored tile",
     [](FixtureMap& m) {
         // Tiled keeps mirroring in the top bits of a tile number. 0x80000000 is the horizontal
         // flip, so this is tile 1 mirrored.
         m.gids["Base"] = {{1234, 0x80000001u}};
     },
     At::Map, "a turned or mirrored tile"},
};

TEST(MapCompiler, EachRuleRefusesTheMapAtItsPlace) {
    for (const Rule& rule : RULES) {
        SCOPED_TRACE(rule.what);
        TempFolder dir;
        FixtureMap m;
        // Runs before Compile because it edits the map that Compile writes to disk.
        rule.make(m);
        const Result r = Compile(m, dir);
        if (std::strlen(rule.reason) == 0) {
            EXPECT_TRUE(r.ok) << r.errors;
            continue;
        }
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.errors.find(rule.reason), std::string::npos) << r.errors;
        // Lines are asked of the map after it was made, so the table holds places and not numbers
        // that would shift with the layout.
        int line = 0;
        switch (rule.at) {
        case At::Map:
            line = -1;
            break;
        case At::Property0:
            line = m.PropertyLine(0);
            break;
        case At::Object0:
            line = m.ObjectLine(0);
            break;
        case At::Creature0:
            line = m.CreatureLine(0);
            break;
        case At::Cell:
            line = m.CellLine("Tile_Code", 1234);
            break;
        case At::BarrierCell:
            line = m.CellLine("Barrier", 1234);
            break;
        }
        // For At::Map the line is -1, and the text must then merely begin with the path: rfind
        // from position 0 can match nowhere but at the start.
        if (line > 0)
            EXPECT_NE(r.errors.find(r.path + ":" + std::to_string(line) + ": "), std::string::npos) << r.errors;
        else
            EXPECT_EQ(r.errors.rfind(r.path + ":", 0), 0u) << r.errors;
    }
}

TEST(MapCompiler, EveryFaultIsReportedAndNothingIsWritten) {
    TempFolder dir;
    FixtureMap m;
    m.properties = {{"Map_Filename", "other"}};
    m.values["Tile_Code"] = {{1234, 3}, {1235, 39}};
    // (0, 0) breaks both the column and the row limit but counts as one fault. With the wrong
    // stem, the chest without a record and code 39 that makes four.
    m.creatures = {Creature(0, 0)};
    const Result r = Compile(m, dir);
    EXPECT_FALSE(r.ok);
    int lines = 0;
    for (char ch : r.errors) lines += ch == '\n';
    // The errors are joined by line breaks with none after the last, hence one more message than
    // there are breaks.
    EXPECT_EQ(lines + 1, 4) << r.errors;

    // The program writes nothing when a map is refused.
    const std::filesystem::path out = dir.Path() / "data";
    // Runs the built program on the same refused map, with its messages discarded; its exit status
    // must not be zero, and neither output file may appear.
    const std::string cmd =
        std::string(QV_BINARY_DIR) +
        "/tools/mapc/qv_mapc --manifest " QV_SOURCE_DIR "/content/art/manifest --items " QV_SOURCE_DIR
        "/content/embedded/master_item_sheet.csv --creatures " QV_SOURCE_DIR "/content/embedded/entities.csv --out " +
        out.string() + " " + r.path + " 2>/dev/null";
    EXPECT_NE(std::system(cmd.c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(out / "fixture.map"));
    EXPECT_FALSE(std::filesystem::exists(out / "fixture.ent"));
}

TEST(MapCompiler, ABrokenFileIsRefusedWithItsLine) {
    TempFolder dir;
    const std::filesystem::path path = dir.Path() / "broken.tmx";
    std::ofstream(path) << "<?xml version=\"1.0\"?>\n<map>\n <layer name=\"Base\">\n</map>\n";
    qv::mapc::MapBytes bytes;
    qv::tools::Errors errors;
    EXPECT_FALSE(qv::mapc::CompileMap(path.string(), GameReferences(), bytes, errors));
    // Stops the test if it fails, since the next line reads the first entry of the list.
    ASSERT_EQ(errors.Count(), 1u);
    EXPECT_EQ(errors.List()[0].rfind(path.string() + ":4: not XML", 0), 0u) << errors.Joined();
}

} // namespace
