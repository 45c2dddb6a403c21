#include "render/object_pass.h"

#include "platform/gfx.h"
#include "render/object_pictures.h"
#include "shell/framework/tw_framework.h"
#include "world/map_model.h"
#include "world/object_damage.h"

namespace qv {

void Object_Cell_Head(TObject_Cell& cell) {
    const TTile& t = Map_Tile[cell.Cell_Tile];
    // Off the map the clamped tile belongs to another view cell: nothing of it is drawn
    // here. A hidden object, or none, leaves the cell to its creatures and decals.
    cell.Object_Skip = cell.Off_Map() || t.Obj == 0 || CheckBit(t.Flag, TILE_HIDDEN);
    if (cell.Object_Skip) return;
    // A bashed object jolts a pixel right, and everything later drawn for its cell with it.
    if (Tile_Shake[0] > 0 && cell.Cell_Tile == Tile_Shake[0]) cell.Cell_X += 1;
    // A known trap shows its object in red alone, at the cell's red light level; the
    // second sheet draws in this colour too.
    if (CheckBit(t.Flag, TILE_TRAP_KNOWN))
        plat::gfx::SetColor((t.Shader >> 16) & 0xFF, 0, 0);
    else
        Set_Shader_Colour(t.Shader);
    if (t.Obj > OBJ_SHEET_A_LAST) return;
    if (const TObject_Picture pic = Object_Picture(t.Obj)) Draw_Object_Picture(pic, cell.Cell_X, cell.Cell_Y);
}

void Object_Pass(TRender_Frame& frame) {
    const TCreature_Index_Scope creatures_by_tile;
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
