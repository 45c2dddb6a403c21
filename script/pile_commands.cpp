// Piles that scripts drop beside their tile: random loot made when first opened, and one
// named item.
#include "script/item_piles.h"
#include "script/script_registry.h"
#include "shell/sound_effects.h"
#include "ui/message_log.h"
#include "world/map_geometry.h"
#include "world/map_model.h"

#include <string>

namespace qv {

namespace {

// Loot is not worth a search across the map: with none of the nine squares free the
// script ends there.
ScriptStep Drop_Loot(ScriptRun& run) {
    const int square = GetFreeSquareNear(run.tile);
    if (square == 0) return ScriptStep::End;
    Build_Pile(square, "Random", TCODE_LOOT, PILE_LOOT_TEXT);
    ADVANCED_SFX("sfx_loot", square);
    return ScriptStep::Next;
}

// A named item may be a quest item, so it is never lost: when the tile and its neighbours
// are all taken, the nearest free square farther out takes the pile.
ScriptStep Drop_Item(ScriptRun& run) {
    const std::string& name = run.Word(1);
    int square = GetFreeSquareNear(run.tile);
    if (square == 0) square = Nearest_Pile_Square(run.tile, PileSquare::Free, false);
    if (square <= 0) {
        Add_Message("CRITICAL ERROR ... NO FREE SPOT FOUND TO DROP ITEM ... PLEASE RELOAD LAST SAVE.", MSG_HARM);
        return ScriptStep::Next;
    }
    Build_Pile(square, name, TCODE_CONTAINER, PILE_ITEM_TEXT);
    ADVANCED_SFX("sfx_loot", square);
    return ScriptStep::Next;
}

} // namespace

void Bind_Pile_Commands(ScriptCommandTable& table) {
    table.Bind("drop_loot", Drop_Loot);
    table.Bind("drop_item", Drop_Item);
}

} // namespace qv
