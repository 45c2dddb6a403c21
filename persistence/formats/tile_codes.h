// The kinds of object or event a cell's Tile_Code names. The map loader, the world's rules
// and the map compiler's check of authored maps all read this one list.
#pragma once

namespace qv {

// TTile::Tile_Code.
enum : int {
    TCODE_CONTAINER = 1,
    TCODE_REMAINS = 2,
    TCODE_CHEST = 3,
    TCODE_LOOT = 4,
    TCODE_DOOR = 5,
    TCODE_PORTAL = 6,
    TCODE_FIRE_TRIGGER = 7,
    TCODE_READ_DECAL = 9,
    TCODE_READ_OBJECT = 10,
    TCODE_BARREL = 11,
    TCODE_NEAR_TRIGGER = 12,
    TCODE_SCONCE = 13,
    TCODE_FLOOR_TRIGGER = 14,
    TCODE_KEG = 15,
    TCODE_LIGHT = 25,
    TCODE_SOUND = 30, // 30 to 38: ambient emitter Tile_Code - 29
    TCODE_SOUND_LAST = 38,
};

// A code the game gives a meaning; 0 is a cell without object or event.
constexpr bool Known_Tile_Code(int code) {
    switch (code) {
    case 0:
    case TCODE_CONTAINER:
    case TCODE_REMAINS:
    case TCODE_CHEST:
    case TCODE_LOOT:
    case TCODE_DOOR:
    case TCODE_PORTAL:
    case TCODE_FIRE_TRIGGER:
    case TCODE_READ_DECAL:
    case TCODE_READ_OBJECT:
    case TCODE_BARREL:
    case TCODE_NEAR_TRIGGER:
    case TCODE_SCONCE:
    case TCODE_FLOOR_TRIGGER:
    case TCODE_KEG:
    case TCODE_LIGHT:
        return true;
    default:
        return code >= TCODE_SOUND && code <= TCODE_SOUND_LAST;
    }
}

} // namespace qv
