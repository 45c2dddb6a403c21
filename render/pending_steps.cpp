// The frame's steps that are still to be built. Each keeps its place in the frame's order
// and draws nothing yet.
#include "render/floor_pass.h"
#include "render/later_passes.h"
#include "render/object_pass.h"

namespace qv {

void Cell_Object_Layer(const TObject_Cell&) {}
void Cell_Object_Picking(const TObject_Cell&) {}
void Cell_Creatures(const TObject_Cell&) {}
void Cell_Player_Figure(const TObject_Cell&) {}
void Cell_Object_Decal(const TObject_Cell&) {}
void Cell_Fire(const TObject_Cell&) {}
void Cell_Particles(const TObject_Cell&) {}
void Cell_Projectiles(const TObject_Cell&) {}
void Cell_Edge_Memory(TRender_Frame&, const TObject_Cell&) {}
void Fog_Layer(const TRender_Frame&) {}
void Map_Edge_Fades(const TRender_Frame&) {}
void Screen_Fade() {}

} // namespace qv
