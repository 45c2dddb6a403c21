// TItem::Forge_Item as the running game calls it: the forge's rules (items/forge.h) fed
// with the player's level and the object under the pointer. It lives with the world
// because the item tables sit below the player, the map and the renderer.
#include "creatures/entity.h"
#include "items/forge.h"
#include "render/game_screen.h"
#include "world/map_model.h"

namespace qv {

std::shared_ptr<TItem> TItem::Forge_Item(const std::string& name, int n) {
    LootOrigin origin;
    // Only random loot reads the game: named items and gold can be forged with no player.
    if (name.empty()) {
        origin.Level = Player ? Player->Level() : 0;
        origin.Container_Obj = ValidTile(HL_Tile) ? Map_Tile[HL_Tile].Obj : 0;
    }
    return Forge_Item_From(name, n, origin);
}

} // namespace qv
