#include "items/forge.h"

#include "content/catalogue.h"

#include "items/master_item.h"
#include "items/sheet_keywords.h"
#include "platform/sys.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

namespace qv {

namespace {

using TierRow = std::array<int, LOOT_TIER_SLOTS>;

// The skills the forge tests, by the item sheet's own words for them.
constexpr int SheetSkill(std::string_view keyword) {
    for (const auto& k : Skill_Keywords)
        if (k.keyword == keyword) return k.number;
    return 0;
}
constexpr int SKILL_ARMOR_LIGHT_REQ = SheetSkill("SKILL_ARMOR_LIGHT");
constexpr int SKILL_ARMOR_HEAVY_REQ = SheetSkill("SKILL_ARMOR_HEAVY");
constexpr int SKILL_WEAPON_THROWN_REQ = SheetSkill("SKILL_WEAPON_THROWN");
static_assert(SKILL_ARMOR_LIGHT_REQ == 4 && SKILL_ARMOR_HEAVY_REQ == 5 && SKILL_WEAPON_THROWN_REQ == 24);

// Higher levels shift the odds toward the rarer tiers; a tier 4 piece needs a level sum
// of 14 or more.
constexpr TierRow TIER_1_2 = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr TierRow TIER_3_4 = {1, 1, 1, 1, 1, 1, 1, 1, 1, 2};
constexpr TierRow TIER_5_6 = {1, 1, 1, 1, 1, 1, 1, 1, 2, 2};
constexpr TierRow TIER_7_8 = {1, 1, 1, 1, 1, 1, 1, 2, 2, 2};
constexpr TierRow TIER_9_10 = {1, 1, 1, 1, 2, 2, 2, 2, 2, 3};
constexpr TierRow TIER_11 = {1, 1, 1, 2, 2, 2, 2, 2, 3, 3};
constexpr TierRow TIER_12 = {1, 1, 2, 2, 2, 2, 2, 2, 3, 3};
constexpr TierRow TIER_13 = {1, 1, 2, 2, 2, 2, 2, 3, 3, 3};
constexpr TierRow TIER_14 = {1, 1, 2, 2, 2, 2, 2, 3, 3, 4};
constexpr TierRow TIER_OTHER = {1, 1, 2, 2, 2, 2, 3, 3, 3, 4};
// Gold and named copies draw a slot too, from a row that holds no tier.
constexpr TierRow TIER_NONE = {};

const TierRow& RowFor(int L) {
    switch (L) {
    case 1:
    case 2:
        return TIER_1_2;
    case 3:
    case 4:
        return TIER_3_4;
    case 5:
    case 6:
        return TIER_5_6;
    case 7:
    case 8:
        return TIER_7_8;
    case 9:
    case 10:
        return TIER_9_10;
    case 11:
        return TIER_11;
    case 12:
        return TIER_12;
    case 13:
        return TIER_13;
    case 14:
        return TIER_14;
    default:
        return TIER_OTHER;
    }
}

enum : int { GRADE_POOR = 0 };

// Grades by the draw from 1 to 10 (column 0 unused), one row per rarity 1 to 4: common
// pieces can only improve, and only tier 2 can come out poor.
constexpr std::array<std::array<int, 11>, 5> GRADES = {{
    {},
    {-1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2},
    {-1, GRADE_POOR, 1, 1, 2, 2, 2, 2, 2, 2, 3},
    {-1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 4},
    {-1, 1, 2, 3, 3, 3, 3, 4, 4, 4, 4},
}};

// What each plus grade adds to the value, by grade 1 to 4.
constexpr std::array<int, 5> GRADE_VALUE = {0, 100, 300, 600, 1200};

// Object pictures of the containers that lift the loot tier.
constexpr bool SmallBonusContainer(int obj) {
    return OBJ_CHEST_IRON.Has(obj);
}
constexpr bool LargeBonusContainer(int obj) {
    return OBJ_CHEST_STONE.Has(obj);
}

int AddSat(int a, int b) {
    const std::int64_t s = static_cast<std::int64_t>(a) + b;
    if (s > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (s < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(s);
}

const TItem* Master(int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= Master_Item.size()) return nullptr;
    return Master_Item[i].get();
}

TItemPtr Gold_Pile(int n) {
    int amount = plat::sys::Rand(2, 15);
    // A caller's amount wins, but the draw is taken all the same.
    if (n != 0) amount = n;
    auto gold = std::make_shared<TItem>();
    gold->Item_Category = IC_GOLD;
    gold->Description = std::to_string(amount) + " gold pieces";
    gold->Value = amount;
    gold->Icon = amount <= 15 ? 197 : (amount <= 99 ? 198 : 199);
    return gold;
}

TItemPtr Named_Copy(const std::string& name) {
    int found = 0;
    for (int i = 1; i <= Total_Items; ++i) {
        const TItem* m = Master(i);
        if (m && m->Description == name) {
            found = i;
            break;
        }
    }
    if (found == 0) return nullptr;
    TItemPtr item = TItem::Copy_Master(found);
    // A new lantern comes filled.
    if (item->Description == "Lantern") item->Charges = 500;
    if (item->Combinable == 0) return item;
    if (item->Item_Category == IC_QUIVER)
        item->Quantity = 10 + plat::sys::Rand(1, 10);
    else if (item->Item_Category == IC_LOCKPICK)
        item->Quantity = plat::sys::Rand(1, 10);
    else
        item->Quantity = 1;
    return item;
}

bool Any_Master(bool (*matches)(const TItem&, int, int), int tier, int n) {
    for (int i = 1; i <= Total_Items; ++i) {
        const TItem* m = Master(i);
        if (m && matches(*m, tier, n)) return true;
    }
    return false;
}

bool Reagent_Match(const TItem& m, int tier, int) {
    return (m.Item_Category == IC_REAGENT || m.Item_Category == IC_REACTANT) && m.Rarity == tier;
}

bool Group_Match(const TItem& m, int tier, int n) {
    return m.Rarity == tier && (n == 0 || m.Group() == n);
}

// Draws whole-table indexes until one matches; every attempt is one draw. A table without
// any match (never the shipped sheet, which holds every group and rarity) gives no item
// instead of drawing forever.
int Pick(bool (*matches)(const TItem&, int, int), int tier, int n) {
    if (!Any_Master(matches, tier, n)) return 0;
    for (;;) {
        const int i = plat::sys::Rand(1, Total_Items);
        const TItem* m = Master(i);
        if (m && matches(*m, tier, n)) return i;
    }
}

void Apply_Grade(TItem& item, int grade) {
    if (grade == GRADE_POOR) {
        item.Description = "Poor quality " + item.Description;
        item.Value /= 2;
    } else {
        item.Description += " +" + std::to_string(grade);
        item.Value = AddSat(item.Value, GRADE_VALUE[grade]);
    }
}

TItemPtr Random_Loot(int tier, int n) {
    bool reagents = false;
    if (n == 0) reagents = plat::sys::Rand(1, 7) == 5;
    int picked = 0;
    if (reagents) {
        if (tier > 2) tier = 2;
        picked = Pick(Reagent_Match, tier, 0);
    } else {
        picked = Pick(Group_Match, tier, n);
    }
    if (picked == 0) return nullptr;
    TItemPtr item = TItem::Copy_Master(picked);

    if (item->Item_Category == IC_LOCKPICK) item->Quantity = plat::sys::Rand(1, 3);
    if (item->Item_Category == IC_QUIVER) {
        const int arrows = 10 + plat::sys::Rand(1, 20);
        // Rarer quivers come in smaller bundles.
        item->Quantity = item->Rarity > 0 ? arrows / item->Rarity : arrows;
    }
    if (item->Skill_Req == SKILL_WEAPON_THROWN_REQ) item->Quantity = plat::sys::Rand(1, 3);
    if (item->Combinable != 0 && item->Quantity == 0) item->Quantity = 1;

    if (plat::sys::Rand(1, 20) != 10) return item;
    const int grade = Loot_Grade(item->Rarity, plat::sys::Rand(1, 10));
    if (grade < 0) return item;
    const int mod = grade == GRADE_POOR ? -1 : grade;
    if (item->Item_Category == IC_WEAPON) {
        Apply_Grade(*item, grade);
        item->Damage_Mod = mod;
    }
    if (item->Skill_Req == SKILL_ARMOR_LIGHT_REQ || item->Skill_Req == SKILL_ARMOR_HEAVY_REQ) {
        Apply_Grade(*item, grade);
        item->AR_Mod = mod;
    }
    return item;
}

} // namespace

int Loot_Tier(int level_sum, int slot) {
    if (slot < 0 || slot >= LOOT_TIER_SLOTS) return 0;
    return RowFor(level_sum)[slot];
}

int Loot_Grade(int rarity, int draw) {
    if (rarity < 1 || rarity > 4 || draw < 1 || draw > 10) return -1;
    return GRADES[rarity][draw];
}

std::shared_ptr<TItem> Forge_Item_From(const std::string& name, int n, const LootOrigin& origin) {
    const TierRow* row = &TIER_NONE;
    if (name.empty()) {
        int L = origin.Level;
        if (SmallBonusContainer(origin.Container_Obj))
            L = AddSat(L, plat::sys::Rand(0, 1));
        else if (LargeBonusContainer(origin.Container_Obj))
            L = AddSat(L, plat::sys::Rand(1, 2));
        row = &RowFor(L);
    }
    // The slot is drawn for every request, so each kind takes the same draws every time.
    const int slot = plat::sys::Rand(0, LOOT_TIER_SLOTS - 1);
    const int tier = (*row)[slot];
    if (name == "Gold") return Gold_Pile(n);
    if (!name.empty()) return Named_Copy(name);
    return Random_Loot(tier, n);
}

} // namespace qv
