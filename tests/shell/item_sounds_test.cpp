/*
 * Checks which sounds an item makes and that they reach the sound cache. The first test is a table
 * over EQP_SFX_Names, which turns an item's category, skill, name and weight into a list of sound
 * names. The second sends items through EQP_SFX and then reads the shared SoundCache and the mixed
 * level, so it needs the sound fixture and sets up its beaker sound before the first call.
 */
#include "items/item.h"
#include "shell/item_sounds.h"
#include "shell/sound_effects.h"
#include "tests/shell/sound_fixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace qv;
using Names = std::vector<std::string>;

// Leaves the other fields at a new item's own values; in the table only the notes give a weight.
TItem Item(int category, int skill, const std::string& name, double weight = 0.0) {
    TItem it;
    it.Item_Category = category;
    it.Skill_Req = skill;
    it.Description = name;
    it.Weight = weight;
    return it;
}

// The spelling of a name decides: Steel Spear sounds but Iron Spear +2 is silent, and Skull is a
// pot while skull is not. Ordered comparisons with a NaN weight are false, and such a note must
// end with the light note's sound.
TEST(ItemSounds, ChosenByCategorySkillNameAndWeight) {
    const struct {
        TItem item;
        Names sounds;
    } cases[] = {
        {TItem{}, {"SFX_Stash"}},
        {Item(IC_QUIVER, 0, "Quiver"), {"SFX_Weapon_EQP_POL"}},
        {Item(IC_TORSO, 0, "Shirt"), {"SFX_Stash"}},
        {Item(IC_TORSO, 4, "Leather Jerkin"), {"SFX_EQP_ARML"}},
        {Item(IC_TORSO, 5, "Chain Hauberk"), {"SFX_EQP_ARMM"}},
        {Item(IC_LEGS, 0, "Breeches"), {"SFX_Stash"}},
        {Item(IC_LEGS, 4, "Leather Leggings"), {"SFX_EQP_ARML"}},
        {Item(IC_LEGS, 5, "Plate Greaves"), {"SFX_EQP_ARMM"}},
        {Item(IC_WEAPON, 21, "Battle Axe"), {"SFX_EQP_ARMM"}},
        {Item(IC_WEAPON, 23, "Longsword"), {"SFX_Weapon_EQP_SWD"}},
        {Item(IC_WEAPON, 20, "Short Bow"), {"SFX_Weapon_EQP_POL"}},
        {Item(IC_WEAPON, 19, "Mace"), {"SFX_Stash"}},
        {Item(IC_WEAPON, 22, "Dagger"), {"SFX_Stash"}},
        {Item(IC_WEAPON, 24, "Stone"), {"SFX_Stash"}},
        {Item(IC_WEAPON, 24, "Diamond-tipped Throwing Dart"), {"SFX_Stash"}},
        {Item(IC_WEAPON, 24, "Steel Spear"), {"SFX_Weapon_EQP_POL"}},
        {Item(IC_WEAPON, 24, "Harpoon"), {"SFX_Weapon_EQP_POL"}},
        {Item(IC_WEAPON, 24, "Throwing Axe"), {}},
        {Item(IC_WEAPON, 24, "Iron Spear +2"), {}},
        {Item(IC_WEAPON, 24, "Poor quality Stone"), {}},
        {Item(IC_WEAPON, 24, "Demon Oil II"), {"SFX_Beaker"}},
        {Item(IC_WEAPON, 24, "Flask of Incinerator Fuel"), {"sfx_beaker"}},
        {Item(IC_WEAPON, 0, "Demon Oil I"), {"SFX_Stash", "SFX_Beaker"}},
        {Item(IC_RING, 0, "Ring"), {"SFX_EQP_Ring"}},
        {Item(IC_KEY, 0, "Iron Key"), {"SFX_Key"}},
        {Item(IC_SCROLL, 0, "Scroll"), {"SFX_STATS_CLOSE"}},
        {Item(IC_MISC, 0, "Skull"), {"SFX_Pot"}},
        {Item(IC_MISC, 0, "Sealed Urn"), {"SFX_Pot"}},
        {Item(IC_MISC, 0, "Empty Flask"), {"SFX_Beaker"}},
        {Item(IC_MISC, 0, "skull"), {"SFX_Stash"}},
        {Item(IC_FOOD, 0, "Bottle of Ale"), {"SFX_Stash"}},
        {Item(IC_POTION, 0, "Healing Draught"), {"SFX_Beaker"}},
        {Item(IC_LOCKPICK, 0, "Lock Pick"), {"SFX_Lockpick"}},
        {Item(IC_NOTE, 0, "Ledger", 1.0), {"SFX_Stash"}},
        {Item(IC_NOTE, 0, "Letter", 0.3), {"SFX_Stats_Close"}},
        {Item(IC_NOTE, 0, "Odd Note", std::nan("")), {"SFX_Stats_Close"}},
        {Item(IC_GEM, 0, "Ruby"), {"SFX_Gem"}},
        {Item(IC_AMULET, 0, "Amulet"), {"SFX_Amulet"}},
        {Item(IC_SHIELD, 6, "Buckler"), {"SFX_Stash"}},
        {Item(IC_GOLD, 0, "150 Gold Pieces"), {"SFX_Stash"}},
        {Item(99, 0, "Nonsense"), {"SFX_Stash"}},
    };
    for (const auto& c : cases) EXPECT_EQ(EQP_SFX_Names(c.item), c.sounds) << c.item.Description;
}

class ItemSoundsPlayed : public qvtest::SoundTest {};

TEST_F(ItemSoundsPlayed, GoThroughTheSoundCacheByExactName) {
    Sound("sound/sfx_beaker.wav", 0.25f);
    EQP_SFX(Item(IC_POTION, 0, "Healing Draught"));
    EQP_SFX(Item(IC_WEAPON, 24, "Flask of Incinerator Fuel"));
    EQP_SFX(TItemPtr{}); // no item at all: the blank item's sound
    // The cache goes by the name as spelled, so the two beaker names make two entries. The count
    // is asserted because the lines below index all three.
    ASSERT_EQ(SoundCache.size(), 3u);
    EXPECT_EQ(SoundCache[0].file, "SFX_Beaker");
    EXPECT_EQ(SoundCache[1].file, "sfx_beaker");
    EXPECT_EQ(SoundCache[2].file, "SFX_Stash");
    // Each beaker sound adds 0.25 while both play; the stash sound is given no file here and adds
    // nothing.
    EXPECT_NEAR(qvtest::MixLevel().left, 0.5f, 1e-3); // the two spellings of one file
}

} // namespace
