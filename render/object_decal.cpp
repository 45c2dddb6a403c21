// The object decal of a view cell: inscriptions and wall sconces laid over the object, the
// creatures and the player, their picking, and the flame of a sconce that holds a torch.
#include "animation/map_slide.h"
#include "content/catalogue.h"
#include "persistence/formats/tile_codes.h"
#include "platform/gfx.h"
#include "render/game_screen.h"
#include "render/object_pass.h"
#include "render/object_pictures.h"
#include "render/pick_test.h"
#include "shell/startup_assets.h"
#include "world/map_model.h"

namespace qv {

namespace {

void Pick_Decal(const TObject_Cell& cell, const TObject_Picture& pic) {
    if (!Pick_Test(*pic.Sheet, pic.Frame, cell.Cell_X, cell.Cell_Y - pic.Rise)) return;
    HL_Tile = cell.Cell_Tile;
    HL_X = cell.Cell_X;
    HL_Y = cell.Cell_Y;
    HL_Layer = HL_LAYER_OBJ_DECAL;
}

} // namespace

void Cell_Object_Decal(const TObject_Cell& cell) {
    namespace gfx = plat::gfx;
    // Beside or beyond the map the clamped tile is one that another view cell shows: its
    // decal is drawn and picked there alone.
    if (cell.Off_Map()) return;
    const TTile& t = Map_Tile[cell.Cell_Tile];
    // A decal number past the sheet's end (a map file stores any number) has no picture:
    // it is neither drawn nor picked.
    const TObject_Picture pic = Object_Decal_Picture(t.Obj_Decal);
    if (!pic) return;
    // In the plain light colour, even over a known trap.
    Set_Shader_Colour(t.Shader);
    Draw_Object_Picture(pic, cell.Cell_X, cell.Cell_Y);
    if (t.Tile_Code == TCODE_READ_DECAL) Pick_Decal(cell, pic);
    if (t.Tile_Code == TCODE_SCONCE) {
        gfx::SetColor(255, 255, 255);
        gfx::SetBlend(gfx::LIGHTBLEND);
        // The torch's flame stands at its tip, placed by the view's unrounded slide and not
        // by the shake's pixel; the two sconces face opposite ways.
        const float u = static_cast<float>(52 * cell.View_Column + cell.Row_X) + MapSlideX;
        const float fy = static_cast<float>(13 * cell.View_Row) + MapSlideY - 15.0f;
        if (t.Obj_Decal == WALL_DECAL_SCONCE_LIT_R)
            gfx::DrawImage(Torch_Flame, u - 120.0f, fy, Map_Flame_Frame(cell.Cell_Tile));
        if (t.Obj_Decal == WALL_DECAL_SCONCE_LIT_L)
            gfx::DrawImage(Torch_Flame, u - 143.0f, fy, Map_Flame_Frame(cell.Cell_Tile));
        // An empty sconce is picked as well, to put a torch in; the flame never is.
        Pick_Decal(cell, pic);
    }
    gfx::SetBlend(gfx::ALPHABLEND);
}

} // namespace qv
