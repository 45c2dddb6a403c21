// What an attack sounds like, by the kind of weapon or creature: a miss, or a blow that
// lands.
#include "creatures/entity.h"
#include "platform/sys.h"
#include "shell/sound_effects.h"
#include "turns/attack_rules.h"

#include <array>
#include <string>

namespace qv {

namespace {

enum : int {
    SND_BLADE = 1,
    SND_BLUNT = 2,
    SND_ARROW = 3,
    SND_CLAW = 4,
    SND_FLESHBOIL = 5,
    SND_ENERGY = 6,
    SND_BLAST = 7,
    SND_FREEZE = 8,
    SND_BITE = 9,
    SND_POLTERGEIST = 10,
};

std::string Miss_Sound(int kind) {
    if (kind == SND_BLADE) return plat::sys::Rand(1, 2) == 1 ? "combat_sword_miss1" : "combat_sword_miss2";
    if (kind == SND_ARROW) return "combat_range_miss";
    return "combat_miss";
}

std::string Hit_Sound(int kind) {
    static constexpr std::array<const char*, 3> BLADE_HITS = {"combat_hit1", "combat_hit2", "combat_hit3"};
    switch (kind) {
    case SND_BLADE:
        return BLADE_HITS[plat::sys::Rand(1, 3) - 1];
    case SND_BLUNT:
    case SND_CLAW:
        return plat::sys::Rand(1, 2) == 1 ? "combat_hit5" : "combat_hit6";
    case SND_ARROW:
        return "combat_arrow_hit";
    case SND_FLESHBOIL:
        return "SFX_Fleshboil";
    case SND_ENERGY:
        return "energy";
    case SND_BLAST:
        return "sfx_blast1";
    case SND_FREEZE:
        return "sfx_freeze";
    case SND_BITE:
        return "sfx_bite";
    default:
        return "";
    }
}

} // namespace

void Play_Attack_Sound(const TEntity& a, const TEntity& t, bool hit, bool no_damage) {
    if (!hit) {
        ADVANCED_SFX(Miss_Sound(a.SND_HITMISS), t.Tile);
        return;
    }
    // The poltergeist's blow is heard where it strikes from; a blow of it that does no harm
    // makes no sound at all.
    if (a.SND_HITMISS == SND_POLTERGEIST) {
        if (!no_damage) ADVANCED_SFX("sfx_polthit", a.Tile);
        return;
    }
    ADVANCED_SFX(Hit_Sound(a.SND_HITMISS), t.Tile);
}

} // namespace qv
