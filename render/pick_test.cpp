#include "render/pick_test.h"

#include "platform/gfx.h"
#include "ui/pointer.h"

#include <cmath>

namespace qv {

bool Pick_Test(const plat::gfx::ImagePtr& img, int frame, int px, int py) {
    if (!img || frame < 0 || frame >= img->frames || frame >= static_cast<int>(img->cells.size())) return false;
    const plat::Pixmap* cell = img->cells[frame].get();
    if (!cell) return false;
    // The pointer's pixel is taken at its centre, as the layer's collision of a one-pixel
    // image would take it, so a handle between pixels answers the same.
    const double lx = std::floor(Pointer.X + 0.5 - px + img->handle_x);
    const double ly = std::floor(Pointer.Y + 0.5 - py + img->handle_y);
    if (lx < 0 || ly < 0 || lx >= cell->width || ly >= cell->height) return false;
    return (cell->At(static_cast<int>(lx), static_cast<int>(ly)) >> 24) >= 128;
}

} // namespace qv
