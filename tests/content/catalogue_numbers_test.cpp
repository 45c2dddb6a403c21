// The content catalogue against the game's rules: the game code reads the numbers of map
// objects, decals and floor tiles by the catalogue's names, and maps store the numbers
// themselves, so every name must stand for the number the rules give it, and every group
// for exactly the numbers of the rule, edges on both sides.
#include "content/catalogue.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

using namespace qv;

TEST(CatalogueNumbers, NamesStandForTheRulesNumbers) {
    const struct {
        const char* name;
        int value, rule;
    } names[] = {
        {"OBJ_BARREL", OBJ_BARREL, 3},
        {"OBJ_CRATE_FRAIL", OBJ_CRATE_FRAIL, 5},
        {"OBJ_BROKEN", OBJ_BROKEN, 6},
        {"OBJ_POWDER_KEG", OBJ_POWDER_KEG, 39},
        {"OBJ_LAMP_GLOW", OBJ_LAMP_GLOW, 40},
        {"OBJ_CUPBOARD_WINDOW_OPEN", OBJ_CUPBOARD_WINDOW_OPEN, 50},
        {"OBJ_LOOT_BAG", OBJ_LOOT_BAG, 56},
        {"OBJ_NEEDLE_BRUSH", OBJ_NEEDLE_BRUSH, 95},
        {"OBJ_NEEDLE_BRUSH_THICK", OBJ_NEEDLE_BRUSH_THICK, 96},
        {"OBJ_LAST_SHORT", OBJ_LAST_SHORT, 109},
        {"OBJ_BRAZIER_LIT", OBJ_BRAZIER_LIT, 121},
        {"OBJ_LAMP_POST", OBJ_LAMP_POST, 122},
        {"OBJ_PEDESTAL", OBJ_PEDESTAL, 150},
        {"OBJ_PEDESTAL_AWAKE", OBJ_PEDESTAL_AWAKE, 151},
        {"DECAL_SHADOW", DECAL_SHADOW, 3},
        {"DECAL_BLOOD_1", DECAL_BLOOD_1, 13},
        {"DECAL_BLOOD_2", DECAL_BLOOD_2, 14},
        {"DECAL_BLOOD_3", DECAL_BLOOD_3, 15},
        {"DECAL_DEATH_MARK", DECAL_DEATH_MARK, 19},
        {"DECAL_BURNT", DECAL_BURNT, 23},
        {"DECAL_FIRE_PIT", DECAL_FIRE_PIT, 52},
        {"DECAL_TRAP_REMOVED", DECAL_TRAP_REMOVED, 53},
        {"DECAL_TRAP_KNOWN", DECAL_TRAP_KNOWN, 54},
        {"DECAL_DEBRIS", DECAL_DEBRIS, 62},
        {"DECAL_DEBRIS_PLANKS", DECAL_DEBRIS_PLANKS, 63},
        {"DECAL_RUBBLE", DECAL_RUBBLE, 78},
        {"WALL_DECAL_SCONCE_R", WALL_DECAL_SCONCE_R, 15},
        {"WALL_DECAL_SCONCE_L", WALL_DECAL_SCONCE_L, 16},
        {"WALL_DECAL_SCONCE_LIT_R", WALL_DECAL_SCONCE_LIT_R, 17},
        {"WALL_DECAL_SCONCE_LIT_L", WALL_DECAL_SCONCE_LIT_L, 18},
        {"FLOOR_LAST_DRY", FLOOR_LAST_DRY, 124},
        // The number of cell 0 of each numbered sheet: object n is cell n - 1, n - 101, n - 161,
        // a decal or floor tile n is cell n - 1, an icon n is cell n.
        {"PIC_ISO_TILESET_OBJ_A.first", PIC_ISO_TILESET_OBJ_A.first, 1},
        {"PIC_ISO_TILESET_OBJ_B.first", PIC_ISO_TILESET_OBJ_B.first, 101},
        {"PIC_ISO_TILESET_OBJ_C.first", PIC_ISO_TILESET_OBJ_C.first, 161},
        {"PIC_ISO_TILESET_OBJ_D.first", PIC_ISO_TILESET_OBJ_D.first, 221},
        {"PIC_ISO_TILESET_OBJ_E.first", PIC_ISO_TILESET_OBJ_E.first, 97},
        {"PIC_ISO_TILESET_BASE_DECALS_B.first", PIC_ISO_TILESET_BASE_DECALS_B.first, 193},
        {"PIC_ISO_TILESET_OBJ_DECALS_B.first", PIC_ISO_TILESET_OBJ_DECALS_B.first, 61},
        {"PIC_ISO_TILESET_BASE.first", PIC_ISO_TILESET_BASE.first, 1},
        {"PIC_ISO_TILESET_BASE_DECALS.first", PIC_ISO_TILESET_BASE_DECALS.first, 1},
        {"PIC_ISO_TILESET_OBJ_DECALS.first", PIC_ISO_TILESET_OBJ_DECALS.first, 1},
        {"PIC_ITEMS_MASTERSHEET.first", PIC_ITEMS_MASTERSHEET.first, 0},
    };
    for (const auto& n : names) EXPECT_EQ(n.value, n.rule) << n.name;
}

