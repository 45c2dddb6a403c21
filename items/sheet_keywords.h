// The words the item sheet uses for categories and skills, with the numbers that replace
// them when a sheet line is read. The replacement goes through the category words first,
// then the skill words, each in the order below.
#pragma once

#include <array>
#include <string_view>

namespace qv {

struct SheetKeyword {
    std::string_view keyword;
    int number;
};

inline constexpr std::array<SheetKeyword, 26> Category_Keywords = {{
    {"IC_QUIVER", 2}, {"IC_HELM", 3},   {"IC_CLOAK", 4},   {"IC_AMULET", 11}, {"IC_TORSO", 5},    {"IC_WEAPON", 1},
    {"IC_BELT", 6},   {"IC_GAUNTS", 7}, {"IC_LEGS", 8},    {"IC_RING", 12},   {"IC_SHIELD", 9},   {"IC_BOOTS", 10},
    {"IC_KEY", 26},   {"IC_QUEST", 25}, {"IC_MISC", 18},   {"IC_GOLD", 23},   {"IC_POTION", 15},  {"IC_LOCKPICK", 19},
    {"IC_NOTE", 24},  {"IC_GEM", 20},   {"IC_SCROLL", 13}, {"IC_WAND", 14},   {"IC_REAGENT", 16}, {"IC_REACTANT", 17},
    {"IC_TORCH", 21}, {"IC_FOOD", 22},
}};

inline constexpr std::array<SheetKeyword, 24> Skill_Keywords = {{
    {"SKILL_ALCHEMY", 1},
    {"SKILL_ARCANE_DIVINATION", 2},
    {"SKILL_ARCANE_ELEMENTAL", 3},
    {"SKILL_ARMOR_LIGHT", 4},
    {"SKILL_ARMOR_HEAVY", 5},
    {"SKILL_ARMOR_SHIELDS", 6},
    {"SKILL_CARTOGRAPHY", 7},
    {"SKILL_DODGE", 8},
    {"SKILL_HIDE_SHADOWS", 9},
    {"SKILL_LORE", 10},
    {"SKILL_MEDITATION", 11},
    {"SKILL_MERCANTILE", 12},
    {"SKILL_MOVE_SILENT", 13},
    {"SKILL_PICK_LOCKS", 14},
    {"SKILL_SKULLDUGGERY", 15},
    {"SKILL_SPOT_HIDDEN", 16},
    {"SKILL_SURVIVAL", 17},
    {"SKILL_UNARMED_COMBAT", 18},
    {"SKILL_WEAPON_BLUDGEONING", 19},
    {"SKILL_WEAPON_BOW", 20},
    {"SKILL_WEAPON_CLEAVING", 21},
    {"SKILL_WEAPON_SHORT_BLADE", 22},
    {"SKILL_WEAPON_SWORD", 23},
    {"SKILL_WEAPON_THROWN", 24},
}};

} // namespace qv
