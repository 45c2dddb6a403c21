/*
 * Helpers that spell bodies share: a refusal that logs, sounds and hands back false, the change of
 * alignment with its crime mark, and a snapshot with membership tests for lists that change during
 * a walk.
 */
#include "magic/casting/body_rules.h"

#include "creatures/entity.h"
#include "shell/sound_effects.h"
#include "ui/message_log.h"
#include "world/map_model.h"

#include <algorithm>

namespace qv {

bool Refuse_Cast(const std::string& text, const std::string& sound) {
    Add_Message(text, MSG_WARN);
    SFX(sound);
    return false;
}

void Turn_Hostile(TEntity& target) {
    if (target.Alignment == ALIGN_FRIENDLY) target.Alignment = ALIGN_HOSTILE;
}

void Note_Crime(const TEntity& target) {
    if (target.Alignment > ALIGN_WILD && Player) Player->CommitedCrime = 1;
}

void Provoke(TEntity& target) {
    Turn_Hostile(target);
    // Reads the alignment Turn_Hostile has just written, so a former friend is judged as hostile
    // here.
    Note_Crime(target);
}

std::vector<std::shared_ptr<TEntity>> Creatures_Now() {
    return Entity_List.Snapshot();
}

bool Still_On_Map(const std::shared_ptr<TEntity>& creature) {
    return creature && Entity_List.Contains(creature.get());
}

bool Still_On_Map(const std::shared_ptr<TTInfo>& record) {
    return record && std::find(Ext_Tile_List.begin(), Ext_Tile_List.end(), record) != Ext_Tile_List.end();
}

} // namespace qv
