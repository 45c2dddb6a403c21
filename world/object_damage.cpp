#include "world/object_damage.h"

#include "animation/effects.h"
#include "content/catalogue.h"
#include "creatures/entity.h"
#include "persistence/map_load.h"
#include "platform/sys.h"
#include "ui/message_log.h"
#include "world/alter_map.h"
#include "world/traps.h"

#include <string>

namespace qv {

std::array<int, 2> Tile_Shake{};

namespace {

constexpr int MAX_DAMAGE = 100;

// Factor of the attack kind on the force; any other kind leaves it.
float KindFactor(int kind) {
    switch (kind) {
    case OBJ_HIT_HEAVY:
        return 1.0f;
    case OBJ_HIT_LIGHT:
        return 0.5f;
    case OBJ_HIT_FIRE:
        return 1.0f;
    case OBJ_HIT_BLAST:
        return 2.0f;
    case OBJ_HIT_FIST:
        return 0.75f;
    default:
        return 1.0f;
    }
}

// Material factor of an object picture; 0 for pictures that cannot be damaged.
float MaterialFactor(int obj) {
    if (obj == OBJ_BARREL) return 1.5f;
    if (obj == OBJ_CRATE_FRAIL) return 2.5f;
    if (OBJ_CHEST_WOOD.Has(obj)) return 0.5f;
    if (OBJ_CHEST_IRON.Has(obj)) return 0.3f;
    if (OBJ_CHEST_STONE.Has(obj)) return 0.1f;
    if (OBJ_CUPBOARD.Has(obj)) return 1.5f;
    if (OBJ_CUPBOARD_WINDOW.Has(obj)) return 1.5f;
    if (OBJ_DOOR_WOOD.Has(obj)) return 0.5f;
    if (OBJ_DOOR_IRON.Has(obj)) return 0.2f;
    return 0.0f;
}

// The map code that breaks the object of a tile code; 0 for objects that do not break.
int BreakCode(int tile_code) {
    switch (tile_code) {
    case TCODE_BARREL:
    case TCODE_CONTAINER:
        return MAP_BREAK_BARREL;
    case TCODE_CHEST:
        return MAP_BREAK_OBJECT;
    case TCODE_DOOR:
        return MAP_SMASH;
    case TCODE_KEG:
        return MAP_KEG_BLAST;
    default:
        return 0;
    }
}

// Three cells of one map where smashing things is a crime.
bool CrimeTile(int tile) {
    return Map_Filename == "goblin_cit_l2" && (tile == 2066 || tile == 2671 || tile == 3674);
}

} // namespace

int TileTrauma(const std::shared_ptr<TTInfo>& ext, float force, int kind) {
    if (!ext || ext->Condition <= 0 || ext->State == STATE_BROKEN) return 0;
    // Keep the record alive: breaking it may take it out of Ext_Tile_List.
    const std::shared_ptr<TTInfo> record = ext;
    if (CrimeTile(record->Tile) && Player) Player->CommitedCrime = 1;
    if (!ValidTile(record->Tile)) return 0;

    const float blow = force * KindFactor(kind);
    const int obj = Map_Tile[record->Tile].Obj;
    int damage = 0;
    // Any blow sets a powder keg off.
    if (obj == OBJ_POWDER_KEG) {
        damage = MAX_DAMAGE;
    } else {
        // Float times float, widened and truncated toward zero.
        const double raw = static_cast<double>(blow) * static_cast<double>(MaterialFactor(obj));
        damage = raw >= MAX_DAMAGE ? MAX_DAMAGE : static_cast<int>(raw);
    }
    if (damage < 1) return 0;
    if (damage > MAX_DAMAGE) damage = MAX_DAMAGE;

    record->Condition -= damage;
    Add_Effect("Floatie", record->Tile, damage);
    Add_Effect("Wood Chips", record->Tile, 0);

    if (record->Condition < 1) {
        const int code = BreakCode(Map_Tile[record->Tile].Tile_Code);
        if (code != 0) Alter_Map(code, record->Tile, record);
        if (record->Condition < 0) record->Condition = 0;
        return 0;
    }
    if (record->Trap > 0 && plat::sys::Rand(1, 4) == 1) {
        Deploy_Trap(record, nullptr);
        Add_Message("Damage to this object has caused a trap to be sprung!", MSG_HARM);
    }
    if (ValidTile(record->Tile) && Map_Tile[record->Tile].Tile_Code != TCODE_KEG)
        Add_Message("Object condition: " + std::to_string(record->Condition) + "%", MSG_INFO);
    return 0;
}

} // namespace qv
