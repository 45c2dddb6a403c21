// Answering a person through his shipped tree as a conversation answers him: each step
// resolved by the game's rule with the game's visibility tests, each picked response's
// script run by the interpreter at the speaker's tile.
#pragma once

#include "creatures/entity.h"
#include "dialogue/npc_interact.h"
#include "script/script.h"
#include "shell/system.h"
#include "tests/support/built_tree.h"
#include "world/map_model.h"

#include <string>
#include <vector>

namespace qvtest {

inline qv::TEntityPtr Person(int id) {
    for (const auto& e : qv::Entity_List)
        if (e->ID == id) return e;
    return nullptr;
}

// Answers the person from his later-meeting opening, each pick the first offered response
// whose text starts so; the first pick that is not offered, or "" when every one was.
inline std::string Answer_By_Tree(int id, const std::vector<std::string>& picks) {
    const qv::TEntityPtr speaker = Person(id);
    if (!speaker) return "nobody of kind " + std::to_string(id) + " on " + qv::Map_Filename;
    const std::vector<qv::TBranch> tree = Built_Tree(id).value_or(std::vector<qv::TBranch>{});
    if (tree.empty()) return "no tree " + std::to_string(id);
    int branch = 1;
    for (const std::string& pick : picks) {
        const qv::TStep step = qv::Resolve_Step(tree, branch, qv::Player->Name, qv::Branch_Visible);
        const qv::TResponse* chosen = Response_Starting(step, pick);
        if (!chosen) return pick;
        const std::string script = chosen->Script;
        branch = chosen->Target;
        if (!script.empty()) qv::Parse_Script(script, speaker->Tile, 0, 1);
    }
    return "";
}

} // namespace qvtest
