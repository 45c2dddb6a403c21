// Map changes: the single entry point for the numbered changes of tile state. Each code
// changes the cell's layers, barrier, flag and light bits and the object's record
// together, with its sound and effect.
#pragma once

#include "world/map_model.h"

#include <memory>

namespace qv {

enum : int {
    MAP_TORCH_TAKE = 1,
    MAP_TORCH_PLACE = 2,
    MAP_BLOOD = 3,
    MAP_SCORCH = 4,
    MAP_CLEAR_BARRIER = 5,
    MAP_PORTCULLIS_UP = 6,
    MAP_PORTCULLIS_DOWN = 7,
    MAP_DOOR_OPEN = 8,
    MAP_DOOR_CLOSE = 9,
    MAP_UNLOCK = 10,
    MAP_REMOVE_TRAP = 11,
    MAP_SWITCH_4 = 12,
    MAP_SWITCH_5 = 13,
    MAP_CHEST_OPEN = 14,
    MAP_CHEST_CLOSE = 15,
    MAP_SMASH = 16,
    MAP_BREAK_OBJECT = 17,
    MAP_BREAK_BARREL = 18,
    MAP_KEG_BLAST = 19,
};

// Codes 1 to 7 act on the cell `tile` and ignore ext; codes 8 to 15 act on ext and its
// own cell (code 11 finds the first record of `tile` when ext is null); codes 16 to 19
// change the cell `tile` and the record ext. An unknown code, a tile off the map or a
// missing record changes nothing. Always 0.
int Alter_Map(int code, int tile, const std::shared_ptr<TTInfo>& ext);

} // namespace qv
