/*
 * Fades the game screen by stepping the shared Sys->ScreenFade once per frame, with any overshoot
 * left unclamped.
 */
#include "script/screen_fade.h"

#include "render/game_screen.h"
#include "shell/system.h"

namespace qv {

void Fade_Screen(float step) {
    if (!Sys) return;
    do {
        Draw_Game_Screen();
        Sys->Xflip();
        Sys->ScreenFade += step;
    } while (step > 0 ? Sys->ScreenFade < 1.0f : Sys->ScreenFade > 0.0f);
}

} // namespace qv
