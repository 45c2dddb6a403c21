// The frame's steps that are still to be built. Each keeps its place in the frame's order
// and draws nothing yet.
#include "render/later_passes.h"

namespace qv {

void Compass_Letters() {}
void HUD_And_Windows() {}

} // namespace qv
