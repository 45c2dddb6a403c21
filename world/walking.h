// Walking: the player's wish to walk turned into one step toward the pointer, sliding
// past obstacles and taking portals. The animation carries the step out.
#pragma once

namespace qv {

// Where the player arrives at the next map load: 0 the map's stored position, above 0
// that cell, or one of the edge exits below. The map load consumes it.
enum : int {
    PORT_EDGE_NORTH = -1,
    PORT_EDGE_EAST = -2,
    PORT_EDGE_SOUTH = -3,
    PORT_EDGE_WEST = -4,
};
extern int Player_Port_To;

// One step attempt of the player toward Pointer.Angle. Always 0.
int Walk_Function();

} // namespace qv
