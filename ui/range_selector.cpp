/*
 * Runs a modal slider dialog that lets the player pick a number from 0 up to an item's quantity,
 * or up to a fixed limit when there is no item. Range_Selector builds a Slider and calls Run,
 * which redraws the game screen and the dialog every frame until a choice is made. The knob's
 * offset p_ is the real state: each frame derives the value from it, and the mouse then moves it
 * for the next frame.
 */
#include "ui/range_selector.h"

#include "content/catalogue.h"
#include "platform/audio.h"
#include "platform/fs.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "render/game_screen.h"
#include "shell/sound_effects.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "ui/dialog_form.h"
#include "ui/pointer.h"

#include <algorithm>
#include <string>

namespace qv {

namespace {

namespace gfx = plat::gfx;
namespace input = plat::input;

// Upper end of the range whenever no item is passed, whatever the mode.
constexpr int PIN_MAXIMUM = 200;
// The track: its left end, its length (the knob's whole travel) and its rows.
constexpr int TRACK_X = 285;
constexpr int TRACK_Y = 295;
// The value is maximum * offset / 230, rounded down, so the full amount needs the knob at the far
// right. For a stack of 3, offset 76 gives 0, 77 gives 1, 154 gives 2 and 230 gives 3.
constexpr int TRACK_LENGTH = 230;
constexpr int TRACK_H = 10;
constexpr int KNOB_Y = 298;
constexpr int KNOB_REACH = 15; // the knob answers strictly within this many pixels of its centre
// Both rows count as hits, 14 above and below KNOB_Y; with the strict reach of 15 sideways this
// makes a square of 29 pixels.
constexpr int KNOB_TOP = 284;
constexpr int KNOB_BOTTOM = 312;
constexpr DialogButton OK_BUTTON = FIRST_BUTTON;
constexpr DialogButton CANCEL_BUTTON = SECOND_BUTTON;

// The dark copy goes first, one pixel right and down, so the coloured text lies over it. The width
// is measured in the current font, so the caller must set the font beforehand.
void Shadowed_Centred(const std::string& text, int x, int y, int r, int g, int b) {
    gfx::SetColor(5, 5, 5);
    gfx::DrawText(text, static_cast<float>(x + 1 - gfx::TextWidth(text) / 2), static_cast<float>(y + 1));
    gfx::SetColor(r, g, b);
    gfx::DrawText(text, static_cast<float>(x - gfx::TextWidth(text) / 2), static_cast<float>(y));
}

void Centred(const std::string& text, int x, int y) {
    gfx::DrawText(text, static_cast<float>(x - gfx::TextWidth(text) / 2), static_cast<float>(y));
}

class Slider {
public:
    Slider(const TItemPtr& item, int unit_price, int mode)
        : item_(item), price_(unit_price), mode_(mode), maximum_(item ? std::max(0, item->Quantity) : PIN_MAXIMUM) {
        panel_ = Load_Dialog_Panel();
        buttons_ = Load_Dialog_Buttons();
        knob_ = LoadPicture(PIC_SLIDER_KNOB); // placed by its centre
        value_font_ = gfx::LoadImageFont("incbin::incbin/f1.ttf", 18, 0);
        click_ = plat::audio::LoadSound(plat::fs::ResolveCase("Sound/click2.wav"), false);
    }

