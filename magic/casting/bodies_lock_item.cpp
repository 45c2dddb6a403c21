// The spells that act on things: Lock Melt opens the lock of the object touched, Trapkill
// tries to take its trap away, and Lore identifies an item of the pack.
#include "animation/effects.h"
#include "animation/screen_fx.h"
#include "creatures/entity_support.h"
#include "items/item.h"
#include "magic/casting/body_rules.h"
#include "magic/casting/spell_bodies.h"
#include "magic/spell.h"
#include "platform/sys.h"
#include "shell/sound_effects.h"
#include "ui/message_log.h"
#include "ui/pointer.h"
#include "world/alter_map.h"
#include "world/map_model.h"

#include <string>

namespace qv {

namespace {

// Lock Melt melts a lock of strength up to 7 x level + 5.
int Strongest_Lock_Melted(int level) {
    return 7 * level + 5;
}

// Trapkill's chance in percent: 15 x level less 5 x the trap's kind; 0 or less never works.
int Disarm_Chance(int level, int trap) {
    return 15 * level - 5 * trap;
}

} // namespace

bool Spell_Lock_Melt(TSpell& cast) {
    const auto object = cast.XObj;
    if (!object) return Refuse_Cast(NO_OBJECT_TEXT, "SFX_Spellfail");
    const int L = cast.Level;
    if (object->Lock == 0) {
        Refuse_Cast("This object is not locked, so this spell had no effect.", "SFX_Spellfail");
    } else if (object->Lock > Strongest_Lock_Melted(L)) {
        Refuse_Cast("Although the lock begins to glow red, casting the spell at level " + std::to_string(L) +
                        " was not enough to melt it.",
                    "SFX_Negative");
    } else {
        SFX("SFX_Positive");
        SFX("SFX_Lock_Open");
        Alter_Map(MAP_UNLOCK, cast.XTile, object);
        Add_Message("The lock begins glowing red until it melts into globs of molten metal!", MSG_STORY);
        Add_Effect("Flare", object->Tile, 3);
        Add_Effect("Sparks", cast.XTile, 0);
    }
    return true;
}

bool Spell_Trapkill(TSpell& cast) {
    const auto object = cast.XObj;
    if (!object) return Refuse_Cast(NO_OBJECT_TEXT, "SFX_Spellfail");
    const int L = cast.Level;
    if (object->Trap == 0) {
        Refuse_Cast("This object is not trapped, so this spell had no effect.", "SFX_Spellfail");
        return true;
    }
    const int chance = Disarm_Chance(L, object->Trap);
    if (plat::sys::Rand(1, 100) <= chance) {
        SFX("SFX_Positive");
        Alter_Map(MAP_REMOVE_TRAP, cast.XTile, object);
        Add_Message("This trap has been successfuly disarmed!", MSG_STORY);
        Add_Effect("Flare Burst", object->Tile, 3);
        return true;
    }
    SFX("SFX_Disarm_Fail");
    SFX("SFX_Negative");
    if (chance == 0)
        Add_Message("There seemed to be absolutly no effect upon the trap at this casting level. Try casting the spell "
                    "at a higher lever.",
                    MSG_WARN);
    else if (chance > 0 && chance < 11)
        Add_Message("Casting this spell at level " + std::to_string(L) +
                        " had very little effect on this trap. Try casting the spell again, perhaps at a higher level.",
                    MSG_WARN);
    else if (chance > 11)
        Add_Message("The trap was not disabled on this attempt! Try casting the spell again.", MSG_HARM);
    return true;
}

bool Spell_Lore(TSpell& cast) {
    SFX("Spell_Lore");
    // A slot that holds no item (a script's cast names none) has nothing to learn.
    if (const TItemPtr item = Slot_Filled(cast.XItem) ? Slot_Ptr(cast.XItem) : nullptr) {
        if (item->Rarity > cast.Level) {
            Add_Message("You will need to cast this spell at a higher level to determine what this item is.",
                        MSG_STORY);
        } else {
            item->Rarity = 1;
            Add_Message("The spell was able to identify this rare item.", MSG_STORY);
        }
    }
    TScreenFX::Create(SCREENFX_IDENTIFY, cast.ItemX, cast.ItemY, 0);
    Pointer.ClearMouse();
    return true;
}

} // namespace qv
