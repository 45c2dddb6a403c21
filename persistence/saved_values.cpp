#include "persistence/saved_values.h"

#include "content/catalogue.h"
#include "creatures/entity.h"
#include "creatures/entity_factory.h"
#include "items/master_item.h"
#include "magic/windows/alchemy_recipes.h"
#include "render/object_pictures.h"
#include "script/script.h"
#include "shell/framework/tw_framework.h"
#include "world/map_model.h"

#include <algorithm>
#include <limits>
#include <string>

namespace qv {

namespace {

// The creature sheet's columns: the kind's number and its hit points.
constexpr std::size_t SHEET_KIND = 2;
constexpr std::size_t SHEET_HP = 12;
// The hit points no character reaches: his maximum grows by a few points a level.
constexpr int HIT_POINTS_BEYOND = 100000;
// The top quality grade adds this much worth to a forged item.
constexpr int TOP_GRADE_WORTH = 1200;
// The largest story counter: the sixteen Spire Guards counted as they fall.
constexpr int STORY_COUNTER_MOST = 16;
constexpr int FACING_FIRST = 1;
// A new character stands unturned until his first step.
constexpr int FACING_UNTURNED = 0;
constexpr int FACING_LAST = 8;

bool In(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// A picture number a cell holds: 0 for none, else one the renderer has a picture for.
bool Floor_Possible(int base) {
    return base == 0 || PIC_ISO_TILESET_BASE.Holds(base);
}
bool Floor_Decal_Possible(int decal) {
    return decal == 0 || static_cast<bool>(Floor_Decal_Picture(decal));
}
bool Object_Decal_Possible(int decal) {
    return decal == 0 || static_cast<bool>(Object_Decal_Picture(decal));
}
bool Object_Possible(int obj) {
    return obj == 0 || static_cast<bool>(Object_Picture(obj));
}
bool Saved_Barrier(int b) {
    return b == BARRIER_FREE || b == BARRIER_WALL || b == BARRIER_LOW || b == BARRIER_PLAYER_PASS;
}

bool Cell_Possible(const MapCell& c) {
    return Saved_Barrier(c.Barrier) && Floor_Possible(c.Base) && Floor_Decal_Possible(c.Base_Decal) &&
           Object_Possible(c.Obj) && Object_Decal_Possible(c.Obj_Decal);
}

} // namespace

CreatureKinds Read_Creature_Kinds() {
    CreatureKinds kinds;
    const plat::StreamPtr stream = plat::ReadStream(ENTITY_SHEET_URL);
    if (!stream) return kinds;
    plat::LEStream in(stream);
    while (!in.Eof()) {
        const std::vector<std::string> cells = Split_Sheet_Line(in.ReadLine());
        // Only a row the creature factory can build from, found as it finds one (by the
        // kind's decimal text, so not the header's); the first of a kind wins, as there.
        if (cells.size() != static_cast<std::size_t>(ENTITY_SHEET_COLUMNS) + 1) continue;
        const int kind = ToInt(cells[SHEET_KIND]);
        if (std::to_string(kind) == cells[SHEET_KIND]) kinds.emplace(kind, ToInt(cells[SHEET_HP]));
    }
    return kinds;
}

int Item_Value_Most() {
    long long most = 0;
    for (int i = 1; i <= Total_Items && static_cast<std::size_t>(i) < Master_Item.size(); ++i)
        if (Master_Item[static_cast<std::size_t>(i)]) most = std::max<long long>(most, Master_Item[i]->Value);
    most += TOP_GRADE_WORTH;
    for (const TImbue_Rule& rule : Imbue_Rules) most += rule.value.back();
    return static_cast<int>(std::min<long long>(most, std::numeric_limits<int>::max()));
}

bool Item_Possible(const TItem& item, int value_most) {
    return In(item.Item_Category, 0, IC_KEY) && PIC_ITEMS_MASTERSHEET.Holds(item.Icon) && In(item.Value, 0, value_most);
}

bool Item_Possible(const TItem& item) {
    return Item_Possible(item, Item_Value_Most());
}

bool Saved_Map_Possible(const MapFile& map) {
    if (!std::all_of(map.Cells.begin(), map.Cells.end(), Cell_Possible)) return false;
    const int value_most = Item_Value_Most();
    for (const MapObject& o : map.Objects)
        for (const TItemPtr& i : o.Item)
            if (i && !Item_Possible(*i, value_most)) return false;
    return true;
}

bool Saved_Creatures_Possible(const std::vector<CreatureRecord>& creatures, const CreatureKinds& kinds) {
    for (const CreatureRecord& r : creatures) {
        const auto kind = kinds.find(r.ID);
        if (kind == kinds.end()) return false;
        // A creature is dead at 0 or below; a blow can take it far below, never above its kind's.
        if (!In(r.Facing, FACING_FIRST, FACING_LAST) || !In(r.Alignment, ALIGN_WILD, ALIGN_HOSTILE) ||
            !In(r.Mobility, MOBILITY_FIXED, MOBILITY_HOLD) || !In(r.Current_HP, -HIT_POINTS_BEYOND, kind->second) ||
            !ValidTile(r.HomeTile))
            return false;
    }
    return true;
}

bool Game_State_Possible(const GameStateFile& game) {
    for (int n = 1; n <= QUESTS_STORED; ++n)
        if (!In(game.Quest[static_cast<std::size_t>(n)], QUEST_REMOVED, QUEST_DONE + STORY_COUNTER_MOST)) return false;
    for (int n = 0; n < NARRATIVE_STORED; ++n)
        if (!In(game.Narrative_Exp[static_cast<std::size_t>(n)], 0, 1)) return false;
    for (int n = 1; n <= NPC_HISTORY_STORED; ++n)
        if (!In(game.NPCHistory[static_cast<std::size_t>(n)], 0, 1)) return false;
    return true;
}

bool Items_Possible(const std::vector<TItemPtr>& items) {
    const int value_most = Item_Value_Most();
    return std::all_of(items.begin(), items.end(),
                       [&](const TItemPtr& i) { return !i || Item_Possible(*i, value_most); });
}

bool Character_Possible(const CharacterFile& c) {
    return !c.Name.empty() && In(c.Current_Level, 1, TOP_LEVEL) && In(c.GROSS_HP, 1, HIT_POINTS_BEYOND - 1) &&
           In(c.Current_HP, 1, HIT_POINTS_BEYOND - 1) && In(c.Facing, FACING_UNTURNED, FACING_LAST) &&
           Items_Possible(c.Pack);
}

} // namespace qv
