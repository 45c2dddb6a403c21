/*
 * Puts the world's shared globals back to a blank start: a full grid of default tiles, empty
 * lists, no selection and no pending arrival.
 */
#include "world/automap.h"
#include "world/map_model.h"
#include "world/object_damage.h"
#include "world/walking.h"

namespace qv {

void Reset_World_State() {
    Map_Tile.assign(MAP_TILES, TTile{});
    Ext_Tile_List.clear();
    Fire_List.clear();
    Selected_Ext_Tile = nullptr;
    Player_Port_To = 0;
    Tile_Shake = {0, 0};
    AutoMap_Pixmap = nullptr;
    AutoMap_Image = nullptr;
    PALX_X = PALX_Y = PALX_OFFX = PALX_OFFY = 0;
}

} // namespace qv
