// The player's bow shot and throw: the draw or the swing, the missile launched at its
// frame, the blow landing when the missile arrives, and the wind-down after it.
#include "animation/controller_blocks.h"
#include "animation/line_plot.h"
#include "animation/player_actions.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "render/game_screen.h"
#include "shell/sound_effects.h"
#include "shell/system.h"
#include "world/area_effects.h"
#include "world/map_model.h"

#include <array>
#include <string>

namespace qv {

namespace {

constexpr int BOW_LAUNCH_DT = 35;
constexpr int BOW_WIND_DOWN = 12;
constexpr int THROW_LAUNCH_DT = 25;
constexpr int THROW_WIND_DOWN = 10;

// Flask kinds of a thrown weapon, by its whole name.
enum : int { FLASK_NONE = 0, FLASK_FUEL = 4 };

std::string Weapon_Description() {
    if (Player_Inventory.size() <= SLOT_WEAPON || !Player_Inventory[SLOT_WEAPON]) return {};
    return Player_Inventory[SLOT_WEAPON]->Description;
}

void Present_Frame() {
    Draw_Game_Screen();
    Sys->Xflip();
}

// Incinerator fuel bursts at the target and at four tiles around it, each burst shown in a
// frame of its own. A centre that falls off the map is left out, fire, blast and all: its
// pattern would only wrap onto tiles far from the flask.
bool Fuel_Bursts(const std::shared_ptr<TEntity>& player, int c) {
    const std::array<int, 5> centres = {c, c - 301, c - 298, c + 302, c + 299};
    std::array<bool, 5> on_map{};
    for (std::size_t i = 0; i < centres.size(); ++i) on_map[i] = ValidTile(centres[i]);
    for (std::size_t i = 0; i < centres.size(); ++i) {
        if (on_map[i]) ScatterFire(centres[i], 3);
        Present_Frame();
        if (Player != player) return false;
    }
    for (std::size_t i = 0; i < centres.size(); ++i) {
        if (on_map[i]) Blast(centres[i], i == 0 ? 50 : 20);
        if (Player != player) return false;
        if (i + 1 < centres.size()) Present_Frame();
        if (Player != player) return false;
    }
    return true;
}

// The throw's impact: the flask's fire first, then the blow. False when the game has
// another player by then.
bool Throw_Impact(const std::shared_ptr<TEntity>& player) {
    TEntity& p = *player;
    const int kind = Flask_Kind(Weapon_Description());
    if (kind >= 1 && kind <= 3) {
        ScatterFire(p.Attk_Tile, kind);
        ADVANCED_SFX("SFX_Glass", p.Attk_Tile);
    } else if (kind == FLASK_FUEL) {
        ADVANCED_SFX("SFX_Glass", p.Attk_Tile);
        if (!Fuel_Bursts(player, p.Attk_Tile)) return false;
    }
    Land_Blow(player);
    if (Player != player) return false;
    // Taken after the bursts: their frames are no part of the wind-down.
    Begin_Wind_Down(p);
    p.Frame = FRAME_STAND;
    return true;
}

} // namespace

// The last of the telling words in the name decides.
std::string Thrown_Missile(const std::string& description) {
    std::string name = "Spear";
    const auto has = [&](const char* word) { return description.find(word) != std::string::npos; };
    if (has("Demon")) name = "Demon";
    if (has("Fuel")) name = "Demon";
    if (has("Dart")) name = "Dart";
    if (has("Stone")) name = "Dart";
    if (has("Penatrator")) name = "Dart";
    return name;
}

int Flask_Kind(const std::string& description) {
    if (description == "Demon Oil I") return 1;
    if (description == "Demon Oil II") return 2;
    if (description == "Demon Oil III") return 3;
    if (description == "Flask of Incinerator Fuel") return FLASK_FUEL;
    return FLASK_NONE;
}

void Bow_Block(const std::shared_ptr<TEntity>& player, int dt) {
    TEntity& p = *player;
    p.ActionLastTurn = ACTION_BOW;
    if (dt == 1) {
        p.Frame = FRAME_BOW_DRAW;
        SFX("SFX_Pullbow");
    }
    if (dt == 10) p.Frame = FRAME_BOW_AIM;
    // Made once, also when the frames jumped past it: without its arrow the shot never ends.
    if (dt >= BOW_LAUNCH_DT && !Launch_Made(player)) {
        Mark_Launch(player);
        int tile = p.Attk_Tile;
        // A creature is shot where it stands now; one gone from the map where it stood.
        if (p.Bash_Mode == 0)
            if (const auto target = p.Attk_Entity.lock()) tile = target->Tile;
        TLinePlot::Create(player, tile, "Arrow");
        p.Frame = FRAME_BOW_LOOSE;
    }
    if (p.Proj_Impact == 1) {
        Land_Blow(player);
        if (Player != player) return;
        Begin_Wind_Down(p);
        p.Frame = FRAME_STAND;
    } else if (Missile_Lost(player)) {
        p.Frame = FRAME_STAND;
        End_Missile_Action(p);
        return;
    }
    if (p.Proj_Impact == 2 && Sys->TGTicks > p.Proj_Impact_Time + BOW_WIND_DOWN) End_Missile_Action(p);
}

void Throw_Block(const std::shared_ptr<TEntity>& player, int dt) {
    TEntity& p = *player;
    p.ActionLastTurn = ACTION_RANGED;
    if (dt == 1) p.Frame = FRAME_SWING_1;
    if (dt == 10) p.Frame = FRAME_SWING_2;
    if (dt == 17) {
        p.Frame = FRAME_SWING_3;
        SFX("combat_miss");
    }
    if (dt >= THROW_LAUNCH_DT && !Launch_Made(player)) {
        Mark_Launch(player);
        TLinePlot::Create(player, p.Attk_Tile, Thrown_Missile(Weapon_Description()));
        p.Frame = FRAME_SWING_4;
    }
    if (dt == 30) p.Frame = FRAME_SWING_5;
    if (p.Proj_Impact == 1) {
        if (!Throw_Impact(player)) return;
    } else if (Missile_Lost(player)) {
        p.Frame = FRAME_STAND;
        End_Missile_Action(p);
        return;
    }
    if (p.Proj_Impact == 2 && Sys->TGTicks > p.Proj_Impact_Time + THROW_WIND_DOWN) End_Missile_Action(p);
}

} // namespace qv
