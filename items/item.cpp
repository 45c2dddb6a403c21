#include "items/item.h"

#include "items/master_item.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace qv {

namespace {

// The price factor is the single-precision 0.01 (slightly below 0.01), widened without
// change: merchants' prices come out one lower where an exact 0.01 would give a whole number.
const double PRICE_FACTOR = static_cast<double>(0.01f);

// Truncates toward zero; values an int cannot hold are clamped rather than left undefined.
int TruncToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

int ClampToInt(std::int64_t v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

} // namespace

int TItem::Cost(float skill) const {
    // Arrows are sold by the piece at a fixed price whatever the haggling.
    if (Description == "Arrow") return 1;
    if (skill == 0.0f) return ClampToInt(static_cast<std::int64_t>(Value) * 2);
    const double v = Value;
    const double s = skill;
    return TruncToInt(v + v * ((100.0 - 3.5 * s) * PRICE_FACTOR));
}

int TItem::Worth(float skill) const {
    if (Description == "Arrow") return 1;
    const double v = Value;
    if (skill == 0.0f) return TruncToInt(v * 0.5);
    const double s = skill;
    return TruncToInt(v - v * ((50.0 - 2.5 * s) * PRICE_FACTOR));
}

int TItem::Group() const {
    switch (Item_Category) {
    case IC_WEAPON:
    case IC_QUIVER:
        return 1;
    case IC_HELM:
    case IC_CLOAK:
    case IC_TORSO:
    case IC_BELT:
    case IC_GAUNTS:
    case IC_LEGS:
    case IC_SHIELD:
    case IC_BOOTS:
        return 2;
    case IC_AMULET:
    case IC_RING:
    case IC_SCROLL:
    case IC_WAND:
    case IC_POTION:
    case IC_REAGENT:
    case IC_REACTANT:
        return 3;
    case IC_MISC:
    case IC_LOCKPICK:
    case IC_GEM:
    case IC_TORCH:
    case IC_FOOD:
        return 4;
    // A note worth something can be sold like any trinket; a worthless one is a keepsake.
    case IC_NOTE:
        return Value >= 1 ? 4 : 5;
    case IC_GOLD:
    case IC_QUEST:
    case IC_KEY:
    case 999:
        return 5;
    default:
        return 0;
    }
}

void TItem::Clone(const TItem& src) {
    const int projectile = Projectile;
    *this = src;
    Projectile = projectile;
}

std::shared_ptr<TItem> TItem::Copy_Master(int i) {
    auto item = std::make_shared<TItem>();
    if (i < 0 || static_cast<std::size_t>(i) >= Master_Item.size() || !Master_Item[i]) return item;
    const TItem& m = *Master_Item[i];
    item->Item_Category = m.Item_Category;
    item->Description = m.Description;
    item->Weight = m.Weight;
    item->Skill_Req = m.Skill_Req;
    item->Rarity = m.Rarity;
    item->Icon = m.Icon;
    item->Value = m.Value;
    item->Combinable = m.Combinable;
    item->Quantity = m.Quantity;
    item->Base_Damage = m.Base_Damage;
    item->Base_AR = m.Base_AR;
    item->Attribute_Effected = m.Attribute_Effected;
    item->Attribute_Mod = m.Attribute_Mod;
    item->Skill_Effected = m.Skill_Effected;
    item->Skill_Mod = m.Skill_Mod;
    item->Max_HP_Mod = m.Max_HP_Mod;
    item->Max_Mana_Mod = m.Max_Mana_Mod;
    item->ToHit_Mod = m.ToHit_Mod;
    item->Damage_Mod = m.Damage_Mod;
    item->AR_Mod = m.AR_Mod;
    item->Effect = m.Effect;
    item->Resistance = m.Resistance;
    item->Script = m.Script;
    return item;
}

} // namespace qv
