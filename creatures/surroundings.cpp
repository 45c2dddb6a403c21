// A being's nine tiles, the player's arrival on a tile (traps, spotting, triggers) and
// hiding in shadows.
#include "content/catalogue.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "platform/input.h"
#include "platform/sys.h"
#include "script/script.h"
#include "shell/framework/tw_framework.h"
#include "shell/system.h"
#include "ui/message_log.h"
#include "ui/pointer.h"
#include "world/map_model.h"
#include "world/traps.h"

#include <algorithm>
#include <array>

namespace qv {

namespace {

// Tile surroundings are worked out in two stages. UpdateZones fills AreaTile from Tile, and
// AreaCheck and Check_HideInShadow read it, so it must run again after Tile changes or they look
// at the old place. AreaCheck acts on what the map records hold there, while Check_HideInShadow
// sets FLAG_HIDDEN, which Find_Target reads when a wild or hostile creature considers the player.
constexpr int COVER_PER_OBJECT = 8;

} // namespace

int TEntity::UpdateZones() {
    const auto& delta = ZONE_DELTAS[Y % 2 != 0 ? 1 : 0];
    AreaTile[0] = Tile;
    // The offsets depend on whether the row is odd. A neighbour beyond the map is clamped to its
    // first or last tile, and AreaCheck skips tile 0.
    for (int d = 1; d <= 8; ++d) AreaTile[d] = std::clamp(Add(Tile, delta[d]), 0, MAP_TILES - 1);
    return 0;
}

int TEntity::AreaCheck() {
    const int s = Ability_Spot();
    for (int i = 0; i <= 8; ++i) {
        const int t = AreaTile[i];
        if (t <= 0 || t >= MAP_TILES) continue;
        TTile& cell = Map_Tile[t];
        if (cell.Tile_Code < 1 || cell.Tile_Code > 24) continue;
        const TTInfoPtr record = TTile::GetExtTile(t);
        if (!record) continue;
        int roll = 0;
        if (record->Trap >= 1 && record->Trap <= 4)
            roll = plat::sys::Rand(1, 20);
        else if (record->Trap >= 5)
            roll = plat::sys::Rand(1, 30);

        // Underfoot a trap goes off whether or not it was discovered; spotting is only for the
        // eight neighbours.
        if (i == 0) {
            if (record->Trap > 0) {
                cell.Base_Decal = DECAL_TRAP_KNOWN;
                Deploy_Trap(record, Player);
            }
            if (Map_Tile[t].Tile_Code == TCODE_FLOOR_TRIGGER && !record->Script.empty())
                Parse_Script(record->Script, record->Tile, 0, 1);
            continue;
        }
        if (cell.Tile_Code == TCODE_NEAR_TRIGGER && !record->Script.empty())
            Parse_Script(record->Script, record->Tile, 0, 1);
        // Low rolls succeed: with s at 15, traps 1 to 4 are found 15 times in 20, higher ones 15
        // in 30. Discovered keeps a found trap from being announced again.
        if (record->Trap > 0 && record->Discovered == 0 && roll <= s) {
            record->Discovered = 1;
            TTile& c = Map_Tile[t];
            SetBit(c.Flag, TILE_TRAP_KNOWN);
            if (c.Obj == 0) c.Base_Decal = DECAL_TRAP_KNOWN;
            Play_Notice();
            Add_Message("You have discovered a trap nearby!", MSG_WARN);
            plat::input::FlushKeys();
            Pointer.ClearMouse();
            if (Sys) Sys->ConstWalk = 0;
        }
    }
    return 0;
}

int TEntity::Check_HideInShadow() {
    int cover = 0;
    for (int d = 1; d <= 8; ++d) {
        if (const TTile* c = Cell(AreaTile[d]); c && c->Obj > OBJ_LAST_SHORT) cover += COVER_PER_OBJECT;
    }
    // Cat's Eyes alone is no light of its own: the tile is measured without it.
    const TTile* own = Cell(Tile);
    const int colour = own ? (Light == 8 ? own->BaseShader : own->Shader) : 0;
    // The mean of the three colour bytes: 0x302010 gives (48 + 32 + 16) / 3 = 32.
    Lum = (((colour >> 16) & 255) + ((colour >> 8) & 255) + (colour & 255)) / 3;
    FLAG_HIDDEN = 0;
    const bool lit =
        CheckBit(Light, ENT_LIGHT_TORCH) || CheckBit(Light, ENT_LIGHT_FLAME) || CheckBit(Light, ENT_LIGHT_LANTERN);
    // Net skill 5 beside two tall objects gives 5 * 4 + 16 = 36, so Lum 35 hides and 36 does not.
    if (SKILL[SK_HIDE_IN_SHADOWS] != 0 && !lit && Lum < Add(Mul(NET_SKILL[SK_HIDE_IN_SHADOWS], 4), cover))
        FLAG_HIDDEN = 1;
    return 0;
}

} // namespace qv
