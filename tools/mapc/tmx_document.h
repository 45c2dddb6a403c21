// An authored map as Tiled writes it (TMX, with its tilesets in TSX files), taken apart with
// the line of every element, so that every fault the compiler finds names its place. Nothing
// here knows what the values mean to the game: that is the check's.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/common/records.h"

namespace qv::mapc {

struct Property {
    std::string name;
    std::string type; // as Tiled wrote it; "" is a string
    std::string value;
    int line = 0;
};

// One tileset as its TSX file (or the TMX itself) describes it. `first` is the value of its
// tile 0 in the layer `field`; `cells`, when given, lists for the values first, first + 1, ...
// the tile that shows each (a picture whose cells the game shows in another order).
struct Tileset {
    std::string file; // for messages
    int line = 0;
    int tilecount = 0;
    int first = 0;
    std::string field;
    std::vector<int> cells;
};

struct TilesetUse {
    std::uint32_t firstgid = 0;
    int line = 0;
    Tileset set;
};

struct Layer {
    std::string name;
    int line = 0;
    std::vector<std::uint32_t> gids; // tile index order
    std::vector<int> lines;          // the line of each gid
};

struct TmxObject {
    int line = 0;
    int id = 0;
    std::string name, type;
    double x = 0, y = 0;
    bool point = false; // a <point/> object
    bool tile = false;  // a tile object (gid)
    std::vector<Property> properties;
};

struct ObjectGroup {
    std::string name;
    int line = 0;
    std::vector<TmxObject> objects;
};

struct TmxMap {
    std::string file; // the path as given, for messages
    int line = 0;
    std::map<std::string, std::string> attributes; // of <map>
    std::vector<Property> properties;
    std::vector<TilesetUse> tilesets;
    std::vector<Layer> layers;
    std::vector<ObjectGroup> groups;
};

// Reads the map at `path` and the tilesets it names. Every fault goes to `errors` as
// FILE:LINE: reason; false when the file could not be read as a map at all.
bool ReadTmx(const std::string& path, TmxMap& map, tools::Errors& errors);

} // namespace qv::mapc
