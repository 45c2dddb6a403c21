// The opening of a conversation: the refusals, the fixed lines of the persons without a
// tree, the memory of who has been met and the cue flag, before the steps begin.
#include "dialogue/npc_interact.h"

#include "creatures/entity.h"
#include "dialogue/conversation.h"
#include "platform/sys.h"
#include "shell/system.h"
#include "ui/message_log.h"

#include <array>

namespace qv {

namespace {

constexpr int ID_CITIZEN = 60;
constexpr int ID_ACOLYTE = 84;
constexpr int FIRST_PERSON = 50; // NPCHistory entry ID - 50 belongs to person ID
constexpr int CUE_PERSON_A = 72;
constexpr int CUE_PERSON_B = 88;

constexpr std::array<const char*, 3> CITIZEN_LINES = {
    ": Pay your taxes, citizen!",
    ": Greetings.",
    ": Don't cause any trouble.",
};

// The answer of a person who has no tree, or one that cannot be read.
void Fixed_Line(const TEntity& e) {
    if (e.ID == ID_CITIZEN)
        Add_Message(e.Name + CITIZEN_LINES[static_cast<std::size_t>(plat::sys::Rand(1, 3) - 1)], MSG_STORY);
    else if (e.ID == ID_ACOLYTE)
        Add_Message("This Acolyte is deep in thought and completely ignores you.", MSG_STORY);
    else
        Add_Message("This person just ignores you. Perhaps they are too busy to chat.", MSG_EVENT);
}

// The person's tree, or nothing when there is none or it is damaged.
std::optional<std::vector<TBranch>> Person_Tree(int id) {
    const std::optional<plat::Bytes> bytes = plat::LoadBytes(Tree_Url(id));
    if (!bytes) return std::nullopt;
    return Read_Tree(*bytes);
}

} // namespace

int NPC_INTERACT(const std::shared_ptr<TEntity>& entity) {
    if (!entity) return 0;
    TEntity& e = *entity;
    if (e.Action == ACTION_STUNNED) {
        Add_Message("This person is unconcious...probably because of something you did.", MSG_WARN);
        return 0;
    }
    if (e.Action == ACTION_NONE) {
        Add_Message("This person has died and cannot talk.", MSG_WARN);
        return 0;
    }
    if (!e.Attk_Entity.expired()) {
        Add_Message("This person is too busy to talk to you.", MSG_WARN);
        return 0;
    }
    if (e.Effect[EFF_CHARMED] > 0) {
        Add_Message("This target is currently charmed.", MSG_INFO);
        return 0;
    }
    // The whole tree is read before anything changes, so that a damaged one leaves the
    // person as one without a tree: no memory entry, no cue.
    std::optional<std::vector<TBranch>> tree = Person_Tree(e.ID);
    if (!tree) {
        Fixed_Line(e);
        return 0;
    }
    if (!Sys) return 0;
    if (e.ID == CUE_PERSON_A || e.ID == CUE_PERSON_B) Sys->Drama_Cue = 1;
    // Met from now on, even when the first statement ends the conversation at once.
    int first = 0;
    const int memory = e.ID - FIRST_PERSON;
    if (memory >= 1 && memory < static_cast<int>(Sys->NPCHistory.size())) {
        int& met = Sys->NPCHistory[static_cast<std::size_t>(memory)];
        if (met == 1) first = 1;
        if (met == 0) met = 1;
    }
    if (e.Directions == 8 && Player) e.Face(Player->Tile);
    Conversation(entity, std::move(*tree), first).Run();
    return 0;
}

} // namespace qv
