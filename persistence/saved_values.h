// The values a saved game's files can hold by the rules, checked after a file has been
// taken apart and before anything of it is used: a file whose bytes parse but hold a value
// no game can make (a creature kind the sheet lacks, a picture no tileset has, an item
// worth more than any the rules make) was damaged or edited, and is refused whole.
#pragma once

#include "items/item.h"
#include "persistence/formats/character_file.h"
#include "persistence/formats/game_state_file.h"
#include "persistence/formats/map_entity_file.h"
#include "persistence/formats/map_file.h"

#include <map>
#include <vector>

namespace qv {

// The creature kinds of the creature sheet, each with its hit points; empty when the sheet
// cannot be read.
using CreatureKinds = std::map<int, int>;
CreatureKinds Read_Creature_Kinds();

// The most an item is worth by the rules: the dearest item of the sheet, raised by the top
// quality grade and by every imbuing the mixer can add.
int Item_Value_Most();

// An item record as the game makes them: a category of the sheet (or 0 for an empty item
// or a placeholder), an icon of the icon sheet and a worth from 0 to Item_Value_Most.
bool Item_Possible(const TItem& item);
bool Item_Possible(const TItem& item, int value_most);
bool Items_Possible(const std::vector<TItemPtr>& items);

// A saved map's cells and objects: barriers as a save writes them, floor, decal and object
// pictures their tilesets hold, items as above.
bool Saved_Map_Possible(const MapFile& map);
// A saved map's creatures: kinds the sheet holds, facings 1 to 8, the three alignments and
// mobilities, hit points no more than the kind's and a home tile on the map.
bool Saved_Creatures_Possible(const std::vector<CreatureRecord>& creatures, const CreatureKinds& kinds);
// The game state: quest states from "removed" to "done" (story counters up to the
// sixteen the story counts), and the narrative and acquaintance marks 0 or 1.
bool Game_State_Possible(const GameStateFile& game);
// The character: a name, a level experience can earn, hit points, a facing 0 to 8 and
// items as above in his pack.
bool Character_Possible(const CharacterFile& character);

} // namespace qv
