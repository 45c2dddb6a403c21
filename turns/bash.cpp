// The player's blow at a breakable map object: how the thing in his hand strikes it, the
// missile it spends, the weapon that may fall apart or the bare fist that hurts, and the
// crime of breaking into an owned chest.
#include "turns/combat.h"

#include "animation/effects.h"
#include "content/catalogue.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "platform/sys.h"
#include "script/script.h"
#include "shell/sound_effects.h"
#include "shell/system.h"
#include "turns/use_item.h"
#include "ui/message_log.h"
#include "world/object_damage.h"

#include <memory>

namespace qv {

namespace {

constexpr int LIGHT_BREAK_ODDS = 75; // a weapon that does not cleave or bludgeon breaks sooner
constexpr int HEAVY_BREAK_ODDS = 200;

bool Demon_Oil(const std::string& name) {
    return name == "Demon Oil I" || name == "Demon Oil II" || name == "Demon Oil III";
}

int Blow_Kind(const TEntity& p) {
    const TItem& w = Slot_Item(SLOT_WEAPON);
    int kind = OBJ_HIT_LIGHT;
    if (w.Skill_Req == SK_CLEAVING || w.Skill_Req == SK_BLUDGEONING) kind = OBJ_HIT_HEAVY;
    if (w.Skill_Req == 0) kind = p.NET_SKILL[SK_UNARMED_COMBAT] != 0 ? OBJ_HIT_HEAVY : OBJ_HIT_FIST;
    if (Demon_Oil(w.Description)) kind = OBJ_HIT_BLAST;
    return kind;
}

// A weapon may fall apart on the object; thrown things and bows never do.
void Maybe_Break_Weapon(TEntity& p, int kind) {
    int draw = 0;
    if (kind == OBJ_HIT_LIGHT) draw = plat::sys::Rand(1, LIGHT_BREAK_ODDS);
    if (kind == OBJ_HIT_HEAVY) draw = plat::sys::Rand(1, HEAVY_BREAK_ODDS);
    const TItem& w = Slot_Item(SLOT_WEAPON);
    if (draw != 1 || w.Description.empty() || w.Skill_Req == SK_THROWN || w.Skill_Req == SK_BOW) return;
    Add_Message("Your " + w.Description + " just fell apart!!", MSG_WARN);
    SFX("SFX_Break");
    if (plat::sys::Rand(1, 2) == 1) {
        Add_Message("A piece of it flew up and hit you in the eye!", MSG_HARM);
        p.Trauma(1, DMG_PHYSICAL, 0);
    }
    p.Action = ACTION_READY;
    Player_Inventory[SLOT_WEAPON] = std::make_shared<TItem>();
    p.Update_Stats();
    Overlay_Update();
}

} // namespace

int Player_Bash() {
    if (!Player) return 0;
    std::shared_ptr<TEntity> p = Player;
    const float force = static_cast<float>(Add(plat::sys::Rand(1, p->Base_Damage), p->Bonus_Damage));
    const int kind = Blow_Kind(*p);

    // The missile is spent whether or not it hits anything.
    if (Slot_Item(SLOT_WEAPON).Skill_Req == SK_THROWN) Reduce_Quantity(SLOT_WEAPON);
    if (Slot_Item(SLOT_WEAPON).Skill_Req == SK_BOW) Reduce_Quantity(SLOT_QUIVER);

    if (const TTInfoPtr ext = Selected_Ext_Tile) {
        const int tile = ext->Tile;
        // Water takes no damage: striking it only runs its script, at every blow.
        if (const TTile* cell = Cell(tile); cell && OBJ_WATER.Has(cell->Obj) && !ext->Script.empty()) {
            Parse_Script(ext->Script, tile, 0, 1);
            // A script may have replaced the player, or taken him to another map, whose
            // objects this blow never reached: then it ends here.
            if (!Player) return 0;
            p = Player;
            if (Selected_Ext_Tile != ext) {
                p->Bash_Mode = 0;
                return 0;
            }
        }
        TileTrauma(ext, force, kind);
        Tile_Shake = {tile, Sys ? Sys->TGTicks : 0};
        ADVANCED_SFX("SFX_Bash", tile);
        if (kind == OBJ_HIT_FIST) p->Trauma(1, DMG_PHYSICAL, 0);
        Maybe_Break_Weapon(*p, kind);
        if (const TTile* cell = Cell(tile); cell && cell->Tile_Code == TCODE_CHEST) p->CommitedCrime = 1;
    }
    p->Bash_Mode = 0;
    return 0;
}

} // namespace qv
