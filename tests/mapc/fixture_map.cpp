/*
 * Builds the text of a small Tiled map from what a test puts in a FixtureMap, and works out the
 * line on which each cell, object and creature lands. Text() writes a fixed layout, and CellLine,
 * ObjectLine and CreatureLine count through that same layout, so a line added to the output must
 * be matched in their sums. GAME_SETS serves both the tileset lines and the choice of gids, which
 * keeps the two in step. TempFolder::Write puts the text on disk.
 */
#include "tests/mapc/fixture_map.h"

#include <fstream>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

namespace mapctest {

namespace fs = std::filesystem;

namespace {

const fs::path SOURCE = QV_SOURCE_DIR;

struct GameSet {
    const char* file;
    unsigned firstgid;
    const char* layer;
    int lo, hi; // values it holds
};
// The game's tilesets at the firstgids Tiled gives them in this order.
constexpr GameSet GAME_SETS[] = {
    {"floors.tsx", 1, "Base", 1, 148},
    {"floor_decals.tsx", 161, "Base_Decal", 1, 192},
    {"objects_a.tsx", 353, "Obj", 1, 96},
    {"objects_b.tsx", 449, "Obj", 101, 160},
    {"objects_c.tsx", 509, "Obj", 161, 220},
    {"trees.tsx", 569, "Obj", 251, 255},
    {"object_decals.tsx", 574, "Obj_Decal", 1, 60},
    {"barriers.tsx", 634, "Barrier", 0, 6},
    {"tile_codes.tsx", 641, "Tile_Code", 0, 39},
};
// The tiles do not follow the order of the values: 251 is tile 3, gid 572, while 253 is tile 0,
// gid 569.
constexpr int TREE_TILE[5] = {3, 4, 0, 1, 2}; // the tile of trees.tsx that stands for 251 + i
constexpr unsigned WIDE_COUNT = 300;

// Wide sets start 300 gids apart, so Obj 250 becomes 1 + 2 * 300 + 250 = 851; a value past 299
// would land in the next layer's set. In the game's sets, Obj 105 falls in objects_b.tsx and
// becomes 449 + 4 = 453.
unsigned GidOf(const std::string& layer, int value, bool wide) {
    if (wide) {
        for (int i = 0; i < 6; ++i)
            if (layer == LAYER_NAMES[i]) return 1 + i * WIDE_COUNT + static_cast<unsigned>(value);
    }
    for (const GameSet& s : GAME_SETS)
        if (layer == s.layer && value >= s.lo && value <= s.hi)
            return s.firstgid +
                   static_cast<unsigned>(std::string(s.file) == "trees.tsx" ? TREE_TILE[value - 251] : value - s.lo);
    // This marks the test as failed but does not stop it; the gid 0 then leaves the cell empty.
    ADD_FAILURE() << "no game tile holds " << layer << " " << value;
    return 0;
}

constexpr int HEADER_LINES = 3; // <?xml?>, <map>, <properties>

} // namespace

FixtureMap::FixtureMap() {
    properties = {{"Map_Filename", "fixture"}};
}

int FixtureMap::CellLine(const std::string& layer, int tile) const {
    int first = HEADER_LINES + static_cast<int>(properties.size()) + 1 + (wide ? 6 : 9);
    for (int i = 0; i < 6; ++i) {
        // Each layer takes 204 lines: two opening tags, 200 rows and two closing tags.
        if (layer == LAYER_NAMES[i]) return first + i * 204 + 2 + tile / 100 + 1;
    }
    return 0;
}

int FixtureMap::ObjectLine(std::size_t i) const {
    return CellLine("Tile_Code", 19999) + 2 + 1 + 1 + static_cast<int>(i);
}

int FixtureMap::CreatureLine(std::size_t i) const {
    // ObjectLine one past the last object is the group's closing tag, and the next group's opening
    // tag follows it.
    return ObjectLine(objects.size()) + 1 + 1 + static_cast<int>(i);
}

std::string FixtureMap::Text() const {
    std::ostringstream t;
    t << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<map version=\"1.8\" tiledversion=\"1.8.2\" orientation=\"staggered\" renderorder=\"right-down\" "
         "width=\"100\" height=\"200\" tilewidth=\"52\" tileheight=\"26\" infinite=\"0\" staggeraxis=\"y\" "
         "staggerindex=\"odd\" nextlayerid=\"9\" nextobjectid=\"100\">\n <properties>\n";
    for (const auto& [name, value] : properties)
        t << "  <property name=\"" << name << "\" value=\"" << value << "\"/>\n";
    t << " </properties>\n";
    if (wide) {
        for (int i = 0; i < 6; ++i)
            t << " <tileset firstgid=\"" << 1 + i * WIDE_COUNT << "\" source=\"wide_" << LAYER_NAMES[i] << ".tsx\"/>\n";
    } else {
        for (const GameSet& s : GAME_SETS)
            t << " <tileset firstgid=\"" << s.firstgid << "\" source=\""
              << (SOURCE / "content/maps/tilesets" / s.file).string() << "\"/>\n";
    }
    for (int i = 0; i < 6; ++i) {
        const std::string layer = LAYER_NAMES[i];
        std::vector<unsigned> cells(20000, 0);
        if (values.count(layer))
            for (const auto& [tile, v] : values.at(layer)) cells[tile] = GidOf(layer, v, wide);
        // Raw gids go in last, so they replace one picked from `values` for the same tile. Tiles
        // must be 0 to 19999, as the index is not checked.
        if (gids.count(layer))
            for (const auto& [tile, g] : gids.at(layer)) cells[tile] = g;
        t << " <layer id=\"" << i + 1 << "\" name=\"" << layer << "\" width=\"100\" height=\"200\">\n"
          << "  <data encoding=\"csv\">\n";
        for (int r = 0; r < 200; ++r) {
            for (int c = 0; c < 100; ++c) {
                t << cells[c + 100 * r];
                if (c < 99 || r < 199) t << ',';
            }
            t << '\n';
        }
        t << "</data>\n </layer>\n";
    }
    t << " <objectgroup id=\"7\" name=\"Objects\">\n";
    int id = 1;
    for (const std::string& o : objects) t << "  <object id=\"" << id++ << "\" " << o << "</object>\n";
    t << " </objectgroup>\n <objectgroup id=\"8\" name=\"Creatures\">\n";
    for (const std::string& o : creatures) t << "  <object id=\"" << id++ << "\" " << o << "</object>\n";
    t << " </objectgroup>\n</map>\n";
    return t.str();
}

std::string PointAt(int column, int row) {
    // Odd rows sit half a tile to the right, and rows are half a tile height apart: column 10, row
    // 5 gives x = 520 + 26 + 26 = 572 and y = 65 + 13 = 78.
    const int x = 52 * column + 26 + (row % 2 ? 26 : 0);
    const int y = 13 * row + 13;
    return "x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\"";
}

TempFolder::TempFolder() {
    std::random_device rd;
    path_ = fs::temp_directory_path() / ("qv_mapc_" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ec);
}

std::string TempFolder::Write(const FixtureMap& map) const {
    if (map.wide) {
        for (const char* layer : LAYER_NAMES) {
            std::ofstream f(path_ / (std::string("wide_") + layer + ".tsx"));
            f << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tileset name=\"wide\" tilewidth=\"52\" "
                 "tileheight=\"26\" tilecount=\"300\" columns=\"20\">\n <properties>\n  <property name=\"field\" "
                 "value=\""
              << layer << "\"/>\n  <property name=\"first\" type=\"int\" value=\"0\"/>\n </properties>\n</tileset>\n";
        }
    }
    const fs::path path = path_ / (map.stem + ".tmx");
    // Binary mode keeps each line ending a bare LF on every platform.
    std::ofstream f(path, std::ios::binary);
    f << map.Text();
    return path.string();
}

const qv::mapc::References& GameReferences() {
    // Loaded on the first call and shared after that, so a load error is reported only in the test
    // that happens to call first.
    static const qv::mapc::References refs = [] {
        qv::tools::Errors errors;
        auto r = qv::mapc::LoadReferences((SOURCE / "content/art/manifest").string(),
                                          (SOURCE / "content/embedded/master_item_sheet.csv").string(),
                                          (SOURCE / "content/embedded/entities.csv").string(), errors);
        EXPECT_TRUE(errors.Empty()) << errors.Joined();
        return r;
    }();
    return refs;
}

} // namespace mapctest
