// The player's derived statistics, rebuilt from the base values on every call: equipment,
// effects and ailments in a fixed order, so that each step sees exactly the values the
// steps before it left.
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "script/script.h"
#include "shell/framework/tw_framework.h"
#include "shell/system.h"
#include "turns/armor_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace qv {

namespace {

// The worn items occupy the slots from here to SLOT_LAST_WORN. Steps 3 and 13 walk the same span,
// once before and once after the skill penalties.
constexpr int FIRST_WORN = SLOT_HELM;
constexpr int RANGE_MELEE = 60;
constexpr int RANGE_BOW = 600;
constexpr int RANGE_THROWN = 400;
constexpr float WEAPON_PENALTY = 0.75f;
// Compared strictly with weight carried over weight allowed: a share above this and below 1 is
// encumbered, and from 1 upward the player is overburdened instead.
constexpr float ENCUMBERED_SHARE = 0.89f;
constexpr float TORCH_WEIGHT = 0.2f;
constexpr float RESIST_CURVE = 0.029f;
constexpr int RESIST_ITEM_BONUS = 20;
constexpr int QUEST_AMULET = 2;
constexpr int QUEST_AMULET_NEXT = 3;
constexpr int QUEST_LARVAE = 66;
// Counted in pack slots, not in item quantities.
constexpr int LARVAE_NEEDED = 10;

// One scaling of the ailments table: the attribute and the factor.
struct AilmentScale {
    int attribute;
    float factor;
};

// The scalings of each ailment bit 1 to 7, in their order.
const std::array<std::vector<AilmentScale>, 8> AILMENT_SCALES = {{
    {},
    {{ATT_STR, 0.8f}},
    {{ATT_DEX, 0.7f}, {ATT_SPD, 0.6f}},
    {{ATT_CONC, 0.5f}},
    {{ATT_END, 0.4f}, {ATT_STR, 0.5f}},
    {{ATT_WIS, 0.3f}, {ATT_INT, 0.2f}, {ATT_CONC, 0.5f}},
    {{ATT_STR, 0.2f}, {ATT_DEX, 0.3f}, {ATT_END, 0.3f}},
    {{ATT_STR, 0.5f},
     {ATT_DEX, 0.5f},
     {ATT_SPD, 0.5f},
     {ATT_END, 0.5f},
     {ATT_WIS, 0.5f},
     {ATT_INT, 0.5f},
     {ATT_CONC, 0.5f},
     {ATT_PER, 0.5f}},
}};

// The base of a resistance: 100 minus a curve that falls as h grows.
int Resistance_Base(int h) {
    // With h = 50 the exponent is 3.19 and the curve about 24.3, which gives 75. With h = 160 the
    // exponent is 0 and the result 99, while h = 0 gives -3, so a base can be negative.
    const double x = (160.0 - static_cast<double>(h)) * static_cast<double>(RESIST_CURVE);
    const double v = std::trunc(100.0 - std::exp(x));
    // The clamp comes before the cast because converting a double outside the integer's range is
    // undefined; a very low h makes the exponential infinite.
    return Sat(static_cast<std::int64_t>(std::clamp(v, -2147483648.0, 2147483647.0)));
}

// Entry k of a net table, 0 for an index the table does not have.
int At(const std::array<int, 25>& table, int k) {
    // Skill_Req comes from item data, so an index outside 1 to 24 reads as an untrained skill
    // instead of reaching past the table.
    return k >= 1 && k < static_cast<int>(table.size()) ? table[k] : 0;
}

} // namespace

