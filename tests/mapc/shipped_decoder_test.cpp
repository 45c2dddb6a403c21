// Every shipped map the build made, read back by a decoder of its own written from the file
// tables alone: ten header lines then 2 bytes and 8 ints, 20,000 cells of 7 bytes, object
// records to the end (an int, two lines, two doubles, six bytes, a line, eight slot lines),
// and creature records to the end (four bytes and a line). The compiler's fixture is made
// too, so the check runs even before any map is authored.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/mapc/fixture_map.h"
#include "tools/mapc/compile.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

struct Cursor {
    const Bytes& b;
    std::size_t at = 0;
    bool ok = true;

    bool Take(std::size_t n) {
        if (!ok || b.size() - at < n) return ok = false;
        at += n;
        return true;
    }
    // A line ends in LF; a CR before it belongs to the ending.
    std::string Line() {
        std::string text;
        while (ok && at < b.size() && b[at] != '\n') text += static_cast<char>(b[at++]);
        if (!ok || at >= b.size()) {
            ok = false;
            return text;
        }
        ++at;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        return text;
    }
    int Byte() { return Take(1) ? b[at - 1] : 0; }
    std::int32_t Int() {
        if (!Take(4)) return 0;
        return static_cast<std::int32_t>(b[at - 4] | b[at - 3] << 8 | b[at - 2] << 16 |
                                         static_cast<std::uint32_t>(b[at - 1]) << 24);
    }
};

Bytes Read(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), {});
}

void CheckShippedPair(const fs::path& map_path) {
    SCOPED_TRACE(map_path.string());
    const std::string stem = map_path.stem().string();
    const Bytes map = Read(map_path);
    Cursor c{map};
    EXPECT_EQ(c.Line(), stem) << "line 1 is the map's own stem";
    for (int i = 1; i < 10; ++i) c.Line();
    const int start_x = c.Byte(), start_y = c.Byte();
    EXPECT_LT(start_x, 100);
    EXPECT_LT(start_y, 200);
    for (int i = 0; i < 5; ++i) c.Int();
    EXPECT_EQ(c.Int(), 666);
    EXPECT_EQ(c.Int(), 666);
    EXPECT_EQ(c.Int(), 666);
    ASSERT_TRUE(c.Take(20000 * 7)) << "20,000 cells";
    int records = 0;
    while (c.ok && c.at < map.size()) {
        const int tile = c.Int();
        EXPECT_TRUE(tile >= 0 && tile < 20000) << "record " << records;
        c.Line();
        c.Line();
        c.Take(16 + 6);
        c.Line();
        for (int s = 0; s < 8; ++s) EXPECT_FALSE(c.Line().empty()) << "a slot names what it receives";
        ++records;
    }
    EXPECT_TRUE(c.ok && c.at == map.size()) << "the object records end with the file";

    fs::path ent_path = map_path;
    ent_path.replace_extension(".ent");
    ASSERT_TRUE(fs::exists(ent_path));
    const Bytes ent = Read(ent_path);
    Cursor e{ent};
    while (e.ok && e.at < ent.size()) {
        e.Byte();
        const int x = e.Byte(), y = e.Byte(), facing = e.Byte();
        e.Line();
        EXPECT_TRUE(x >= 1 && x <= 98 && y >= 1 && y <= 198) << x << "," << y;
        EXPECT_TRUE(facing >= 1 && facing <= 8);
    }
    EXPECT_TRUE(e.ok && e.at == ent.size()) << "the creature records end with the file";
}

TEST(ShippedMaps, EveryBuiltMapDecodesFromTheTables) {
    std::vector<fs::path> maps;
    const fs::path data = fs::path(QV_GAME_DIR) / "data";
    if (fs::is_directory(data))
        for (const auto& entry : fs::directory_iterator(data))
            if (entry.path().extension() == ".map") maps.push_back(entry.path());

    // The compiler's own fixture, with a record and a creature.
    mapctest::TempFolder dir;
    mapctest::FixtureMap m;
    m.values["Tile_Code"] = {{510, 1}};
    m.objects = {mapctest::PointAt(10, 5) +
                 "><properties><property name=\"Item1\" value=\"Random\"/></properties><point/>"};
    m.creatures = {"type=\"1\" " + mapctest::PointAt(5, 9) +
                   "><properties><property name=\"Facing\" value=\"3\"/></properties><point/>"};
    qv::mapc::MapBytes bytes;
    qv::tools::Errors errors;
    ASSERT_TRUE(qv::mapc::CompileMap(dir.Write(m), mapctest::GameReferences(), bytes, errors)) << errors.Joined();
    ASSERT_TRUE(qv::mapc::WriteMapFiles((dir.Path() / "out").string(), bytes, errors)) << errors.Joined();
    maps.push_back(dir.Path() / "out" / "fixture.map");

    for (const fs::path& p : maps) CheckShippedPair(p);
}

} // namespace
