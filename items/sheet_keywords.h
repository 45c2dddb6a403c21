// The words the item sheet uses for categories and skills, with the numbers that replace
// them when a sheet line is read. The replacement goes through the category words first,
// then the skill words, each in the order below.
#pragma once

#include "items/item.h"

#include <array>
#include <string_view>

namespace qv {

struct SheetKeyword {
    std::string_view keyword;
    int number;
};

inline constexpr std::array<SheetKeyword, 26> Category_Keywords = {{
    {"IC_QUIVER", IC_QUIVER}, {"IC_HELM", IC_HELM},         {"IC_CLOAK", IC_CLOAK},     {"IC_AMULET", IC_AMULET},
    {"IC_TORSO", IC_TORSO},   {"IC_WEAPON", IC_WEAPON},     {"IC_BELT", IC_BELT},       {"IC_GAUNTS", IC_GAUNTS},
    {"IC_LEGS", IC_LEGS},     {"IC_RING", IC_RING},         {"IC_SHIELD", IC_SHIELD},   {"IC_BOOTS", IC_BOOTS},
    {"IC_KEY", IC_KEY},       {"IC_QUEST", IC_QUEST},       {"IC_MISC", IC_MISC},       {"IC_GOLD", IC_GOLD},
    {"IC_POTION", IC_POTION}, {"IC_LOCKPICK", IC_LOCKPICK}, {"IC_NOTE", IC_NOTE},       {"IC_GEM", IC_GEM},
    {"IC_SCROLL", IC_SCROLL}, {"IC_WAND", IC_WAND},         {"IC_REAGENT", IC_REAGENT}, {"IC_REACTANT", IC_REACTANT},
    {"IC_TORCH", IC_TORCH},   {"IC_FOOD", IC_FOOD},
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
