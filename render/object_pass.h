// The object pass: the second walk over the frame's window, in the floor pass's order,
// which draws every cell's objects, creatures, the player, decals, fire, particles and
// projectiles. Each cell runs the steps below in this order.
#pragma once

#include "render/render_frame.h"

namespace qv {

// A view cell as the object pass hands it from step to step. Cell_X carries the extra
// pixel of a shaking object once the head of the cell has found it.
struct TObject_Cell : TView_Cell {
    int Row_X = 0;            // the row's horizontal start (Row_X_Base)
    bool Object_Skip = false; // the cell's own object is withheld
};

// While one lives, the creatures step finds the creatures of a cell through an index of the
// list by tile, made once for the pass (cell_creatures.cpp); without one it walks the list.
class TCreature_Index_Scope {
public:
    TCreature_Index_Scope();
    ~TCreature_Index_Scope();
    TCreature_Index_Scope(const TCreature_Index_Scope&) = delete;
    TCreature_Index_Scope& operator=(const TCreature_Index_Scope&) = delete;
};

// Walks the frame's window and runs each cell's steps.
void Object_Pass(TRender_Frame& frame);

// The head of a cell (object_pass.cpp): the skip rules, the shake's pixel, the object's
// colour (red for a known trap) and the objects of the first sheet.
void Object_Cell_Head(TObject_Cell& cell);

// The steps of one cell, in the order the pass runs them. Those of the cell's own object
// (the layer and its picking) run only for a kept cell; the rest run for every cell.
void Cell_Object_Layer(const TObject_Cell& cell);   // second and third sheets, trees
void Cell_Object_Picking(const TObject_Cell& cell); // the object under the pointer
void Cell_Creatures(const TObject_Cell& cell);      // the creatures standing on the cell
void Cell_Player_Figure(const TObject_Cell& cell);  // the player, on his own view cell
void Cell_Object_Decal(const TObject_Cell& cell);   // object decal, its picking, sconces
void Cell_Fire(const TObject_Cell& cell);           // burning cells and fire pits
void Cell_Particles(const TObject_Cell& cell);      // the cell's map particles
void Cell_Projectiles(const TObject_Cell& cell);    // projectiles over the cell
// Last: where the east, west and south map edges lie on the screen.
void Cell_Edge_Memory(TRender_Frame& frame, const TObject_Cell& cell);

} // namespace qv