    int Run() {
        for (;;) {
            // The value follows the knob as the previous frame left it.
            const int value = static_cast<int>(static_cast<long long>(maximum_) * p_ / TRACK_LENGTH);
            Pointer.UpdatePointer();
            // Both the knob and last_value_ start at 0, so opening the dialog makes no click.
            if (value != last_value_) {
                // One click a frame, however many numbers the knob passed.
                plat::audio::PlaySound(click_);
                last_value_ = value;
            }
            Draw_Game_Screen();
            Draw_Dialog_Panel(panel_);
            gfx::SetImageFont(GameFont);
            Texts();
            gfx::SetColor(5, 5, 5);
            gfx::DrawRect(TRACK_X, TRACK_Y, TRACK_LENGTH, TRACK_H);
            gfx::SetColor(255, 255, 255);
            gfx::DrawImage(knob_, static_cast<float>(TRACK_X + p_), KNOB_Y, 0);
            // Comes before the dragging test, so the knob follows the pointer in the same frame it
            // is grabbed.
            Mouse_Down();
            if (dragging_) p_ = Pointer.X - TRACK_X;
            // A drag may run past either end of the track; the clamp keeps the value between 0 and
            // the maximum.
            p_ = std::clamp(p_, 0, TRACK_LENGTH);
            Draw_Dialog_Button(buttons_, OK_BUTTON, "OK", ok_);
            Draw_Dialog_Button(buttons_, CANCEL_BUTTON, "Cancel", cancel_);
            if (input::KeyDown('O')) return Key_Choice(value);
            if (input::KeyDown('C')) return Key_Choice(0);
            // Buttons act on release: the flag was set while the mouse was down and survives into
            // this frame. Cancel gives 0, the same result as OK with the knob at the left end.
            if (Pointer.M1 == MOUSE_UP) {
                if (ok_) return value;
                if (cancel_) return 0;
                ok_ = cancel_ = clicked_ = dragging_ = false;
            }
            gfx::SetImageFont(GameFont);
            // Widened before multiplying, so a large stack at a high price does not overflow an
            // int.
            if (mode_ == RANGE_SELL || mode_ == RANGE_BUY)
                Shadowed_Centred("Total Cost: " + std::to_string(static_cast<long long>(value) * price_) + " gold", 400,
                                 324, 255, 200, 80);
            gfx::SetImageFont(value_font_);
            Shadowed_Centred(std::to_string(value), 399, 253, 255, 255, 255);
            gfx::SetColor(255, 255, 255);
            gfx::DrawImage(Pointer.GFX[CURSOR_ARROW], static_cast<float>(Pointer.X), static_cast<float>(Pointer.Y), 0);
            if (Sys)
                Sys->Xflip();
            else
                gfx::Flip();
            // Esc is also a typed character: left queued, the map below would take it as
            // a request for the options.
            if (input::KeyDown(input::KEY_ESCAPE)) {
                input::FlushKeys();
                return 0;
            }
        }
    }

private:
    void Texts() const {
        const std::string name = item_ ? item_->Description : std::string();
        gfx::SetColor(255, 255, 255);
        switch (mode_) {
        case RANGE_SELL:
            gfx::DrawText("I'll give you " + std::to_string(price_) + " gold for each of them. How many", 260, 213);
            gfx::DrawText("are you selling?", 260, 230);
            break;
        case RANGE_BUY:
            gfx::DrawText("I'll sell them to you for " + std::to_string(price_) + " gold each. How many", 260, 213);
            gfx::DrawText(name + "s do you want?", 260, 230);
            break;
        case RANGE_PIN:
            Centred("Move the slider to the proper locking pin.", 400, 211);
            Centred("Press OK when finished.", 400, 227);
            break;
        case RANGE_SPLIT:
            Centred("Select how many " + name + "s to pick up.", 400, 211);
            Centred("Press OK when finished.", 400, 227);
            break;
        default:
            break;
        }
    }

    // While the left button is down the button under the pointer is pressed, with one
    // click a press; the knob under it starts dragging, wherever the press began.
    void Mouse_Down() {
        if (Pointer.M1 == MOUSE_UP) return;
        const int X = Pointer.X, Y = Pointer.Y;
        if (OK_BUTTON.Over(X, Y)) {
            ok_ = true;
            cancel_ = false;
            Click_Once();
        } else if (CANCEL_BUTTON.Over(X, Y)) {
            cancel_ = true;
            ok_ = false;
            Click_Once();
        } else if (TRACK_X + p_ - KNOB_REACH < X && X < TRACK_X + p_ + KNOB_REACH && KNOB_TOP <= Y &&
                   Y <= KNOB_BOTTOM) {
            dragging_ = true;
        } else {
            // Sliding off a button onto empty space disarms it, so releasing there chooses
            // nothing.
            ok_ = cancel_ = false;
        }
    }

    void Click_Once() {
        // Stays set until the button is released, so moving from OK to Cancel in one press sounds
        // only once.
        if (clicked_) return;
        SFX("SFX_Key_Punch");
        clicked_ = true;
    }

    static int Key_Choice(int result) {
        SFX("SFX_Key_Punch");
        input::FlushKeys();
        return result;
    }

    // A reference to the caller's pointer, not a copy; it stays valid because the Slider lives
    // only within the Range_Selector call.
    const TItemPtr& item_;
    const int price_;
    const int mode_;
    const int maximum_;
    int p_ = 0;
    int last_value_ = 0;
    bool ok_ = false;
    bool cancel_ = false;
    bool clicked_ = false;
    bool dragging_ = false;
    gfx::ImagePtr panel_;
    gfx::ImagePtr buttons_;
    gfx::ImagePtr knob_;
    gfx::FontPtr value_font_;
    plat::audio::SoundPtr click_;
};

} // namespace

int Range_Selector(const TItemPtr& item, int unitPrice, int mode) {
    return Slider(item, unitPrice, mode).Run();
}

} // namespace qv
