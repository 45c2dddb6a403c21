// A small authored map written in Tiled's layout (a line a row of each layer, an object a
// line), so that the line of every cell and object is known, plus the compiler's sources.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tools/mapc/references.h"

namespace mapctest {

inline const char* const LAYER_NAMES[6] = {"Base", "Base_Decal", "Obj", "Obj_Decal", "Barrier", "Tile_Code"};

struct FixtureMap {
    std::string stem = "fixture";
    // Written in this order; the defaults name the map after its stem.
    std::vector<std::pair<std::string, std::string>> properties;
    // Values per layer, tile -> value; the builder picks the tile of the game's tilesets.
    std::map<std::string, std::map<int, int>> values;
    // Raw gids, written as they stand (after `values`).
    std::map<std::string, std::map<int, unsigned>> gids;
    // One line each: the text inside <object ...>...</object>, without the tags.
    std::vector<std::string> objects, creatures;
    // Wide tilesets (first 0, 300 tiles, one per layer) in place of the game's, so that a
    // value past a picture's last cell can be written at all.
    bool wide = false;

    FixtureMap();
    std::string Text() const;
    // Lines of the text: the <map> element, a property, a cell, an object, a creature.
    int MapLine() const { return 2; }
    int PropertyLine(std::size_t i) const { return 4 + static_cast<int>(i); }
    int CellLine(const std::string& layer, int tile) const;
    int ObjectLine(std::size_t i) const;
    int CreatureLine(std::size_t i) const;
};

// The centre of a tile in Tiled's pixel space, as the convention places an object.
std::string PointAt(int column, int row);

// A folder of its own for a test's files, removed at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& Path() const { return path_; }
    // Writes the map as <stem>.tmx (and the wide tilesets it may need); returns its path.
    std::string Write(const FixtureMap& map) const;

private:
    std::filesystem::path path_;
};

// The game's own sources the compiler checks against.
const qv::mapc::References& GameReferences();

} // namespace mapctest
