// What a player can come to from a new game: a fixpoint over facts. It starts on the start
// map's start cell with nothing in the pack and every quest slot at 0, and applies every
// source of change whose tests can hold, until nothing new follows: the walk over each
// reached map's cells (doors and gates opening as keys, picks and pins come to hand), edges,
// portals and travel scripts; the scripts of reachable objects, triggers, persons' answers,
// deaths, items and texts; merchants' stocks; the game's own hooks and numbered events.
// Each fact is a "can be", never a "must": the check proves that nothing is out of reach.
#pragma once

#include "tools/reach/world.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace qv::reach {

struct Facts {
    std::set<std::string> maps;
    std::map<std::string, std::vector<char>> walked;    // per map: the cells the player can stand on
    std::map<std::string, std::set<int>> seeds;         // per map: where he can arrive
    std::map<std::string, std::set<int>> opened;        // per map: gates a script raised
    std::map<std::string, std::set<std::string>> items; // item -> the distinct sources that give one
    std::map<int, std::set<int>> quests;                // slot -> the values it can hold (0 always)
    std::map<int, std::set<std::string>> steps;         // slot -> the sources that count it up
    std::set<int> persons;                              // kinds met (trees that can be talked to)
    std::set<int> events;                               // numbered events whose call a script reaches
    std::set<int> stories, books;                       // text blocks that can be shown
    std::set<std::string> merchants;                    // trade keys a reached answer opens
    std::set<int> quick_travel;                         // destinations unlocked

    bool Has(const std::string& item) const { return items.count(item) && !items.at(item).empty(); }
    std::size_t Count(const std::string& item) const { return items.count(item) ? items.at(item).size() : 0; }
    bool Quest(int slot, int value) const;
    bool Walked(const std::string& map, int tile) const;
    // The object's cell or one of its eight neighbours can be stood on.
    bool Near(const std::string& map, int tile) const;
    // A cell the player can stand on lies closer than `pixels` to the tile (reading an
    // inscription, a spell striking a trigger or a keg).
    bool Within(const std::string& map, int tile, int pixels) const;
};

// The eight quick-travel destinations: map and arrival tile.
struct QuickTravelStop {
    int number;
    const char* map;
    int tile;
};
extern const std::vector<QuickTravelStop> Quick_Travel_Stops;

// The start map of a new game.
inline constexpr const char* START_MAP = "35";

// Whether a cell lets the player walk on it as the map file stands (no gate raised).
bool Free_Cell(const MapCell& cell);

// The map edges in the order the game tests them, and the cell a step that settles on
// `tile` arrives on in the neighbour beyond that edge (the row's parity kept on the north
// and south edges); -1 when the tile lies outside that edge's band.
enum class Side { North, South, West, East };
int Edge_Arrival(int tile, Side side);

Facts Run_Fixpoint(const World& world);

// The facts in words, one kind a line (for reading what the check found).
std::string Describe(const Facts& facts);

} // namespace qv::reach
