// Portal's two casts: an anchor set where the player stands, and the way back to it.
#include "animation/effects.h"
#include "creatures/entity.h"
#include "magic/casting/portal_cast.h"
#include "magic/casting/spell_bodies.h"
#include "magic/spell.h"
#include "persistence/map_load.h"
#include "render/game_screen.h"
#include "shell/framework/tw_framework.h"
#include "shell/sound_effects.h"
#include "turns/turn_stages.h"
#include "ui/message_log.h"
#include "world/map_geometry.h"
#include "world/map_model.h"
#include "world/walking.h"

#include <memory>

namespace qv {

namespace {

bool Anchor_Level(const TSpell& cast) {
    return cast.Level >= 1 && cast.Level <= 6;
}

// No creature stands on the cell or is stepping into it.
bool Unoccupied(const TTile& c) {
    return !CheckBit(c.Flag, TILE_OCCUPIED) && !CheckBit(c.Flag, TILE_RESERVED);
}

// The anchor's cell when nothing stands there (the player stood on it when he set it, so
// its floor codes are his to stand on); else the first of it and its neighbours that is
// free by GetFreeSquareNear's rule and holds no creature; 0 when all nine are taken.
int Arrival_Cell(int anchor) {
    if (!ValidTile(anchor)) return 0;
    const TTile& own = Map_Tile[static_cast<std::size_t>(anchor)];
    if (own.Barrier == BARRIER_FREE && Unoccupied(own)) return anchor;
    for (int d = 0; d <= 8; ++d) {
        const int t = Neighbour_Tile(anchor, d);
        if (!ValidTile(t)) continue;
        const TTile& c = Map_Tile[static_cast<std::size_t>(t)];
        if (c.Barrier == BARRIER_FREE && c.Tile_Code == 0 && c.Obj == 0 && Unoccupied(c)) return t;
    }
    return 0;
}

// The move on the current map; a turn passes. Nothing when no cell near the anchor is free.
void Recall_Here(TEntity& p, int anchor) {
    const int from = p.Tile;
    if (ValidTile(from)) Map_Tile[static_cast<std::size_t>(from)].Barrier = BARRIER_FREE;
    const int t = Arrival_Cell(anchor);
    if (t == 0) {
        if (ValidTile(from)) Map_Tile[static_cast<std::size_t>(from)].Barrier = BARRIER_PLAYER;
        return;
    }
    p.X = t % MAP_WIDTH;
    p.Y = t / MAP_WIDTH;
    Global_Map_HandleX = p.X - 8;
    Global_Map_HandleY = p.Y - 18;
    p.Tile = t;
    p.UpdateZones();
    Map_Tile[static_cast<std::size_t>(t)].Barrier = BARRIER_PLAYER;
    EndOfTurn(1);
}

} // namespace

bool Spell_Portal_Set(TSpell& cast) {
    if (!Player || !Anchor_Level(cast)) return true;
    TEntity& p = *Player;
    SFX("SFX_Positive");
    Add_Effect("Shower", p.Tile, 2);
    const auto k = static_cast<std::size_t>(cast.Level);
    p.Portal_Tile[k] = p.Tile;
    p.Portal_MapFile[k] = Map_Filename;
    p.Portal_MapName[k] = Map_Name;
    Add_Message("A Portal has been set for this location. You may Recall it at any time by casting 'Portal' again.",
                MSG_STORY);
    return true;
}

bool Spell_Portal_Recall(TSpell& cast) {
    if (!Player || !Portal_Anchor_Set(*Player, cast.Level)) return true;
    // The loader may replace the player's record: it is read anew after each step.
    const std::shared_ptr<TEntity> player = Player;
    const auto k = static_cast<std::size_t>(cast.Level);
    const int anchor = player->Portal_Tile[k];
    const std::string map = player->Portal_MapFile[k];
    if (map != Map_Filename) {
        Player_Port_To = anchor;
        Load_Dungeon_Level(map, 1);
    } else {
        Recall_Here(*player, anchor);
    }
    if (!Player) return true;
    SFX("SFX_Portal");
    Add_Effect("Port", Player->Tile, 0);
    return true;
}

} // namespace qv
