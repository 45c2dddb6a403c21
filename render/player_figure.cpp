// The player figure's cell, tint and camp: the figure is drawn once a frame, at a fixed
// place, in the turn of the view cell that decides what covers it.
#include "render/player_figure.h"

#include "animation/map_slide.h"
#include "content/catalogue.h"
#include "creatures/entity.h"
#include "platform/gfx.h"
#include "render/object_pass.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "world/map_geometry.h"
#include "world/map_model.h"

#include <algorithm>

namespace qv {

namespace {

namespace gfx = plat::gfx;

// The slides past which the figure's feet stand in front of the next tile's row: half a
// step south (26 pixels), a little under half a step north-east or north-west (13 pixels).
constexpr float SOUTH_STEP_HALF = -13.0f;
constexpr float NORTH_DIAGONAL_HALF = 6.0f;

constexpr float SEE_THROUGH_INVISIBLE = 0.3f;
constexpr float SEE_THROUGH_CHAMELEON = 0.6f;

// The tent stands over the player's tile and the tile east of it, one cell apart.
void Draw_Camp(int offset) {
    const int west = OBJ_TENT_WEST - PIC_ISO_TILESET_OBJ_A.first;
    const int east = OBJ_TENT_EAST - PIC_ISO_TILESET_OBJ_A.first;
    gfx::DrawImage(Iso_Tileset_Obj_A, static_cast<float>(offset + PLAYER_FIGURE_X), 208.0f, west);
    gfx::DrawImage(Iso_Tileset_Obj_A, static_cast<float>(offset + PLAYER_FIGURE_X + 52), 208.0f, east);
}

} // namespace

TPlayer_View_Cell Player_View_Cell() {
    TPlayer_View_Cell cell;
    if (!Player) return cell;
    // A step north keeps the figure in its own cell for the whole step.
    if (Player->Travel_Dir == DIR_S && MapSlideY < SOUTH_STEP_HALF) cell.Row = 20;
    if ((Player->Travel_Dir == DIR_NW || Player->Travel_Dir == DIR_NE) && MapSlideY > NORTH_DIAGONAL_HALF)
        cell.Column = 7;
    return cell;
}

TFigure_Colour Player_Tile_Colour() {
    const int shader = Map_Tile[std::clamp(Player->Tile, 0, MAP_TILES - 1)].Shader;
    return {(shader >> 16) & 0xFF, (shader >> 8) & 0xFF, shader & 0xFF};
}

void Cell_Player_Figure(const TObject_Cell& cell) {
    if (!Player || !Sys) return;
    const TPlayer_View_Cell at = Player_View_Cell();
    if (cell.View_Column != at.Column || cell.View_Row != at.Row) return;
    // Until a step completes the figure keeps the light of the tile he is leaving.
    const TFigure_Colour colour = Player_Tile_Colour();
    gfx::SetColor(colour.R, colour.G, colour.B);
    if (Player->Effect[EFF_INVISIBLE] > 0) gfx::SetAlpha(SEE_THROUGH_INVISIBLE);
    if (Player->Effect[EFF_CHAMELEON] > 0) gfx::SetAlpha(SEE_THROUGH_CHAMELEON);
    if (Player->Action == ACTION_CAMP)
        Draw_Camp(Sys->RendXOffset);
    else
        Player_Body_And_Layers(colour);
    Player_Figure_Close();
}

} // namespace qv
