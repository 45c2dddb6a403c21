// The frame's steps that are still to be built. Each keeps its place in the frame's order
// and draws nothing yet.
#include "render/later_passes.h"
#include "render/object_pass.h"

namespace qv {

void Cell_Object_Layer(const TObject_Cell&) {}
void Cell_Object_Picking(const TObject_Cell&) {}
void Cell_Creatures(const TObject_Cell&) {}
void Cell_Player_Figure(const TObject_Cell&) {}
void Cell_Object_Decal(const TObject_Cell&) {}
void Compass_Letters() {}
void HUD_And_Windows() {}

} // namespace qv
