// The journal's screen: its pictures, its pages and the click or key that turns them.
#include "script/quest_journal.h"
#include "content/catalogue.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "render/game_screen.h"
#include "shell/sound_effects.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "ui/pointer.h"

#include <algorithm>

namespace qv {

int GUI_Journal = 0;

void Reset_Script_State() {
    GUI_Journal = 0;
}

namespace {

namespace gfx = plat::gfx;
namespace input = plat::input;

constexpr int SCREEN_MID = 400;
constexpr int SHEET_Y = 50;
constexpr int HEADER_X = 290;
constexpr int HEADER_Y = 66;
constexpr int BULLET_X = 230;
constexpr int TEXT_X = 243;
constexpr int FIRST_ROW_Y = 111;
constexpr int ROW_STEP = 15;
constexpr int PROMPT_Y = 445;

int Width(const std::string& s) {
    return gfx::TextWidth(s);
}

class Journal {
public:
    explicit Journal(std::vector<std::string> lines)
        : lines_(std::move(lines)), sheet_(LoadPicture(PIC_NOTE_SHEET)), header_(LoadPicture(PIC_JOURNALHEADER)),
          bullet_(LoadPicture(PIC_RESPONSE_MARKER)) {
        SFX("SFX_Stats_Open");
        // The click or key that opened the journal does not turn its first page.
        Pointer.ClearMouse();
        input::FlushKeys();
        GUI_Journal = 1;
        sheet_x_ = SCREEN_MID - (sheet_ ? gfx::ImageWidth(sheet_) : 0) / 2;
        gfx::SetImageFont(GameFont);
        if (lines_.empty()) lines_.emplace_back();
    }
    ~Journal() {
        Pointer.ClearMouse();
        // The key that closed the journal, still held, must not pass a turn in the main loop.
        // A character typed as a click closes it stays queued for the map view.
        if (closed_by_key_) input::FlushKeys();
        SFX("SFX_Stats_Close");
        GUI_Journal = 0;
    }
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    void Run() {
        const int last = static_cast<int>(lines_.size()) - 1;
        for (int top = 0;;) {
            Pointer.UpdatePointer();
            Draw_Game_Screen();
            gfx::SetAlpha(1.0f);
            gfx::SetColor(255, 255, 255);
            if (sheet_) gfx::DrawImage(sheet_, static_cast<float>(sheet_x_), SHEET_Y, 0);
            if (header_) gfx::DrawImage(header_, HEADER_X, HEADER_Y, 0);
            gfx::SetImageFont(GameFont);
            const int rows = std::min(JOURNAL_PAGE_ROWS, last - top + 1);
            bool text_seen = false;
            for (int r = 0; r < rows; ++r) {
                const std::string& line = lines_[static_cast<std::size_t>(top + r)];
                if (line.empty()) continue;
                const float y = static_cast<float>(FIRST_ROW_Y + ROW_STEP * r);
                // Every entry, and the first text of every page, gets a bullet.
                const bool after_gap = r > 0 && lines_[static_cast<std::size_t>(top + r - 1)].empty();
                if (!text_seen || after_gap) {
                    gfx::SetColor(255, 255, 255);
                    if (bullet_) gfx::DrawImage(bullet_, BULLET_X, y, 0);
                }
                text_seen = true;
                gfx::SetColor(5, 5, 5);
                gfx::DrawText(line, TEXT_X, y);
            }
            const bool final_page = top + rows - 1 >= last;
            const std::string prompt =
                final_page ? "Press any key to close your Quest Journal" : "Press any key for next page...";
            gfx::SetColor(5, 5, 5);
            gfx::DrawText(prompt, static_cast<float>(SCREEN_MID - Width(prompt) / 2), PROMPT_Y);
            gfx::SetColor(255, 255, 255);
            gfx::DrawImage(Pointer.GFX[CURSOR_ARROW], static_cast<float>(Pointer.X), static_cast<float>(Pointer.Y), 0);
            if (Sys) Sys->Xflip();
            // A new click turns the page; without one, a typed character does.
            const bool click = Pointer.M1 == MOUSE_HIT;
            const bool turn = click || input::GetChar() != 0;
            if (!turn) continue;
            if (final_page) {
                closed_by_key_ = !click;
                return;
            }
            top += rows;
        }
    }

private:
    std::vector<std::string> lines_;
    gfx::ImagePtr sheet_;
    gfx::ImagePtr header_;
    gfx::ImagePtr bullet_;
    int sheet_x_ = 0;
    bool closed_by_key_ = false;
};

} // namespace

int Journal_Screen(std::vector<std::string> lines) {
    Journal journal(std::move(lines));
    journal.Run();
    return 0;
}

int Quest_Journal() {
    gfx::SetImageFont(GameFont);
    return Journal_Screen(Journal_Lines(Width));
}

} // namespace qv
