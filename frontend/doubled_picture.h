// A picture at twice its size, filtered as the drawing layer filters a picture drawn at
// scale 2: the title screen's hills are drawn from it one to one, which costs a renderer
// without a graphics card a quarter of drawing them scaled, in every frame.
#pragma once

#include "platform/pixmap.h"

namespace qv {

// Each pixel of the result samples the source at its own centre, halfway between source
// pixels weighted 3 to 1, the edges repeated; the channels (alpha too) are interpolated
// as they stand. Null for a null source.
plat::PixmapPtr Doubled_Picture(const plat::Pixmap* source);

} // namespace qv
