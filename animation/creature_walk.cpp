// A creature's step from its tile to a neighbour: the walk pictures, the slide of its
// sprite in pixels, and the arrival, which moves it onto the new tile and lets the floor
// there answer (a splash, the click of a disarmed plate, a floor trap).
#include "animation/creature_actions.h"
#include "animation/effects.h"
#include "content/catalogue.h"
#include "creatures/entity.h"
#include "shell/framework/tw_framework.h"
#include "shell/sound_effects.h"
#include "shell/system.h"
#include "world/map_model.h"
#include "world/traps.h"

#include <algorithm>

namespace qv {

namespace {

constexpr int WATER_ABOVE = 124;

// The cell at a tile, or null off the map: the steps and sounds of a creature on a tile
// off the map are ignored.
TTile* Map_Cell(int tile) {
    return ValidTile(tile) ? &Map_Tile[static_cast<std::size_t>(tile)] : nullptr;
}

// Fast walkers (speed 1 and more) cycle pictures 2 to 5 every 4 frames; slow ones 2 to 8
// at their own rate. All walkers of one rate change picture in the same frame.
void Walk_Picture(TEntity& e, int ticks) {
    if (e.MoveSpeed >= 1.0f) {
        if (ticks % 4 != 1) return;
        const int next = e.Frame + 1;
        e.Frame = next >= 6 ? 2 : next;
        return;
    }
    // A rate below 1 would divide by zero; the content check holds the sheet to 1 and more.
    const int rate = std::max(e.AnimRate, 1);
    if (ticks % rate != 1) return;
    const int next = e.Frame + 1;
    e.Frame = next >= 9 ? 2 : next;
}

// One frame of the slide; true when the step's distance is covered.
bool Slide(TEntity& e) {
    const float s = e.MoveSpeed;
    const float s2 = 2.0f * s;
    float& x = e.Ent_Slide_X;
    float& y = e.Ent_Slide_Y;
    switch (e.Travel_Dir) {
    case 1:
        y = y - s;
        return y <= -26.0f;
    case 2:
        x = x + s2;
        y = y - s;
        return y < -13.0f;
    case 3:
        x = x + s2;
        return x >= 52.0f;
    case 4:
        x = x + s2;
        y = y + s;
        return y > 13.0f;
    case 5:
        y = y + s;
        return y >= 26.0f;
    case 6:
        x = x - s2;
        y = y + s;
        return y > 13.0f;
    case 7:
        x = x - s2;
        return x <= -52.0f;
    case 8:
        x = x - s2;
        y = y - s;
        return y < -13.0f;
    default:
        return false;
    }
}

void Arrive(const TEntityPtr& e) {
    if (TTile* left = Map_Cell(e->Tile)) ClearBit(left->Flag, TILE_OCCUPIED);
    // A destination off the map is no place to stand: the creature stays where it was.
    const bool on_map = e->ToX >= 0 && e->ToX < MAP_WIDTH && e->ToY >= 0 && e->ToY < MAP_HEIGHT;
    if (on_map) {
        e->X = e->ToX;
        e->Y = e->ToY;
    }
    e->ToX = 0;
    e->ToY = 0;
    e->Tile = TileAt(e->X, e->Y);
    TTile* cell = Map_Cell(e->Tile);
    if (cell) SetBit(cell->Flag, TILE_OCCUPIED);
    e->Action = ACTION_READY;
    if (cell) ClearBit(cell->Flag, TILE_RESERVED);
    e->UpdateZones();
    if (!cell) return;
    if (e->IsFlying == 0) {
        if (cell->Base > WATER_ABOVE) Add_Effect("Footsplash", e->Tile, -1);
        if (cell->Base_Decal == DECAL_TRAP_REMOVED) ADVANCED_SFX("SFX_Disarm_Fail", e->Tile);
    }
    // The splash or the sound may have changed the map; the floor is read afresh.
    cell = Map_Cell(e->Tile);
    if (!cell || cell->Tile_Code != TCODE_FLOOR_TRIGGER || e->IsFlying != 0) return;
    const TTInfoPtr record = TTInfo::Get(e->Tile);
    if (record && record->Trap != 0) Deploy_Trap(record, e);
}

} // namespace

void Creature_Walk(const TEntityPtr& e) {
    if (e->Action != ACTION_WALK) return;
    Walk_Picture(*e, Sys ? Sys->TGTicks : 0);
    if (Slide(*e)) {
        // A straight step clears only the axis it slid along.
        if (e->Travel_Dir != 1 && e->Travel_Dir != 5) e->Ent_Slide_X = 0.0f;
        if (e->Travel_Dir != 3 && e->Travel_Dir != 7) e->Ent_Slide_Y = 0.0f;
        e->Travel_Dir = 0;
    }
    if (e->Travel_Dir == 0) Arrive(e);
}

} // namespace qv
