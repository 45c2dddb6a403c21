/*
 * Runs the save screen as two nested loops: a list loop that redraws the game and the slot rows
 * each frame, and inside it a name entry loop for the picked slot. A click leaves its result in
 * chosen_ and typed_, which Run examines after each list frame to decide whether to ask for a
 * name, go on or return. The save itself is left to the caller, who gets only the slot and the
 * name. Deleting, however, acts on the slot's folder at once.
 */
#include "persistence/save_dialog.h"

#include "persistence/save_folder.h"
#include "persistence/slot_list.h"
#include "platform/audio.h"
#include "platform/fs.h"
#include "platform/input.h"
#include "platform/sys.h"
#include "render/game_screen.h"
#include "shell/sound_effects.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "ui/message_box.h"
#include "ui/pointer.h"

namespace qv {

namespace gfx = plat::gfx;
namespace input = plat::input;

namespace {

constexpr int SAVE_PANEL_CELL = 1;
// Compared with the drawn width of the name, not with its count of characters.
constexpr int NAME_WIDTH_LIMIT = 180;

void Notice() {
    if (SFX_Notice) plat::audio::PlaySound(SFX_Notice);
}

// The state of one run. The slots are scanned once, on construction, so whatever changes a slot
// during the run must also change its entry in rows_.
class SaveDialog {
public:
    SaveDialog(const gfx::ImagePtr& panel, const gfx::ImagePtr& caret)
        : panel_(panel), caret_(caret), rows_(Scan_Save_Slots(true)) {}

    std::optional<SaveChoice> Run() {
        for (;;) {
            if (!List_Frame()) return std::nullopt;
            // Slot 1 has a fixed name, so it skips name entry and returns below in the same pass.
            if (chosen_ == 1) typed_ = QUICK_SAVE_NAME;
            if (chosen_ >= 2 && chosen_ <= SAVE_SLOTS) {
                if (!Name_Entry()) {
                    // Esc while typing goes back to the list and does not close the dialog; both
                    // fields are cleared so that the test below cannot pass.
                    chosen_ = 0;
                    typed_.clear();
                }
            }
            // Return on an empty name does not get through here: chosen_ stays set, so name entry
            // opens again after one more list frame.
            if (chosen_ != 0 && !typed_.empty()) return SaveChoice{chosen_, typed_};
        }
    }

private:
    // Slot numbers index rows_ directly, without subtracting 1; 0 means no slot and must not be
    // passed.
    SlotRow& Row(int n) { return rows_[static_cast<std::size_t>(n)]; }

    // One frame of the list; false when Esc ends the dialog.
    bool List_Frame() {
        Pointer.UpdatePointer();
        Draw_Game_Screen();
        Draw_Slot_Panel(panel_, SAVE_PANEL_CELL);
        const int hovered = Hovered_Slot(Pointer.X, Pointer.Y);
        if (hovered) Draw_Hover_Band(Pointer.Y);
        Draw_Slot_Rows(rows_, 0);
        // A row the scan did not reach is not known to hold nothing: it takes no save and
        // no deletion.
        if (hovered && Row(hovered).Reached) {
            if (Pointer.M1 == MOUSE_HIT) Choose(hovered);
            if (Pointer.M2 == MOUSE_HIT && Row(hovered).Name != EMPTY_SLOT_NAME) Delete(hovered);
        }
        gfx::SetColor(255, 255, 255);
        gfx::DrawImage(Pointer.GFX[CURSOR_ARROW], static_cast<float>(Pointer.X), static_cast<float>(Pointer.Y), 0);
        if (input::KeyDown(input::KEY_ESCAPE)) {
            input::FlushKeys();
            return false;
        }
        Present_Dialog_Frame();
        return true;
    }

    // An existing save offers its own name for editing; an empty slot starts blank.
    void Choose(int n) {
        chosen_ = n;
        const std::string& name = Row(n).Name;
        typed_ = name != EMPTY_SLOT_NAME && name != QUICK_SAVE_NAME ? name : std::string();
    }

    void Delete(int n) {
        const std::string name = Row(n).Name;
        if (name == QUICK_SAVE_NAME) {
            MSGBox("You cannot delete the QuickSave slot. Left-click to save over it.", "OK", "XXX");
            return;
        }
        if (MSGBox("Are you sure you wish to delete the saved game '" + name + "'?", "Yes", "No") != 1) return;
        if (plat::fs::DeleteDir(SaveSlot(n), true)) {
            // The row is emptied by hand because there is no new scan; Reached stays true, so the
            // slot can take a save at once.
            Row(n).Name = EMPTY_SLOT_NAME;
            Row(n).Date.clear();
            Row(n).Time.clear();
            plat::fs::CreateDir(SaveSlot(n));
        } else {
            MSGBox("Error encountered while deleting saved game.", "Ok", "XXX");
        }
    }

    // The typed name: every character typed since the last frame, in order; false on Esc.
    bool Name_Entry() {
        for (;;) {
            Draw_Game_Screen();
            Draw_Slot_Panel(panel_, SAVE_PANEL_CELL);
            Draw_Slot_Rows(rows_, chosen_);
            gfx::SetImageFont(GameFont);
            bool accepted = false;
            // Stops at Return, so characters queued behind it are not added to the accepted name.
            while (!accepted) {
                const int c = input::GetChar();
                if (c == 0) break;
                if (c == input::KEY_ESCAPE) {
                    // Without the flush the Esc still held would be seen by the next List_Frame,
                    // which would end the whole dialog.
                    input::FlushKeys();
                    return false;
                }
                accepted = Typed(c);
            }
            // Held keys are forgotten each frame, as a flush forgets them.
            input::ForgetKeys();
            const auto y = static_cast<float>(Slot_Row_Y(chosen_));
            gfx::SetColor(255, 140, 100);
            gfx::DrawText(typed_, SLOT_TEXT_X, y);
            gfx::SetColor(255, 255, 255);
            // The caret stands just after the text, on the row of the slot: slot 3 gives 161 + 18
            // * 2 = 197.
            if (caret_)
                gfx::DrawImage(caret_, static_cast<float>(SLOT_TEXT_X + gfx::TextWidth(typed_)),
                               static_cast<float>(161 + 18 * (chosen_ - 1)), 0);
            Present_Dialog_Frame();
            if (accepted) return true;
        }
    }

    // One typed character into the name; true when it accepts the name.
    bool Typed(int c) {
        if (c == input::KEY_RETURN) {
            // A save named "EMPTY" would be listed as no save and could never be loaded.
            if (typed_ != EMPTY_SLOT_NAME) return true;
            Notice();
        } else if (c >= 32 && c <= 122) {
            // The width is tested before the character is added, so a name at 179 still takes one
            // more and may end slightly over the limit.
            if (gfx::TextWidth(typed_) < NAME_WIDTH_LIMIT) {
                typed_ += static_cast<char>(c);
                SFX(plat::sys::Rand(1, 2) == 1 ? "SFX_Scribble1" : "SFX_Scribble2");
            } else {
                Notice();
            }
        } else if (c == input::KEY_BACKSPACE && !typed_.empty()) {
            typed_.pop_back();
            SFX("SFX_Pickup");
        }
        return false;
    }

    gfx::ImagePtr panel_;
    gfx::ImagePtr caret_;
    SlotRows rows_;
    // 0 while no slot is picked.
    int chosen_ = 0;
    std::string typed_;
};

} // namespace

std::optional<SaveChoice> Run_Save_Dialog(const gfx::ImagePtr& panel, const gfx::ImagePtr& caret) {
    return SaveDialog(panel, caret).Run();
}

} // namespace qv
