// The values one frame of the game screen fixes in its set-up and hands to its passes:
// the scroll in whole pixels, the row parity, the window of view cells, the light list and
// the edge-fade memory. Made afresh by every Draw_Game_Screen; kept in one record so that
// each pass of the frame reads the same values.
#pragma once

#include <array>

namespace qv {

// The light list holds at most this many sources; entry 0 is never used.
inline constexpr int LIGHT_LIST_MAX = 29;

struct TLight_List {
    std::array<int, LIGHT_LIST_MAX + 1> Light_X{};
    std::array<int, LIGHT_LIST_MAX + 1> Light_Y{};
    std::array<int, LIGHT_LIST_MAX + 1> Light_R{};
    std::array<int, LIGHT_LIST_MAX + 1> Light_G{};
    std::array<int, LIGHT_LIST_MAX + 1> Light_B{};
    int Light_Count = 0;
};

struct TRender_Frame {
    int Phase_Tick = 0; // Sys.TGTicks modulo 6 as the frame began
    int Slide_X = 0;    // the map's slide in whole pixels
    int Slide_Y = 0;
    bool Even_Handle_Row = true; // |Global_Map_HandleY| is even
    // The window of view cells both map passes walk, ends included.
    int View_Xmin = 0;
    int View_Xmax = 0;
    int View_Ymin = 0;
    int View_Ymax = 0;
    int Floor_Skip_Row = 0; // the one view row the floor pass leaves bare
    int Edge_Fade_Kind = 0; // 0 none, 1 north edge in view, 2 south edge in view
    int Edge_Fade_Y = 0;
    int ColEdge = 0; // 0 none, 1 west edge column in view, 2 east edge column in view
    int ColEdge_X = 0;
    TLight_List Light_List;
};

// The frame being drawn, or the last one drawn.
extern TRender_Frame Render_Frame;

// The horizontal start of a view row: the view's shift, and half a cell more or less on odd
// rows so that odd map rows always lie 26 pixels right of even ones.
int Row_X_Base(const TRender_Frame& frame, int view_row);

// The top-left corner of view cell (c, r)'s floor tile on the screen.
int Cell_Screen_X(const TRender_Frame& frame, int view_column, int view_row);
int Cell_Screen_Y(const TRender_Frame& frame, int view_row);

// Where one view cell lies on the map and on the screen; both map passes work cell by cell
// on these values.
struct TView_Cell {
    int View_Column = 0;
    int View_Row = 0;
    int Map_Column = 0; // either may lie off the map
    int Map_Row = 0;
    int Cell_Tile = 0; // the map index, clamped to the map
    int Cell_X = 0;    // top-left corner of the cell's floor tile
    int Cell_Y = 0;
    // Outside the map: the passes draw nothing of the cell's own pictures.
    bool Off_Map() const { return Map_Column < 0 || Map_Column > 99 || Map_Row < 0 || Map_Row > 199; }
};
TView_Cell Make_View_Cell(const TRender_Frame& frame, int view_column, int view_row);

// The map index of a view cell, clamped to the map; a column beside the map reaches the
// far end of the neighbouring row.
int View_Cell_Tile(int view_column, int view_row);

} // namespace qv
