#include "render/object_pictures.h"

#include "content/catalogue.h"
#include "render/game_screen.h"
#include "shell/startup_assets.h"

#include <array>

namespace qv {

namespace {

// The five trees in their numbers' order show these cells of the tree sheet.
constexpr std::array<int, 5> kTreeFrame = {3, 4, 0, 1, 2};
constexpr int kFirstTree = OBJ_SHEET_C_LAST + 1;

} // namespace

TObject_Picture Object_Picture(int obj) {
    if (obj <= 0) return {};
    if (obj <= OBJ_SHEET_A_LAST) {
        if (PIC_ISO_TILESET_OBJ_A.Holds(obj)) return {&Iso_Tileset_Obj_A, obj - PIC_ISO_TILESET_OBJ_A.first, 26};
        // 97 to 100 lie in the first sheet's range but past its last cell: the desert's and
        // the goblins' tall stones show them, in cells as tall as the trees'.
        if (PIC_ISO_TILESET_OBJ_E.Holds(obj)) return {&Iso_Tileset_Obj_E, obj - PIC_ISO_TILESET_OBJ_E.first, 104};
        return {};
    }
    if (obj <= OBJ_SHEET_B_LAST) {
        if (!PIC_ISO_TILESET_OBJ_B.Holds(obj)) return {};
        return {&Iso_Tileset_Obj_B, obj - PIC_ISO_TILESET_OBJ_B.first, 52};
    }
    if (obj <= OBJ_SHEET_C_LAST) {
        if (PIC_ISO_TILESET_OBJ_C.Holds(obj)) return {&Iso_Tileset_Obj_C, obj - PIC_ISO_TILESET_OBJ_C.first, 52};
        // 221 to 250 have no cell in the third sheet: the coast, marsh, ossuary, vault and
        // stockade looks of a fourth sheet of the same size show them, drawn as the third's.
        if (PIC_ISO_TILESET_OBJ_D.Holds(obj)) return {&Iso_Tileset_Obj_D, obj - PIC_ISO_TILESET_OBJ_D.first, 52};
        return {};
    }
    if (obj <= OBJ_TREE_LAST) {
        const int frame = kTreeFrame[obj - kFirstTree];
        if (!PIC_ISO_TREES.Holds(frame)) return {};
        return {&Iso_Trees, frame, 104};
    }
    return {};
}

TObject_Picture Floor_Decal_Picture(int decal) {
    if (decal <= 0) return {};
    if (PIC_ISO_TILESET_BASE_DECALS.Holds(decal))
        return {&Iso_Tileset_Base_Decal, decal - PIC_ISO_TILESET_BASE_DECALS.first, 0};
    if (PIC_ISO_TILESET_BASE_DECALS_B.Holds(decal))
        return {&Iso_Tileset_Base_Decal_B, decal - PIC_ISO_TILESET_BASE_DECALS_B.first, 0};
    return {};
}

TObject_Picture Object_Decal_Picture(int decal) {
    if (decal <= 0) return {};
    if (PIC_ISO_TILESET_OBJ_DECALS.Holds(decal))
        return {&Iso_Tileset_Obj_Decal, decal - PIC_ISO_TILESET_OBJ_DECALS.first, 52};
    // The second sheet's cells are as tall as the trees', for palms, tents and totems.
    if (PIC_ISO_TILESET_OBJ_DECALS_B.Holds(decal))
        return {&Iso_Tileset_Obj_Decal_B, decal - PIC_ISO_TILESET_OBJ_DECALS_B.first, 104};
    return {};
}

void Draw_Object_Picture(const TObject_Picture& pic, int x, int y) {
    plat::gfx::DrawImage(*pic.Sheet, static_cast<float>(x), static_cast<float>(y - pic.Rise), pic.Frame);
}

int Map_Flame_Frame(int tile) {
    // The strip holds two cycles of five frames; the tile is never negative, and with 100
    // columns a row its parity is its map column's.
    return Flame_Cycle + 5 * (tile % 2);
}

void Set_Shader_Colour(int shader) {
    plat::gfx::SetColor((shader >> 16) & 0xFF, (shader >> 8) & 0xFF, shader & 0xFF);
}

} // namespace qv
