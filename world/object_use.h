// Object interaction: what a left click on a map object does, from looking at it from
// afar to using it from next to it.
#pragma once

namespace qv {

// Looks at or uses the object at HL_Tile. Always 0.
int Obj_Action();

} // namespace qv