// Reads ATTRIBUTE, SKILL, GROSS_HP and GROSS_MP without writing them, and resets each total before
// adding to it, so repeated calls do not pile up bonuses. It is more than arithmetic: it can also
// start or end the amulet's flame, switch the lantern's light, lower the current points and move
// quests on. Anything that changes equipment, effects or ailments needs a new call before the
// totals show it.
int TEntity::Update_Stats() {
    // 1. Flags.
    FLAG_ARMOR_PEN = FLAG_WEAPON_PEN = FLAG_ENCUMB = FLAG_OVERBURD = 0;
    FLAG_BONUS_R1 = FLAG_BONUS_R2 = FLAG_BONUS_R3 = FLAG_BONUS_R4 = 0;

    // 2. Base values.
    NET_ATT = ATTRIBUTE;
    NET_ATT[0] = 0;
    NET_SKILL = SKILL;
    NET_SKILL[0] = 0;

    // 3. Attribute and skill bonuses of the worn items.
    Bonus_Damage = 0;
    for (int s = FIRST_WORN; s <= SLOT_LAST_WORN; ++s) {
        const TItem& it = Slot_Item(s);
        // ATT_CONC is the last attribute, so 0 or a value beyond the table means no attribute
        // bonus and never writes outside NET_ATT.
        if (it.Attribute_Effected > 0 && it.Attribute_Effected <= ATT_CONC)
            NET_ATT[it.Attribute_Effected] = Add(NET_ATT[it.Attribute_Effected], it.Attribute_Mod);
        if (it.Skill_Effected > 0 && it.Skill_Effected <= SK_THROWN)
            NET_SKILL[it.Skill_Effected] = Add(NET_SKILL[it.Skill_Effected], it.Skill_Mod);
        Bonus_Damage = Add(Bonus_Damage, it.Damage_Mod);
    }

    // 4. Ammunition in the quiver is always known.
    if (const TItemPtr quiver = Slot_Ptr(SLOT_QUIVER); quiver && !quiver->Description.empty()) quiver->Rarity = 1;

    // 5. Weapon and attribute effects.
    const auto& E = Effect;
    // E and L are references, not copies, so the steps after the amulet see whatever it did to the
    // effects.
    const auto& L = Effect_Level;
    // Tested against 0, so an endless effect with a negative count works too, while the two
    // attribute effects below need turns left. Both weapon effects at level 3 add 12 damage
    // together.
    if (E[EFF_ENCHANTED_WEAPON] != 0) Bonus_Damage = Add(Bonus_Damage, Mul(2, L[EFF_ENCHANTED_WEAPON]));
    if (E[EFF_ENKINDLED_WEAPON] != 0) Bonus_Damage = Add(Bonus_Damage, Mul(2, L[EFF_ENKINDLED_WEAPON]));
    if (E[EFF_NIMBLENESS] > 0) NET_ATT[ATT_DEX] = Add(NET_ATT[ATT_DEX], Mul(5, L[EFF_NIMBLENESS]));
    if (E[EFF_OGRE_STRENGTH] > 0) NET_ATT[ATT_STR] = Add(NET_ATT[ATT_STR], Mul(5, L[EFF_OGRE_STRENGTH]));

    // 6. Ailments weaken the attributes as they now stand.
    for (int bit = AIL_DUNGEON_FEVER; bit <= AIL_CURSED; ++bit) {
        if (!CheckBit(FLAG_AILMENT, bit)) continue;
        // Several ailments compound: Strength 100 under bits 1 and 7 is multiplied by 0.8 and then
        // by 0.5, ending near 40. Item and spell bonuses were added before this and shrink with
        // the rest.
        for (const AilmentScale& s : AILMENT_SCALES[bit]) NET_ATT[s.attribute] = Scale(NET_ATT[s.attribute], s.factor);
    }

    // Taken after items, effects and ailments, these are the values from which the formulas below
    // work. Moving this above step 6 would hide ailments from damage, armour, resistances and
    // carrying capacity.
    const int Str = NET_ATT[ATT_STR], Dex = NET_ATT[ATT_DEX], End = NET_ATT[ATT_END], Spd = NET_ATT[ATT_SPD];
    const int Int = NET_ATT[ATT_INT], Wis = NET_ATT[ATT_WIS], Per = NET_ATT[ATT_PER], Conc = NET_ATT[ATT_CONC];
    const auto& NS = NET_SKILL;

    // 7. Weapon damage and reach.
    Range = RANGE_MELEE;
    const TItem& W = Slot_Item(SLOT_WEAPON);
    const bool armed = !W.Description.empty();
    const int S = W.Skill_Req;
    if (!armed) {
        // Each term is cut to an integer by itself: Str 50, Spd 40 and a skill of 11 give 18 + 5 =
        // 23.
        Base_Damage = Add(Add(Str, Spd) / 5, NS[SK_UNARMED_COMBAT] / 2);
    } else {
        int damage;
        if (S == SK_BOW) {
            damage = Add(Add(Conc, Dex) / 5, NS[SK_BOW] / 2);
            Range = RANGE_BOW;
        } else if (S == SK_THROWN) {
            damage = Add(Add(Str, Dex) / 5, NS[SK_THROWN] / 2);
            Range = RANGE_THROWN;
        } else {
            damage = Add(Add(Str, Spd) / 5, At(NS, S) / 2);
        }
        // The weapon's own damage goes in before the penalty, so an untrained wielder loses a
        // quarter of the whole sum: 18 from attributes and 12 from the weapon make 30, which
        // becomes 22.5 before it is an integer again. Bonus_Damage stays apart and is not reduced.
        damage = Add(damage, W.Base_Damage);
        if (At(NS, S) == 0) {
            damage = Scale(damage, WEAPON_PENALTY);
            FLAG_WEAPON_PEN = 1;
        }
        Base_Damage = damage;
    }

    // 8. Maxima and armour.
    MAX_HP = GROSS_HP;
    MAX_MP = GROSS_MP;
    NET_AR = Add(Dex, Spd) / 5;

    // 9. To-hit.
    if (!armed) {
        NET_ToHit = Add(Add(Dex, Conc) / 5, NS[SK_UNARMED_COMBAT] / 2);
    } else {
        NET_ToHit = Add(Add(Dex, Conc) / 5, At(NS, S) / 2);
        if (At(NS, S) == 0) NET_ToHit = Scale(NET_ToHit, WEAPON_PENALTY);
    }

    // 10. Armour the skills do not cover.
    const int penalty = Check_For_Armor_Skill();
    // Only the part from attributes and skill is scaled here, because the items' armour and to-hit
    // bonuses arrive in step 13. Dex 60 and Spd 40 give 20 armour, which falls to about 14 or 8.
    if (penalty == 1) {
        NET_AR = Scale(NET_AR, 0.7f);
        NET_ToHit = Scale(NET_ToHit, 0.9f);
        FLAG_ARMOR_PEN = 1;
    } else if (penalty == 2) {
        NET_AR = Scale(NET_AR, 0.4f);
        NET_ToHit = Scale(NET_ToHit, 0.7f);
        FLAG_ARMOR_PEN = 1;
    }

    // 11. Resistances.
    NET_ELM_RESIST = Add(Resistance_Base(Add(End, Int) / 2), NS[SK_MEDITATION]);
    NET_TOX_RESIST = Add(Resistance_Base(Add(End, Str) / 2), NS[SK_SURVIVAL]);
    NET_MAG_RESIST = Add(Resistance_Base(Add(End, Per) / 2), NS[SK_MEDITATION]);
    NET_DIS_RESIST = Add(Resistance_Base(Add(End, Wis) / 2), NS[SK_SURVIVAL]);

    // 12. The endless flame of the Gravedigger's Amulet.
    const bool amulet = Slot_Item(SLOT_AMULET).Description == "Gravedigger's Amulet";
    // The test for 0 keeps a flame that is already burning from being applied again at each
    // recalculation.
    if (amulet && Effect[EFF_GRAVEDIGGERS_FLAME] == 0) Apply_Effect(EFF_GRAVEDIGGERS_FLAME, -1);
    // Only an endless flame, with a negative count, ends with the amulet; one with turns left
    // burns on without it.
    if (Effect[EFF_GRAVEDIGGERS_FLAME] < 0 && !amulet) {
        Remove_Effect(EFF_GRAVEDIGGERS_FLAME);
        // The count must be 0 for the test above to light the flame again when the amulet is next
        // worn.
        Effect[EFF_GRAVEDIGGERS_FLAME] = 0;
    }

    // 13. Bonuses of the worn items.
    for (int s = FIRST_WORN; s <= SLOT_LAST_WORN; ++s) {
        const TItem& it = Slot_Item(s);
        // Items of the same kind add up, so two with code 1 give 40 elemental resistance, while
        // the flag only records that there is a bonus.
        switch (it.Resistance) {
        case 1:
            NET_ELM_RESIST = Add(NET_ELM_RESIST, RESIST_ITEM_BONUS);
            FLAG_BONUS_R1 = 1;
            break;
        case 2:
            NET_TOX_RESIST = Add(NET_TOX_RESIST, RESIST_ITEM_BONUS);
            FLAG_BONUS_R2 = 1;
            break;
        case 3:
            NET_MAG_RESIST = Add(NET_MAG_RESIST, RESIST_ITEM_BONUS);
            FLAG_BONUS_R3 = 1;
            break;
        case 4:
            NET_DIS_RESIST = Add(NET_DIS_RESIST, RESIST_ITEM_BONUS);
            FLAG_BONUS_R4 = 1;
            break;
        default:
            break;
        }
        MAX_HP = Add(MAX_HP, it.Max_HP_Mod);
        MAX_MP = Add(MAX_MP, it.Max_Mana_Mod);
        NET_AR = Add(NET_AR, Add(it.Base_AR, it.AR_Mod));
        NET_ToHit = Add(NET_ToHit, it.ToHit_Mod);
    }

    // 14. Greater Protection.
    if (E[EFF_GREATER_PROTECTION] != 0) {
        NET_ELM_RESIST = Add(NET_ELM_RESIST, RESIST_ITEM_BONUS);
        NET_TOX_RESIST = Add(NET_TOX_RESIST, RESIST_ITEM_BONUS);
        NET_MAG_RESIST = Add(NET_MAG_RESIST, RESIST_ITEM_BONUS);
        NET_DIS_RESIST = Add(NET_DIS_RESIST, RESIST_ITEM_BONUS);
        FLAG_BONUS_R1 = FLAG_BONUS_R2 = FLAG_BONUS_R3 = FLAG_BONUS_R4 = 1;
    }

    // 15. A bow takes the arrows' bonuses.
    if (S == SK_BOW && armed) {
        // The arrows count only with a bow in hand, and come after the weapon and armour
        // penalties, so they apply in full.
        const TItem& Q = Slot_Item(SLOT_QUIVER);
        NET_ToHit = Add(NET_ToHit, Q.ToHit_Mod);
        Bonus_Damage = Add(Bonus_Damage, Q.Damage_Mod);
    }

    // 16. The lantern's light.
    const TItem& off = Slot_Item(SLOT_OFF_HAND);
    if (off.Description == "Lantern") {
        // Adjust_Light runs only when the lantern's bit changes, which keeps ordinary
        // recalculations from redoing the light.
        if (off.Charges > 0 && !CheckBit(Light, ENT_LIGHT_LANTERN)) {
            SetBit(Light, ENT_LIGHT_LANTERN);
            Adjust_Light();
        }
    } else if (CheckBit(Light, ENT_LIGHT_LANTERN)) {
        ClearBit(Light, ENT_LIGHT_LANTERN);
        Adjust_Light();
    }

    // 17. The current points within the new maxima.
    Current_HP = std::min(Current_HP, MAX_HP);
    Current_MP = std::min(Current_MP, MAX_MP);

    // 18. The whole pack: weight, and the items with rules of their own.
    double w = 0.0;
    int larvae = 0;
    for (int s = 1; s <= SLOT_LAST; ++s) {
        const TItem& it = Slot_Item(s);
        // A quantity below 1 still weighs as one item. Twenty pieces of 0.1 weigh 2, and a
        // quantity of 0 at 2.5 weighs 2.5.
        w += it.Quantity < 1 ? it.Weight : static_cast<double>(it.Quantity) * it.Weight;
        if (it.Description == "Crux of Ages") NET_MAG_RESIST = Add(NET_MAG_RESIST, 15);
        // Carrying the item is enough, worn or not. Quest state 1 is required, so the hand-over to
        // the next quest does not happen in other states.
        if (it.Description == "Strange Amulet" && Sys && Sys->Quest[QUEST_AMULET] == 1) {
            FinishQuest(QUEST_AMULET);
            TriggerQuest(QUEST_AMULET_NEXT);
        }
        if (it.Description == "Hive Larvae") ++larvae;
    }
    // Rewritten on each call, so the state drops back to 0 once the player holds fewer than ten
    // slots of larvae.
    if (Sys) Sys->Quest[QUEST_LARVAE] = larvae >= LARVAE_NEEDED ? 2 : 0;

    // 19. Weight carried and weight allowed.
    const int torches = Player ? Player->Torches : 0;
    Current_Weight = static_cast<float>(w + static_cast<double>(torches) * static_cast<double>(TORCH_WEIGHT));
    // Str 50 and Conc 40 allow (50 + 20) x 4 = 280.
    const double allowed = (static_cast<double>(Str) + static_cast<double>(Conc) * 0.5) * 4.0;
    Maximum_Weight = Sat(static_cast<std::int64_t>(std::clamp(allowed, -2147483648.0, 2147483647.0)));

    // 20. Encumbrance. Heavy ailments can bring the allowance to nothing: then the player
    // is overburdened, and there is no share to compute.
    if (Maximum_Weight <= 0) {
        FLAG_OVERBURD = 1;
    } else {
        // With 280 allowed, the player is encumbered above about 249.2 and overburdened from 280.
        if (static_cast<double>(Current_Weight) / Maximum_Weight > static_cast<double>(ENCUMBERED_SHARE))
            FLAG_ENCUMB = 1;
        if (Current_Weight >= static_cast<float>(Maximum_Weight)) {
            FLAG_OVERBURD = 1;
            // The two flags exclude each other.
            FLAG_ENCUMB = 0;
        }
    }
    // Takes off about half of the armour that Dex and Spd gave in step 8, after any penalty for
    // armour skill.
    if (FLAG_ENCUMB == 1) NET_AR = Sub(NET_AR, Add(Dex, Spd) / 10);

    // 21. Damage reduction of the armour skills.
    DamageRed = 0;
    const int LA = NS[SK_LIGHT_ARMOR];
    const int HA = NS[SK_HEAVY_ARMOR];
    // The factors say how much reduction one point of the matching armour skill yields for a piece
    // in this slot.
    struct Piece {
        int slot;
        float light;
        float heavy;
    };
    for (const Piece& p : {Piece{SLOT_HELM, 0.3f, 0.5f}, Piece{SLOT_TORSO, 0.3f, 0.5f}, Piece{SLOT_LEGS, 0.2f, 0.3f}}) {
        const int req = Slot_Item(p.slot).Skill_Req;
        double v = DamageRed;
        if (req == SK_LIGHT_ARMOR && LA != 0)
            v += static_cast<double>(p.light) * LA;
        else if (req == SK_HEAVY_ARMOR && HA != 0)
            v += static_cast<double>(p.heavy) * HA;
        else
            continue;
        // The running total is truncated after each piece, not once at the end. Heavy Armor 15
        // with three heavy pieces goes 7, 14, 18, although the fractions would add up to 19.5.
        DamageRed = Sat(static_cast<std::int64_t>(std::clamp(v, -2147483648.0, 2147483647.0)));
    }

    // 22. Late effect bonuses, never scaled.
    if (E[EFF_BLESSED] > 0) {
        Bonus_Damage = Add(Bonus_Damage, L[EFF_BLESSED]);
        NET_ToHit = Add(NET_ToHit, L[EFF_BLESSED]);
    }
    if (E[EFF_ELEMENTAL_ARMOR] > 0) {
        NET_ELM_RESIST = Add(NET_ELM_RESIST, Mul(10, L[EFF_ELEMENTAL_ARMOR]));
        FLAG_BONUS_R1 = 1;
    }
    if (E[EFF_HASTE] > 0) NET_AR = Add(NET_AR, 5);
    if (E[EFF_KEENSIGHT] > 0) NET_ToHit = Add(NET_ToHit, 8);
    // Touches only the net skill, so the trained value in SKILL stays as it is.
    if (E[EFF_REVEAL_MAP] > 0) NET_SKILL[SK_CARTOGRAPHY] = Add(NET_SKILL[SK_CARTOGRAPHY], Mul(3, L[EFF_REVEAL_MAP]));
    if (E[EFF_LEATHERSKIN] > 0) {
        NET_AR = Add(NET_AR, L[EFF_LEATHERSKIN]);
        DamageRed = Add(DamageRed, L[EFF_LEATHERSKIN]);
    }
    if (E[EFF_STONESKIN] > 0) {
        // Adds to Leatherskin when both are active. Level 2 gives 8 armour and 5 reduction.
        NET_AR = Add(NET_AR, Add(L[EFF_STONESKIN], 6));
        DamageRed = Add(DamageRed, Add(L[EFF_STONESKIN], 3));
    }

    // 23. Hit and miss sounds of the weapon.
    if (S == 0 || S == SK_BLUDGEONING || S == SK_THROWN)
        SND_HITMISS = 2;
    else if (S == SK_SWORDS || S == SK_CLEAVING || S == SK_SHORT_BLADED)
        SND_HITMISS = 1;
    else if (S == SK_BOW)
        SND_HITMISS = 3;
    // A weapon skill in none of the groups above leaves SND_HITMISS as it was before the call.
    return 0;
}

} // namespace qv
