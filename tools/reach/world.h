// The world as the reachability check sees it: every shipped map with its cells, object
// records and creatures, every dialogue tree, the item and creature sheets, the story and
// book texts and the journal texts, each with the file and line it was written at, so
// that every finding names its place. The maps and trees are read from the build's compiled
// files through the game's own readers; the places come from their sources.
#pragma once

#include "dialogue/tree/branch.h"
#include "persistence/formats/map_entity_file.h"
#include "persistence/formats/map_file.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace qv::reach {

// "FILE:LINE".
struct Place {
    std::string file;
    int line = 0;
    std::string Text() const { return file + ":" + std::to_string(line); }
};

struct WorldMap {
    std::string stem;
    MapFile file; // header, cells, object records (shipped slot names in Item[k]->Description)
    std::vector<CreatureRecord> creatures;
    Place source;                      // the TMX, line of <map>
    std::map<std::string, int> header; // property name -> line
    std::vector<int> cell_line;        // tile -> line of its row in the Barrier layer
    std::vector<int> object_line;      // parallel to file.Objects
    std::vector<int> creature_line;    // parallel to creatures

    Place At(int line) const { return {source.file, line ? line : source.line}; }
    Place CellPlace(int tile) const;
    Place HeaderPlace(const std::string& property) const;
};

struct TreeBranch {
    TBranch branch;
    Place place;
};

struct SheetItem {
    std::string name;
    int category = 0; // the sheet's IC_ number
    int skill_req = 0;
    int rarity = 0;
    int combinable = 0;
    int value = 0;
    std::string script;
    Place place;
};

struct TextBlock {
    int number = 0;
    std::string script; // the embedded parts, joined
    Place place;
};

// A merchant's stock list, by the names of its entries ("RANDOM" entries left out: they
// draw from random loot, which never makes an item of rarity 9).
struct Merchant {
    std::vector<std::string> stock;
    Place place;
};

struct World {
    std::map<std::string, WorldMap> maps;         // by stem
    std::map<int, std::vector<TreeBranch>> trees; // by person
    std::map<int, Place> tree_files;              // by person: the source, line 1
    std::map<std::string, SheetItem> items;       // by description
    std::map<int, std::string> kinds;             // creature sheet: kind -> name
    std::map<int, Place> kind_place;
    std::map<int, TextBlock> story, books;
    std::map<int, std::string> quest_texts; // quests with a journal text
    std::map<int, Place> quest_place;
    std::map<std::string, Merchant> merchants;     // by trade key
    std::set<std::string> sounds, pictures, music; // small letters
};

// Where the world is read from: the project folder (content/ and the journal texts), the game folder
// the build assembles (data/*.map, *.ent) and the build's content folder (dialogue/*.tre).
struct WorldFolders {
    std::string source;
    std::string game;
    std::string content_build;
};

// Reads the whole world; whatever cannot be read is an error as FILE:LINE: reason.
World Load_World(const WorldFolders& folders, std::vector<std::string>& errors);

// The text in small letters, as names of files are matched whatever their case.
std::string Small_Letters(std::string text);

// The tile of a column and row.
constexpr int Tile_Of(int column, int row) {
    return column + 100 * row;
}

} // namespace qv::reach