template <int N> std::function<bool(int)> Has(const CatalogueGroup<N>& group) {
    return [&group](int n) { return group.Has(n); };
}

TEST(CatalogueNumbers, GroupsHoldExactlyTheRulesNumbers) {
    using Spans = std::vector<std::pair<int, int>>;
    const struct {
        const char* name;
        std::function<bool(int)> has;
        Spans rule;
    } groups[] = {
        {"OBJ_CHEST_WOOD", Has(OBJ_CHEST_WOOD), {{7, 10}}},
        {"OBJ_CHEST_IRON", Has(OBJ_CHEST_IRON), {{11, 14}}},
        {"OBJ_CHEST_STONE", Has(OBJ_CHEST_STONE), {{15, 18}}},
        {"OBJ_WATER", Has(OBJ_WATER), {{19, 22}}},
        {"OBJ_CUPBOARD", Has(OBJ_CUPBOARD), {{27, 28}}},
        {"OBJ_CUPBOARD_WINDOW", Has(OBJ_CUPBOARD_WINDOW), {{49, 50}}},
        {"OBJ_WEAPON_RACK", Has(OBJ_WEAPON_RACK), {{57, 59}}},
        {"OBJ_BONES", Has(OBJ_BONES), {{62, 66}}},
        {"OBJ_BURNS_AWAY", Has(OBJ_BURNS_AWAY), {{91, 96}}},
        {"OBJ_DOOR", Has(OBJ_DOOR), {{101, 110}}},
        {"OBJ_DOOR_WOOD", Has(OBJ_DOOR_WOOD), {{101, 104}}},
        {"OBJ_DOOR_IRON", Has(OBJ_DOOR_IRON), {{105, 108}}},
        {"OBJ_WALL", Has(OBJ_WALL), {{161, 220}}},
        {"OBJ_POST", Has(OBJ_POST), {{211, 214}, {219, 220}}},
        {"OBJ_PORTCULLIS_DOWN", Has(OBJ_PORTCULLIS_DOWN), {{215, 216}}},
        {"OBJ_PORTCULLIS_UP", Has(OBJ_PORTCULLIS_UP), {{217, 218}}},
        {"WALL_DECAL_SCONCE_EMPTY", Has(WALL_DECAL_SCONCE_EMPTY), {{15, 16}}},
        {"WALL_DECAL_SCONCE_LIT", Has(WALL_DECAL_SCONCE_LIT), {{17, 18}}},
        {"FLOOR_DIRT", Has(FLOOR_DIRT), {{1, 8}, {124, 125}}},
        {"FLOOR_STONE", Has(FLOOR_STONE), {{13, 78}}},
        {"FLOOR_BRIGHT_GRASS", Has(FLOOR_BRIGHT_GRASS), {{79, 82}}},
        {"FLOOR_SOFT", Has(FLOOR_SOFT), {{1, 12}, {79, 82}}},
        {"FLOOR_WATER", Has(FLOOR_WATER), {{126, 147}}},
        {"FLOOR_FIREPROOF", Has(FLOOR_FIREPROOF), {{55, 60}, {85, 102}}},
    };
    // Every number a map cell can hold, and one on each side.
    for (const auto& g : groups) {
        for (int n = -1; n <= 256; ++n) {
            bool in_rule = false;
            for (const auto& [first, last] : g.rule) in_rule = in_rule || (n >= first && n <= last);
            EXPECT_EQ(g.has(n), in_rule) << g.name << " " << n;
        }
    }
}

} // namespace
