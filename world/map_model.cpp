/*
 * Holds the current map's cells, object records and burning cells as globals, and finds a cell's
 * record by a walk over the list. GetExtTile and TTInfo::Clone both go through TTInfo::Get, so
 * they agree on which record counts. The clones are detached copies: changing one leaves the map
 * as it was.
 */
#include "world/map_model.h"

#include <algorithm>

namespace qv {

std::vector<TTile> Map_Tile(MAP_TILES);
std::vector<TTInfoPtr> Ext_Tile_List;
std::vector<TFire_TilePtr> Fire_List;
TTInfoPtr Selected_Ext_Tile;

TTInfo::TTInfo() {
    // Each slot gets an item of its own, which lets Clone write through copy->Item[i] without a
    // null check.
    for (TItemPtr& slot : Item) slot = std::make_shared<TItem>();
}

TTInfo::TTInfo(int tile, int value) : TTInfo() {
    Tile = tile;
    Value = value;
}

TTInfoPtr TTInfo::Get(int tile) {
    // Linear from the head: the first record of a cell wins over any later one.
    for (const TTInfoPtr& record : Ext_Tile_List)
        if (record && record->Tile == tile) return record;
    return nullptr;
}

TTInfoPtr TTile::GetExtTile(int tile) {
    return TTInfo::Get(tile);
}

TTile TTile::Clone(int tile) {
    TTile copy;
    if (!ValidTile(tile)) return copy;
    copy = Map_Tile[tile];
    copy.Light = 0;
    return copy;
}

TTInfoPtr TTInfo::Clone(int tile) {
    const TTInfoPtr found = Get(tile);
    if (!found) return nullptr;
    auto copy = std::make_shared<TTInfo>();
    copy->Tile = found->Tile;
    copy->Description = found->Description;
    copy->Description2 = found->Description2;
    copy->Condition = found->Condition;
    copy->Resistance = found->Resistance;
    copy->Lock = found->Lock;
    copy->Trap = found->Trap;
    copy->Value = found->Value;
    copy->State = found->State;
    copy->Discovered = found->Discovered;
    copy->Remove_if_Empty = found->Remove_if_Empty;
    copy->Script = found->Script;
    for (int i = 0; i < TTINFO_SLOTS; ++i)
        if (found->Item[i]) copy->Item[i]->Description = found->Item[i]->Description;
    return copy;
}

void Remove_Ext_Tile(const TTInfoPtr& record) {
    if (!record) return;
    // Matches by pointer, not by Tile: another record on the same cell stays, and Get may then
    // return it.
    std::erase(Ext_Tile_List, record);
}

} // namespace qv
