// TItem::DrawIcon: how every window shows an item. It lives with the windows because it
// draws with the shared pictures of the running game, which sit above the item tables.
#include "items/item.h"
#include "platform/gfx.h"
#include "shell/startup_assets.h"

namespace qv {

namespace {

// Bonuses that make an item magic; a lowered value never does, nor does the size of a
// bonus whose target is unset.
bool Is_Magic(const TItem& item) {
    for (const int v : {item.Attribute_Effected, item.Skill_Effected, item.Max_HP_Mod, item.Max_Mana_Mod,
                        item.ToHit_Mod, item.Damage_Mod, item.AR_Mod, item.Resistance, item.Effect})
        if (v > 0) return true;
    // A bound spell counts when its name sorts above "0" byte by byte, as the game
    // compares its texts: any name beginning with a letter, never "" or "0".
    return item.Spell > std::string("0");
}

} // namespace

int TItem::DrawIcon(int x, int y) const {
    plat::gfx::DrawImage(Item_Icons, static_cast<float>(x), static_cast<float>(y), Icon);
    if (Combinable != 0) {
        plat::gfx::DrawImage(combcorn, static_cast<float>(x + 15), static_cast<float>(y - 21));
        if (Quantity > 1) {
            plat::gfx::SetImageFont(SmallFont);
            plat::gfx::DrawText(std::to_string(Quantity), static_cast<float>(x - 17), static_cast<float>(y + 7));
        }
    }
    if (Is_Magic(*this)) {
        plat::gfx::SetBlend(plat::gfx::LIGHTBLEND);
        plat::gfx::DrawImage(MagFrame, static_cast<float>(x), static_cast<float>(y));
        plat::gfx::SetBlend(plat::gfx::ALPHABLEND);
    }
    return 0;
}

} // namespace qv
