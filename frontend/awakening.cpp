/*
 * Plays a fixed opening animation, drawing and flipping each frame in its own loops without
 * reading input. The sound is paused at the start and resumed at the end, so a return in between
 * would leave it paused. The fades come from three opacities that change as the frames are
 * counted.
 */
#include "frontend/awakening.h"

#include "platform/audio.h"
#include "platform/gfx.h"
#include "platform/sys.h"
#include "shell/sound_effects.h"
#include "shell/startup_assets.h"
#include "shell/system.h"

namespace qv {

namespace {

namespace gfx = plat::gfx;
using plat::sys::Rand;

constexpr int BLACK_FRAMES = 30;
constexpr int STORM_FRAMES = 180;
constexpr int RAIN_STREAKS = 10;

bool Lightning(int frame) {
    for (int f : {60, 80, 90, 150, 160, 170})
        if (frame == f) return true;
    return false;
}

} // namespace

void Awakening_Sequence() {
    TSystem& sys = *Sys;
    sys.Pause_Sound();
    const ImagePtr figure = gfx::LoadImage(GFXpath + "figure.png");
    if (figure) gfx::MidHandleImage(figure);
    const auto woosh = plat::audio::LoadSound("sound/Woosh.wav", false);

    int Wake_Frame = 0;
    float Figure_Alpha = 1.0f;
    float Whiteout_Alpha = 0.0f;
    float Rain_Alpha = 0.0f;

    for (int i = 0; i < BLACK_FRAMES; ++i) {
        gfx::Cls();
        Sys->Xflip();
    }
    plat::audio::PlaySound(woosh);

    while (Wake_Frame < STORM_FRAMES) {
        gfx::Cls();
        ++Wake_Frame;
        // The rain of the frame before left its grey and its opacity set; the flash and the
        // white-out need both reset.
        gfx::SetAlpha(1);
        gfx::SetBlend(gfx::LIGHTBLEND);
        gfx::SetColor(255, 255, 255);
        if (Lightning(Wake_Frame)) gfx::DrawRect(0, 0, 800, 600);
        if (Wake_Frame > 160) {
            // Twenty frames, 161 to 180, bring this to about 0.8.
            Whiteout_Alpha += 0.04f;
            gfx::SetAlpha(Whiteout_Alpha);
            gfx::DrawRect(0, 0, 800, 600);
        }
        if (Wake_Frame > 149) {
            // The figure first shows at frame 150 and has faded to about 0.69 by the last one.
            Figure_Alpha -= 0.01f;
            gfx::SetAlpha(Figure_Alpha);
            if (figure) gfx::DrawImage(figure, 400, 300);
        }
        gfx::SetAlpha(Rain_Alpha);
        // The rain thickens to about 0.6 over 150 frames and then holds.
        if (Rain_Alpha < 0.6f) Rain_Alpha += 0.004f;
        for (int s = 0; s < RAIN_STREAKS; ++s) {
            const int g = Rand(200, 255);
            // Streaks start as far as 200 pixels beyond the right edge because each one runs 100
            // to the left.
            const int x = Rand(1, 1000);
            const int y = Rand(1, 800) - 200;
            gfx::SetColor(g, g, g);
            gfx::DrawLine(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x - 100),
                          static_cast<float>(y + 100));
        }
        Sys->Xflip();
    }
    // What follows draws in its own blend, as every other screen expects.
    gfx::SetBlend(gfx::ALPHABLEND);
    gfx::SetAlpha(1);
    gfx::SetColor(255, 255, 255);
    Sys->Resume_Sound();
    SFX("SFX_Chimes");
}

} // namespace qv
