// The automap: a small picture of the current map, two pixels by one per cell, filled in
// as the player explores with what his Cartography lets him recognise.
#pragma once

#include "platform/gfx.h"
#include "platform/pixmap.h"

#include <cstdint>

namespace qv {

constexpr int AUTOMAP_SIZE = 200;

// The automap picture of the current map, 200 x 200; made by the map loader.
extern plat::PixmapPtr AutoMap_Pixmap;
// The image made from it, rebuilt after every update; drawn by the renderer.
extern plat::gfx::ImagePtr AutoMap_Image;
// Screen position of the map's parallax background, and its offsets from the map header.
extern float PALX_X;
extern float PALX_Y;
extern float PALX_OFFX;
extern float PALX_OFFY;

// The automap colour of a cell for a Cartography of k: the ground colour and the object
// colour (0xAARRGGBB, 0 for none).
struct AutoMapColour {
    std::uint32_t ground = 0;
    std::uint32_t object = 0;
};
AutoMapColour AutoMap_Colour(int tile, int k);

// Paints the cells of the view that the player can see and rebuilds the image; then sets
// the parallax position from the view handle. Always 0.
int AutoMapUpdate();

} // namespace qv
