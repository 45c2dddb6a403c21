#include "render/frame_preparation.h"

#include "persistence/map_load.h"
#include "platform/gfx.h"
#include "render/game_screen.h"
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

void Prepare_Frame() {
    namespace gfx = plat::gfx;
    gfx::Cls();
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
