// The area spells: Mass Boil and Supernova strike every creature near the caster (and
// Supernova every object too, victim by victim on the screen), Sonic Blast stuns the
// creatures within a radius that grows with the level. No wall shields a victim, and
// friends are struck like foes.
#include "animation/effects.h"
#include "creatures/entity.h"
#include "magic/casting/body_rules.h"
#include "magic/casting/spell_bodies.h"
#include "magic/spell.h"
#include "platform/sys.h"
#include "render/game_screen.h"
#include "shell/framework/tw_framework.h"
#include "shell/sound_effects.h"
#include "shell/system.h"
#include "ui/message_log.h"
#include "world/live_walk.h"
#include "world/map_geometry.h"
#include "world/map_model.h"
#include "world/object_damage.h"

#include <array>
#include <string>

namespace qv {

namespace {

// Mass Boil and Supernova reach every victim nearer than this, in pixels.
constexpr int AREA_REACH = 600;
// Sonic Blast's radius in pixels by casting level 1 to 6.
constexpr std::array<int, 6> SONIC_RADIUS = {100, 125, 150, 175, 200, 250};
// From this level on Sonic Blast also bruises the creatures it stuns.
constexpr int SONIC_HURTS_FROM = 5;
// Supernova's pause after showing each victim.
constexpr int SUPERNOVA_VICTIM_MS = 20;

int Caster_Tile() {
    return Player ? Player->Tile : 0;
}

bool In_Reach(int tile) {
    return Distance(Caster_Tile(), tile) < AREA_REACH;
}

void Present_Frame() {
    Draw_Game_Screen();
    if (Sys) Sys->Xflip();
}

} // namespace

bool Spell_Mass_Boil(TSpell& cast) {
    for (const auto& creature : Creatures_Now()) {
        if (!Still_On_Map(creature) || !In_Reach(creature->Tile)) continue;
        const int damage = RollDice(cast.Level, 3, 5);
        Add_Effect("Colored Smoke", creature->Tile, 4);
        Add_Effect("Divine Light", creature->Tile, 0);
        Provoke(*creature);
        creature->Trauma(damage, DMG_MAGICK, 1);
        SFX("SFX_Fleshboil");
    }
    return true;
}

bool Spell_Sonic_Blast(TSpell& cast) {
    const int L = cast.Level;
    SFX("SonicBlast");
    Add_Effect("Sonic", Caster_Tile(), L);
    // A script may cast at any level; the radius is known for 1 to 6 only.
    if (L < 1 || L > static_cast<int>(SONIC_RADIUS.size())) return true;
    const int radius = SONIC_RADIUS[static_cast<std::size_t>(L - 1)];
    for (const auto& creature : Creatures_Now()) {
        if (!Still_On_Map(creature)) continue;
        if (Distance(Caster_Tile(), creature->Tile) > radius || creature->Action == ACTION_STUNNED) continue;
        // Big creatures shrug the blast off; the rest save against magick.
        const int size_limit = 12 * L - plat::sys::Rand(1, 5);
        const bool resists = creature->MAX_HP > size_limit || plat::sys::Rand(1, 100) <= creature->NET_MAG_RESIST;
        if (resists) {
            Add_Message("[Save vs Magick SUCCESS!] " + creature->Name + " has resisted being stunned.", MSG_WARN);
            continue;
        }
        const int rounds = plat::sys::Rand(1, 3);
        creature->Effect[EFF_STUNNED] = rounds + 1;
        creature->Action = ACTION_STUNNED;
        if (L >= SONIC_HURTS_FROM) {
            creature->Trauma(plat::sys::Rand(1, 3), DMG_PHYSICAL, 1);
            // The only crime this blast knows asks for an alignment above every one in use.
            if (creature->Alignment > ALIGN_HOSTILE && Player) Player->CommitedCrime = 1;
        }
        Add_Message("[Save vs Magick FAILED!] " + creature->Name + " has been stunned for " + std::to_string(rounds) +
                        (rounds == 1 ? " round!" : " rounds!"),
                    MSG_STORY);
        Add_Effect("Stunned", creature->Tile, 0);
        // Its fall starts in this very frame.
        creature->Event_Point = Sys ? Sys->TGTicks : 0;
    }
    return true;
}

bool Spell_Supernova(TSpell& cast) {
    const int L = cast.Level;
    SFX("SFX_Compress");
    Add_Effect("Flare Burst", Caster_Tile(), 1);
    Present_Frame();
    for (const auto& creature : Creatures_Now()) {
        if (!Still_On_Map(creature) || !In_Reach(creature->Tile)) continue;
        const int damage = RollDice(L, 3, 4);
        Provoke(*creature);
        Add_Effect("Colored Smoke", creature->Tile, 5);
        Add_Effect("Blast", creature->Tile, 0);
        creature->Trauma(damage, DMG_FIRE, 1);
        ADVANCED_SFX("SFX_Fire_Rush", creature->Tile);
        Present_Frame();
        plat::sys::Delay(SUPERNOVA_VICTIM_MS);
    }
    // Every creature before the first object. A break may take records away (they are
    // skipped) or add some (visited last).
    WalkLive(
        Ext_Tile_List, [](const TTInfo& r) { return In_Reach(r.Tile); },
        [L](const TTInfoPtr& record) {
            const int damage = RollDice(L, 3, 4);
            Add_Effect("Colored Smoke", record->Tile, 5);
            Add_Effect("Blast", record->Tile, 0);
            TileTrauma(record, static_cast<float>(damage), OBJ_HIT_BLAST);
            ADVANCED_SFX("SFX_Fire_Rush", record->Tile);
            Present_Frame();
            plat::sys::Delay(SUPERNOVA_VICTIM_MS);
        });
    return true;
}

} // namespace qv
