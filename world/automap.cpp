/*
 * Paints the cells in sight onto a picture that keeps its earlier pixels, so explored ground stays
 * drawn after the player moves on. AutoMapUpdate takes its cells from the view handle, drops those
 * LineOfSight finds blocked, asks AutoMap_Colour for the rest and then makes the image anew. The
 * view handle must be current before the call: the cells, the sight lines and the parallax
 * position all depend on it.
 */
#include "world/automap.h"

#include "content/catalogue.h"
#include "creatures/entity.h"
#include "render/game_screen.h"
#include "world/map_geometry.h"
#include "world/map_model.h"

#include <algorithm>

namespace qv {

plat::PixmapPtr AutoMap_Pixmap;
plat::gfx::ImagePtr AutoMap_Image;
float PALX_X = 0;
float PALX_Y = 0;
float PALX_OFFX = 0;
float PALX_OFFY = 0;

namespace {

// The full alpha byte keeps even black apart from 0, which means no colour; 65, 169, 60 gives
// 0xff41a93c.
constexpr std::uint32_t Rgb(int r, int g, int b) {
    return 0xff000000u | (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) |
           static_cast<std::uint32_t>(b);
}

bool Between(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

} // namespace

AutoMapColour AutoMap_Colour(int tile, int k) {
    AutoMapColour colour;
    if (!ValidTile(tile)) return colour;
    const TTile& cell = Map_Tile[tile];
    // Within a layer a later matching row wins.
    std::uint32_t& g = colour.ground;
    if (k >= 3) g = Rgb(65, 169, 60);
    if (k >= 5 && FLOOR_STONE.Has(cell.Base)) g = Rgb(160, 160, 160);
    if (k >= 5 && cell.Barrier == BARRIER_LOW) g = Rgb(126, 91, 40);
    if (k >= 5 && FLOOR_WATER.Has(cell.Base)) g = Rgb(65, 122, 194);
    if (k >= 7 && FLOOR_BRIGHT_GRASS.Has(cell.Base)) g = Rgb(112, 223, 107);
    if (k >= 7 && FLOOR_DIRT.Has(cell.Base)) g = Rgb(161, 121, 63);
    // Walls and containers need no skill, so they show even at a Cartography of 0.
    if (cell.Barrier == BARRIER_WALL) g = Rgb(126, 91, 40);
    if (cell.Tile_Code == TCODE_CONTAINER) g = Rgb(200, 0, 255);

    std::uint32_t& o = colour.object;
    if (k >= 2 && Between(cell.Obj, 251, 255)) o = Rgb(35, 125, 20);
    if (k >= 4 && OBJ_WALL.Has(cell.Obj)) o = Rgb(91, 64, 26);
    if (k >= 9 && OBJ_DOOR.Has(cell.Obj)) o = Rgb(0, 255, 0);
    if (k >= 9 && OBJ_WATER.Has(cell.Obj)) o = Rgb(0, 0, 255);
    if (k >= 12 && (cell.Tile_Code == TCODE_CHEST || cell.Tile_Code == TCODE_LOOT)) o = Rgb(255, 230, 0);
    if (k >= 14 && cell.Tile_Code == TCODE_REMAINS) o = Rgb(255, 0, 0);
    return colour;
}

int AutoMapUpdate() {
    if (!Player) return 0;
    // The loader makes the picture; without one, a blank picture keeps the painting safe.
    if (!AutoMap_Pixmap || AutoMap_Pixmap->width < AUTOMAP_SIZE || AutoMap_Pixmap->height < AUTOMAP_SIZE)
        AutoMap_Pixmap = plat::CreatePixmap(AUTOMAP_SIZE, AUTOMAP_SIZE);
    plat::Pixmap& pm = *AutoMap_Pixmap;
    const int k = Player->NET_SKILL[SK_CARTOGRAPHY];
    for (int r = 7; r <= 31; ++r) {
        const int unclamped_row = Global_Map_HandleY + r;
        const int p = unclamped_row % 2 != 0 ? 1 : 0;
        const int y = std::clamp(unclamped_row, 1, 199);
        for (int c = 1; c <= 14; ++c) {
            const int x = std::clamp(Global_Map_HandleX + 3 + c, 1, 99);
            const int tile = TileAt(x, y);
            // Mode 0 lets only walls bar the line, and the end cell itself does not count, so a
            // wall facing the player is still painted.
            if (LineOfSight(Player->Tile, tile, 0) == 1) continue;
            const AutoMapColour colour = AutoMap_Colour(tile, k);
            // Odd rows sit one pixel to the right: column 14 gives 28 or 29. The limit of 198
            // keeps q + 1 inside the 200 pixels, which column 99 of an odd row would overrun.
            const int q = std::clamp(2 * x + p, 0, 198);
            if (colour.ground) {
                plat::WritePixel(pm, q, y, colour.ground);
                plat::WritePixel(pm, q + 1, y, colour.ground);
            }
            if (colour.object) {
                plat::WritePixel(pm, q, y, colour.object);
                plat::WritePixel(pm, q + 1, y, colour.object);
            }
        }
    }
    AutoMap_Image = plat::gfx::ImageFromPixmap(AutoMap_Pixmap);
    const float shift = Global_Map_HandleY % 2 != 0 ? -13.0f : 0.0f;
    // Whole-number division comes before the cast: a handle of 10, 5 with no offsets gives -13 -
    // 260 = -273 and -32.
    PALX_X = shift - static_cast<float>((Global_Map_HandleX * 52) / 2) + PALX_OFFX;
    PALX_Y = -static_cast<float>((Global_Map_HandleY * 26) / 4) + PALX_OFFY;
    return 0;
}

} // namespace qv
