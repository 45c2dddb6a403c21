/*
 * Finds a cell for a dropped pile with a breadth-first search over the map, and builds the pile
 * there. The two steps are separate: a caller that searches has to test for -1 before it passes
 * the square on, because the build indexes Map_Tile without a check and overwrites the cell's code
 * and object.
 */
#include "script/item_piles.h"

#include "animation/effects.h"
#include "content/catalogue.h"
#include "ui/message_log.h"
#include "world/map_geometry.h"

#include <deque>
#include <memory>
#include <vector>

namespace qv {

namespace {

constexpr int FLARE_ONE = 4;

bool Accepts(const TTile& cell, PileSquare rule) {
    if (cell.Tile_Code != 0 || cell.Obj != 0) return false;
    return rule == PileSquare::NoObject || cell.Barrier == 0;
}

} // namespace

TTInfoPtr Build_Pile(int square, const std::string& name, int tile_code, const std::string& description) {
    auto record = std::make_shared<TTInfo>();
    record->Tile = square;
    record->Description = description;
    // Each slot gets an item object of its own, so naming slot 0 below leaves the others empty.
    for (auto& item : record->Item) item = std::make_shared<TItem>();
    record->Item[0]->Description = name;
    record->Remove_if_Empty = 1;
    TTile& cell = Map_Tile[static_cast<std::size_t>(square)];
    cell.Tile_Code = tile_code;
    cell.Obj = OBJ_LOOT_BAG;
    Ext_Tile_List.push_back(record);
    Add_Message("Something has been dropped!", MSG_EVENT);
    Add_Effect("Flare", square, FLARE_ONE);
    return record;
}

int Nearest_Pile_Square(int tile, PileSquare rule, bool skip_self) {
    if (!ValidTile(tile)) return -1;
    std::vector<char> seen(MAP_TILES, 0);
    std::deque<int> queue{tile};
    // Cells are marked when queued, not when taken out, so one reached from several neighbours is
    // queued once.
    seen[static_cast<std::size_t>(tile)] = 1;
    while (!queue.empty()) {
        const int at = queue.front();
        queue.pop_front();
        const bool self = at == tile;
        // A rejected cell, the start included, still passes the search on to its neighbours.
        if (at != 0 && !(self && skip_self) && Accepts(Map_Tile[static_cast<std::size_t>(at)], rule)) return at;
        const int column = TileColumn(at);
        const int row = TileRow(at);
        const auto& offsets = Neighbour_Offsets[static_cast<std::size_t>(RowParity(at))];
        for (std::size_t p = 1; p < offsets.size(); ++p) {
            const int c = column + offsets[p].first;
            const int r = row + offsets[p].second;
            // Tested before TileAt: from column 0 an offset of -1 gives c = -1, which is dropped.
            if (c < 0 || c >= MAP_WIDTH || r < 0 || r >= MAP_HEIGHT) continue;
            const int next = TileAt(c, r);
            if (seen[static_cast<std::size_t>(next)]) continue;
            seen[static_cast<std::size_t>(next)] = 1;
            queue.push_back(next);
        }
    }
    return -1;
}

} // namespace qv
