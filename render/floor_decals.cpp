#include "content/catalogue.h"
#include "persistence/formats/tile_codes.h"
#include "platform/gfx.h"
#include "render/floor_pass.h"
#include "render/game_screen.h"
#include "render/object_pictures.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "ui/pointer.h"
#include "world/map_model.h"

namespace qv {

void Cell_Floor_Decal(const TView_Cell& cell) {
    const TTile& t = Map_Tile[cell.Cell_Tile];
    // A decal number the strip has no picture for (a map file stores a byte) is neither
    // drawn nor picked: what cannot be seen cannot be clicked.
    const TObject_Picture pic = Floor_Decal_Picture(t.Base_Decal);
    if (!pic) return;
    // A known trap and a pile of remains are things the player can act on; the pick
    // goes by the tile under the pointer alone.
    const bool pickable = t.Base_Decal == DECAL_TRAP_KNOWN || t.Tile_Code == TCODE_REMAINS;
    if (pickable && Pointer.Tile == cell.Cell_Tile) {
        HL_Tile = cell.Cell_Tile;
        HL_X = cell.Cell_X;
        HL_Y = cell.Cell_Y;
        HL_Layer = HL_LAYER_BASE_DECAL;
    }
    Draw_Object_Picture(pic, cell.Cell_X, cell.Cell_Y);
}

void Cell_Grid(const TView_Cell& cell) {
    // The option keeps the grid on; otherwise it shows while Tab is held.
    if (Sys->GameOption[1] == 0 && Sys->CntlKey != 9) return;
    plat::gfx::DrawImage(Iso_Grid, static_cast<float>(cell.Cell_X), static_cast<float>(cell.Cell_Y), 0);
}

void Cell_North_Edge(TRender_Frame& frame, const TView_Cell& cell) {
    if (cell.Map_Row != 4) return;
    frame.Edge_Fade_Y = cell.Cell_Y;
    frame.Edge_Fade_Kind = 1;
}

} // namespace qv
