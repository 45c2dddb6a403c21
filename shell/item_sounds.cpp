/*
 * Chooses sound names from an item's category and, for some categories, from its skill, weight or
 * exact description. EQP_SFX_Names only builds the list, with ArmourSound and WeaponSounds
 * settling their own categories, and the EQP_SFX overloads play it.
 */
#include "shell/item_sounds.h"

#include "creatures/entity.h"
#include "shell/sound_effects.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace qv {

namespace {

// The general fallback, used wherever no more specific sound is chosen, except for thrown weapons.
constexpr const char* STASH = "SFX_Stash";

// The whole description must match, so a changed spelling in the item data or in the lists below
// silently changes the sound. The template lets lists of different lengths share this test.
template <std::size_t N> bool Named(const TItem& item, const std::array<std::string_view, N>& names) {
    return std::find(names.begin(), names.end(), item.Description) != names.end();
}

constexpr std::array<std::string_view, 3> POTTERY = {"Skull", "Femur", "Sealed Urn"};
constexpr std::array<std::string_view, 3> GLASS = {"Bottle of Ale", "Vintage Wine", "Empty Flask"};
constexpr std::array<std::string_view, 4> LIGHT_THROWN = {"Stone", "Diamond-tipped Throwing Dart", "Iron Throwing Dart",
                                                          "Steel Throwing Dart"};
constexpr std::array<std::string_view, 3> POLE_THROWN = {"Harpoon", "Iron Spear", "Steel Spear"};
constexpr std::array<std::string_view, 3> DEMON_OILS = {"Demon Oil I", "Demon Oil II", "Demon Oil III"};

// Torso and leg pieces that require neither armour skill sound like any stashed item.
const char* ArmourSound(const TItem& item) {
    if (item.Skill_Req == SK_LIGHT_ARMOR) return "SFX_EQP_ARML";
    if (item.Skill_Req == SK_HEAVY_ARMOR) return "SFX_EQP_ARMM";
    return STASH;
}

// Appends instead of returning one name because the skill and the description are judged
// separately. "Demon Oil I" under SK_THROWN matches neither thrown list and gives only
// "SFX_Beaker"; under a skill that reaches the default case it gives STASH first, then
// "SFX_Beaker".
void WeaponSounds(const TItem& item, std::vector<std::string>& out) {
    switch (item.Skill_Req) {
    case SK_CLEAVING:
        out.emplace_back("SFX_EQP_ARMM");
        break;
    case SK_SWORDS:
        out.emplace_back("SFX_Weapon_EQP_SWD");
        break;
    case SK_BOW:
        out.emplace_back("SFX_Weapon_EQP_POL");
        break;
    case SK_THROWN:
        // Only the thrown weapons known by name have a sound; a forged name is unknown.
        if (Named(item, LIGHT_THROWN))
            out.emplace_back(STASH);
        else if (Named(item, POLE_THROWN))
            out.emplace_back("SFX_Weapon_EQP_POL");
        break;
    default:
        out.emplace_back(STASH);
        break;
    }
    // Oils and fuel are weapons to the sheet, but they are heard as the glass they come in.
    if (Named(item, DEMON_OILS))
        out.emplace_back("SFX_Beaker");
    else if (item.Description == "Flask of Incinerator Fuel")
        out.emplace_back("sfx_beaker");
}

} // namespace

// Every category except IC_WEAPON adds exactly one name, so callers must be ready for an empty or
// longer list only with weapons.
std::vector<std::string> EQP_SFX_Names(const TItem& item) {
    std::vector<std::string> out;
    switch (item.Item_Category) {
    case IC_QUIVER:
        out.emplace_back("SFX_Weapon_EQP_POL");
        break;
    case IC_TORSO:
    case IC_LEGS:
        out.emplace_back(ArmourSound(item));
        break;
    case IC_WEAPON:
        WeaponSounds(item, out);
        break;
    case IC_RING:
        out.emplace_back("SFX_EQP_Ring");
        break;
    case IC_KEY:
        out.emplace_back("SFX_Key");
        break;
    case IC_SCROLL:
        out.emplace_back("SFX_STATS_CLOSE");
        break;
    case IC_MISC:
        if (Named(item, POTTERY))
            out.emplace_back("SFX_Pot");
        else if (Named(item, GLASS))
            out.emplace_back("SFX_Beaker");
        else
            out.emplace_back(STASH);
        break;
    case IC_POTION:
        out.emplace_back("SFX_Beaker");
        break;
    case IC_LOCKPICK:
        out.emplace_back("SFX_Lockpick");
        break;
    // A weight that is not a number fails the test and counts as light.
    case IC_NOTE:
        out.emplace_back(item.Weight >= 1.0 ? STASH : "SFX_Stats_Close");
        break;
    case IC_GEM:
        out.emplace_back("SFX_Gem");
        break;
    case IC_AMULET:
        out.emplace_back("SFX_Amulet");
        break;
    // A category with no case of its own still makes a sound.
    default:
        out.emplace_back(STASH);
        break;
    }
    return out;
}

void EQP_SFX(const TItem& item) {
    for (const std::string& name : EQP_SFX_Names(item)) SFX(name);
}

void EQP_SFX(const TItemPtr& item) {
    // Both arms yield a TItem by value, which selects the overload above; the temporary lives
    // until that call returns.
    EQP_SFX(item ? *item : TItem{});
}

} // namespace qv
