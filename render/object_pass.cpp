#include "render/object_pass.h"

namespace qv {

void Object_Cell_Head(TObject_Cell& cell) {
    // Off the map nothing of the cell's own object is drawn.
    cell.Object_Skip = cell.Off_Map();
}

void Object_Pass(TRender_Frame& frame) {
    const int last_row = frame.View_Ymax;
    for (int r = frame.View_Ymin; r <= last_row; ++r) {
        const int last_column = frame.View_Xmax;
        for (int c = frame.View_Xmin; c <= last_column; ++c) {
            TObject_Cell cell;
            static_cast<TView_Cell&>(cell) = Make_View_Cell(frame, c, r);
            cell.Row_X = Row_X_Base(frame, r);
            Object_Cell_Head(cell);
            if (!cell.Object_Skip) {
                Cell_Object_Layer(cell);
                Cell_Object_Picking(cell);
            }
            Cell_Creatures(cell);
            Cell_Player_Figure(cell);
            Cell_Object_Decal(cell);
            Cell_Fire(cell);
            Cell_Particles(cell);
            Cell_Projectiles(cell);
            Cell_Edge_Memory(frame, cell);
        }
    }
}

} // namespace qv
