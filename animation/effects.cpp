#include "animation/effects.h"

#include "animation/animation_controller.h"
#include "animation/effect_log.h"
#include "animation/effect_makers.h"
#include "animation/line_plot.h"
#include "animation/map_slide.h"
#include "animation/overlay_layers.h"
#include "animation/screen_fx.h"

#include "creatures/entity.h"
#include "shell/framework/tw_framework.h"
#include "ui/message_log.h"
#include "world/map_model.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace qv {

std::vector<std::shared_ptr<Tfx>> FX_List;

void Reset_Animation_State() {
    MapSlideX = 0.0f;
    MapSlideY = 0.0f;
    FX_List.clear();
    Projectile_List.clear();
    Reset_Landed_Targets();
    Reset_Controller_State();
}

void Reset_Animation_Run_State() {
    TScreenFX::List.clear();
    Reset_Overlay_State();
}

namespace {

constexpr int REACH_COLUMNS = 8;
constexpr int REACH_ROWS = 17;

bool NearPlayer(int tile) {
    if (!Player) return false;
    return std::abs(TileColumn(tile) - Player->X) <= REACH_COLUMNS && std::abs(TileRow(tile) - Player->Y) <= REACH_ROWS;
}

struct Named_Effect {
    std::string_view name;
    void (*make)(int tile, int param);
};

// The names in the order they are tried; each is compared exactly, letter case and spaces
// included.
constexpr Named_Effect NAMED_EFFECTS[] = {
    {"Floatie", Make_Floatie},
    {"FireFly", Make_FireFly},
    {"Colored Smoke", Make_Colored_Smoke},
    {"Blood", Make_Blood},
    {"Gibs", Make_Gibs},
    {"MagSparks", Make_MagSparks},
    {"Power", Make_Power},
    {"Sparks", Make_Sparks},
    {"Frost", Make_Frost},
    {"Wood Chips", Make_Wood_Chips},
    {"Dirt", Make_Dirt},
    {"Footsplash", Make_Footsplash},
    {"Blast", Make_Blast},
    {"Fireball", Make_Fireball},
    {"Bubble", Make_Bubble},
    {"Compress", Make_Compress},
    {"Sonic", Make_Sonic},
    {"Divine Light", Make_Divine_Light},
    {"Port", Make_Port},
    {"Stunned", Make_Stunned},
    {"Blue Sparkles", Make_Blue_Sparkles},
    {"Flare", Make_Flare},
    {"Flare Burst", Make_Flare_Burst},
    {"Green Sparkles", Make_Green_Sparkles},
    {"Shower", Make_Shower},
};

} // namespace

std::shared_ptr<Tfx> Add_Particle(int tile) {
    auto p = Tfx::NewFX();
    p->Tile = tile;
    FX_List.push_back(p);
    return p;
}

std::vector<std::string> Named_Effect_Names() {
    std::vector<std::string> names;
    for (const Named_Effect& effect : NAMED_EFFECTS) names.emplace_back(effect.name);
    return names;
}

int Add_Effect(const std::string& name, int tile, int variant) {
    // A tile off the map is no place for an effect: callers pass the neighbours of an edge
    // cell and chance tiles around a creature, whose index can fall below the first row or
    // past the last while its column still lies near the player's.
    const bool reached = ValidTile(tile) && NearPlayer(tile);
    Record_Effect(name, tile, variant, reached);
    if (!reached) return 0;
    std::erase_if(FX_List, [](const std::shared_ptr<Tfx>& fx) { return !NearPlayer(fx->Tile); });
    SetBit(Map_Tile[tile].Flag, TILE_FX);
    for (const Named_Effect& effect : NAMED_EFFECTS) {
        if (effect.name == name) {
            effect.make(tile, variant);
            return 0;
        }
    }
    Add_Message(name + " effect not recognized!!", MSG_HARM);
    return 0;
}

} // namespace qv
