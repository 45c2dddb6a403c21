#include "items/item.h"

#include "platform/stream.h"

#include <array>

namespace qv {

namespace {

// The 19 int fields from Skill_Req to Effect, in the order the record stores them.
template <typename Item> auto StoredInts(Item& item) {
    return std::array{&item.Skill_Req,     &item.Rarity,         &item.Icon,
                      &item.Value,         &item.Combinable,     &item.Quantity,
                      &item.Base_Damage,   &item.Base_AR,        &item.Attribute_Effected,
                      &item.Attribute_Mod, &item.Skill_Effected, &item.Skill_Mod,
                      &item.Max_HP_Mod,    &item.Max_Mana_Mod,   &item.ToHit_Mod,
                      &item.Damage_Mod,    &item.AR_Mod,         &item.Resistance,
                      &item.Effect};
}

} // namespace

void TItem::Save_Item(plat::LEStream& out) const {
    out.WriteInt(Item_Category);
    out.WriteLine(Description);
    out.WriteDouble(Weight);
    for (const int* field : StoredInts(*this)) out.WriteInt(*field);
    out.WriteLine(Script);
    out.WriteLine(Spell);
    out.WriteInt(Spell_Power);
    out.WriteInt(Charges);
}

void TItem::Load_Item(plat::LEStream& in) {
    // Read aside and taken over only once the whole record is there: a file that ends
    // inside a record throws before this item changes.
    TItem read;
    read.Item_Category = in.ReadInt();
    read.Description = in.ReadLine();
    read.Weight = in.ReadDouble();
    for (int* field : StoredInts(read)) *field = in.ReadInt();
    read.Script = in.ReadLine();
    read.Spell = in.ReadLine();
    read.Spell_Power = in.ReadInt();
    read.Charges = in.ReadInt();
    Clone(read);
}

} // namespace qv
