/*
 * Places view cells on the map and on the screen for the lighting scan and the map passes. The
 * frame's row parity must match the global map handle, since tiles come from the handle and pixels
 * from the frame.
 */
#include "render/render_frame.h"

#include "render/game_screen.h"
#include "shell/system.h"
#include "world/map_model.h"

#include <algorithm>

namespace qv {

TRender_Frame Render_Frame;

int Row_X_Base(const TRender_Frame& frame, int view_row) {
    const int offset = Sys ? Sys->RendXOffset : 0;
    // A negative odd row is odd too: the remainder is -1, not 0.
    if (view_row % 2 == 0) return offset;
    return frame.Even_Handle_Row ? offset + 26 : offset - 26;
}

int Cell_Screen_X(const TRender_Frame& frame, int view_column, int view_row) {
    // Column 8 of an even row, with no shift or slide, gives 416 - 156 = 260.
    return 52 * view_column + Row_X_Base(frame, view_row) - 156 + frame.Slide_X;
}

int Cell_Screen_Y(const TRender_Frame& frame, int view_row) {
    return 13 * view_row + frame.Slide_Y;
}

int View_Cell_Tile(int view_column, int view_row) {
    const int tile = TileAt(Global_Map_HandleX + view_column, Global_Map_HandleY + view_row);
    // A cell off the map thus shares the index of a real tile; only Off_Map tells the two apart.
    return std::clamp(tile, 0, MAP_TILES - 1);
}

TView_Cell Make_View_Cell(const TRender_Frame& frame, int view_column, int view_row) {
    TView_Cell c;
    c.View_Column = view_column;
    c.View_Row = view_row;
    c.Map_Column = Global_Map_HandleX + view_column;
    c.Map_Row = Global_Map_HandleY + view_row;
    c.Cell_Tile = View_Cell_Tile(view_column, view_row);
    c.Cell_X = Cell_Screen_X(frame, view_column, view_row);
    c.Cell_Y = Cell_Screen_Y(frame, view_row);
    return c;
}

} // namespace qv
