// A recorder of the named effects the game starts, for tests: while it runs, every
// Add_Effect call is kept in the order made, with whether its tile lay within the player's
// reach. It is no part of a game: the game's reset leaves it alone, and it records nothing
// until a test starts it.
#pragma once

#include <string>
#include <vector>

namespace qv {

struct TEffect_Call {
    std::string Name;
    int Tile = 0;
    int Variant = 0;
    bool Reached = false; // within 8 columns and 17 rows of the player: the effect was made
};

// Empties the record and starts recording.
void Start_Effect_Log();
// Stops recording and empties the record.
void Stop_Effect_Log();
// Empties the record; recording goes on if it was running.
void Clear_Effect_Log();
// The calls recorded since the last start or clear, oldest first.
const std::vector<TEffect_Call>& Effect_Log();

// Add_Effect's side of the recorder: keeps the call while recording runs.
void Record_Effect(const std::string& name, int tile, int variant, bool reached);

} // namespace qv
