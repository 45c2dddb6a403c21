// The floor pass: the first walk over the frame's window, row by row from the top and
// left to right, which lights every cell and draws its floor, water, decal and grid.
#pragma once

#include "render/render_frame.h"

namespace qv {

// Walks the frame's window and runs each cell's steps in their fixed order.
void Floor_Pass(TRender_Frame& frame);

// Whether a cell gets no floor drawing: off the map, no floor, a floor number the floor
// sheet has no picture for, or the frame's bare row.
bool Floor_Skip(const TRender_Frame& frame, const TView_Cell& cell);

// The steps of a drawn cell, in the order the pass runs them (floor_pass.cpp,
// floor_decals.cpp); the decal and grid are drawn in the floor's colour.
void Cell_Floor_Colour(const TView_Cell& cell);
void Cell_Floor_Tile(const TView_Cell& cell);
void Cell_Floor_Decal(const TView_Cell& cell);
void Cell_Grid(const TView_Cell& cell);
// Every cell, drawn or not: the screen row of map row 4, where the north fade begins.
void Cell_North_Edge(TRender_Frame& frame, const TView_Cell& cell);

// The cell's ambient sound emitter, which runs for every visited cell, drawn or not
// (ambient_emitters.cpp), and the thrown flask's area tint of a drawn cell, which replaces
// its floor colour (flask_preview.cpp).
void Cell_Ambient_Emitter(const TView_Cell& cell);
void Cell_Flask_Tint(const TView_Cell& cell);

} // namespace qv
