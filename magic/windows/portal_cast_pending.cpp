// Until casting's own gate for the book's Portal casts joins this build: the cast begins as
// the book describes it, a fresh record with difficulty 3 and the casting action.
#include "creatures/entity.h"
#include "magic/casting/portal_cast.h"
#include "magic/spell.h"
#include "shell/system.h"
#include "world/map_model.h"

namespace qv {

bool Portal_Anchor_Set(const TEntity& player, int k) {
    if (k < 1 || k > 6) return false;
    const auto i = static_cast<std::size_t>(k);
    return !player.Portal_MapFile[i].empty() && ValidTile(player.Portal_Tile[i]);
}

bool Begin_Portal_Cast(const std::string& name, int k) {
    if (!Player) return false;
    auto cast = std::make_shared<TSpell>();
    cast->Name = name;
    cast->Level = k;
    cast->Difficulty = 3;
    Casting_Spell = std::move(cast);
    Player->Event_Point = Sys ? Sys->TGTicks : 0;
    Player->Action = ACTION_CAST;
    return true;
}

} // namespace qv
