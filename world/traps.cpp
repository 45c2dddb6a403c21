/*
 * Springs a trap at its record's tile and then removes it. Deploy_Trap picks the effects by trap
 * number: some strike the victim directly and are skipped when there is none, while others act on
 * the tile whether or not somebody is there. Sprung announces the trap by the same name table that
 * Trap_Name reads.
 */
#include "world/traps.h"

#include "animation/effects.h"
#include "creatures/entity.h"
#include "platform/sys.h"
#include "shell/sound_effects.h"
#include "ui/message_log.h"
#include "world/alter_map.h"
#include "world/area_effects.h"

#include <array>

namespace qv {

namespace {

constexpr std::array<const char*, 9> TRAP_NAMES = {
    "",         "Stinger Dart", "Bixby's Noxious Cloud", "Powder Blast", "Festering Stew", "Naga Bite", "Acid Bath",
    "Hellfire", "Plaguebath"};

enum : int {
    TRAP_STINGER_DART = 1,
    TRAP_NOXIOUS_CLOUD = 2,
    TRAP_POWDER_BLAST = 3,
    TRAP_FESTERING_STEW = 4,
    TRAP_NAGA_BITE = 5,
    TRAP_ACID_BATH = 6,
    TRAP_HELLFIRE = 7,
    TRAP_PLAGUEBATH = 8,
};

void Sprung(int trap) {
    // The stew's message really opens with a stray bracket.
    const std::string lead = trap == TRAP_FESTERING_STEW ? "[A trap has been sprung! [" : "A trap has been sprung! [";
    // Indexes the table without a range check, so trap must be 1 to 8; Deploy_Trap calls this only
    // from its matching cases.
    Add_Message(lead + TRAP_NAMES[trap] + "]", MSG_WARN);
}

} // namespace

std::string Trap_Name(int trap) {
    return trap >= 1 && trap <= 8 ? TRAP_NAMES[trap] : "";
}

int Deploy_Trap(const std::shared_ptr<TTInfo>& record, const std::shared_ptr<TEntity>& victim) {
    if (!record) return 0;
    // The record stays alive whatever the blasts below remove.
    const std::shared_ptr<TTInfo> trap_record = record;
    const int tile = trap_record->Tile;
    const int trap = trap_record->Trap;
    ADVANCED_SFX("SFX_Disarm_Fail", tile);
    switch (trap) {
    case TRAP_STINGER_DART:
        Sprung(trap);
        ADVANCED_SFX("SFX_Trap_Dart", tile);
        if (victim) victim->Trauma(plat::sys::Rand(1, 5) + 5, DMG_PHYSICAL, 1);
        break;
    case TRAP_NOXIOUS_CLOUD:
        ADVANCED_SFX("SFX_Poison", tile);
        Sprung(trap);
        if (victim) victim->Apply_Effect(EFF_POISONED, 20);
        Add_Effect("Colored Smoke", tile, SMOKE_ACID);
        break;
    // The victim is not touched here: the blast gets only the tile and a strength, so a null
    // victim changes nothing. Acid Bath and Hellfire work the same way, Hellfire with strength 60
    // against 20 here.
    case TRAP_POWDER_BLAST:
        Sprung(trap);
        Blast(tile, 20);
        break;
    case TRAP_FESTERING_STEW:
        Sprung(trap);
        if (victim) victim->Catch_Disease(0);
        Add_Effect("Gibs", tile, GIBS_GREEN);
        ADVANCED_SFX("wet_trap", tile);
        break;
    case TRAP_NAGA_BITE:
        Sprung(trap);
        ADVANCED_SFX("SFX_Trap_Dart", tile);
        if (victim) {
            victim->Trauma(plat::sys::Rand(1, 10) + 10, DMG_PHYSICAL, 1);
            victim->Apply_Effect(EFF_POISONED, 80);
        }
        break;
    case TRAP_ACID_BATH:
        Sprung(trap);
        AcidSpray(tile);
        break;
    case TRAP_HELLFIRE:
        Sprung(trap);
        Blast(tile, 60);
        ScatterFire(tile, 2);
        break;
    case TRAP_PLAGUEBATH:
        Sprung(trap);
        Add_Effect("Gibs", tile, GIBS_GREEN);
        Add_Effect("Colored Smoke", tile, SMOKE_PLAGUE);
        if (victim) {
            victim->Trauma(plat::sys::Rand(1, 10) + 20, DMG_PHYSICAL, 1);
            victim->Catch_Disease(0);
            victim->Apply_Effect(EFF_POISONED, 100);
        }
        ADVANCED_SFX("wet_trap", tile);
        break;
    // An unknown number springs nothing and shows no message, yet the sound above has played and
    // the record is still removed below.
    default:
        break;
    }
    // Reached by every case, so a trap goes off once; it uses the local pointer, which keeps the
    // record valid after the effects have run.
    Alter_Map(MAP_REMOVE_TRAP, 0, trap_record);
    return 0;
}

} // namespace qv
