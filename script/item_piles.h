// Item piles that scripts leave on the map: a container record whose slot 0 holds only a
// name ("Random" for loot) until the player first opens it, on a cell marked with the pile
// picture, that vanishes once it is closed empty.
#pragma once

#include "world/map_model.h"

#include <string>

namespace qv {

inline constexpr const char* PILE_LOOT_TEXT = "dropped loot.";
inline constexpr const char* PILE_ITEM_TEXT = "dropped item.";

// Builds the pile on the square (a cell of the map): the record with eight empty items and
// `name` as the description of slot 0, tile code `tile_code`, the pile picture, appended to
// Ext_Tile_List; then "Something has been dropped!" and a flare on the square.
TTInfoPtr Build_Pile(int square, const std::string& name, int tile_code, const std::string& description);

// What a search for a pile's square accepts.
enum class PileSquare {
    Free,     // Barrier, Tile_Code and Obj all 0 (the rule of GetFreeSquareNear)
    NoObject, // Tile_Code and Obj 0, whatever the barrier
};

// The nearest square to `tile` that the rule accepts, searched ring after ring over the
// staggered neighbours, never off the map and never wrapping from one edge column to the
// other; `tile` itself counts unless `skip_self`, and square 0 never does. -1 when the
// whole map holds none.
int Nearest_Pile_Square(int tile, PileSquare rule, bool skip_self);

} // namespace qv
