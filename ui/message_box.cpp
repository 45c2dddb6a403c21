#include "ui/message_box.h"

#include "platform/gfx.h"
#include "platform/input.h"
#include "render/game_screen.h"
#include "shell/sound_effects.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "ui/colour_markup.h"
#include "ui/dialog_form.h"
#include "ui/pointer.h"

#include <array>
#include <cctype>

namespace qv {

namespace {

namespace gfx = plat::gfx;
namespace input = plat::input;

constexpr MarkupArea TEXT_AREA{265, 212, 15, 265};

// In the character editor the box stands over the editor's own screen: the four strips
// around the panel are kept as they were when the box opened and drawn back each frame.
struct Strip {
    int x, y, w, h;
};
constexpr std::array<Strip, 4> STRIPS = {
    {{0, 0, 240, 600}, {240, 0, 320, 191}, {240, 408, 320, 192}, {560, 0, 240, 600}}};

class Box {
public:
    Box(const std::string& text, const std::string& button1, const std::string& button2)
        : text_(text), caption1_(button1), caption2_(button2), single_(button2 == "XXX") {
        // What was typed or held before the box opened is not an answer.
        input::FlushKeys();
        Pointer.ClearMouse();
        panel_ = Load_Dialog_Panel();
        buttons_ = Load_Dialog_Buttons();
        if (Character_Editor())
            for (std::size_t i = 0; i < STRIPS.size(); ++i)
                strips_[i] = gfx::GrabImage(STRIPS[i].x, STRIPS[i].y, STRIPS[i].w, STRIPS[i].h);
        hotkey1_ = Hotkey(caption1_);
        hotkey2_ = single_ ? 0 : Hotkey(caption2_);
        if (hotkey1_ == hotkey2_) hotkey1_ = hotkey2_ = 0;
        gfx::SetColor(255, 255, 255);
        gfx::SetImageFont(GameFont);
    }

    int Run() {
        for (;;) {
            Pointer.UpdatePointer();
            Background();
            Draw_Dialog_Panel(panel_);
            gfx::SetImageFont(GameFont);
            Draw_Markup(text_, TEXT_AREA);
            const int hover = Hover();
            if (Read_Key()) return Closed(0);
            Buttons(hover);
            gfx::DrawImage(Pointer.GFX[CURSOR_ARROW], static_cast<float>(Pointer.X), static_cast<float>(Pointer.Y), 0);
            Present();
            if (result_ != 0) {
                // The chosen frame stays on the screen without the box while the caller goes on.
                Background();
                return Closed(result_);
            }
        }
    }

private:
    // The key or click that answered the box, still held, is not seen again by the screen
    // below. The mouse goes first, so that a test's input schedule does not take this for
    // the opening of another box.
    static int Closed(int result) {
        Pointer.ClearMouse();
        input::FlushKeys();
        return result;
    }

    static bool Character_Editor() { return Sys && Sys->WINDOW_CHARED == 1; }

    // The lower-case first character of a caption, 0 for an empty caption.
    static int Hotkey(const std::string& caption) {
        if (caption.empty()) return 0;
        return std::tolower(static_cast<unsigned char>(caption[0]));
    }

    void Background() {
        if (Sys && Sys->WINDOW_CHARED != 0) {
            gfx::SetColor(255, 255, 255);
            for (std::size_t i = 0; i < STRIPS.size(); ++i)
                gfx::DrawImage(strips_[i], static_cast<float>(STRIPS[i].x), static_cast<float>(STRIPS[i].y), 0);
        } else {
            Draw_Game_Screen();
        }
    }

    // 1 or 2 for the button under the pointer, 0 for none.
    int Hover() const {
        if (single_) return SINGLE_BUTTON.Over(Pointer.X, Pointer.Y) ? 1 : 0;
        if (FIRST_BUTTON.Over(Pointer.X, Pointer.Y)) return 1;
        if (SECOND_BUTTON.Over(Pointer.X, Pointer.Y)) return 2;
        return 0;
    }

    // One typed character a frame; true for Esc, which closes the box at once.
    bool Read_Key() {
        const int c = input::GetChar();
        if (c == input::KEY_ESCAPE) return true;
        if (c == input::KEY_RETURN && single_) {
            result_ = 1;
            input::FlushKeys();
        } else if (hotkey1_ != 0 && c == hotkey1_) {
            result_ = 1;
            SFX("SFX_Key_Punch");
        } else if (hotkey2_ != 0 && c == hotkey2_) {
            result_ = 2;
            SFX("SFX_Key_Punch");
        }
        return false;
    }

    void Buttons(int hover) {
        gfx::SetColor(255, 255, 255);
        const bool down = Pointer.M1 != MOUSE_UP;
        if (down) {
            // A press need not begin on a button: reaching one with the button held arms
            // the box, with one click for the whole press.
            if (hover != 0 && !armed_) SFX("SFX_Key_Punch");
            if (hover != 0) armed_ = true;
        } else {
            if (armed_ && hover != 0) result_ = hover;
            armed_ = false;
        }
        if (single_) {
            Draw_Dialog_Button(buttons_, SINGLE_BUTTON, caption1_, down && hover == 1);
        } else {
            Draw_Dialog_Button(buttons_, FIRST_BUTTON, caption1_, down && hover == 1);
            Draw_Dialog_Button(buttons_, SECOND_BUTTON, caption2_, down && hover == 2);
        }
    }

    static void Present() {
        if (Sys)
            Sys->Xflip();
        else
            gfx::Flip();
    }

    const std::string& text_;
    const std::string& caption1_;
    const std::string& caption2_;
    const bool single_;
    int hotkey1_ = 0;
    int hotkey2_ = 0;
    gfx::ImagePtr panel_;
    gfx::ImagePtr buttons_;
    std::array<gfx::ImagePtr, STRIPS.size()> strips_{};
    bool armed_ = false;
    int result_ = 0;
};

} // namespace

int MSGBox(const std::string& text, const std::string& button1, const std::string& button2) {
    return Box(text, button1, button2).Run();
}

} // namespace qv
