// Showing a story or book text: in the message log, or in the modal reading window of
// 21-line pages with its MORE / OK button; then the text's own script.
#include "script/narrative.h"
#include "animation/screen_fx.h"
#include "content/catalogue.h"
#include "creatures/entity.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "render/game_screen.h"
#include "script/script.h"
#include "shell/framework/tw_framework.h"
#include "shell/sound_effects.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "ui/dialog_form.h"
#include "ui/pointer.h"

#include <string>

namespace qv {

namespace {

namespace gfx = plat::gfx;
namespace input = plat::input;

constexpr int STORY_FLAGS = 256;
constexpr int WINDOW_X = 212;
constexpr int WINDOW_Y = 50;
constexpr int TEXT_X = 235;
constexpr int TEXT_Y = 65;
constexpr int LINE_STEP = 15;
constexpr int BUTTON_X = 341;
constexpr int BUTTON_Y = 420;
constexpr int HIT_TOP = 415; // the pointer counts over the button strictly inside these rows
constexpr int HIT_BOTTOM = 445;
constexpr int CAPTION_MID = 399;
constexpr int CAPTION_Y = 427;
constexpr int PAGE_LABEL_X = 230;
constexpr int PAGE_LABEL_Y = 427;
constexpr float FADE_STEP = 0.05f;

void Ink() {
    gfx::SetColor(5, 5, 5);
}

// Centres the caption on CAPTION_MID in the current font, one pixel right and down while pressed:
// 40 pixels wide, it starts at 379, or 380 pressed. The colour is left at ink, so white must be
// set again before a picture is drawn.
void Caption(const std::string& caption, bool pressed) {
    const int shift = pressed ? 1 : 0;
    const int x = CAPTION_MID + shift - gfx::TextWidth(caption) / 2;
    const int y = CAPTION_Y + shift;
    Ink();
    gfx::DrawText(caption, static_cast<float>(x), static_cast<float>(y));
    const int h = gfx::TextHeight(caption);
    const int first = gfx::TextWidth(caption.substr(0, 1));
    gfx::DrawLine(static_cast<float>(x), static_cast<float>(y + h - 1), static_cast<float>(x + first),
                  static_cast<float>(y + h - 1));
}

class ReadingWindow {
public:
    // Layout 1 is the note sheet; 0 (a long story) and 2 the big window, 2 with its shadow.
    ReadingWindow(std::vector<std::string> lines, int layout)
        : lines_(std::move(lines)), layout_(layout),
          window_(LoadPicture(layout == LAYOUT_NOTE ? PIC_NOTE_SHEET : PIC_BIG_TEXT_WINDOW)),
          buttons_(Load_Dialog_Buttons()) {}

