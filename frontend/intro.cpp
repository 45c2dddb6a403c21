/*
 * Plays a timed title sequence: pictures and stars are set up, the clock starts after a pause, and
 * each frame then advances a set of values, draws them in a fixed back-to-front order and flips.
 * The elapsed time t decides when an effect runs, but most effects move by a fixed step per frame,
 * so their speed follows the frame rate. However the loop ends, a plain white frame closes it and
 * the shared star field, drawing state and input are put back for the next screen.
 */
#include "frontend/intro.h"

#include "content/catalogue.h"
#include "frontend/star_field.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/sys.h"
#include "shell/startup_assets.h"
#include "shell/system.h"

namespace qv {

namespace {

namespace gfx = plat::gfx;
namespace input = plat::input;

constexpr int OPENING_PAUSE_MS = 1000;
constexpr int INTRO_STARS = 200;

// Every value of the sequence, each changed once a frame by the time t alone and itself.
struct IntroValues {
    double Dark_Alpha = 0;
    double Lit_Alpha = 0;
    double Backdrop_Y = 300;
    // Both layers start at 600, the bottom edge of the 800 by 600 screen, and wait out of sight
    // until Step begins to raise them.
    double Midground_Y = 600;
    double Foreground_Y = 600;
    double Title_Alpha = 0;
    double White_Alpha = 0;
    double Diamonds_Alpha = 0;
    double Logo_Alpha = 0;
    double Logo_Scale = 0.65;
    double Logo_Rotation = 60;
    double Maker_Alpha = 0;
    double Presents_Alpha = 0;
    double Maker_Scale = 0.4;
    double Star_Scale = 0;
    double Star_Rotation = 0;
    double Star_Y = 0;
    int Star_Grey = 255;

    void Step(int t) {
        // 200 frames bring the dark scene to full strength. After 16 seconds it fades at the same
        // rate as the lit one comes in, making a cross-fade.
        if (t < 16000 && Dark_Alpha < 1) Dark_Alpha += 0.005;
        if (t > 16000) Dark_Alpha -= 0.005;
        if (t > 16000) Lit_Alpha += 0.005;
        Backdrop_Y -= 0.33;
        if (t > 18000) Midground_Y -= 0.4;
        if (t > 30000) Foreground_Y -= 0.55;
        if (t > 25000) Title_Alpha += 0.05;
        // At 60 frames a second the last second before INTRO_LENGTH_MS adds about 60 * 0.0166 =
        // 0.996, so the picture is all but white when the sequence ends.
        if (t > 36500) White_Alpha += 0.0166;
        if (t > 4000 && t < 10000 && Diamonds_Alpha < 1) Diamonds_Alpha += 0.006;
        if (t > 12500 && t < 16000) Diamonds_Alpha -= 0.005;
        if (t > 7500 && t < 10000) Logo_Alpha += 0.007;
        if (t > 10500 && t < 16000) Logo_Alpha -= 0.013;
        if (Logo_Scale > 0) Logo_Scale -= 0.0005;
        Logo_Rotation -= 0.08;
        if (t > 10500 && t < 16000 && Maker_Alpha < 1) Maker_Alpha += 0.01;
        if (t > 16000) Maker_Alpha -= 0.01;
        if (t > 13000 && t < 16000 && Presents_Alpha < 1) Presents_Alpha += 0.01;
        if (t > 16000) Presents_Alpha -= 0.01;
        Maker_Scale += 0.0005;
        if (Star_Scale < 3) Star_Scale += 0.003;
        // The steady growth above still applies, so the net step is -0.047, then +0.053. At 60
        // frames a second that is about 18 frames each way: a scale near 1.53 shrinks to about
        // 0.68 and springs back to about 1.64.
        if (t > 8500 && t < 8800) Star_Scale -= 0.05;
        if (t > 8800 && t < 9100) Star_Scale += 0.05;
        Star_Rotation += 0.1;
        // Set from t alone, so the star climbs at the same speed at any frame rate: from 400 at
        // the start to the top edge at 21600 ms. The divisor is a double to keep the fractions of
        // a pixel.
        Star_Y = 400 - t / 54.0;
        Star_Grey = 255 - plat::sys::Rand(1, 15);
    }
};

struct IntroPictures {
    ImagePtr Logo, Diamonds, Maker, Presents, Backdrop, Title, Star, Foreground, Midground;

