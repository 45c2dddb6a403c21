// The player's casting: the gesture, the release at its frame (a failure, a missile or the
// spell at once), the spell resolved where its missile lands, and the wind-down.
#include "animation/controller_blocks.h"
#include "animation/line_plot.h"
#include "animation/player_actions.h"
#include "creatures/entity.h"
#include "magic/spell.h"
#include "magic/casting/cast_spell.h"
#include "shell/sound_effects.h"
#include "shell/system.h"
#include "turns/turn_stages.h"
#include "ui/message_log.h"
#include "world/map_model.h"

#include <string>

namespace qv {

namespace {

constexpr int CAST_RELEASE_DT = 35;
constexpr int CAST_WIND_DOWN = 12;

// The spell resolved now; its wind-down counts from before it, so the frames the spell
// presents count toward it.
void Resolve(const std::shared_ptr<TEntity>& player) {
    Begin_Wind_Down(*player);
    Cast_Spell(0);
}

void Release(const std::shared_ptr<TEntity>& player) {
    TEntity& p = *player;
    const std::shared_ptr<TSpell> spell = Casting_Spell;
    if (spell && spell->Failure != 0) {
        Add_Message("[Point-blank casting FAILED!] You have been interrupted while casting this spell. ", MSG_STORY);
        SFX("SFX_spellfail");
        p.Action = ACTION_READY;
        p.Frame = FRAME_STAND;
        Casting_Spell = nullptr;
        Advance_Stage();
        return;
    }
    if (!spell) {
        Resolve(player);
        return;
    }
    // A creature caught in the middle of a step is aimed at the cell it is stepping to.
    if (spell->XEntity && spell->XEntity->Travel_Dir != 0)
        spell->XTile = spell->XEntity->ToX + MAP_WIDTH * spell->XEntity->ToY;
    const std::string missile = Spell_Missile(spell->Name);
    if (missile.empty())
        Resolve(player);
    else
        TLinePlot::Create(player, spell->XTile, missile);
}

void End_Cast(TEntity& p) {
    p.Action = ACTION_READY;
    p.Proj_Impact_Time = 0;
    Advance_Stage();
    p.Frame = FRAME_STAND;
    Casting_Spell = nullptr;
    p.Proj_Impact = 0;
}

} // namespace

std::string Spell_Missile(const std::string& name) {
    if (name == "Fire Dart") return "FireDart";
    if (name == "Fireball") return "Fireball";
    if (name == "Deep Freeze") return "Frost";
    if (name == "Poison Spray") return "Poison";
    return {};
}

void Cast_Block(const std::shared_ptr<TEntity>& player, int dt) {
    TEntity& p = *player;
    p.ActionLastTurn = ACTION_CAST;
    if (dt == 1) {
        p.Frame = FRAME_CAST_1;
        SFX(Casting_Spell && Casting_Spell->Realm == REALM_DIVINATION ? "CAST_DIV" : "SFX_CAST_ELEM");
    }
    if (dt == 20) p.Frame = FRAME_CAST_2;
    // Made once, also when the frames jumped past it: without it the cast never ends.
    if (dt >= CAST_RELEASE_DT && !Launch_Made(player)) {
        Mark_Launch(player);
        p.Frame = FRAME_CAST_3;
        Release(player);
        if (Player != player) return;
    }
    if (p.Proj_Impact == 1) {
        Resolve(player);
        if (Player != player) return;
    }
    if (dt == 40) p.Frame = FRAME_CAST_4;
    if (Missile_Lost(player)) {
        End_Cast(p);
        return;
    }
    if (p.Proj_Impact == 2 && Sys->TGTicks > p.Proj_Impact_Time + CAST_WIND_DOWN) End_Cast(p);
}

} // namespace qv
