// Three spells that put a status on the creature aimed at without harming it: a temporary
// ally, bound legs, or fright. None provokes it.
#include "animation/effects.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "magic/casting/spell_bodies.h"
#include "magic/spell.h"
#include "platform/sys.h"
#include "shell/sound_effects.h"
#include "ui/message_log.h"

namespace qv {

namespace {

// First maximum health that no casting level from 1 to 6 can overcome: 71 / 12 is 5, which level 6
// beats, while 72 / 12 is 6, which it only equals. It must stay in step with the divisor in
// Overpowered, because the failure messages use it to tell whether a higher level could help.
constexpr int UNTOUCHABLE_HP = 72;

// A creature gives way to Charm or Entangle when the level beats a twelfth of its health.
bool Overpowered(const TSpell& cast, const TEntity& target) {
    // Integer division drops the remainder, so level 3 overcomes a maximum health of up to 35 (35
    // / 12 = 2) and fails at 36. Wounds don't help, since current health isn't read.
    return cast.Level > target.MAX_HP / 12;
}

// Always returns false, so a spell can return this call directly as its own refusal. A null
// sound_name selects the general notice sound.
bool No_Creature(const char* sound_name) {
    Add_Message("This spell must be focused on a living creature.", MSG_WARN);
    if (sound_name)
        SFX(sound_name);
    else
        Play_Notice();
    return false;
}

} // namespace

bool Spell_Charm(TSpell& cast) {
    const std::shared_ptr<TEntity> target = cast.XEntity;
    if (!target) return No_Creature("SFX_Spellfail");
    const int r = plat::sys::Rand(1, 100);
    // The comparison is strict: a resistance of 30 saves on rolls 1 to 29, and a resistance of 1
    // never does. A save returns false, whereas a spell that is merely too weak falls through to
    // true.
    if (r < target->NET_MAG_RESIST) {
        Add_Message("[Save vs Magick: SUCCESS!] " + target->Name + " has avoided being charmed!", MSG_STORY);
        return false;
    }
    if (Overpowered(cast, *target)) {
        Add_Effect("Flare", cast.XTile, 1);
        Add_Effect("Shower", cast.XTile, 2);
        SFX("SFX_positive");
        target->Alignment = ALIGN_FRIENDLY;
        // Dropping its current target keeps the new ally from pursuing whomever it was attacking.
        target->Attk_Entity.reset();
        target->Effect[EFF_CHARMED] = 50;
        Add_Message("[Save vs Magick: FAILED!] " + target->Name + " has been charmed and will temporarily defend you.",
                    MSG_STORY);
    } else if (target->MAX_HP < UNTOUCHABLE_HP) {
        Add_Message("Target was not charmed, but it appears they may be effected if the spell were cast at a higher "
                    "level.",
                    MSG_WARN);
    } else {
        Add_Message("This target appears to be uneffected by the spell.", MSG_HARM);
    }
    return true;
}

bool Spell_Entangle(TSpell& cast) {
    const std::shared_ptr<TEntity> target = cast.XEntity;
    if (!target) return No_Creature(nullptr);
    // Sound and flare come before the strength test, so they also accompany a failed cast. There
    // is no resistance roll here, unlike Charm.
    ADVANCED_SFX("SFX_Entangle", target->Tile);
    Add_Effect("Flare", cast.XTile, 2);
    if (Overpowered(cast, *target)) {
        // The count grows with the level: 4 at level 1, 24 at level 6.
        target->Effect[EFF_ENTANGLED] = 4 * cast.Level;
        Add_Message("Weeds and tanglebrush ensnare your target's legs, temporarily binding them!", MSG_STORY);
        target->Attk_Entity.reset();
    } else if (target->MAX_HP >= UNTOUCHABLE_HP) {
        Add_Message("This target is too powerful to become entangled.", MSG_HARM);
    } else {
        Add_Message("Target was not entangled, but it appears they may be effected if the spell were cast at a higher "
                    "level.",
                    MSG_WARN);
    }
    return true;
}

bool Spell_Dancing_Lights(TSpell& cast) {
    const std::shared_ptr<TEntity> target = cast.XEntity;
    if (!target) return No_Creature("SFX_Spellfail");
    Add_Effect("Port", cast.XTile, 0);
    ADVANCED_SFX("SFX_Chimes", cast.XTile);
    // Runs from 10 at level 1 to 35 at level 6. At level 3 it is 20, so a maximum health of 19 is
    // frightened and 20 is not, without any message. Other levels give 0, which frightens no
    // creature with health.
    const int threshold = cast.Level >= 1 && cast.Level <= 6 ? 5 + 5 * cast.Level : 0;
    if (target->MAX_HP < threshold) target->Effect[EFF_SCARED] = 50;
    return true;
}

} // namespace qv
