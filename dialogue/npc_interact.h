// The conversation with a person: the refusals, the fixed lines of those without a tree,
// and the screen on which the person speaks along his dialogue tree while the player picks
// responses. Opened by a click on a friendly person and by the script command trigger_talk.
#pragma once

#include "dialogue/tree/branch.h"

#include <memory>

namespace qv {

struct TEntity;

// Runs the conversation to its end. Always 0.
int NPC_INTERACT(const std::shared_ptr<TEntity>& entity);

// Whether the record may be offered now: its quest tests against Sys.Quest (a quest number
// outside 1 to 100 fails its test) and its item test against the pack, equipment and quick
// slots, by exact description.
bool Branch_Visible(const TBranch& branch);

} // namespace qv
