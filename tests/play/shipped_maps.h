// The shipped maps as a player meets them: their stems, the cells he can walk to on each,
// and the ways between them (portals and the map edges that lead somewhere).
#pragma once

#include "creatures/entity.h"
#include "persistence/map_load.h"
#include "platform/fs.h"
#include "world/map_geometry.h"
#include "world/map_model.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace qvtest {

// Every map the game folder ships, by stem, in name order.
inline std::vector<std::string> Shipped_Map_Stems() {
    std::vector<std::string> stems;
    const auto names = plat::fs::ReadDir(QV_GAME_DIR "/data");
    if (!names) return stems;
    for (const std::string& n : *names)
        if (n.size() > 4 && n.compare(n.size() - 4, 4, ".map") == 0) stems.push_back(n.substr(0, n.size() - 4));
    std::sort(stems.begin(), stems.end());
    return stems;
}

// A cell the player may stand on: free, passable for him alone, or a door he can open.
inline bool Standable(int tile) {
    const qv::TTile& t = qv::Map_Tile[tile];
    return t.Barrier == qv::BARRIER_FREE || t.Barrier == qv::BARRIER_PLAYER_PASS || t.Barrier == qv::BARRIER_MARK ||
           t.Barrier == qv::BARRIER_MARK + 1 || t.Barrier == qv::BARRIER_PLAYER || t.Tile_Code == qv::TCODE_DOOR;
}

// The neighbour of a tile in direction d (1 north to 8 north-west), -1 off the map.
inline int Neighbour(int tile, int d) {
    const int column = qv::TileColumn(tile), row = qv::TileRow(tile);
    const auto& [dc, dr] = qv::Neighbour_Offsets[row % 2 != 0 ? 1 : 0][d];
    const int c = column + dc, r = row + dr;
    if (c < 0 || c >= qv::MAP_WIDTH || r < 0 || r >= qv::MAP_HEIGHT) return -1;
    return qv::TileAt(c, r);
}

// The cells of the current map the player can walk to from the given ones, step by step
// to standable neighbours, in tile order.
inline std::vector<int> Reachable_Cells(const std::vector<int>& from) {
    std::vector<char> seen(qv::MAP_TILES, 0);
    std::vector<int> open;
    for (int t : from)
        if (qv::ValidTile(t) && Standable(t) && !seen[t]) {
            seen[t] = 1;
            open.push_back(t);
        }
    while (!open.empty()) {
        const int t = open.back();
        open.pop_back();
        for (int d = qv::DIR_N; d <= qv::DIR_NW; ++d) {
            const int n = Neighbour(t, d);
            if (n < 0 || seen[n] || !Standable(n)) continue;
            seen[n] = 1;
            open.push_back(n);
        }
    }
    std::vector<int> cells;
    for (int t = 0; t < qv::MAP_TILES; ++t)
        if (seen[t]) cells.push_back(t);
    return cells;
}

// A portal of the current map: its cell and the record's target and arrival.
struct Portal {
    int tile = 0;
    std::string target;
    int arrival = 0; // 0: the target's own position
};
inline std::vector<Portal> Portals_Here() {
    std::vector<Portal> portals;
    for (const auto& r : qv::Ext_Tile_List)
        if (qv::ValidTile(r->Tile) && qv::Map_Tile[r->Tile].Tile_Code == qv::TCODE_PORTAL)
            portals.push_back({r->Tile, r->Description, r->Description2.empty() ? 0 : std::stoi(r->Description2)});
    return portals;
}

// The usable objects of the current map whose scripts travel at once (no test first):
// "map_port STEM" and, when the script moves him, "move_player TILE" as the arrival.
inline std::vector<Portal> Travel_Objects_Here() {
    std::vector<Portal> ways;
    for (const auto& r : qv::Ext_Tile_List) {
        if (!qv::ValidTile(r->Tile) || qv::Map_Tile[r->Tile].Tile_Code == qv::TCODE_PORTAL) continue;
        const std::string& s = r->Script;
        const std::size_t port = s.find("map_port ");
        if (port == std::string::npos || s.find("cond_") != std::string::npos) continue;
        Portal way{r->Tile, s.substr(port + 9, s.find_first_of(" ;", port + 9) - port - 9), 0};
        if (const std::size_t move = s.find("move_player ", port); move != std::string::npos)
            way.arrival = std::atoi(s.c_str() + move + 12);
        ways.push_back(way);
    }
    return ways;
}

} // namespace qvtest
