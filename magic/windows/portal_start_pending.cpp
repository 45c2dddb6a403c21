// Until casting provides its own gate for the book's Portal casts, the cast begins as the
// book describes it: a fresh record with difficulty 3 and the casting action.
#include "creatures/entity.h"
#include "magic/spell.h"
#include "magic/windows/portal_start.h"
#include "shell/system.h"

namespace qv {

int Begin_Portal_Cast(const std::string& name, int level) {
    auto cast = std::make_shared<TSpell>();
    cast->Name = name;
    cast->Level = level;
    cast->Difficulty = 3;
    Casting_Spell = std::move(cast);
    if (Player) {
        Player->Event_Point = Sys ? Sys->TGTicks : 0;
        Player->Action = ACTION_CAST;
    }
    return 0;
}

} // namespace qv
