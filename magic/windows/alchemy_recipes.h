// What the Mix button knows: the fifteen potion recipes, the lantern refill and the three
// imbue rules, as constant tables, and the judgement of one mix from the three slots'
// items and the player's Alchemy rating.
#pragma once

#include "items/item.h"

#include <array>
#include <string>

namespace qv {

class TMixer;

inline constexpr const char* MIX_FLASK = "Empty Flask";
inline constexpr const char* MIX_LANTERN = "Lantern";
inline constexpr const char* MIX_WICK = "Cotton Wick";
inline constexpr const char* MIX_OIL = "Oil";
inline constexpr const char* MIX_ECTOPLASM = "Ectoplasm";
inline constexpr int LANTERN_FULL_CHARGES = 500;

// A product made from `from` upward, until the next band of its recipe begins.
struct TMix_Band {
    int from = 0;
    const char* product = nullptr;
};

struct TPotion_Recipe {
    const char* reagent;
    const char* reactant;
    int required;
    std::array<TMix_Band, 3> bands; // unused bands have no product
};

inline constexpr std::array<TPotion_Recipe, 15> Potion_Recipes = {{
    {"Willow Sap", "Sulfur", 1, {{{1, "Healing Elixir I"}, {5, "Healing Elixir II"}, {10, "Healing Elixir III"}}}},
    {"Mandrake Root", "Acid", 1, {{{1, "Mana Potion I"}, {5, "Mana Potion II"}, {10, "Mana Potion III"}}}},
    {"Mandrake Root",
     "Mercury",
     5,
     {{{5, "Potion of Haste I"}, {10, "Potion of Haste II"}, {15, "Potion of Haste III"}}}},
    {"Ambergris", "Sulfur", 4, {{{4, "Demon Oil I"}, {10, "Demon Oil II"}, {15, "Demon Oil III"}}}},
    {"Willow Sap", "Serpent Venom", 5, {{{5, "Leatherskin I"}, {10, "Leatherskin II"}, {15, "Leatherskin III"}}}},
    {"Ectoplasm", "Charcoal", 10, {{{10, "Invisibility I"}, {15, "Invisibility II"}, {20, "Invisibility III"}}}},
    {"Willow Sap", "Bromine", 1, {{{1, "Potion of Cat's Eyes"}}}},
    {"Belladonna", "Charcoal", 5, {{{5, "Potion of Cure Lesser Disease"}, {10, "Potion of Cure Greater Disease"}}}},
    {"Ambergris", "Acid", 2, {{{2, "Potion of Keensight"}}}},
    {"Jelly Fungus", "Bromine", 4, {{{4, "Potion of Ogre Strength"}}}},
    {"Ectoplasm", "Sulfur", 4, {{{4, "Potion of Greater Protection"}}}},
    {"Belladonna", "Serpent Venom", 4, {{{4, "Detox Serum"}}}},
    {"Jelly Fungus", "Mercury", 3, {{{3, "Potion of Nimbleness"}}}},
    {"Mandrake Root", "Bromine", 3, {{{3, "Potion of Fortified Mana"}}}},
    {"Jelly Fungus", "Serpent Venom", 3, {{{3, "Potion of Stoneskin"}}}},
}};

enum class TImbue_Kind { Damage, Penetration, Protection };

struct TImbue_Rule {
    TImbue_Kind kind;
    int first_category; // the vessel's categories that take it
    int last_category;
    const char* reactant;     // with Ectoplasm as the reagent
    int TItem::*field;        // the modifier set to the tier
    bool suffix;              // whether the name gains " +" and the tier
    std::array<int, 3> value; // Value added at tiers 1, 2 and 3
    const char* message;
};

inline constexpr std::array<TImbue_Rule, 3> Imbue_Rules = {{
    {TImbue_Kind::Damage,
     IC_WEAPON,
     IC_QUIVER,
     "Serpent Venom",
     &TItem::Damage_Mod,
     true,
     {100, 225, 500},
     "This weapon has been imbued with additional damage!"},
    {TImbue_Kind::Penetration,
     IC_WEAPON,
     IC_QUIVER,
     "Mercury",
     &TItem::ToHit_Mod,
     false,
     {50, 125, 300},
     "This weapon has been enhanced to penetrate armor better!"},
    {TImbue_Kind::Protection,
     IC_HELM,
     IC_BOOTS,
     "Spider Silk",
     &TItem::AR_Mod,
     true,
     {100, 250, 500},
     "This armor has been imbued with additional protection!"},
}};

// The imbue tier of a net Alchemy skill: 1 above 4, 2 above 9, 3 above 14; else 0.
int Imbue_Tier(int alchemy);

enum class TMix_Outcome { Blast, Fizzle, Success, Refill, Imbue, Already_Imbued };

struct TMix_Judgement {
    TMix_Outcome outcome = TMix_Outcome::Blast;
    int required = 0;                  // the matched recipe's rating; 0 when none matched
    const char* product = nullptr;     // success: the product to make
    const TImbue_Rule* rule = nullptr; // an imbue outcome: its rule
    int tier = 0;                      // an imbue outcome: its tier
};

// Which outcome the three items make at rating A; changes nothing.
TMix_Judgement Judge_Mix(const TItem& vessel, const TItem& reagent, const TItem& reactant, int alchemy);

// The Mix button with all three slots filled: judges the mix and carries out its outcome
// on the window. After a blast or a fizzle the window is closed.
void Mix_Components(TMixer& mixer);

} // namespace qv
