// Answering a person through his shipped tree as a conversation answers him: each step
// resolved by the game's rule with the game's visibility tests, each picked response's
// script run by the interpreter at the speaker's tile. Shared by the play tests of the
// persons' quest scripts, with the two moves they make between cases.
#pragma once

#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "dialogue/npc_interact.h"
#include "script/script.h"
#include "shell/system.h"
#include "tests/support/built_tree.h"
#include "world/map_model.h"

#include <string>
#include <vector>

namespace qvtest {

inline qv::TEntityPtr Person_Of_Kind(int id) {
    for (const auto& e : qv::Entity_List)
        if (e->ID == id) return e;
    return nullptr;
}

// Answers the person from his later-meeting opening, each pick the first offered response
// whose text starts so; the first pick that is not offered, or "" when every one was.
inline std::string Answer_By_Tree(int id, const std::vector<std::string>& picks) {
    using namespace qv;
    const TEntityPtr speaker = Person_Of_Kind(id);
    if (!speaker) return "nobody of kind " + std::to_string(id) + " on " + Map_Filename;
    const std::vector<TBranch> tree = Built_Tree(id).value_or(std::vector<TBranch>{});
    if (tree.empty()) return "no tree " + std::to_string(id);
    int branch = 1;
    for (const std::string& pick : picks) {
        const TStep step = Resolve_Step(tree, branch, Player->Name, Branch_Visible);
        const TResponse* chosen = Response_Starting(step, pick);
        if (!chosen) return pick;
        const std::string script = chosen->Script;
        branch = chosen->Target;
        if (!script.empty()) Parse_Script(script, speaker->Tile, 0, 1);
    }
    return "";
}

// Goes to the map, as the game's "map_port" does, unless the player is on it already.
inline void Go_To_Map(const std::string& stem) {
    if (qv::Map_Filename != stem) qv::Parse_Script("map_port " + stem, qv::Player->Tile, 0, 0);
}

// Empties the pack's slots 1 to 69.
inline void Empty_Pack() {
    for (int s = 1; s <= 69; ++s)
        if (qv::Slot_Filled(s)) qv::Parse_Script("remove", qv::Player->Tile, s, 0);
}

} // namespace qvtest
