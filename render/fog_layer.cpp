// The veils over the finished map: the drifting fog of a foggy map, which thickens by
// night and thins by day, and the black of the scripts' screen fade.
#include "animation/map_slide.h"
#include "persistence/map_load.h"
#include "platform/gfx.h"
#include "render/later_passes.h"
#include "shell/system.h"

namespace qv {

namespace {

// The fog picture repeats every this many pixels; the offsets stay within one repeat.
constexpr float FOG_REPEAT = 300.0f;
constexpr float FOG_DRIFT = 0.3f;       // pixels to the right per frame
constexpr float FOG_FADE_STEP = 0.001f; // strength per frame
// The minutes of the day in which the fog thins, ends included.
constexpr int FOG_THIN_FIRST = 700;
constexpr int FOG_THIN_LAST = 1399;

void Drift_And_Wrap() {
    // The frame that wraps adds no drift; the test against the left end comes after it.
    if (GFX_Offset_X >= FOG_REPEAT)
        GFX_Offset_X = 0.0f;
    else
        GFX_Offset_X = GFX_Offset_X + FOG_DRIFT;
    if (GFX_Offset_X < -FOG_REPEAT) GFX_Offset_X = 0.0f;
    if (GFX_Offset_Y > FOG_REPEAT) GFX_Offset_Y = 0.0f;
    if (GFX_Offset_Y < -FOG_REPEAT) GFX_Offset_Y = 0.0f;
}

// Not clamped: the strength stops at the first step that reaches or passes its bound.
void Fog_Strength() {
    float& fade = Sys->FogFade;
    if (Sys->Cycle >= FOG_THIN_FIRST && Sys->Cycle <= FOG_THIN_LAST) {
        if (fade > 0.0f) fade = fade - FOG_FADE_STEP;
    } else if (fade < 1.0f) {
        fade = fade + FOG_FADE_STEP;
    }
}

} // namespace

void Fog_Layer(const TRender_Frame&) {
    namespace gfx = plat::gfx;
    Drift_And_Wrap();
    Fog_Strength();
    // Neither colour nor blending is set: the fog takes the colour the map's objects were
    // last drawn in.
    gfx::SetAlpha(Sys->FogFade);
    // A fog picture that failed to load leaves the view clear.
    if (Fog_Map) {
        for (int r = -1; r <= 3; ++r)
            for (int c = -1; c <= 3; ++c)
                gfx::DrawImage(Fog_Map, static_cast<float>(c) * FOG_REPEAT + GFX_Offset_X,
                               static_cast<float>(r) * FOG_REPEAT + GFX_Offset_Y, 0);
    }
    gfx::SetAlpha(1.0f);
}

void Screen_Fade() {
    namespace gfx = plat::gfx;
    if (Sys->ScreenFade > 0.0f) {
        // Over the map view and a little under the panels, which are drawn over it.
        gfx::SetColor(0, 0, 0);
        gfx::SetAlpha(Sys->ScreenFade);
        gfx::DrawRect(0, 0, 590, 470);
    }
    gfx::SetColor(255, 255, 255);
    gfx::SetAlpha(1.0f);
}

} // namespace qv