    IntroPictures() {
        const auto load = [](const CataloguePicture& p, int flags, bool centre) {
            ImagePtr img = gfx::LoadImage(GFXpath + p.file, flags);
            // Pictures that are scaled, turned or placed by their middle get a centred handle; the
            // landscape layers keep the top left corner, which Draw relies on to place them at x =
            // 0.
            if (centre) gfx::MidHandleImage(img);
            return img;
        };
        constexpr int DEFAULT = gfx::DEFAULT_IMAGE_FLAGS;
        Logo = load(PIC_OMBREVINLOGO, DEFAULT, true);
        Diamonds = load(PIC_OMBREVINDIAMONDS, DEFAULT, true);
        Maker = load(PIC_OMBREVINGAMES, gfx::FILTEREDIMAGE, true);
        Presents = load(PIC_PRESENTS, DEFAULT, true);
        Backdrop = load(PIC_TWILIGHTBACKDROP2, DEFAULT, false);
        Title = load(PIC_QUARNETH, DEFAULT, true);
        Star = load(PIC_STAR, DEFAULT, true);
        Foreground = load(PIC_INTRO_FOREGROUND, DEFAULT, false);
        Midground = load(PIC_INTRO_MIDGROUND, DEFAULT, false);
    }
};

// Leaves the colour alone, so whatever SetColor chose last goes on tinting the pictures drawn
// after it.
void State(float scale, float rotation, gfx::Blend blend, double alpha) {
    gfx::SetScale(scale, scale);
    gfx::SetRotation(rotation);
    gfx::SetBlend(blend);
    gfx::SetAlpha(static_cast<float>(alpha));
}

void Draw(const IntroPictures& pic, const IntroValues& v, int t) {
    // The previous frame ended with its own scale, blend and alpha set, so everything is reset
    // before the first layer.
    gfx::Cls();
    gfx::SetAlpha(1);
    gfx::SetBlend(gfx::ALPHABLEND);
    gfx::SetScale(1, 1);
    gfx::SetColor(255, 255, 255);
    gfx::SetRotation(0);

    const float by = static_cast<float>(v.Backdrop_Y);
    gfx::SetAlpha(static_cast<float>(v.Dark_Alpha));
    gfx::SetColor(0, 0, 80);
    // The negative height mirrors the backdrop upwards from Backdrop_Y, and the next draw runs
    // downwards from the same line, so the two meet there and the dark sky also fills the space
    // above.
    gfx::SetScale(2, -1);
    gfx::DrawImage(pic.Backdrop, 0, by);
    gfx::SetScale(2, 2);
    gfx::DrawImage(pic.Backdrop, 0, by);
    TPointStar::DrawStarField();

    // Drawn after the stars, so the lit landscape covers them as it fades in.
    gfx::SetAlpha(static_cast<float>(v.Lit_Alpha));
    gfx::SetColor(255, 255, 255);
    gfx::DrawImage(pic.Backdrop, 0, by);
    gfx::SetScale(1, 1);
    gfx::DrawImage(pic.Midground, 0, static_cast<float>(v.Midground_Y));
    gfx::DrawImage(pic.Foreground, 0, static_cast<float>(v.Foreground_Y));
    if (t > 25000) {
        gfx::SetAlpha(static_cast<float>(v.Title_Alpha));
        gfx::DrawImage(pic.Title, 400, 180);
    }

    const int g = v.Star_Grey;
    // This grey stays set to the end of the frame, so the logo, the names and the white wash
    // flicker along with the star.
    gfx::SetColor(g, g, g);
    State(static_cast<float>(v.Star_Scale), static_cast<float>(v.Star_Rotation), gfx::LIGHTBLEND, 1);
    gfx::DrawImage(pic.Star, 400, static_cast<float>(v.Star_Y));
    const float ls = static_cast<float>(v.Logo_Scale), lr = static_cast<float>(v.Logo_Rotation);
    State(ls, lr, gfx::ALPHABLEND, v.Logo_Alpha);
    gfx::DrawImage(pic.Logo, 400, 300);
    State(ls, lr, gfx::LIGHTBLEND, v.Diamonds_Alpha);
    gfx::DrawImage(pic.Diamonds, 400, 300);
    State(static_cast<float>(v.Maker_Scale), 0, gfx::ALPHABLEND, v.Maker_Alpha);
    gfx::DrawImage(pic.Maker, 400, 279);
    State(static_cast<float>(v.Maker_Scale - 0.2), 0, gfx::ALPHABLEND, v.Presents_Alpha);
    gfx::DrawImage(pic.Presents, 400, 400);
    if (v.White_Alpha > 0) {
        State(1, 0, gfx::LIGHTBLEND, v.White_Alpha);
        gfx::DrawRect(0, 0, 800, 600);
    }
}

bool Skip_Held() {
    return input::KeyDown(input::KEY_ESCAPE) || input::KeyDown(input::KEY_SPACE) || input::MouseDown(1) ||
           input::MouseDown(2);
}

} // namespace

int Intro() {
    const IntroPictures pictures;
    TPointStar::Add(INTRO_STARS);
    plat::sys::Delay(OPENING_PAUSE_MS);
    Sys->Play_TitleMusic();
    // Taken after loading and the pause, so neither uses up any of the sequence's time. The
    // flushes below drop input made meanwhile, which could otherwise end the sequence at once.
    const int start = plat::sys::Millisecs();
    input::FlushMouse();
    input::FlushKeys();

    IntroValues values;
    for (bool done = false; !done;) {
        const int t = plat::sys::Millisecs() - start;
        values.Step(t);
        // Decided before drawing, so the last frame is still shown in full.
        done = t > INTRO_LENGTH_MS || Skip_Held();
        Draw(pictures, values, t);
        Sys->Xflip();
    }

    // Full white at full alpha, whatever point a skip came at; the scale, rotation and blend set
    // here also stay for the screen that follows.
    gfx::SetBlend(gfx::ALPHABLEND);
    gfx::SetAlpha(1);
    gfx::SetColor(255, 255, 255);
    gfx::SetScale(1, 1);
    gfx::SetRotation(0);
    gfx::DrawRect(0, 0, 800, 600);
    Sys->Xflip();
    TPointStar::Kill();
    // Keeps the press that skipped the sequence from acting on the next screen.
    input::FlushMouse();
    input::FlushKeys();
    return 0;
}

} // namespace qv
