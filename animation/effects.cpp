#include "animation/effects.h"

#include "animation/effect_log.h"
#include "animation/line_plot.h"
#include "animation/map_slide.h"
#include "animation/overlay_layers.h"
#include "animation/screen_fx.h"

#include "creatures/entity.h"
#include "shell/framework/tw_framework.h"
#include "world/map_model.h"

#include <algorithm>
#include <cstdlib>

namespace qv {

std::vector<std::shared_ptr<Tfx>> FX_List;

void Reset_Animation_State() {
    MapSlideX = 0.0f;
    MapSlideY = 0.0f;
    FX_List.clear();
    Projectile_List.clear();
    Reset_Landed_Targets();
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

} // namespace

int Add_Effect(const std::string& name, int tile, int variant) {
    const bool reached = NearPlayer(tile);
    Record_Effect(name, tile, variant, reached);
    if (!reached) return 0;
    std::erase_if(FX_List, [](const std::shared_ptr<Tfx>& fx) { return !NearPlayer(fx->Tile); });
    if (ValidTile(tile)) SetBit(Map_Tile[tile].Flag, TILE_FX);
    return 0;
}

} // namespace qv
