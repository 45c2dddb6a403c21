#include "render/floor_pass.h"

#include "content/catalogue.h"
#include "platform/gfx.h"
#include "render/game_screen.h"
#include "render/tile_lighting.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "world/map_model.h"

namespace qv {

bool Floor_Skip(const TRender_Frame& frame, const TView_Cell& cell) {
    if (cell.Off_Map()) return true;
    // A map file stores the floor in a byte, but the sheet ends at 148: such a cell has
    // no picture, so it is drawn as having no floor.
    if (!PIC_ISO_TILESET_BASE.Holds(Map_Tile[cell.Cell_Tile].Base)) return true;
    return cell.View_Row == frame.Floor_Skip_Row;
}

void Cell_Floor_Colour(const TView_Cell& cell) {
    const TTile& t = Map_Tile[cell.Cell_Tile];
    int r = (t.Shader >> 16) & 0xFF, g = (t.Shader >> 8) & 0xFF, b = t.Shader & 0xFF;
    // The developer's view shows walls red and low barriers blue.
    if (Sys->DEVHELP == 1) {
        if (t.Barrier == BARRIER_WALL) r = 255, g = 0, b = 0;
        if (t.Barrier == BARRIER_LOW) r = 0, g = 0, b = 255;
    }
    plat::gfx::SetColor(r, g, b);
}

void Cell_Floor_Tile(const TView_Cell& cell) {
    const int base = Map_Tile[cell.Cell_Tile].Base;
    const float x = static_cast<float>(cell.Cell_X), y = static_cast<float>(cell.Cell_Y);
    plat::gfx::DrawImage(Iso_Tileset_Base, x, y, base - PIC_ISO_TILESET_BASE.first);
    if (base <= FLOOR_LAST_DRY) return;
    // Neighbouring water cells of a row ripple half a cycle apart.
    plat::gfx::DrawImage(Water_Anim, x, y, cell.Cell_Tile % 2 != 0 ? Water_Phase : Water_Phase2);
}

void Floor_Pass(TRender_Frame& frame) {
    const int last_row = frame.View_Ymax;
    for (int r = frame.View_Ymin; r <= last_row; ++r) {
        const int last_column = frame.View_Xmax;
        for (int c = frame.View_Xmin; c <= last_column; ++c) {
            const TView_Cell cell = Make_View_Cell(frame, c, r);
            // Every visited cell is lit, whether its floor is drawn or not.
            Light_From_Sources(frame, cell.Cell_Tile, cell.Cell_X, cell.Cell_Y);
            Light_From_Player(cell.Cell_Tile, cell.Cell_X, cell.Cell_Y);
            const bool skip = Floor_Skip(frame, cell);
            Cell_Ambient_Emitter(cell);
            if (!skip) {
                Cell_Floor_Colour(cell);
                Cell_Flask_Tint(cell);
                Cell_Floor_Tile(cell);
                Cell_Floor_Decal(cell);
                Cell_Grid(cell);
            }
            Cell_North_Edge(frame, cell);
        }
    }
}

} // namespace qv
