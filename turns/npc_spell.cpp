// The spells of the casting creatures: each casting kind has one, which always lands; the
// target's own saves decide whether it hurts.
#include "animation/effects.h"
#include "creatures/entity.h"
#include "platform/sys.h"
#include "shell/framework/tw_framework.h"
#include "shell/sound_effects.h"
#include "turns/combat.h"

namespace qv {

namespace {

enum : int {
    DIMENSIONAL_EYE = 15,
    MICHAEL = 52,
    JONATHON = 75,
    WALTER = 80,
    ERUBOR = 83,
    SHADOWMIRK_ACOLYTE = 84,
    GRAMUK = 87,
    SIAM = 94,
};

// A holy burst: smoke, light and boiling flesh.
void Divine(TEntity& t, int dice) {
    Add_Effect("Colored Smoke", t.Tile, SMOKE_GREY);
    Add_Effect("Divine Light", t.Tile, 0);
    ADVANCED_SFX("sfx_fleshboil", t.Tile);
    t.Trauma(RollDice(dice, 3, 6), DMG_MAGICK, 0);
}

// Fire lands first and then is seen and heard; a friendly caster's kill rewards the player.
void Fire(TEntity& t, int dice, int low, int high) {
    t.Trauma(RollDice(dice, low, high), DMG_FIRE, 1);
    Add_Effect("Fireball", t.Tile, 0);
    ADVANCED_SFX("SFX_Fire_Rush", t.Tile);
}

void Cold(TEntity& t, int dice, int low, int high) {
    Add_Effect("Colored Smoke", t.Tile, SMOKE_FROST);
    Add_Effect("Frost", t.Tile, 0);
    t.Trauma(RollDice(dice, low, high), DMG_COLD, 1);
    ADVANCED_SFX("SFX_Freeze", t.Tile);
}

} // namespace

int NPCSpell(const std::shared_ptr<TEntity>& caster, const std::shared_ptr<TEntity>& target) {
    // Held here: the target may be a global that its own death could replace.
    const std::shared_ptr<TEntity> tp = target;
    if (!caster || !tp) return 0;
    TEntity& t = *tp;
    switch (caster->ID) {
    case DIMENSIONAL_EYE:
        Add_Effect("MagSparks", t.Tile, 0);
        ADVANCED_SFX("energy", t.Tile);
        t.Trauma(plat::sys::Rand(8, 15), DMG_MAGICK, 0);
        break;
    case MICHAEL:
        Divine(t, 3);
        break;
    case JONATHON:
        Divine(t, 6);
        break;
    case WALTER:
        Fire(t, 2, 3, 6);
        break;
    case SHADOWMIRK_ACOLYTE:
    case SIAM:
        Fire(t, 3, 4, 8);
        break;
    case ERUBOR:
        Cold(t, 5, 6, 11);
        break;
    case GRAMUK:
        Cold(t, 3, 4, 8);
        break;
    default:
        break;
    }
    return 0;
}

} // namespace qv
