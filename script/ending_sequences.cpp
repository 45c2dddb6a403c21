// The ending sequences and the loop that runs them to the end of the program.
#include "script/ending_sequences.h"

#include "content/catalogue.h"
#include "platform/input.h"
#include "platform/sys.h"
#include "shell/sound_effects.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "ui/message_box.h"

#include <string>

namespace qv {

namespace gfx = plat::gfx;

namespace {

constexpr int SCREEN_MID_X = 400;
constexpr int SCREEN_MID_Y = 300;
// Two and a half minutes, after which the good ending closes by itself.
constexpr int GOOD_ENDING_LENGTH_MS = 150000;

// The result may be null. Draw, Width and Height accept that, so a missing picture leaves a gap in
// the ending instead of stopping it.
gfx::ImagePtr Picture(const CataloguePicture& picture) {
    return gfx::LoadImage(GFXpath + picture.file);
}

void Draw(const gfx::ImagePtr& img, float x, float y) {
    if (img) gfx::DrawImage(img, x, y);
}

int Width(const gfx::ImagePtr& img) {
    return img ? gfx::ImageWidth(img) : 0;
}

int Height(const gfx::ImagePtr& img) {
    return img ? gfx::ImageHeight(img) : 0;
}

// Halves taken as integers before the subtraction, as the screen centres its pictures.
int Centred_X(const gfx::ImagePtr& img) {
    return SCREEN_MID_X - Width(img) / 2;
}

// A picture 101 high gives 300 - 50 = 250; a missing one counts as height 0 and gives 300.
int Centred_Y(const gfx::ImagePtr& img) {
    return SCREEN_MID_Y - Height(img) / 2;
}

void Grey(int level) {
    gfx::SetColor(level, level, level);
}

} // namespace

// Must run before the first Frame, which places the credits and times the thank-you by the two
// heights measured here.
plat::audio::SoundPtr TEndingA::Load() {
    end1 = Picture(PIC_END1);
    end2 = Picture(PIC_END2);
    text = Picture(PIC_ENDTEXT1);
    auto track = plat::audio::LoadSound("music/insanity.ogg", false);
    credits = Picture(PIC_CREDITS);
    thanks = Picture(PIC_THANKYOU_TEXT);
    text_height = static_cast<float>(Height(text));
    credits_height = static_cast<float>(Height(credits));
    return track;
}

// Draws first and then moves the values on for the next frame. The steps are per frame while e is
// in milliseconds, so a faster display fades and scrolls faster. It returns false, leaving the end
// to the player's key or button.
bool TEndingA::Frame(int e) {
    gfx::SetAlpha(base_alpha);
    Grey(255);
    Draw(end1, 0, 0);
    if (rampage_) gfx::DrawText(std::to_string(e), 0, 0);
    gfx::SetAlpha(overlay_alpha);
    Grey(static_cast<int>(grey));
    Draw(end2, 0, 0);
    gfx::SetAlpha(base_alpha);
    Grey(255);
    Draw(text, 100, text_top);
    Draw(credits, static_cast<float>(Centred_X(credits)), text_top + text_height + 200.5f);
    gfx::SetAlpha(thanks_alpha);
    Draw(thanks, static_cast<float>(Centred_X(thanks)), static_cast<float>(Centred_Y(thanks)));

    if (base_alpha < 1.0f) base_alpha += 0.005f;
    if (e > 3000) {
        if (overlay_alpha < 1.0f) overlay_alpha += 0.001f;
        text_top -= 0.25f;
        // The thank-you starts to appear when the credits' lower edge has risen above height
        // 240.5. With a text 600 high and credits 900 high the limit is 40 - 1500 = -1460, and
        // -1460 + 600 + 200.5 + 900 = 240.5.
        if (text_top < 40.0f - (text_height + credits_height)) thanks_alpha += 0.005f;
    }
    // Dims just the second picture, once the text's top has left the screen.
    if (text_top < 0.0f) grey -= 0.1f;
    return false;
}

plat::audio::SoundPtr TEndingB::Load() {
    tree = Picture(PIC_TANGLETREE);
    // The handle is the point of the picture that lands on the drawing position, so the tree keeps
    // its column 512 on the screen's middle column while it grows.
    if (tree) gfx::SetImageHandle(tree, 512, 0);
    spire = Picture(PIC_SPIRE);
    if (spire) gfx::SetImageHandle(spire, 219, 65);
    sky = Picture(PIC_ENDSKY);
    page1 = Picture(PIC_ENDTEXT_GOOD1);
    page2 = Picture(PIC_ENDTEXT_GOOD2);
    auto track = plat::audio::LoadSound("music/quarneth_theme.ogg", false);
    credits = Picture(PIC_CREDITS);
    thanks = Picture(PIC_THANKYOU_TEXT);
    return track;
}

// Layers go from back to front: sky, spire, tree, page, credits, thank-you. Colour, alpha and
// scale stay set between draws, so each layer depends on what was set before it.
bool TEndingB::Frame(int e) {
    Grey(brightness);
    gfx::SetAlpha(1.0f);
    // Drawn at the scale left by the previous frame's reset to 1, or by Run_Ending on the first
    // frame; without that reset the sky would take the tree's scale.
    Draw(sky, sky_x, 0);
    sky_x -= 0.1f;
    gfx::SetScale(spire_scale, spire_scale);
    Draw(spire, 400, spire_y);
    spire_scale -= 0.0002f;
    spire_y -= 0.025f;
    if (e < 55000 && brightness < 255) brightness += 1;
    gfx::SetScale(tree_scale, tree_scale);
    gfx::SetAlpha(tree_alpha);
    Draw(tree, 400, 0);

    gfx::SetAlpha(text_alpha);
    gfx::SetScale(1.0f, 1.0f);
    Grey(255);
    if (e < 27000) Draw(page1, 100, 85);
    if (e > 27000) Draw(page2, 100, static_cast<float>(Centred_Y(page2)));
    // The pages share one alpha: the first fades out from 24 to 27 seconds, the pictures change
    // over at 27, and the second fades in until 30.
    if (e < 24000 && text_alpha < 1.0f) text_alpha += 0.0075f;
    if (e > 24000 && e < 27000 && text_alpha > 0.0f) text_alpha -= 0.0075f;
    if (e > 27000 && e < 30000 && text_alpha < 1.0f) text_alpha += 0.0075f;

    Grey(255);
    gfx::SetAlpha(1.0f);
    Draw(credits, static_cast<float>(Centred_X(credits)), credits_y);
    if (e > 24000) {
        tree_alpha += 0.003f;
        tree_scale += 0.0002f;
    }
    if (e > 96000) thanks_alpha += 0.007f;
    // The closing phase: the scenery darkens, the second page fades and the credits climb. The
    // brightening above stops at the same moment, so the two don't work against each other.
    if (e > 55000) {
        brightness -= 1;
        credits_y -= 0.25f;
        text_alpha -= 0.004f;
    }
    // The thank-you rides under the credits until it reaches the middle, and stays there.
    gfx::SetAlpha(thanks_alpha);
    const float riding = credits_y + static_cast<float>(Height(credits));
    const float centred = static_cast<float>(Centred_Y(thanks));
    // With credits 900 high and the middle position at 250, credits_y -500 puts the thank-you at
    // 400, while -700 would give 200 and so it stays at 250.
    Draw(thanks, static_cast<float>(Centred_X(thanks)), riding > centred ? riding : centred);
    return e > GOOD_ENDING_LENGTH_MS;
}

// Does not come back: the loop's one way out leads to the end of the program, which is why the
// callers below have no return statement.
void Run_Ending(TEndingSequence& sequence, bool discard_input) {
    // Stopped before the sequence starts its own track, which would otherwise be silenced too.
    if (Sys) Sys->Stop_Sound();
    gfx::Cls();
    const auto track = sequence.Load();
    [[maybe_unused]] const auto channel = track ? plat::audio::PlaySound(track) : nullptr;
    const std::int32_t start = plat::sys::Millisecs();
    gfx::SetBlend(gfx::ALPHABLEND);
    gfx::SetRotation(0);
    gfx::SetScale(1.0f, 1.0f);
    gfx::SetAlpha(1.0f);
    Grey(255);
    // Drops the key or click that led here; left waiting, it could end the sequence on its first
    // frame.
    if (discard_input) {
        plat::input::GetChar();
        plat::input::FlushMouse();
        plat::input::FlushKeys();
    }
    for (;;) {
        // Unsigned subtraction keeps the elapsed time right when the clock wraps to negative: from
        // 2147483000 to -2147483296 is still 1000 ms.
        const int e =
            static_cast<int>(static_cast<std::uint32_t>(plat::sys::Millisecs()) - static_cast<std::uint32_t>(start));
        gfx::Cls();
        const bool over = sequence.Frame(e);
        if (Sys)
            Sys->Xflip();
        else
            gfx::Flip(-1);
        // All three are asked every frame, so a typed key is taken even when a button is down.
        const bool typed = plat::input::GetChar() != 0;
        const bool left = plat::input::MouseDown(1);
        const bool right = plat::input::MouseDown(2);
        if (typed || left || right || over) break;
    }
    gfx::Cls();
    gfx::Flip(-1);
    plat::sys::End(0);
}

int Ending_Of_The_Crux() {
    TEndingA sequence(false);
    Run_Ending(sequence, true);
}

// The box is answered before Run_Ending reads its start time, so reading it takes nothing from the
// sequence. Passing true makes TEndingA print the elapsed milliseconds in the corner.
int Rampage_Ending() {
    SFX("SFX_Positive");
    MSGBox(RAMPAGE_TEXT, "Awesome", "XXX");
    TEndingA sequence(true);
    Run_Ending(sequence, false);
}

int Good_Ending() {
    TEndingB sequence;
    Run_Ending(sequence, true);
}

} // namespace qv
