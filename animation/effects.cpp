#include "animation/effects.h"

#include "animation/screen_fx.h"

#include "creatures/entity.h"
#include "shell/framework/tw_framework.h"
#include "world/map_model.h"

#include <algorithm>
#include <cstdlib>

namespace qv {

std::vector<std::shared_ptr<Tfx>> FX_List;
std::vector<std::shared_ptr<TLinePlot>> Projectile_List;

void Reset_Animation_State() {
    FX_List.clear();
    Projectile_List.clear();
    TScreenFX::List.clear();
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
    if (!NearPlayer(tile)) return 0;
    std::erase_if(FX_List, [](const std::shared_ptr<Tfx>& fx) { return !NearPlayer(fx->Tile); });
    if (ValidTile(tile)) SetBit(Map_Tile[tile].Flag, TILE_FX);
    auto fx = std::make_shared<Tfx>();
    fx->Name = name;
    fx->Tile = tile;
    fx->Variant = variant;
    FX_List.push_back(std::move(fx));
    return 0;
}

int Overlay_Update() {
    // The player's equipment layers are not drawn yet.
    return 0;
}

} // namespace qv
