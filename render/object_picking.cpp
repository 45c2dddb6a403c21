// Picking of a kept cell's object under the pointer, pixel by pixel, on the picture the
// pass drew for it.
#include "persistence/formats/tile_codes.h"
#include "render/game_screen.h"
#include "render/object_pass.h"
#include "render/object_pictures.h"
#include "render/pick_test.h"
#include "world/map_model.h"

namespace qv {

namespace {

// Objects the player can use. Remains are picked by their floor decal, inscriptions and
// sconces by their object decal; portals, triggers and lights are not clicked at all.
bool Pickable_Code(int code) {
    switch (code) {
    case TCODE_REMAINS:
    case TCODE_PORTAL:
    case 8: // a code without a name that the game never lets the player click
    case TCODE_READ_DECAL:
    case TCODE_NEAR_TRIGGER:
    case TCODE_SCONCE:
    case TCODE_FLOOR_TRIGGER:
    case TCODE_LIGHT:
        return false;
    default:
        return code > 0;
    }
}

} // namespace

void Cell_Object_Picking(const TObject_Cell& cell) {
    const TTile& t = Map_Tile[cell.Cell_Tile];
    if (!Pickable_Code(t.Tile_Code)) return;
    // Trees are scenery; an object without a picture is not drawn, so it cannot be hit.
    if (t.Obj > OBJ_SHEET_C_LAST) return;
    const TObject_Picture pic = Object_Picture(t.Obj);
    if (!pic || !Pick_Test(*pic.Sheet, pic.Frame, cell.Cell_X, cell.Cell_Y - pic.Rise)) return;
    // Later hits overwrite earlier ones: what is drawn last lies in front.
    HL_Tile = cell.Cell_Tile;
    HL_X = cell.Cell_X;
    HL_Y = cell.Cell_Y;
    HL_Layer = HL_LAYER_OBJECT;
}

} // namespace qv
