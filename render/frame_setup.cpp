#include "render/frame_setup.h"

#include "animation/map_slide.h"
#include "creatures/entity.h"
#include "render/game_screen.h"
#include "render/tile_lighting.h"
#include "shell/system.h"
#include "ui/windows.h"
#include "world/map_geometry.h"

#include <cstdlib>

namespace qv {

namespace {

// The easing factor of the pack window's shift: the single-precision 0.2, applied in
// double precision, so that 140 eases to 111 and 5 to 3.
constexpr float PACK_EASE = 0.2f;

int Ease(int value) {
    return static_cast<int>(value - value * static_cast<double>(PACK_EASE));
}

// A step east or west slides the view up to a cell sideways, a step north or south two
// rows: the window takes in exactly the cells the slide brings into the map area.
void Frame_Window(TRender_Frame& f, int travel_dir) {
    f.View_Xmin = Sys->RendXmin;
    f.View_Xmax = Sys->RendXmax;
    f.View_Ymin = Sys->RendYmin;
    f.View_Ymax = Sys->RendYmax;
    switch (travel_dir) {
    case DIR_N:
        f.View_Ymin -= 2;
        break;
    case DIR_S:
        f.View_Ymax += 2;
        break;
    case DIR_E:
        if (f.Even_Handle_Row) {
            f.View_Xmin += 1;
        } else {
            f.View_Xmin += 2;
            f.View_Xmax += 1;
        }
        break;
    case DIR_W:
        if (f.Even_Handle_Row)
            f.View_Xmax -= 1;
        else
            f.View_Xmin += 1;
        break;
    default:
        break;
    }
    f.Floor_Skip_Row = f.View_Ymax - 6;
}

// The pack window stands at the screen's left edge: while it is open alone the view eases
// 140 pixels right, and back when it closes. Open with the statistics or equipment
// window, the view stays where it is.
void Pack_Window_Shift(TRender_Frame& f) {
    TSystem& sys = *Sys;
    if (GUI_Inventory) {
        f.View_Xmin -= 4; // the cells the shift uncovers on the left
        if (!GUI_Stats && !GUI_Paperdoll) {
            sys.RendXOffset = 140 - sys.Offset_Tick;
            sys.Offset_Tick = Ease(sys.Offset_Tick);
            if (sys.Offset_Tick < 0.3) sys.Offset_Tick = 0;
        }
    } else {
        sys.Offset_Tick = 140;
        if (sys.RendXOffset > 0) {
            sys.RendXOffset = Ease(sys.RendXOffset);
            if (sys.RendXOffset < 1) sys.RendXOffset = 0;
        }
    }
}

} // namespace

int Slide_Pixels(float slide) {
    const int whole = static_cast<int>(slide);
    return slide < 0 ? whole - 1 : whole;
}

void Frame_Setup() {
    if (!Sys) return;
    TRender_Frame& f = Render_Frame;
    f = TRender_Frame{}; // the edge-fade memory and the light list start empty
    f.Phase_Tick = Sys->TGTicks % 6;
    f.Slide_X = Slide_Pixels(MapSlideX);
    f.Slide_Y = Slide_Pixels(MapSlideY);
    f.Even_Handle_Row = std::abs(Global_Map_HandleY) % 2 == 0;
    Frame_Window(f, Player ? Player->Travel_Dir : 0);
    HL_Tile = 0;
    HL_Entity = nullptr;
    Entity_Pick_Count = 0;
    Pack_Window_Shift(f);
    Light_Source_Scan(f);
}

} // namespace qv
