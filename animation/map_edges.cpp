// The way from one map to the next: a step that settles near a map's edge loads the map
// beyond it, which places the player at its opposite edge.
#include "animation/controller_blocks.h"
#include "creatures/entity.h"
#include "persistence/map_load.h"
#include "script/script.h"
#include "world/map_model.h"
#include "world/walking.h"

#include <string>

namespace qv {

namespace {

// The edge bands: rows 0 to 3 in the north, 197 to 199 in the south, columns 0 and 1 in
// the west, column 99 alone in the east.
constexpr int NORTH_BAND_END = 4;
constexpr int SOUTH_BAND_START = 196;
constexpr int WEST_BAND_END = 2;
constexpr int EAST_BAND_START = 98;

// Loads the neighbour by a copy of its name: the load replaces the border names as it reads
// the new map's header. A neighbour that cannot be loaded leaves the player where he is,
// and its edge code must not place him at the next load made some other way.
void Leave_By(int edge, std::string neighbour) {
    Player_Port_To = edge;
    Load_Dungeon_Level(neighbour, 1);
    Player_Port_To = 0;
}

} // namespace

bool Map_Edges(const std::shared_ptr<TEntity>& player) {
    // Each test reads where the load before it has put the player.
    const TEntity& p = *player;
    if (p.Y < NORTH_BAND_END && !Border_Map_North.empty()) Leave_By(PORT_EDGE_NORTH, Border_Map_North);
    if (Player != player) return false;
    if (p.Y > SOUTH_BAND_START) {
        // Leaving these two maps southward tells a part of the story, once a game.
        if (Map_Filename == "52") Parse_Script("narrative 52", 0, 0, 1);
        if (Map_Filename == "51") Parse_Script("narrative 51", 0, 0, 1);
        if (Player != player) return false;
        if (!Border_Map_South.empty()) Leave_By(PORT_EDGE_SOUTH, Border_Map_South);
        if (Player != player) return false;
    }
    if (p.X < WEST_BAND_END && !Border_Map_West.empty()) Leave_By(PORT_EDGE_WEST, Border_Map_West);
    if (Player != player) return false;
    if (p.X > EAST_BAND_START && !Border_Map_East.empty()) Leave_By(PORT_EDGE_EAST, Border_Map_East);
    return Player == player;
}

} // namespace qv
