// The player's derived statistics, and the scaling rule they are built with.
#include "tests/creatures/creature_fixture.h"

#include "creatures/entity_support.h"
#include "shell/framework/tw_framework.h"
#include "shell/system.h"

namespace qvtest {
namespace {

using namespace qv;

// Scale widens the float factor to double, multiplies and cuts towards zero. 0.7f is slightly
// below 0.7, so 10 x 0.7f is 6.9999999 and gives 6, and -10 gives -6; in float arithmetic the
// product would round to 7. A product too large for an int stops at 2147483647.
TEST(ScaleTest, SinglePrecisionConstantsInDoubleTruncated) {
    struct Case {
        int value;
        float factor;
        int expected;
    };
    const Case cases[] = {
        {10, 0.7f, 6},  {10, 0.9f, 8}, {20, 0.7f, 13},  {10, 0.8f, 8}, {10, 0.6f, 6},   {10, 0.4f, 4},
        {10, 0.75f, 7}, {15, 0.5f, 7}, {-10, 0.7f, -6}, {0, 0.3f, 0},  {100, 0.2f, 20}, {2147483647, 4.0f, 2147483647},
    };
    for (const Case& c : cases) EXPECT_EQ(Scale(c.value, c.factor), c.expected) << c.value << " x " << c.factor;
}

// Sets attributes 1 to 8 to one value, which makes the averages and sums of attribute pairs easy
// to work out: with 10 everywhere a pair gives (10 + 10) / 5 = 4.
class DerivedStatsTest : public CreatureTest {
protected:
    void Attributes(int v) {
        for (int i = 1; i <= 8; ++i) hero_->ATTRIBUTE[i] = v;
    }
};

// The curve is steep at first and then flattens: going from 10 to 20 adds 20 points, from 100 to
// 160 only 5. It starts below zero, and the -3 is kept as it is.
TEST_F(DerivedStatsTest, ResistanceBasesFollowTheCurve) {
    // h = (End + X) / 2 with every attribute equal is that attribute.
    const std::pair<int, int> cases[] = {{0, -3},  {1, 0},   {10, 22},  {20, 42}, {30, 56},
                                         {40, 67}, {60, 81}, {100, 94}, {160, 99}};
    for (auto [h, base] : cases) {
        Attributes(h);
        hero_->Update_Stats();
        EXPECT_EQ(hero_->NET_ELM_RESIST, base) << h;
        EXPECT_EQ(hero_->NET_TOX_RESIST, base) << h;
        EXPECT_EQ(hero_->NET_MAG_RESIST, base) << h;
        EXPECT_EQ(hero_->NET_DIS_RESIST, base) << h;
    }
}

// Each resistance has a different average so that a swapped attribute would show. The skill is
// added after the curve, not to the average: elemental is 56 + 3 = 59.
TEST_F(DerivedStatsTest, ResistancesPairEnduranceWithTheirAttributeAndSkill) {
    hero_->ATTRIBUTE[ATT_END] = 20;
    hero_->ATTRIBUTE[ATT_INT] = 40;  // (20 + 40) / 2 = 30: 56
    hero_->ATTRIBUTE[ATT_STR] = 0;   // 10: 22
    hero_->ATTRIBUTE[ATT_PER] = 100; // 60: 81
    hero_->ATTRIBUTE[ATT_WIS] = 20;  // 20: 42
    hero_->SKILL[SK_MEDITATION] = 3;
    hero_->SKILL[SK_SURVIVAL] = 5;
    hero_->Update_Stats();
    EXPECT_EQ(hero_->NET_ELM_RESIST, 56 + 3);
    EXPECT_EQ(hero_->NET_TOX_RESIST, 22 + 5);
    EXPECT_EQ(hero_->NET_MAG_RESIST, 81 + 3);
    EXPECT_EQ(hero_->NET_DIS_RESIST, 42 + 5);
}

// Damage is a fifth of two attributes plus half the skill, and a weapon adds its own Base_Damage:
// (10 + 10) / 5 + 4 / 2 = 6 for the bare hand, and 6 + 5 = 11 with a weapon.
TEST_F(DerivedStatsTest, WeaponKindsGiveDamageReachAndHitSounds) {
    Attributes(10);
    hero_->SKILL[SK_UNARMED_COMBAT] = 4;
    hero_->Update_Stats();
    EXPECT_EQ(hero_->Range, 60);
    EXPECT_EQ(hero_->Base_Damage, (10 + 10) / 5 + 2);
    EXPECT_EQ(hero_->SND_HITMISS, 2);
    EXPECT_EQ(hero_->FLAG_WEAPON_PEN, 0);

    hero_->SKILL[SK_UNARMED_COMBAT] = 0; // no penalty for the bare hand
    hero_->Update_Stats();
    EXPECT_EQ(hero_->FLAG_WEAPON_PEN, 0);

    struct Case {
        int skill;
        int range;
        int sound;
    };
    for (const Case c : {Case{SK_BOW, 600, 3}, Case{SK_THROWN, 400, 2}, Case{SK_SWORDS, 60, 1},
                         Case{SK_CLEAVING, 60, 1}, Case{SK_SHORT_BLADED, 60, 1}, Case{SK_BLUDGEONING, 60, 2}}) {
        // The skill is raised before the weapon is put in hand, since a weapon whose skill is 0
        // would bring the penalty and lower the damage.
        hero_->SKILL[c.skill] = 4;
        // Slot 76 holds the weapon in use, and each Equip replaces the one from the case before.
        Equip(76, "Weapon", c.skill)->Base_Damage = 5;
        hero_->Update_Stats();
        EXPECT_EQ(hero_->Range, c.range) << c.skill;
        EXPECT_EQ(hero_->SND_HITMISS, c.sound) << c.skill;
        EXPECT_EQ(hero_->Base_Damage, 20 / 5 + 2 + 5) << c.skill;
        EXPECT_EQ(hero_->FLAG_WEAPON_PEN, 0);
    }
}

TEST_F(DerivedStatsTest, WeaponWithoutItsSkillCostsAQuarter) {
    Attributes(10);
    Equip(76, "Sword", SK_SWORDS)->Base_Damage = 6; // (4 + 0) + 6 = 10 -> 7
    hero_->Update_Stats();
    EXPECT_EQ(hero_->FLAG_WEAPON_PEN, 1);
    EXPECT_EQ(hero_->Base_Damage, 7);
    // The penalty also applies to hitting: 4 x 0.75 = 3.
    EXPECT_EQ(hero_->NET_ToHit, Scale(4, 0.75f));
}

// Slot 71 is the quiver. Its modifiers count only while a bow is in use.
TEST_F(DerivedStatsTest, BowTakesTheQuiversModifiers) {
    Attributes(10);
    hero_->SKILL[SK_BOW] = 2;
    Equip(76, "Short Bow", SK_BOW);
    auto arrows = Equip(71, "Arrow");
    arrows->ToHit_Mod = 3;
    arrows->Damage_Mod = 2;
    hero_->Update_Stats();
    // The 4 comes from the attributes, the 1 is half the Bow skill of 2 and the 3 is the arrows'
    // modifier, 8 in all.
    EXPECT_EQ(hero_->NET_ToHit, 4 + 1 + 3);
    EXPECT_EQ(hero_->Bonus_Damage, 2);
    EXPECT_EQ(arrows->Rarity, 1); // ammunition in the quiver is always known

    Equip(76, "Sword", SK_SWORDS);
    // The arrows are still in the quiver, so a Bonus_Damage of 0 shows that the sword ignores
    // them; the skill only keeps the weapon penalty out of the picture.
    hero_->SKILL[SK_SWORDS] = 2;
    hero_->Update_Stats();
    EXPECT_EQ(hero_->Bonus_Damage, 0);
}

// Armour worn without its skill lowers both values from 10: light armour to 6 for armour and 8 for
// hitting, heavy armour to 4 and 6. One flag covers both kinds.
TEST_F(DerivedStatsTest, ArmourPenaltiesScaleArmourAndToHit) {
    // (Dex + Spd) / 5 = 10 and (Dex + Conc) / 5 = 10, Unarmed Combat 0.
    hero_->ATTRIBUTE[ATT_DEX] = 25;
    hero_->ATTRIBUTE[ATT_SPD] = 25;
    hero_->ATTRIBUTE[ATT_CONC] = 25;
    hero_->ATTRIBUTE[ATT_STR] = 50; // keeps the pack light
    struct Case {
        int skill_req;
        int ar;
        int tohit;
        int flag;
    };
    for (const Case c : {Case{0, 10, 10, 0}, Case{SK_LIGHT_ARMOR, 6, 8, 1}, Case{SK_HEAVY_ARMOR, 4, 6, 1}}) {
        Equip(75, c.skill_req ? "Mail" : "", c.skill_req);
        hero_->Update_Stats();
        EXPECT_EQ(hero_->NET_AR, c.ar) << c.skill_req;
        EXPECT_EQ(hero_->NET_ToHit, c.tohit) << c.skill_req;
        EXPECT_EQ(hero_->FLAG_ARMOR_PEN, c.flag) << c.skill_req;
    }
    // Shields in the off hand count as heavy.
    Equip(75, "");
    // Slot 75 has just been given an item without a required skill, so the drop to 4 comes from
    // the shield alone.
    Equip(82, "Shield", SK_SHIELDS);
    hero_->Update_Stats();
    EXPECT_EQ(hero_->NET_AR, 4);
}

// Ailments change NET_ATT and leave ATTRIBUTE alone. Results are truncated, so a bit that halves a
// value turns 15 into 7.
TEST_F(DerivedStatsTest, AilmentsScaleTheNetAttributesInOrder) {
    struct Case {
        int bit;
        int attribute;
        int expected; // from 15
    };
    const Case cases[] = {
        {1, ATT_STR, 12}, {2, ATT_DEX, 10}, {2, ATT_SPD, 9},  {3, ATT_CONC, 7}, {4, ATT_END, 6}, {4, ATT_STR, 7},
        {5, ATT_WIS, 4},  {5, ATT_INT, 3},  {5, ATT_CONC, 7}, {6, ATT_STR, 3},  {6, ATT_DEX, 4}, {6, ATT_END, 4},
    };
    for (const Case& c : cases) {
        Attributes(15);
        // Ailments compound, so the bit of the case before has to go before the next one is set.
        hero_->FLAG_AILMENT = 0;
        SetBit(hero_->FLAG_AILMENT, c.bit);
        hero_->Update_Stats();
        EXPECT_EQ(hero_->NET_ATT[c.attribute], c.expected) << "bit " << c.bit << " attribute " << c.attribute;
    }
    Attributes(15);
    hero_->FLAG_AILMENT = 0;
    SetBit(hero_->FLAG_AILMENT, AIL_CURSED);
    hero_->Update_Stats();
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(hero_->NET_ATT[i], 7) << i;
    // Two scalings compound: Dungeon Fever and the curse.
    SetBit(hero_->FLAG_AILMENT, AIL_DUNGEON_FEVER);
    hero_->Update_Stats();
    EXPECT_EQ(hero_->NET_ATT[ATT_STR], 6); // 15 x 0.8 = 12, x 0.5 = 6
}

TEST_F(DerivedStatsTest, Encumbrance) {
    hero_->ATTRIBUTE[ATT_STR] = 25; // maximum 4 x 25 = 100
    hero_->ATTRIBUTE[ATT_DEX] = 20;
    hero_->ATTRIBUTE[ATT_SPD] = 20;
    struct Case {
        double weight;
        int encumbered;
        int overburdened;
    };
    for (const Case c : {Case{88.0, 0, 0}, Case{89.0, 1, 0}, Case{99.5, 1, 0}, Case{100.0, 0, 1}, Case{140.0, 0, 1}}) {
        // The rock goes into the same slot every time, so the weights of the cases do not add up.
        Equip(1, "Rock")->Weight = c.weight;
        hero_->Update_Stats();
        EXPECT_EQ(hero_->Maximum_Weight, 100);
        EXPECT_EQ(hero_->FLAG_ENCUMB, c.encumbered) << c.weight;
        EXPECT_EQ(hero_->FLAG_OVERBURD, c.overburdened) << c.weight;
        // Armour starts at (20 + 20) / 5 = 8 and drops to 4 only while encumbered; an overburdened
        // player keeps the 8 here.
        EXPECT_EQ(hero_->NET_AR, 8 - (c.encumbered ? 4 : 0)) << c.weight;
    }
}

// The load is summed over the pack, the quick slots and the second weapon, with torches counted
// apart: 10 x 0.5 + 1 + 3 + 5 x 0.2 = 10.
TEST_F(DerivedStatsTest, WeightCountsQuantitiesTorchesAndEveryPackSlot) {
    hero_->ATTRIBUTE[ATT_STR] = 10;
    hero_->ATTRIBUTE[ATT_CONC] = 5; // maximum 40 + 10
    Equip(1, "Arrow")->Weight = 0.5;
    Player_Inventory[1]->Quantity = 10;
    Equip(92, "Potion")->Weight = 1.0;  // a quick slot
    Player_Inventory[92]->Quantity = 0; // below 1 counts as one
    Equip(84, "Axe")->Weight = 3.0;     // the second weapon
    hero_->Torches = 5;
    hero_->Update_Stats();
    EXPECT_EQ(hero_->Maximum_Weight, 50);
    // The expected value takes 0.2f widened to double and narrows only the finished sum, so that
    // it follows the rounding of single precision constants.
    EXPECT_FLOAT_EQ(hero_->Current_Weight, static_cast<float>(5.0 + 1.0 + 3.0 + 5 * static_cast<double>(0.2f)));
}

// With a maximum of 0 the load cannot be expressed as a share of it, so this case has to be
// decided without the division and ends as overburdened, not encumbered.
TEST_F(DerivedStatsTest, NoStrengthLeftMeansOverburdenedWithoutDividingByZero) {
    hero_->ATTRIBUTE[ATT_STR] = 1;
    hero_->FLAG_AILMENT = 0;
    SetBit(hero_->FLAG_AILMENT, AIL_FLESHROT); // 1 x 0.2 = 0
    hero_->Update_Stats();
    EXPECT_EQ(hero_->Maximum_Weight, 0);
    EXPECT_EQ(hero_->FLAG_OVERBURD, 1);
    EXPECT_EQ(hero_->FLAG_ENCUMB, 0);
}

// Update_Stats also looks through the pack for certain items by their description and can move
// quest values, so calling it is not free of side effects.
TEST_F(DerivedStatsTest, PackItemsWithRulesOfTheirOwn) {
    Attributes(10);
    for (int s = 1; s <= 9; ++s) Equip(s, "Hive Larvae");
    Equip(20, "Crux of Ages");
    Equip(30, "Crux of Ages");
    hero_->Update_Stats();
    // Nine larvae are one short: the tenth, equipped below, turns Quest[66] from 0 to 2.
    EXPECT_EQ(Sys->Quest[66], 0);
    // 22 is the curve's value for attributes of 10, and the 30 is what the two items add together.
    EXPECT_EQ(hero_->NET_MAG_RESIST, 22 + 30);
    Equip(10, "Hive Larvae");
    hero_->Update_Stats();
    EXPECT_EQ(Sys->Quest[66], 2);

    // The amulet needs no special slot; lying in the pack is enough to move Quest[2] from 1 to 9
    // and to set Quest[3].
    Sys->Quest[2] = 1;
    Equip(40, "Strange Amulet");
    hero_->Update_Stats();
    EXPECT_EQ(Sys->Quest[2], 9);
    EXPECT_EQ(Sys->Quest[3], 1);
}

// A negative effect value marks the flame as belonging to the amulet. That is how Update_Stats can
// end it when the amulet is gone and still leave a positive, running value alone.
TEST_F(DerivedStatsTest, GravediggersAmuletLightsAndEndsItsEndlessFlame) {
    Equip(74, "Gravedigger's Amulet");
    hero_->Update_Stats();
    EXPECT_EQ(hero_->Effect[EFF_GRAVEDIGGERS_FLAME], -70);
    EXPECT_EQ(CheckBit(hero_->Light, ENT_LIGHT_FLAME), 1);
    Equip(74, "");
    hero_->Update_Stats();
    EXPECT_EQ(hero_->Effect[EFF_GRAVEDIGGERS_FLAME], 0);
    EXPECT_EQ(CheckBit(hero_->Light, ENT_LIGHT_FLAME), 0);
    // A flame cast as a spell runs its own course.
    hero_->Effect[EFF_GRAVEDIGGERS_FLAME] = 30;
    hero_->Update_Stats();
    // Slot 74 no longer holds the amulet, yet the 30 stays, since only the amulet's own negative
    // value is removed.
    EXPECT_EQ(hero_->Effect[EFF_GRAVEDIGGERS_FLAME], 30);
}

// The light bit is worked out anew by each Update_Stats, so it follows both the charges and the
// item in slot 82.
TEST_F(DerivedStatsTest, LanternLightsOnlyWithOil) {
    auto lantern = Equip(82, "Lantern");
    hero_->Update_Stats();
    EXPECT_EQ(CheckBit(hero_->Light, ENT_LIGHT_LANTERN), 0);
    // The pointer refers to the same item that lies in the slot, so filling it here needs no
    // second Equip.
    lantern->Charges = 5;
    hero_->Update_Stats();
    EXPECT_EQ(CheckBit(hero_->Light, ENT_LIGHT_LANTERN), 1);
    EXPECT_EQ(hero_->LightR, 230);
    Equip(82, "Shield");
    hero_->Update_Stats();
    EXPECT_EQ(CheckBit(hero_->Light, ENT_LIGHT_LANTERN), 0);
}

TEST_F(DerivedStatsTest, DamageReductionTruncatesAfterEachPiece) {
    hero_->SKILL[SK_HEAVY_ARMOR] = 3;
    Equip(72, "Helm", SK_HEAVY_ARMOR);
    Equip(75, "Plate", SK_HEAVY_ARMOR);
    Equip(79, "Greaves", SK_HEAVY_ARMOR);
    hero_->Update_Stats();
    EXPECT_EQ(hero_->DamageRed, 2); // 1.5 -> 1, 2.5 -> 2, 2.9 -> 2

    hero_->SKILL[SK_LIGHT_ARMOR] = 10;
    // The light pieces go into the same three slots and replace the heavy ones, so nothing of the
    // heavy armour is left in the sum of 8.
    Equip(72, "Cap", SK_LIGHT_ARMOR);
    Equip(75, "Jerkin", SK_LIGHT_ARMOR);
    Equip(79, "Leggings", SK_LIGHT_ARMOR);
    hero_->Update_Stats();
    EXPECT_EQ(hero_->DamageRed, 3 + 3 + 2);
}

// All effects are set before a single Update_Stats, so the expectations are totals in which
// several effects may meet. A negative value means different things to different effects: some
// count it, others ignore it.
TEST_F(DerivedStatsTest, EffectBonusesAndWhenTheyCount) {
    Attributes(10);
    hero_->Effect[EFF_ENCHANTED_WEAPON] = -1; // counts while non-zero
    hero_->Effect_Level[EFF_ENCHANTED_WEAPON] = 3;
    hero_->Effect[EFF_NIMBLENESS] = -1; // counts only while positive
    hero_->Effect_Level[EFF_NIMBLENESS] = 2;
    hero_->Effect[EFF_OGRE_STRENGTH] = 5;
    hero_->Effect_Level[EFF_OGRE_STRENGTH] = 2;
    hero_->Effect[EFF_STONESKIN] = 5;
    hero_->Effect_Level[EFF_STONESKIN] = 4;
    hero_->Effect[EFF_HASTE] = 3;
    hero_->Effect[EFF_KEENSIGHT] = 3;
    hero_->Effect[EFF_REVEAL_MAP] = 4;
    hero_->Effect_Level[EFF_REVEAL_MAP] = 2;
    hero_->Effect[EFF_GREATER_PROTECTION] = 7;
    hero_->Update_Stats();
    EXPECT_EQ(hero_->Bonus_Damage, 6);
    // Nimbleness has a level of 2 but a value of -1, so Dexterity stays at 10.
    EXPECT_EQ(hero_->NET_ATT[ATT_DEX], 10);
    EXPECT_EQ(hero_->NET_ATT[ATT_STR], 20);
    // The first term is the attributes' share, 20 / 5 = 4; the other 15 come from the active
    // effects, 19 in all.
    EXPECT_EQ(hero_->NET_AR, 20 / 5 + 10 + 5);
    EXPECT_EQ(hero_->DamageRed, 7);
    EXPECT_EQ(hero_->NET_ToHit, 4 + 8);
    EXPECT_EQ(hero_->NET_SKILL[SK_CARTOGRAPHY], 6);
    EXPECT_EQ(hero_->NET_ELM_RESIST, 22 + 20);
    EXPECT_EQ(hero_->FLAG_BONUS_R4, 1);
}

// Current points are only cut down to the new maximum, never raised to it: 25 falls to 20 + 2 =
// 22, while 3 magick points out of 10 stay 3.
TEST_F(DerivedStatsTest, WornItemsAddTheirBonusesAndCurrentPointsFollowTheMaxima) {
    Attributes(10);
    hero_->GROSS_HP = 20;
    hero_->Current_HP = 25;
    hero_->GROSS_MP = 10;
    hero_->Current_MP = 3;
    auto ring = Equip(80, "Ring");
    // Resistance names a kind, not an amount: kind 3 adds 20 to the magick resistance and raises
    // FLAG_BONUS_R3.
    ring->Resistance = 3;
    ring->Max_HP_Mod = 2;
    ring->Attribute_Effected = ATT_STR;
    ring->Attribute_Mod = 5;
    ring->Skill_Effected = SK_LORE;
    ring->Skill_Mod = 2;
    ring->AR_Mod = 1;
    ring->Base_AR = 2;
    auto bad = Equip(81, "Odd Ring"); // indices beyond the tables are passed over
    // One index lies above its table and the other below zero, so both ends of the range check are
    // covered; without it these would touch memory outside the arrays.
    bad->Attribute_Effected = 99;
    bad->Skill_Effected = -4;
    hero_->Update_Stats();
    EXPECT_EQ(hero_->MAX_HP, 22);
    EXPECT_EQ(hero_->Current_HP, 22);
    EXPECT_EQ(hero_->Current_MP, 3);
    EXPECT_EQ(hero_->NET_ATT[ATT_STR], 15);
    EXPECT_EQ(hero_->NET_SKILL[SK_LORE], 2);
    EXPECT_EQ(hero_->NET_MAG_RESIST, 22 + 20);
    EXPECT_EQ(hero_->FLAG_BONUS_R3, 1);
    // Both armour values of the ring count, AR_Mod 1 and Base_AR 2, on top of the 4 from the
    // attributes.
    EXPECT_EQ(hero_->NET_AR, 4 + 3);
}

} // namespace
} // namespace qvtest
