// The object layer of a kept cell: the second and third object sheets and the trees, with
// the brazier's flame and the lamp post's glow over the second sheet.
#include "animation/map_slide.h"
#include "content/catalogue.h"
#include "creatures/entity.h"
#include "platform/gfx.h"
#include "render/game_screen.h"
#include "render/object_pass.h"
#include "render/object_pictures.h"
#include "shell/startup_assets.h"
#include "world/map_model.h"

namespace qv {

void Cell_Object_Layer(const TObject_Cell& cell) {
    namespace gfx = plat::gfx;
    const TTile& t = Map_Tile[cell.Cell_Tile];
    const int obj = t.Obj;
    const TObject_Picture pic = Object_Picture(obj);
    if (obj > OBJ_SHEET_A_LAST && obj <= OBJ_SHEET_B_LAST) {
        // In the colour the head of the cell set: red over a known trap.
        if (pic) Draw_Object_Picture(pic, cell.Cell_X, cell.Cell_Y);
        // The flame and the glow are light of their own: full white, added to what lies
        // beneath, so they shine even on a dark cell or a trapped one.
        gfx::SetColor(255, 255, 255);
        gfx::SetBlend(gfx::LIGHTBLEND);
        if (obj == OBJ_BRAZIER_LIT) {
            // The flame follows the view's slide to the fraction of a pixel, and stays put
            // while the brazier shakes.
            const float fx = static_cast<float>(52 * cell.View_Column + cell.Row_X) + MapSlideX - 132.0f;
            const float fy = static_cast<float>(13 * cell.View_Row) + MapSlideY - 40.0f;
            gfx::DrawImage(Torch_Flame, fx, fy, Map_Flame_Frame(cell.Cell_Tile));
        }
        if (obj == OBJ_LAMP_POST)
            gfx::DrawImage(Iso_Tileset_Obj_A, static_cast<float>(cell.Cell_X), static_cast<float>(cell.Cell_Y - 60),
                           OBJ_LAMP_GLOW - PIC_ISO_TILESET_OBJ_A.first);
    }
    // Whatever the object, the rest of the cell starts from its plain light colour in
    // alpha blending: no trap red beyond this point.
    gfx::SetBlend(gfx::ALPHABLEND);
    Set_Shader_Colour(t.Shader);
    if (obj > OBJ_SHEET_B_LAST && obj <= OBJ_SHEET_C_LAST) {
        // A wall or tall object on the player's own tile lets him be seen through it.
        if (Player && cell.Cell_Tile == Player->Tile) gfx::SetAlpha(0.5f);
        if (pic) Draw_Object_Picture(pic, cell.Cell_X, cell.Cell_Y);
        gfx::SetAlpha(1.0f);
    } else if (obj > OBJ_SHEET_C_LAST && pic) {
        Draw_Object_Picture(pic, cell.Cell_X, cell.Cell_Y);
    }
}

} // namespace qv
