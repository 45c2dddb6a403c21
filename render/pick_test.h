// The pick test: whether the pointer's pixel lies on a solid pixel of a picture drawn at a
// whole-pixel position. What is transparent under the pointer lets the pick reach what is
// drawn behind it.
#pragma once

#include "shell/startup_assets.h"

namespace qv {

// True when the pixel of cell `frame` of `img`, placed by its handle at (px, py) at
// rotation 0 and scale 1, that lies under (Pointer.X, Pointer.Y) has alpha 128 or more.
// A pointer outside the cell, a missing image or a frame it lacks is a miss; only the one
// pixel under the pointer is read.
bool Pick_Test(const ImagePtr& img, int frame, int px, int py);

} // namespace qv
