// The world's minute at the end of every turn: the clock, burning tiles, the player's
// timed effects, regeneration, torch and lantern fuel, standing in fire, and the tint.
#include "animation/effects.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "platform/sys.h"
#include "shell/framework/tw_framework.h"
#include "shell/name_tables.h"
#include "shell/sound_effects.h"
#include "shell/system.h"
#include "turns/turn_stages.h"
#include "ui/message_log.h"
#include "world/map_model.h"
#include "world/object_damage.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace qv {

namespace {

constexpr int MINUTES_PER_DAY = 1440;
constexpr int MINUTES_PER_DIAL_STEP = 4;
constexpr int POISON_TICK_TURNS = 8;
constexpr int TORCH_TURNS = 300;
constexpr int FIRE_FORCE_BASE = 5;
constexpr int STANDING_IN_FIRE_DAMAGE = 5;
constexpr int DISEASE_DELAY = 40;
constexpr int HEALING_PERIOD_BASE = 60;
constexpr int MANA_PERIOD_BASE = 40;
constexpr int SHORTEST_PERIOD = 3;
constexpr float DRUID_OUTDOORS = 0.6f;
constexpr float DRUID_INDOORS = 1.5f;

void Advance_Clock(TSystem& sys, int n) {
    sys.TGTurns = Add(sys.TGTurns, n);
    // Kept within the day even for a count read back negative.
    sys.Cycle = ((sys.TGTurns % MINUTES_PER_DAY) + MINUTES_PER_DAY) % MINUTES_PER_DAY;
    if (sys.Cycle == 0) sys.TGDays = Add(sys.TGDays, 1);
    sys.DayPhase = static_cast<float>(sys.Cycle / MINUTES_PER_DIAL_STEP);
}

// A burning object can spring a trap that lights more fires, and a break can change the
// list: the walk goes over the fires burning when it began, each visited once while it
// is still listed; fires lit meanwhile start counting down next turn.
void Burn_Fires() {
    const std::vector<TFire_TilePtr> burning = Fire_List;
    for (const TFire_TilePtr& fire : burning) {
        if (!fire || std::find(Fire_List.begin(), Fire_List.end(), fire) == Fire_List.end()) continue;
        fire->Duration -= 1;
        const bool on_map = ValidTile(fire->Tile);
        if (on_map && Map_Tile[fire->Tile].Tile_Code > 0) {
            const int force = FIRE_FORCE_BASE + plat::sys::Rand(1, 5);
            TileTrauma(TTInfo::Get(fire->Tile), static_cast<float>(force), OBJ_HIT_FIRE);
        }
        // A fire left with no turns goes out as well, rather than burn forever.
        if (fire->Duration > 0) continue;
        if (on_map) {
            ClearBit(Map_Tile[fire->Tile].Light, LIGHT_WARM);
            ClearBit(Map_Tile[fire->Tile].Flag, TILE_BURNING);
        }
        const auto at = std::find(Fire_List.begin(), Fire_List.end(), fire);
        if (at != Fire_List.end()) Fire_List.erase(at);
    }
}

void Count_Down_Effects(TEntity& player, const TSystem& sys) {
    for (int i = 1; i <= EFFECT_TOTAL; ++i) {
        if (player.Effect[i] <= 0) continue;
        if (i == EFF_POISONED) {
            if (sys.TGTurns % POISON_TICK_TURNS != 0) continue;
            player.Trauma(1, DMG_POISON, 0);
        }
        player.Effect[i] -= 1;
        if (player.Effect[i] == 0) player.Remove_Effect(i);
    }
}

int Period(int base, int start, int attribute, int skill) {
    return std::max(SHORTEST_PERIOD, Sub(Sub(Add(base, start), attribute), skill));
}

void Regenerate(TEntity& player, const TSystem& sys) {
    if (CheckBit(player.FLAG_AILMENT, AIL_CURSED)) return;
    int base = 1;
    for (int d = AIL_DUNGEON_FEVER; d <= AIL_FLESHROT; ++d)
        if (CheckBit(player.FLAG_AILMENT, d)) base += DISEASE_DELAY;
    int healing = Period(base, HEALING_PERIOD_BASE, player.NET_ATT[ATT_END], player.NET_SKILL[SK_SURVIVAL]);
    int mana = Period(base, MANA_PERIOD_BASE, player.NET_ATT[ATT_PER], player.NET_SKILL[SK_MEDITATION]);
    if (player.Axiom == "Druidic") {
        const float factor = sys.Map_Outdoors != 0 ? DRUID_OUTDOORS : DRUID_INDOORS;
        healing = Scale(healing, factor);
        mana = Scale(mana, factor);
    }
    if (sys.TGTurns % healing == 0 && player.Current_HP < player.MAX_HP) player.Heal(1, 1);
    if (sys.TGTurns % mana == 0 && player.Current_MP < player.MAX_MP) player.Current_MP += 1;
}

void Burn_Torch(TEntity& player) {
    if (!CheckBit(player.Light, ENT_LIGHT_TORCH)) return;
    player.Torch_Time = Add(player.Torch_Time, 1);
    // At or past the end: a burn time read back too high still ends the torch.
    if (player.Torch_Time < TORCH_TURNS) return;
    Add_Message("You have used up a torch.", MSG_WARN);
    player.Torches = Sub(player.Torches, 1);
    player.Torch_Time = 0;
    player.TorchOff();
}

void Burn_Lantern(TEntity& player) {
    const TItemPtr lantern = Slot_Ptr(SLOT_OFF_HAND);
    if (!lantern || lantern->Description != "Lantern") return;
    lantern->Charges = Sub(lantern->Charges, 1);
    if (lantern->Charges == 0) {
        Add_Message("Your lantern has run out of oil.", MSG_WARN);
        SFX("SFX_TorchOff");
        ClearBit(player.Light, ENT_LIGHT_LANTERN);
        player.Adjust_Light();
        Overlay_Update();
    } else if (lantern->Charges < 0) {
        // Already dry: it stays empty, silently.
        lantern->Charges = 0;
    }
}

} // namespace

int EndOfTurn(int n) {
    if (!Sys) return 0;
    Advance_Clock(*Sys, n);
    if (!Fire_List.empty()) Burn_Fires();
    // Held for the whole upkeep: nothing below may drop the player before it ends.
    const std::shared_ptr<TEntity> player = Player;
    if (player && Sys) {
        Count_Down_Effects(*player, *Sys);
        Regenerate(*player, *Sys);
        Burn_Torch(*player);
        Burn_Lantern(*player);
        if (ValidTile(player->Tile) && CheckBit(Map_Tile[player->Tile].Flag, TILE_BURNING))
            player->Trauma(STANDING_IN_FIRE_DAMAGE, DMG_FIRE, 0);
        // A crime is known to the creatures only in the stage of the turn it was done in.
        player->CommitedCrime = 0;
    }
    if (Sys) Sys->Update_Map_Color();
    return 0;
}

} // namespace qv
