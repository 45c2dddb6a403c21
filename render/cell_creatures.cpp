// The creatures standing on a view cell: each one's ground decal, the ring of the creature
// under the pointer, its sprite and the entangle overlay; on the way each drawn creature's
// brightness and screen anchor, and the choice of the creature under the pointer.
#include "content/catalogue.h"
#include "creatures/entity.h"
#include "platform/gfx.h"
#include "render/game_screen.h"
#include "render/object_pass.h"
#include "render/pick_test.h"
#include "shell/framework/tw_framework.h"
#include "shell/startup_assets.h"
#include "ui/pointer.h"
#include "world/map_model.h"

namespace qv {

namespace {

namespace gfx = plat::gfx;

constexpr int POLTERGEIST = 20;       // drawn in white, with no ground decal under it
constexpr int FX_ENTANGLE_IMAGE = 11; // the particle image of the entangling roots

// The sprite sheet of a creature, or null when its number has none.
ImagePtr Sprite_Sheet(const TEntity& e) {
    if (e.GFX < 0 || e.GFX >= static_cast<int>(Entity_Sprite.size())) return nullptr;
    return Entity_Sprite[e.GFX];
}

// The creature's cell of its sheet, or -1 when the sheet has no such cell: a creature read
// from a map file may carry a facing or frame its sheet was never cut for, and what is not
// drawn cannot be picked.
int Sprite_Frame(const TEntity& e, const ImagePtr& sheet) {
    if (!sheet) return -1;
    const long long f = e.Frame + (static_cast<long long>(e.Facing) - 1) * e.FrameCount;
    return f >= 0 && f < sheet->frames ? static_cast<int>(f) : -1;
}

void Draw_Creature(const TEntityPtr& entity, const TObject_Cell& cell, const TTile& tile) {
    TEntity& e = *entity;
    const int r = (tile.Shader >> 16) & 0xFF, g = (tile.Shader >> 8) & 0xFF, b = tile.Shader & 0xFF;
    e.Lum = (r + g + b) / 3;
    // A known trap tints the cell's objects, never the creatures standing on it.
    gfx::SetColor(r, g, b);
    const float x = static_cast<float>(cell.Cell_X) + e.Ent_Slide_X;
    const float y = static_cast<float>(cell.Cell_Y) + e.Ent_Slide_Y;
    if (e.ID != POLTERGEIST)
        gfx::DrawImage(Iso_Tileset_Base_Decal, x, y, DECAL_SHADOW - PIC_ISO_TILESET_BASE_DECALS.first);

    const ImagePtr sheet = Sprite_Sheet(e);
    const int frame = Sprite_Frame(e, sheet);
    const float corner_x = x - static_cast<float>(e.XoFF / 2);
    const float corner_y = y - 26.0f - static_cast<float>(e.YoFF);
    if (frame >= 0 && Pick_Test(sheet, frame, static_cast<int>(corner_x), static_cast<int>(corner_y)))
        ++Entity_Pick_Count;
    // A creature standing on the pointer's tile is chosen when no sprite drawn before it was.
    if (Entity_Pick_Count == 0 && Pointer.Tile == cell.Cell_Tile) ++Entity_Pick_Count;
    if (Entity_Pick_Count == 1) {
        // The first creature found is the one under the pointer; the count moves past 1 so
        // that no later creature of the frame takes its place.
        gfx::SetColor(255, 255, 255);
        gfx::SetBlend(gfx::LIGHTBLEND);
        gfx::DrawImage(Reticle, x, y, Flame_Cycle);
        gfx::SetColor(r, g, b);
        gfx::SetBlend(gfx::ALPHABLEND);
        HL_Entity = entity;
        ++Entity_Pick_Count;
    }

    int sr = r, sg = g, sb = b;
    if (e.ID == POLTERGEIST) sr = sg = sb = 255;
    // Predator Sight shows every creature green against the dark.
    if (Player && Player->Effect[EFF_PREDATOR_SIGHT] != 0) sr = r, sg = 255, sb = b;
    gfx::SetColor(sr, sg, sb);
    if (frame >= 0) gfx::DrawImage(sheet, corner_x, corner_y, frame);
    // The roots hold the cell itself, not the creature's slide toward its next tile.
    if (e.Effect[EFF_ENTANGLED] != 0 && static_cast<int>(FX_Bitmap.size()) > FX_ENTANGLE_IMAGE)
        gfx::DrawImage(FX_Bitmap[FX_ENTANGLE_IMAGE], static_cast<float>(cell.Cell_X),
                       static_cast<float>(cell.Cell_Y) - 26.0f, 0);
    e.Pixel_X = static_cast<int>(x);
    e.Pixel_Y = static_cast<int>(y);
}

} // namespace

void Cell_Creatures(const TObject_Cell& cell) {
    // A view cell beside the map shows a clamped tile that another view cell shows too: its
    // creatures are drawn, and can be picked, only where they stand.
    if (cell.Off_Map()) return;
    const TTile& tile = Map_Tile[cell.Cell_Tile];
    if (!CheckBit(tile.Flag, TILE_OCCUPIED)) return;
    for (const TEntityPtr e : Entity_List)
        if (e && e->Tile == cell.Cell_Tile) Draw_Creature(e, cell, tile);
}

} // namespace qv
