#include "render/frame_preparation.h"

#include "persistence/map_load.h"
#include "platform/gfx.h"
#include "render/game_screen.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "world/automap.h"

namespace qv {

int Flame_Cycle = 0;
int Water_Phase = 0;
int Water_Phase2 = 10;
int Fire_Phase = 0;

namespace {

void Advance(int& counter, int wrap) {
    if (++counter == wrap) counter = 0;
}

} // namespace

void Advance_Phases(const TRender_Frame& frame) {
    if (frame.Phase_Tick != 0) return;
    Advance(Flame_Cycle, 5);
    Advance(Water_Phase, 20);
    Advance(Water_Phase2, 20);
    Advance(Fire_Phase, 10);
}

namespace {

// The side column at x 570 and the bottom panel at y 448 that the heads-up display draws
// over the end of every frame, one to one at full alpha.
constexpr int SIDE_X = 570;
constexpr int BOTTOM_Y = 448;

// Whether both panels are there and cover all of the screen beside and below the map view.
bool Panels_Cover_Their_Place() {
    namespace gfx = plat::gfx;
    for (const auto& panel : {SOL1, SOL2})
        if (panel && (panel->handle_x != 0 || panel->handle_y != 0)) return false;
    return gfx::ImageWidth(SOL1) >= 800 - SIDE_X && gfx::ImageHeight(SOL1) >= 600 && gfx::ImageWidth(SOL2) >= SIDE_X &&
           gfx::ImageHeight(SOL2) >= 600 - BOTTOM_Y && gfx::ImageOpaque(SOL1) && gfx::ImageOpaque(SOL2);
}

} // namespace

void Prepare_Frame() {
    namespace gfx = plat::gfx;
    // What the panels hide needs no clearing first, nor drawing: only the map view is
    // cleared then, and the map's layers put their pixels there alone until the panels come
    // (Draw_Game_Screen ends the limit before them).
    if (Panels_Cover_Their_Place()) {
        gfx::Cls(0, 0, SIDE_X, BOTTOM_Y);
        gfx::LimitDrawingTo(0, 0, SIDE_X, BOTTOM_Y);
    } else {
        gfx::Cls();
    }
    gfx::SetAlpha(1.0f);
    gfx::SetColor(255, 255, 255);
    if (Sys->GameOption[2] != 0)
        gfx::SetViewport(LOW_DETAIL_VIEW_X, LOW_DETAIL_VIEW_Y, LOW_DETAIL_VIEW_W, LOW_DETAIL_VIEW_H);
    if (!Parallax_Image) return;
    gfx::SetScale(2, 2);
    if (Sys->Map_Outdoors != 0) {
        const int c = Sys->Map_Coloration;
        gfx::SetColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
    }
    gfx::DrawImage(Parallax_Image, PALX_X, PALX_Y, 0);
    gfx::SetScale(1, 1);
}

} // namespace qv
