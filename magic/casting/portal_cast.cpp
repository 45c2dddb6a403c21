#include "magic/casting/portal_cast.h"

#include "creatures/entity.h"
#include "magic/casting/cast_refusals.h"
#include "magic/spell.h"
#include "shell/system.h"
#include "world/map_model.h"

#include <memory>

namespace qv {

namespace {

constexpr int STAGE_PLAYER = 1;
// Portal's casts cost less than its row of the table says.
constexpr int PORTAL_CAST_DIFFICULTY = 3;

} // namespace

bool Portal_Anchor_Set(const TEntity& player, int k) {
    if (k < 1 || k > 6) return false;
    const auto i = static_cast<std::size_t>(k);
    return !player.Portal_MapFile[i].empty() && ValidTile(player.Portal_Tile[i]);
}

bool Begin_Portal_Cast(const std::string& name, int k) {
    if (!Player || !Sys || k < 1 || k > 6) return false;
    TEntity& p = *Player;
    // Only as the right click would cast: an open book does not stop a step, a stun or the
    // creatures' stage, and a cast begun then would be overwritten or never played.
    if (Sys->STAGE != STAGE_PLAYER || p.Action != ACTION_READY || p.Effect[EFF_PARALYZED] != 0) return false;
    auto cast = std::make_shared<TSpell>();
    cast->Name = name;
    cast->Level = k;
    cast->Difficulty = PORTAL_CAST_DIFFICULTY;
    if (cast->Mana_Cost(k) > p.Current_MP) {
        Refuse_For_Mana();
        return false;
    }
    Casting_Spell = std::move(cast);
    p.Event_Point = Sys->TGTicks;
    p.Action = ACTION_CAST;
    return true;
}

} // namespace qv
