// The fire of a view cell: the flames of a burning cell and the standing flame of a fire
// pit, both at full brightness whatever the light on the cell.
#include "content/catalogue.h"
#include "platform/gfx.h"
#include "render/game_screen.h"
#include "render/object_pass.h"
#include "render/object_pictures.h"
#include "shell/framework/tw_framework.h"
#include "shell/startup_assets.h"
#include "world/map_model.h"

namespace qv {

void Cell_Fire(const TObject_Cell& cell) {
    namespace gfx = plat::gfx;
    // A view cell beside the map stands for a tile another cell of the frame shows.
    if (cell.Off_Map()) return;
    const int t = cell.Cell_Tile;
    const TTile& tile = Map_Tile[t];
    const float x = static_cast<float>(cell.Cell_X);
    const float y = static_cast<float>(cell.Cell_Y);
    if (CheckBit(tile.Flag, TILE_BURNING)) {
        // Over whatever stands in the cell, bottom on the floor's bottom edge; every burning
        // cell shows the same frame.
        gfx::SetColor(255, 255, 255);
        gfx::DrawImage(Fire_Anim, x, y - 26.0f, Fire_Phase);
    }
    if (tile.Base_Decal == DECAL_FIRE_PIT) {
        // The flame's foot on the middle of the floor; pits in neighbouring map columns use
        // the other half of the strip, so they never flicker in step.
        gfx::SetColor(255, 255, 255);
        gfx::SetBlend(gfx::LIGHTBLEND);
        gfx::DrawImage(Torch_Flame, x + 26.0f, y + 13.0f, Map_Flame_Frame(t));
        gfx::SetBlend(gfx::ALPHABLEND);
    }
}

} // namespace qv
