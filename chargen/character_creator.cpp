#include "chargen/character_creator.h"

#include "creatures/entity.h"
#include "shell/system.h"

#include <memory>

namespace qv {

// Stand-in until the editor's screen lands: a new character is the premade fighter, and a
// level-up changes nothing.
int Character_Creator(int mode) {
    if (!Sys || mode != CHARED_NEW_CHARACTER) return 0;
    Player = std::make_shared<TEntity>();
    Player->Alignment = ALIGN_FRIENDLY;
    Player->Mobility = MOBILITY_WANDER;
    Player->Load("data/fighter");
    Sys->Narrative_Exp[2] = 0;
    Sys->Game_Prepared = 1;
    return 0;
}

} // namespace qv
