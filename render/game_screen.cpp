/*
 * Runs one frame of the game screen in a fixed order and keeps the picking results and view origin
 * that outlive it. Map layers are drawn from the floor upwards, the veils over them, then the
 * panels, and last the picks are settled.
 */
#include "render/game_screen.h"

#include "platform/gfx.h"
#include "render/floor_pass.h"
#include "render/frame_preparation.h"
#include "render/frame_setup.h"
#include "render/hud.h"
#include "render/later_passes.h"
#include "render/object_pass.h"
#include "shell/system.h"
#include "ui/pointer.h"
#include "ui/windows.h"

namespace qv {

int HL_Tile = 0;
int HL_Layer = 0;
int HL_X = 0;
int HL_Y = 0;
std::shared_ptr<TEntity> HL_Entity;
int Entity_Pick_Count = 0;
int Global_Map_HandleX = 0;
int Global_Map_HandleY = 0;

void Reset_Render_State() {
    HL_Tile = 0;
    HL_Layer = 0;
    HL_X = 0;
    HL_Y = 0;
    HL_Entity = nullptr;
    Entity_Pick_Count = 0;
    Global_Map_HandleX = 0;
    Global_Map_HandleY = 0;
    Render_Frame = TRender_Frame{};
}

void Reset_Render_Run_State() {
    Flame_Cycle = 0;
    Water_Phase = 0;
    // Half the 20-step cycle from Water_Phase; Advance_Phases steps both together, so this start
    // value alone keeps the gap.
    Water_Phase2 = 10;
    Fire_Phase = 0;
    MenuRot1 = 0.0f;
    MenuRot2 = 0.0f;
}

void End_Of_Frame_Picking() {
    if (GUI_Container || Pointer.Focus != FOCUS_MAP) {
        HL_Tile = 0;
        HL_Entity = nullptr;
    }
    // A creature wins over the tile, so at most one pick survives the frame.
    if (HL_Entity) HL_Tile = 0;
}

int Draw_Game_Screen() {
    namespace gfx = plat::gfx;
    if (!Sys) {
        // No game to show: the frame is the cleared screen.
        gfx::Cls();
        return 0;
    }
    TRender_Frame& frame = Render_Frame;
    // Must precede Advance_Phases, which tests the Phase_Tick set here.
    Frame_Setup();
    Advance_Phases(frame);
    Prepare_Frame();
    Floor_Pass(frame);
    Player_Shadow_And_North_Fade(frame);
    Object_Pass(frame);
    if (Sys->Map_Fog != 0) Fog_Layer(frame);
    Map_Edge_Fades(frame);
    Screen_Fade();
    gfx::SetColor(255, 255, 255);
    gfx::SetAlpha(1.0f);
    Compass_Letters();
    // The low detail level's viewport clips the map view only; the panels come now.
    gfx::SetViewport(0, 0, 800, 600);
    // Prepare_Frame may have limited drawing to 570 by 448, which would cut the panels away.
    gfx::EndDrawingLimit();
    HUD_And_Windows();
    End_Of_Frame_Picking();
    return 0;
}

} // namespace qv
