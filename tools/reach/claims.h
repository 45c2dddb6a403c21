// The claims the reachability check makes of a world, in three steps: the maps (every map
// reached from the start map; edges that agree and land on walkable cells; portals that
// arrive and never wait on a script), the fixpoint of what a player can come to, and what
// must then hold (quests, events, fixed tiles, names, the unique items, the kinds placed
// nowhere). Each finding is a stable key, its place and the detail of what was found.
#pragma once

#include "tools/reach/fixpoint.h"
#include "tools/reach/world.h"

#include <string>
#include <vector>

namespace qv::reach {

struct Finding {
    std::string key; // names the claim, never the line: the expected gaps list it
    Place where;
    std::string detail;

    std::string Text() const { return where.Text() + ": " + key + (detail.empty() ? "" : " (" + detail + ")"); }
};

// The rules of the tools/reach/*.txt tables.
struct Rules {
    std::vector<std::vector<std::string>> fixed_tiles; // the words of each rule
    std::vector<Place> fixed_place;
    std::vector<int> events;
    std::vector<Place> event_place;
    std::vector<std::string> maps; // the world's maps
    std::vector<Place> map_place;
};

// Reads fixed_tiles.txt, events.txt and maps.txt from `folder` (messages name them by `shown`).
Rules Load_Rules(const std::string& folder, const std::string& shown, std::vector<std::string>& errors);

// Steps 1 and 3 over the world and its fixpoint; the findings in the order of the steps.
std::vector<Finding> Check_World(const World& world, const Facts& facts, const Rules& rules);

} // namespace qv::reach
