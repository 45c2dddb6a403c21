// A creature's one step per decision: toward a goal around obstacles, straight toward or
// away from a tile, at random, or off a burning cell. Each looks at the eight neighbours
// only and starts at most one step; the animation completes it.
#include "animation/effects.h"
#include "content/catalogue.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "platform/sys.h"
#include "shell/framework/tw_framework.h"
#include "shell/sound_effects.h"
#include "world/alter_map.h"
#include "world/map_geometry.h"
#include "world/map_model.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qv {

namespace {

constexpr int MOVING_FRAMES = 15;
constexpr float BACK_BONUS = 1.44f;
constexpr int EDGE_MARGIN = 5;
constexpr int RANDOM_DRAWS = 10;

constexpr int FLAG_BLOCKS_DIRECTED = 8; // any of the bits 3 to 7
constexpr int FLAG_BLOCKS_AWAY = 16;    // any of the bits 4 to 7: a burning cell is allowed

bool Bit(int flag, int bit) {
    return CheckBit(flag, bit) != 0;
}

// Unlocks a closed door on the creature's way and opens it. A door cell without its
// record stays shut (false).
bool Open_Door(int area_tile, int lookup_tile) {
    const TTInfoPtr r = TTile::GetExtTile(lookup_tile);
    if (!r) return false;
    if (r->Lock != 0) Alter_Map(MAP_UNLOCK, area_tile, r);
    Alter_Map(MAP_DOOR_OPEN, area_tile, r);
    return true;
}

// The guards of the moves other than FindPath: true when the creature may step.
bool May_Move(TEntity& e) {
    if (e.Action == ACTION_DYING) return false;
    if (e.Effect[EFF_ENTANGLED] != 0) {
        e.Action = ACTION_ENTANGLED;
        return false;
    }
    return e.FrameCount >= MOVING_FRAMES;
}

// The random and forced steps: a cell is free unless a creature stands on it or is
// stepping there, a wall or the player is on it, or it is low and the creature walks.
bool Free_For_Forced_Step(const TEntity& e, int t, bool burning_ok) {
    const TTile* c = Cell(t);
    if (!c) return false;
    if ((!burning_ok && Bit(c->Flag, TILE_BURNING)) || Bit(c->Flag, TILE_OCCUPIED) || Bit(c->Flag, TILE_RESERVED))
        return false;
    if (c->Barrier == BARRIER_WALL || c->Barrier == BARRIER_PLAYER) return false;
    return !(e.IsFlying == 0 && c->Barrier == BARRIER_LOW);
}

bool Valid_Dir(int d) {
    return d >= 1 && d <= 8;
}

} // namespace

int TEntity::Clear_To_Walk(int d) {
    if (!Valid_Dir(d)) return 0;
    Travel_Dir = d;
    Facing = d;
    RevDir = Opposite_Dir(d);
    ToX = TileColumn(AreaTile[d]);
    ToY = TileRow(AreaTile[d]);
    if (TTile* c = Cell(AreaTile[d])) SetBit(c->Flag, TILE_RESERVED);
    Action = ACTION_WALK;
    const TTile* here = Cell(Tile);
    if (here && here->Base > FLOOR_LAST_DRY && IsFlying == 0)
        Add_Effect("Footsplash", Tile, -1);
    else
        ADVANCED_SFX(SND_WALK, Tile);
    return 0;
}

int TEntity::FindPath(int tile) {
    if (Action == ACTION_DYING || FrameCount < MOVING_FRAMES || !Cell(Tile)) return 0;
    // The neighbours as AreaTile would hold them, but kept off the first and last cells.
    std::array<int, 9> n{};
    n[0] = Tile;
    const auto& delta = ZONE_DELTAS[Y % 2 != 0 ? 1 : 0];
    for (int d = 1; d <= 8; ++d) n[d] = std::clamp(Add(Tile, delta[d]), 1, MAP_TILES - 2);

    const int back_tile = Valid_Dir(RevDir) ? n[RevDir] : n[0];
    int best = 1000;
    int choice = 0;
    for (int d = 1; d <= 8; ++d) {
        TTile& c = Map_Tile[n[d]];
        bool blocked = c.Flag >= FLAG_BLOCKS_DIRECTED;
        if (IsFlying == 0) {
            // Every closed door around it is opened, whether or not it then goes through,
            // and a door on a marked cell (burning, say) too: the mark still blocks it.
            if (c.Barrier != BARRIER_FREE &&
                (c.Tile_Code != TCODE_DOOR || OpenDoors != 1 || !Open_Door(AreaTile[d], n[d])))
                blocked = true;
        } else if (c.Barrier == BARRIER_WALL || c.Barrier == BARRIER_PLAYER) {
            blocked = true;
        }
        if (blocked) continue;
        const int back =
            static_cast<int>(static_cast<double>(Distance(n[d], back_tile)) * static_cast<double>(BACK_BONUS));
        const int cost = Distance(n[d], tile) - back;
        if (cost < best) {
            best = cost;
            choice = d;
        }
    }
    if (choice > 0) Clear_To_Walk(choice);
    return 0;
}

