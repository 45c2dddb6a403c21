/*
 * Answers an attempt to talk with a single log line, chosen by the first test that holds: the
 * person's Action, a live Attk_Entity, a charm, then the ID. A null entity returns without a line.
 * The person is only read, not changed.
 */
#include "script/npc_interact.h"

#include "creatures/entity.h"
#include "platform/sys.h"
#include "ui/message_log.h"

#include <array>

namespace qv {

namespace {

constexpr int ID_CITIZEN = 60;
constexpr int ID_ACOLYTE = 84;

// NPC_INTERACT picks the index with Rand(0, 2), so that bound must follow the size of this array.
constexpr std::array<const char*, 3> CITIZEN_LINES = {
    ": Pay your taxes, citizen!",
    ": Greetings.",
    ": Don't cause any trouble.",
};

} // namespace

int NPC_INTERACT(const std::shared_ptr<TEntity>& entity) {
    if (!entity) return 0;
    const TEntity& e = *entity;
    if (e.Action == ACTION_STUNNED) {
        Add_Message("This person is unconcious...probably because of something you did.", MSG_WARN);
        return 0;
    }
    if (e.Action == ACTION_NONE) {
        Add_Message("This person has died and cannot talk.", MSG_WARN);
        return 0;
    }
    // A target that no longer exists counts as expired, so it does not keep the person busy.
    if (!e.Attk_Entity.expired()) {
        Add_Message("This person is too busy to talk to you.", MSG_WARN);
        return 0;
    }
    if (e.Effect[EFF_CHARMED] > 0) {
        Add_Message("This target is currently charmed.", MSG_INFO);
        return 0;
    }
    if (e.ID == ID_CITIZEN)
        Add_Message(e.Name + CITIZEN_LINES[static_cast<std::size_t>(plat::sys::Rand(0, 2))], MSG_STORY);
    else if (e.ID == ID_ACOLYTE)
        Add_Message("This Acolyte is deep in thought and completely ignores you.", MSG_STORY);
    else
        Add_Message("This person just ignores you. Perhaps they are too busy to chat.", MSG_EVENT);
    return 0;
}

} // namespace qv
