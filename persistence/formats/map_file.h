// The map file: a map's header, its 20,000 cells and its object records, as shipped under
// "data/" and as the working cache keeps a visited map. The reader takes the bytes apart
// and the writer puts them together; what they mean to the running game is the loader's.
#pragma once

#include "items/item.h"
#include "platform/stream.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace qv {

// Where a map file was found: the shipped files name each container slot by one text
// line, the saved ones store whole item records.
enum class MapVariant { Shipped, Saved };

// A map or creature file that ends inside its fixed part or inside a record.
class MapFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int MAP_FILE_CELLS = 20000;
inline constexpr int MAP_FILE_SLOTS = 8;
// The stored player tile that means "not set", and the two reserved ints.
inline constexpr int MAP_FILE_UNSET = 666;

struct MapHeader {
    std::string Map_Filename;
    std::string Map_Name;
    std::array<std::string, 2> Music_Track_Name;
    std::string Border_Map_North;
    std::string Border_Map_East;
    std::string Border_Map_South;
    std::string Border_Map_West;
    std::string Parallax_Map_Name;
    std::string AtmosSound;
    int Start_X = 0; // a byte
    int Start_Y = 0; // a byte
    int Map_Outdoors = 0;
    int Map_Color = 0;
    int PALX_OFFX = 0;
    int PALX_OFFY = 0;
    int Map_Fog = 0;
    int Player_Tile = MAP_FILE_UNSET;
    int Reserved1 = MAP_FILE_UNSET;
    int Reserved2 = MAP_FILE_UNSET;
};

// One 7-byte cell.
struct MapCell {
    std::uint8_t Barrier = 0;
    std::uint8_t Base = 0;
    std::uint8_t Base_Decal = 0;
    std::uint16_t Obj = 0;
    std::uint8_t Obj_Decal = 0;
    std::uint8_t Tile_Code = 0;
};

// One object record with its eight container slots. Read, every slot holds a new item
// (from a shipped file one carrying only its Description); written, a null slot is
// written as an empty item.
struct MapObject {
    int Tile = 0;
    std::string Description;
    std::string Description2;
    double Condition = 0.0;
    double Resistance = 0.0;
    std::uint8_t Lock = 0;
    std::uint8_t Trap = 0;
    std::uint8_t Value = 0;
    std::uint8_t State = 0;
    std::uint8_t Discovered = 0;
    std::uint8_t Remove_if_Empty = 0;
    std::string Script;
    std::array<TItemPtr, MAP_FILE_SLOTS> Item;
};

struct MapFile {
    MapHeader Header;
    std::vector<MapCell> Cells; // MAP_FILE_CELLS, tile index order
    std::vector<MapObject> Objects;
};

// The whole file from the stream's position to its end. Throws MapFileError when the
// header or the cells are cut short, or when the file ends inside an object record.
MapFile Read_MapFile(plat::LEStream& in, MapVariant variant);

// The object records from the stream's position to its end, as they follow the cells.
// Throws MapFileError when the file ends inside a record.
std::vector<MapObject> Read_MapObjects(plat::LEStream& in, MapVariant variant);

// The saved variant; Cells must hold MAP_FILE_CELLS entries.
void Write_MapHeader(plat::LEStream& out, const MapHeader& header);
void Write_MapCells(plat::LEStream& out, const std::vector<MapCell>& cells);
void Write_MapObject(plat::LEStream& out, const MapObject& object);
void Write_MapFile(plat::LEStream& out, const MapFile& map);
// An object record of the shipped variant: each slot is one line naming what it is to
// receive ("Empty", "Random" or an item's description); a null slot is written "Empty".
void Write_ShippedMapObject(plat::LEStream& out, const MapObject& object);

namespace map_file_detail {
// A text field inside a record: the record is cut short when the file ends before it.
std::string Field_Line(plat::LEStream& in);
} // namespace map_file_detail

} // namespace qv
