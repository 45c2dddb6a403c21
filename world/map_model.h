// The map model: the 100 x 200 cells of the current map, the object records of the cells
// that hold an object with state, the burning cells, and the code tables that give the
// cell fields their meaning.
#pragma once

#include "items/item.h"
#include "persistence/formats/tile_codes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qv {

constexpr int MAP_WIDTH = 100;
constexpr int MAP_HEIGHT = 200;
constexpr int MAP_TILES = MAP_WIDTH * MAP_HEIGHT;

// TTile::Barrier: who may enter a cell and whether it blocks sight.
enum : int {
    BARRIER_FREE = 0,
    BARRIER_WALL = 1, // also a closed door or a lowered portcullis
    BARRIER_MARK = 2, // 2 and 3: kept from a map file, saved as 0
    BARRIER_PLAYER = 4,
    BARRIER_LOW = 5,         // fliers pass, walkers do not
    BARRIER_PLAYER_PASS = 6, // the player passes; creatures only on random or forced steps
};

// Bit numbers of TTile::Flag (bit n has the value 2 to the power n).
enum : int {
    TILE_FX = 1,
    TILE_TRAP_KNOWN = 2,
    TILE_BURNING = 3,
    TILE_OCCUPIED = 4,
    TILE_HIDDEN = 5,
    TILE_PROJECTILE = 6,
    TILE_RESERVED = 7,
};

// Bit numbers of TTile::Light.
enum : int {
    LIGHT_WARM = 0,
    LIGHT_GREEN = 1,
    LIGHT_RED = 2,
    LIGHT_BLUE = 3,
};

// TTInfo::State.
enum : int {
    STATE_CLOSED = 1,
    STATE_OPEN = 2,
    STATE_BROKEN = 3,
    STATE_SWITCH_4 = 4,
    STATE_SWITCH_5 = 5,
};

// TTInfo::Lock of a lock that opens by a slider pin, not by a pick.
constexpr int LOCK_SLIDER = 99;

// Number of item slots of an object record.
constexpr int TTINFO_SLOTS = 8;

struct TTInfo;

// One map cell; every field 0 when made.
struct TTile {
    int Barrier = 0;
    int Base = 0;       // floor picture; above 124 water
    int Base_Decal = 0; // floor decal, 0 none
    int Obj = 0;        // object picture, 0 none
    int Obj_Decal = 0;  // object decal, 0 none
    int Tile_Code = 0;  // kind of object or event
    int BaseShader = 0; // floor colour of this frame, 0xRRGGBB
    int Shader = 0;     // object colour of this frame, 0xRRGGBB
    int Flag = 0;       // TILE_* bits
    int Light = 0;      // LIGHT_* bits

    // The first object record of the cell, or null (the same search as TTInfo::Get).
    static std::shared_ptr<TTInfo> GetExtTile(int tile);
    // A copy of that cell of Map_Tile; Light is left at 0. A tile off the map gives an
    // empty cell.
    static TTile Clone(int tile);
};

// The record of a cell that holds an object with state: container, door, chest, lock,
// trap, portal, sign, trigger, sconce, keg.
struct TTInfo {
    int Tile = 0;
    std::string Description;  // the object's name; for a portal the target map
    std::string Description2; // text shown when read; for a portal the arrival tile
    int Condition = 0;        // strength left of a breakable object
    double Resistance = 0.0;  // kept with the record; no rule reads it
    int Lock = 0;             // 0 none, 1 to 98 difficulty, LOCK_SLIDER
    int Trap = 0;             // 0 none, 1 to 8 the trap kind
    int Value = 0;            // the slider lock's pin; on a sconce 1 asks to be lit at nightfall
    int State = 0;            // STATE_*
    int Discovered = 0;       // 1 when the player has spotted the trap
    std::uint8_t Remove_if_Empty = 0;
    std::string Script;
    // The contents, slots 0 to 7; every slot holds an item, an empty slot one whose
    // Description is empty.
    std::array<TItemPtr, TTINFO_SLOTS> Item;

    TTInfo();
    // A record on a tile with a Value (as a sconce or slider lock is made in code).
    TTInfo(int tile, int value);

    // The first record of Ext_Tile_List whose Tile is `tile`, or null.
    static std::shared_ptr<TTInfo> Get(int tile);
    // A new record with every field of that record from Tile to Script, and in each slot
    // a new item carrying only the Description of the same slot; null when none.
    static std::shared_ptr<TTInfo> Clone(int tile);
};

using TTInfoPtr = std::shared_ptr<TTInfo>;

// A burning cell.
struct TFire_Tile {
    int Tile = 0;
    int Duration = 0; // turns left
};

using TFire_TilePtr = std::shared_ptr<TFire_Tile>;

// The cells of the current map, index = column + 100 x row; always MAP_TILES long.
extern std::vector<TTile> Map_Tile;
// The object records of the current map, in map-file order, later additions at the end.
extern std::vector<TTInfoPtr> Ext_Tile_List;
// The burning cells of the current map.
extern std::vector<TFire_TilePtr> Fire_List;
// The object record the player's current action works on; null when none.
extern TTInfoPtr Selected_Ext_Tile;

// Puts the world's per-game state back as a new run has it: empty cells, no object
// records, burning cells or selection, no pending portal, no automap, no shaking object.
void Reset_World_State();

// Whether a tile index taken from a file or a script lies on the map.
inline bool ValidTile(int tile) {
    return tile >= 0 && tile < MAP_TILES;
}

// The column and the row of a tile index, and the tile index of a column and row. Plain
// int arithmetic, % and / truncating toward zero, with no check: a tile below 0 or off
// the map gives what tile % 100 and tile / 100 give (tile -1: column -1, row 0), and a
// column outside 0 to 99 lands on another row.
constexpr int TileColumn(int tile) {
    return tile % MAP_WIDTH;
}
constexpr int TileRow(int tile) {
    return tile / MAP_WIDTH;
}
constexpr int TileAt(int column, int row) {
    return column + MAP_WIDTH * row;
}

// Takes the record out of Ext_Tile_List (every entry that is this very record). A walk
// over the list by WalkLive (live_walk.h) stays valid.
void Remove_Ext_Tile(const TTInfoPtr& record);

// Whether the item slot holds nothing: no item, or an item with an empty Description.
inline bool SlotEmpty(const TItemPtr& item) {
    return !item || item->Description.empty();
}

} // namespace qv