int TEntity::MoveTowards(int tile) {
    if (!May_Move(*this) || !Cell(Tile)) return 0;
    const int dir = Direction_Toward(X, Y, tile);
    const TTile& straight = Map_Tile[AreaTile[dir]];
    if (straight.Barrier == BARRIER_FREE && straight.Flag < FLAG_BLOCKS_DIRECTED) {
        Clear_To_Walk(dir);
        return 0;
    }
    int best = 600;
    int choice = 0;
    for (int d = 1; d <= 8; ++d) {
        const TTile& c = Map_Tile[AreaTile[d]];
        if (c.Flag >= FLAG_BLOCKS_DIRECTED || d == RevDir) continue;
        const bool open =
            IsFlying == 0 ? c.Barrier == BARRIER_FREE : c.Barrier != BARRIER_WALL && c.Barrier != BARRIER_PLAYER;
        if (!open) continue;
        const int dist = Distance(tile, AreaTile[d]);
        if (dist < best) {
            best = dist;
            choice = d;
        }
    }
    if (choice > 0) Clear_To_Walk(choice);
    return 0;
}

int TEntity::MoveAway(int tile) {
    if (!May_Move(*this) || !Cell(Tile)) return 0;
    const int away = Opposite_Dir(Direction_Toward(X, Y, tile));
    const int straight_tile = AreaTile[away];
    const TTile& straight = Map_Tile[straight_tile];
    if (straight.Barrier == BARRIER_FREE && straight.Flag < FLAG_BLOCKS_AWAY) {
        const int col = TileColumn(straight_tile);
        const int row = TileRow(straight_tile);
        // Fleeing toward the map's edge would corner it there: it holds its ground instead.
        if (col < EDGE_MARGIN || col > MAP_WIDTH - EDGE_MARGIN || row < EDGE_MARGIN || row > MAP_HEIGHT - EDGE_MARGIN)
            return 0;
        Clear_To_Walk(away);
        return 0;
    }
    if (straight.Tile_Code == TCODE_DOOR && OpenDoors == 1) Open_Door(straight_tile, straight_tile);
    int best = 0;
    int choice = 0;
    for (int d = 1; d <= 8; ++d) {
        const TTile& c = Map_Tile[AreaTile[d]];
        if (c.Flag >= FLAG_BLOCKS_AWAY) continue;
        const bool open = IsFlying == 0 ? c.Barrier == BARRIER_FREE : c.Barrier != BARRIER_WALL;
        if (!open) continue;
        const int dist = Distance(tile, AreaTile[d]);
        if (dist > best) {
            best = dist;
            choice = d;
        }
    }
    if (choice > 0) Clear_To_Walk(choice);
    return 0;
}

int TEntity::MoveRandom() {
    if (!May_Move(*this)) return 0;
    for (int i = 0; i < RANDOM_DRAWS; ++i) {
        const int r = plat::sys::Rand(1, 8);
        if (Free_For_Forced_Step(*this, AreaTile[r], false)) {
            Clear_To_Walk(r);
            return 0;
        }
    }
    return 0;
}

int TEntity::Move_From_Fire() {
    if (!May_Move(*this)) return 0;
    if (Valid_Dir(Facing) && Free_For_Forced_Step(*this, AreaTile[Facing], true)) {
        Clear_To_Walk(Facing);
        return 0;
    }
    for (int i = 0; i < RANDOM_DRAWS; ++i) {
        const int r = plat::sys::Rand(1, 8);
        if (Free_For_Forced_Step(*this, AreaTile[r], true)) {
            Clear_To_Walk(r);
            return 0;
        }
    }
    return 0;
}

} // namespace qv
