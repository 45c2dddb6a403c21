/*
 * Reads the save slots into rows and draws them for the dialogs. Scan_Save_Slots fills the rows,
 * which the caller keeps and hands to Draw_Slot_Rows, so drawing them reads no save files. Hit
 * testing, the hover band and the text share an 18 pixel row grid and must change together.
 */
#include "persistence/slot_list.h"

#include "persistence/formats/file_limits.h"
#include "persistence/formats/game_state_file.h"
#include "persistence/save_folder.h"
#include "platform/fs.h"
#include "platform/stream.h"
#include "shell/framework/tw_framework.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "ui/message_log.h"

#include <algorithm>

namespace qv {

namespace gfx = plat::gfx;

namespace {

constexpr int PANEL_X = 150;
constexpr int PANEL_Y = 179;
constexpr int PANEL_W = 500;
constexpr int PANEL_H = 220;
constexpr int ROW_H = 18;
constexpr int DATE_RIGHT = 620;

} // namespace

SlotRows Scan_Save_Slots(bool quick_slot) {
    SlotRows rows{};
    for (int n = 1; n <= SAVE_SLOTS; ++n) {
        const auto names = plat::fs::ReadDir(SaveSlot(n));
        if (!names) {
            Add_Message("Failed to read save slot #" + std::to_string(n), MSG_HARM);
            // The rows after this one keep Reached false and empty texts.
            break;
        }
        SlotRow& row = rows[static_cast<std::size_t>(n)];
        row.Reached = true;
        if (std::find(names->begin(), names->end(), SAVE_NAME_FILE) == names->end()) {
            row.Name = quick_slot && n == 1 ? QUICK_SAVE_NAME : EMPTY_SLOT_NAME;
            continue;
        }
        // A "savename" that cannot be read shows no text; choosing it is still the player's.
        if (const plat::StreamPtr file =
                plat::OpenCheckedFile(SaveSlot(n) + "/" + SAVE_NAME_FILE, GAME_STATE_FILE_MAX)) {
            plat::LEStream in(file);
            const SlotListing s = Read_SlotListing(in);
            row.Name = s.Save_Name;
            row.Date = s.Date;
            row.Time = s.Time;
            file->Close();
        }
    }
    return rows;
}

void Present_Dialog_Frame() {
    if (Sys)
        Sys->Xflip();
    else
        gfx::Flip();
}

int Hovered_Slot(int x, int y) {
    // The row grid starts at y 198: 199 / 18 - 10 gives slot 1 and 373 / 18 - 10 gives slot 10, so
    // the bounds keep the result within 1 to 10.
    if (!(305 < x && x < 628 && 199 <= y && y < 374)) return 0;
    return y / ROW_H - 10;
}

void Draw_Slot_Panel(const gfx::ImagePtr& panel, int cell) {
    gfx::SetColor(255, 255, 255);
    gfx::SetAlpha(1.0f);
    if (panel) gfx::DrawImage(panel, PANEL_X, PANEL_Y, cell);
    GUI_SHADE(PANEL_X, PANEL_Y, PANEL_W - 1, PANEL_H - 1);
}

void Draw_Hover_Band(int pointer_y) {
    gfx::SetColor(0, 0, 255);
    gfx::SetAlpha(0.3f);
    // The division rounds down to the row's top: y 225 gives 216, one pixel above row 2's text at
    // 217. No bounds are checked here.
    gfx::DrawRect(305, static_cast<float>(ROW_H * (pointer_y / ROW_H)), 322, ROW_H);
    gfx::SetColor(255, 255, 255);
    gfx::SetAlpha(1.0f);
}

void Draw_Slot_Rows(const SlotRows& rows, int skip) {
    gfx::SetImageFont(GameFont);
    for (int n = 1; n <= SAVE_SLOTS; ++n) {
        if (n == skip) continue;
        const SlotRow& row = rows[static_cast<std::size_t>(n)];
        const auto y = static_cast<float>(Slot_Row_Y(n));
        // Unreached and unreadable slots have an empty name, not "EMPTY", and go on below to draw
        // blank text.
        if (row.Name == EMPTY_SLOT_NAME) {
            gfx::SetColor(255, 255, 255);
            gfx::DrawText(row.Name, SLOT_TEXT_X, y);
            continue;
        }
        gfx::SetColor(60, 200, 255);
        gfx::DrawText(row.Name, SLOT_TEXT_X, y);
        const std::string stamp = row.Date + "  " + row.Time;
        // Right-aligned: a stamp 120 pixels wide starts at 500 and ends at 620.
        gfx::DrawText(stamp, static_cast<float>(DATE_RIGHT - gfx::TextWidth(stamp)), y);
    }
    gfx::SetColor(255, 255, 255);
}

} // namespace qv
