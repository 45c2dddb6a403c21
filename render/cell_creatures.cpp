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

#include <cstddef>
#include <memory>
#include <vector>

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
    const long long f = e.Sheet_Frame();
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

// The creatures of each tile, in list order, while an object pass runs: one walk of the
// list a pass, not one per occupied cell. A list that changes during the pass (a kill by a
// projectile, a creature spawned at a death) is walked again before the next cell. Creatures
// change tiles only in the animation's pass, which never runs inside a drawing; so a pass,
// and the frames a blast or a message box draws inside it, find every creature where it
// stands.
struct TCreature_Index {
    int passes = 0; // object passes under way: a blast's frames run inside a pass
    bool built = false;
    unsigned list_changes = 0; // the list's count of changes when it was built
    std::vector<int> first;    // by tile: the first entry standing on it, -1 for none
    std::vector<int> next;     // by entry: the next entry on the same tile
    std::vector<int> tile;     // by entry: the tile it was filed under
    // The list's live entries, in order; held weakly, so that one a projectile's kill takes
    // out of the list goes at once, as it would without the index.
    std::vector<std::weak_ptr<TEntity>> entries;

    void Forget() {
        for (int t : tile)
            if (t >= 0) first[static_cast<std::size_t>(t)] = -1;
        next.clear();
        tile.clear();
        entries.clear();
        built = false;
    }

    void Build() {
        Forget();
        first.resize(MAP_TILES, -1);
        const std::vector<TEntityPtr> live = Entity_List.Snapshot();
        entries.assign(live.begin(), live.end());
        next.assign(entries.size(), -1);
        tile.assign(entries.size(), -1);
        // Filed from the last entry to the first, each in front of those after it.
        for (std::size_t i = entries.size(); i-- > 0;) {
            const int t = live[i]->Tile;
            if (!ValidTile(t)) continue;
            tile[i] = t;
            next[i] = first[static_cast<std::size_t>(t)];
            first[static_cast<std::size_t>(t)] = static_cast<int>(i);
        }
        list_changes = Entity_List.Changes();
        built = true;
    }
};

TCreature_Index& Creature_Index() {
    static TCreature_Index index;
    return index;
}

} // namespace

TCreature_Index_Scope::TCreature_Index_Scope() {
    TCreature_Index& index = Creature_Index();
    ++index.passes;
    index.built = false; // built at the pass's first occupied cell
}

TCreature_Index_Scope::~TCreature_Index_Scope() {
    TCreature_Index& index = Creature_Index();
    --index.passes;
    // The pass that ran inside another may have seen the world change: the outer one
    // files the creatures again.
    index.Forget();
}

void Cell_Creatures(const TObject_Cell& cell) {
    // A view cell beside the map shows a clamped tile that another view cell shows too: its
    // creatures are drawn, and can be picked, only where they stand.
    if (cell.Off_Map()) return;
    const TTile& tile = Map_Tile[cell.Cell_Tile];
    if (!CheckBit(tile.Flag, TILE_OCCUPIED)) return;
    TCreature_Index& index = Creature_Index();
    if (index.passes == 0) {
        // Called on its own, outside a pass: nothing is filed, the list is walked.
        for (const TEntityPtr e : Entity_List)
            if (e && e->Tile == cell.Cell_Tile) Draw_Creature(e, cell, tile);
        return;
    }
    if (!index.built || index.list_changes != Entity_List.Changes()) index.Build();
    for (int i = index.first[static_cast<std::size_t>(cell.Cell_Tile)]; i >= 0;
         i = index.next[static_cast<std::size_t>(i)]) {
        const TEntityPtr e = index.entries[static_cast<std::size_t>(i)].lock();
        if (e && e->Tile == cell.Cell_Tile) Draw_Creature(e, cell, tile);
    }
}

} // namespace qv