    // Blocks until OK is chosen, redrawing the game screen under the window each frame; paging
    // only moves top_, and the next frame draws from it.
    void Run() {
        // Entry 0 is no line, hence the minus one. Pages round up: 42 lines give 62 / 21 = 2, 43
        // lines give 63 / 21 = 3.
        const int count = static_cast<int>(lines_.size()) - 1;
        const int pages = (count + NARRATIVE_PAGE_LINES - 1) / NARRATIVE_PAGE_LINES;
        for (bool close = false; !close;) {
            Pointer.UpdatePointer();
            if (fade_ < 1.0f) fade_ += FADE_STEP;
            Draw_Game_Screen();
            if (Sys) Sys->SoundEngine_Update();
            // In layouts 0 and 1 this alpha holds for the rest of the frame, so text, button and
            // pointer fade in with the sheet.
            gfx::SetAlpha(fade_);
            gfx::SetColor(255, 255, 255);
            if (window_) gfx::DrawImage(window_, WINDOW_X, WINDOW_Y, 0);
            // The shadow leaves the drawing opaque: in the big window only the picture fades in.
            if (layout_ == LAYOUT_BIG) {
                if (window_) GUI_SHADE(WINDOW_X, WINDOW_Y, gfx::ImageWidth(window_) - 1, gfx::ImageHeight(window_) - 1);
                gfx::SetAlpha(1.0f);
                gfx::SetColor(255, 255, 255);
            }
            gfx::SetImageFont(GameFont);
            Ink();
            for (int i = 1; i <= NARRATIVE_PAGE_LINES; ++i) {
                const int at = top_ + i;
                if (at < static_cast<int>(lines_.size()) && !lines_[static_cast<std::size_t>(at)].empty())
                    gfx::DrawText(lines_[static_cast<std::size_t>(at)], TEXT_X,
                                  static_cast<float>(TEXT_Y + LINE_STEP * i));
            }
            // With 43 lines, top_ at 21 gives 42 < 43 and still MORE; at 42 the caption is OK.
            // With exactly 42 lines, top_ at 21 is already the last page.
            const bool more = top_ + NARRATIVE_PAGE_LINES < count;
            const std::string caption = more ? "MORE" : "OK";
            const bool over = BUTTON_X < Pointer.X && Pointer.X < BUTTON_X + DIALOG_BUTTON_W && HIT_TOP < Pointer.Y &&
                              Pointer.Y < HIT_BOTTOM;
            gfx::SetColor(255, 255, 255);
            const int key = input::GetChar();
            bool click = false;
            if (Pointer.M1 != MOUSE_UP && over) {
                gfx::SetColor(255, 255, 255);
                if (buttons_) gfx::DrawImage(buttons_, BUTTON_X, BUTTON_Y, 1);
                Caption(caption, true);
                // pressed_ keeps the sound to one for each press, although this branch runs on
                // every frame the mouse is held over the button.
                if (!pressed_) {
                    SFX("SFX_Key_Punch");
                    pressed_ = true;
                }
            } else {
                gfx::SetColor(255, 255, 255);
                if (buttons_) gfx::DrawImage(buttons_, BUTTON_X, BUTTON_Y, 0);
                Caption(caption, false);
                // A press may leave the button and come back; a release away cancels it.
                if (Pointer.M1 == MOUSE_UP) {
                    click = over && pressed_;
                    pressed_ = false;
                }
            }
            if (pages > 1) {
                Ink();
                gfx::DrawText(std::to_string(top_ / NARRATIVE_PAGE_LINES + 1) + " of " + std::to_string(pages),
                              PAGE_LABEL_X, PAGE_LABEL_Y);
            }
            gfx::SetColor(255, 255, 255);
            gfx::DrawImage(Pointer.GFX[CURSOR_ARROW], static_cast<float>(Pointer.X), static_cast<float>(Pointer.Y), 0);
            // Enter, m and o act as the button, whatever its caption.
            if (key == input::KEY_RETURN || key == 'm' || key == 'o') {
                // Flushing drops characters typed behind this one, so a burst of keys turns a
                // single page.
                click = true;
                input::FlushKeys();
            }
            if (click) {
                if (more)
                    top_ += NARRATIVE_PAGE_LINES;
                else
                    close = true;
            }
            if (Sys) Sys->Xflip();
        }
        // The window may close before the fade ends; without this reset, later drawing would
        // inherit the partial alpha.
        gfx::SetAlpha(1.0f);
        gfx::SetColor(255, 255, 255);
    }

private:
    std::vector<std::string> lines_;
    int layout_;
    gfx::ImagePtr window_;
    gfx::ImagePtr buttons_;
    float fade_ = 0.0f;
    // Number of lines before the current page, a multiple of 21; the page starts at entry top_ +
    // 1.
    int top_ = 0;
    bool pressed_ = false;
};

} // namespace

int Narrative(int block, int source, int layout) {
    const bool story = source == NARRATIVE_STORY;
    // A story number the flag table lacks could never be marked as told.
    if (story && (block < 0 || block >= STORY_FLAGS)) return 0;
    // A told story stops here, so neither its text nor its script runs again; books have no such
    // flag.
    if (story && Sys && Sys->Narrative_Exp[static_cast<std::size_t>(block)] != 0) return 0;
    std::string text = Narrative_Text(story ? NARRATIVE_FILE : BOOKS_FILE, block);
    const std::string name = Player ? Player->Name : std::string();
    // The search resumes behind the inserted name, so a $ inside the name is not replaced again
    // and the loop ends.
    for (std::size_t at = 0; (at = text.find('$', at)) != std::string::npos; at += name.size())
        text.replace(at, 1, name);
    const NarrativeParts parts = Split_Narrative(text);
    // Measured with the name put in and the script taken out: 600 characters still go to the log,
    // 601 open the window.
    const bool window = parts.shown.size() > NARRATIVE_LOG_LIMIT || layout != LAYOUT_STORY;
    if (story) SFX("SFX_Narration");
    if (window) {
        // The font must be set first, because the lines are broken by TextWidth; measured in
        // another font they would not fit the window as drawn.
        gfx::SetImageFont(GameFont);
        ReadingWindow(Narrative_Lines(parts.shown, [](const std::string& s) { return gfx::TextWidth(s); }), layout)
            .Run();
    } else {
        TScreenFX::Create(SCREENFX_LOG_NOTE, 0, 0, 0);
        Add_Message(parts.shown, MSG_STORY);
    }
    // Told before its script runs, so a script that asks for it again shows nothing.
    if (story && Sys) Sys->Narrative_Exp[static_cast<std::size_t>(block)] = 1;
    // Parse_Script logs an error for an empty script with neither tile nor slot, so a text without
    // a script skips the call.
    if (!parts.script.empty()) Parse_Script(parts.script, 0, 0, 1);
    Draw_Game_Screen();
    return 0;
}

} // namespace qv
