#include "items/item.h"

#include "platform/stream.h"

namespace qv {

void TItem::Load_Item(plat::LEStream& in) {
    Item_Category = in.ReadInt();
    Description = in.ReadLine();
    Weight = in.ReadDouble();
    for (int* field : {&Skill_Req, &Rarity, &Icon, &Value, &Combinable, &Quantity, &Base_Damage, &Base_AR,
                       &Attribute_Effected, &Attribute_Mod, &Skill_Effected, &Skill_Mod, &Max_HP_Mod, &Max_Mana_Mod,
                       &ToHit_Mod, &Damage_Mod, &AR_Mod, &Resistance, &Effect})
        *field = in.ReadInt();
    Script = in.ReadLine();
    Spell = in.ReadLine();
    Spell_Power = in.ReadInt();
    Charges = in.ReadInt();
}

void TItem::Save_Item(plat::LEStream& out) const {
    out.WriteInt(Item_Category);
    out.WriteLine(Description);
    out.WriteDouble(Weight);
    for (const int field :
         {Skill_Req, Rarity, Icon, Value, Combinable, Quantity, Base_Damage, Base_AR, Attribute_Effected, Attribute_Mod,
          Skill_Effected, Skill_Mod, Max_HP_Mod, Max_Mana_Mod, ToHit_Mod, Damage_Mod, AR_Mod, Resistance, Effect})
        out.WriteInt(field);
    out.WriteLine(Script);
    out.WriteLine(Spell);
    out.WriteInt(Spell_Power);
    out.WriteInt(Charges);
}

} // namespace qv
