// The busy view of "35": twenty creatures of the map's own kinds around the player, fog,
// forty live particles of smoke and sparks, and an arrow held in flight, put into a game
// that the quick start has just begun. The render benchmarks measure it and the play
// tests compare its frames with stored pictures, so both see the very same scene.
#pragma once

#include "animation/effects.h"
#include "animation/line_plot.h"
#include "creatures/entity.h"
#include "creatures/entity_factory.h"
#include "shell/framework/tw_framework.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "tests/support/free_tiles.h"
#include "ui/pointer.h"
#include "world/map_geometry.h"
#include "world/map_model.h"

#include <vector>

namespace qvtest {

inline constexpr int BUSY_CREATURES = 20;
inline constexpr int BUSY_PARTICLES = 40;

// Fills the view around the player; the pointer rests on the side panel.
inline void Crowd_The_View() {
    using namespace qv;
    std::vector<int> kinds;
    for (const auto& e : Entity_List) kinds.push_back(e->ID);
    if (kinds.empty()) kinds.push_back(1);
    // The floor inside the view, rows nearest the top first.
    const std::vector<int> free = Free_Tiles_Around_Player(4, 8);
    for (int i = 0; i < BUSY_CREATURES && i < static_cast<int>(free.size()); ++i) {
        auto e = Generate_Entity(kinds[i % kinds.size()], free[i]);
        if (!e) continue;
        e->Facing = 1 + i % 8;
        Entity_List.push_back(e);
    }
    Sys->Map_Fog = 1;
    // The particles never die and barely move, so every frame draws all of them.
    for (int i = 0; i < BUSY_PARTICLES && i < static_cast<int>(free.size()); ++i) {
        auto fx = Tfx::NewFX();
        fx->Tile = free[i % 12];
        fx->Bitmap = i % 2 == 0 ? 2 : 6; // smoke, red star
        fx->Death = 1 << 30;
        fx->FX_OriginX = static_cast<float>(i % 7) - 3.0f;
        fx->FX_OriginY = -static_cast<float>(i % 11);
        fx->alpha = 0.7f;
        fx->Rotation_Tick = 1.0f;
        fx->Glow = i % 3 == 0 ? 1 : 0;
        FX_List.push_back(fx);
        SetBit(Map_Tile[fx->Tile].Flag, TILE_FX);
    }
    // The arrow flies toward the creature farthest from the player, held in the air (no
    // steps a pass) so that every frame draws it.
    int target = -1;
    for (const auto& e : Entity_List) target = e->Tile;
    if (target >= 0) {
        TLinePlot::Create(Player, target, "Arrow");
        if (!Projectile_List.empty()) {
            Projectile_List.back()->Speed = 0;
            if (FX_Bitmap.size() > 4) Projectile_List.back()->GFXObj = FX_Bitmap[4];
        }
    }
    Pointer.X = 700;
    Pointer.Y = 300;
    Pointer.Focus = FOCUS_NONE;
}

} // namespace qvtest
