#include "persistence/load_game.h"

#include "animation/effects.h"
#include "creatures/entity.h"
#include "persistence/game_files.h"
#include "persistence/game_windows.h"
#include "persistence/map_load.h"
#include "persistence/save_file_ops.h"
#include "persistence/save_folder.h"
#include "persistence/slot_check.h"
#include "persistence/slot_list.h"
#include "platform/audio.h"
#include "platform/fs.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/sys.h"
#include "render/game_screen.h"
#include "shell/framework/tw_framework.h"
#include "shell/game_state.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "turns/turn_stages.h"
#include "ui/message_box.h"
#include "ui/message_log.h"
#include "ui/pointer.h"

namespace qv {

namespace gfx = plat::gfx;
namespace input = plat::input;

namespace {

constexpr int LOAD_PANEL_CELL = 0;
constexpr int CUSTOM_PORTRAIT = 7;

// The slot the player clicks, 0 on Esc.
int Choose_Slot(const gfx::ImagePtr& panel) {
    const SlotRows rows = Scan_Save_Slots(false);
    for (;;) {
        Pointer.UpdatePointer();
        if (Sys && Sys->AtMainMenu)
            gfx::Cls();
        else
            Draw_Game_Screen();
        Draw_Slot_Panel(panel, LOAD_PANEL_CELL);
        const int hovered = Hovered_Slot(Pointer.X, Pointer.Y);
        if (hovered) Draw_Hover_Band(Pointer.Y);
        Draw_Slot_Rows(rows, 0);
        int chosen = 0;
        if (Pointer.M1 == MOUSE_HIT && hovered) {
            const SlotRow& row = rows[static_cast<std::size_t>(hovered)];
            // "EMPTY" holds no game, and a row the scan did not reach is not known to.
            if (row.Name == EMPTY_SLOT_NAME || !row.Reached) {
                if (SFX_Notice) plat::audio::PlaySound(SFX_Notice);
            } else {
                chosen = hovered;
            }
        }
        gfx::SetColor(255, 255, 255);
        gfx::DrawImage(Pointer.GFX[CURSOR_ARROW], static_cast<float>(Pointer.X), static_cast<float>(Pointer.Y), 0);
        Present_Dialog_Frame();
        if (chosen) return chosen;
        if (input::KeyDown(input::KEY_ESCAPE)) return 0;
    }
}

void Check_Portrait() {
    if (!Player || Player->Portrait != CUSTOM_PORTRAIT) return;
    if (plat::fs::FileType("mypic.png") == plat::fs::FILETYPE_NONE) {
        MSGBox("A custom portrait was assigned to this character but cannot be found. The game will use a default "
               "portrait instead.",
               "OK", "XXX");
        return;
    }
    const plat::PixmapPtr pic = plat::LoadPixmap("mypic.png");
    if (!pic || pic->width != 60 || pic->height != 60)
        MSGBox("The custom portrait for this character is not the proper size (60 x 60 pixels). The game will use a "
               "default portrait instead.",
               "OK", "XXX");
}

std::string Staging_Folder() {
    return SavePath + "tmp.load";
}

// The checked files put into a new staging folder; false when the folder or a file could
// not be made, with nothing left behind. A file of the slot gets a second name there, as a
// save shares a slot's unchanged files: no file of a slot is ever written again, and every
// writer of the cache replaces a file by a new one, so the two can share its bytes, which
// the check has just read. A file the slot lacks (the manifest made for an older slot), or
// one that cannot be linked, is written from the bytes checked.
bool Stage_Files(const std::string& slot, const std::string& staged, const std::vector<SlotFile>& files) {
    if (plat::fs::FileType(staged) != plat::fs::FILETYPE_NONE) plat::fs::DeleteDir(staged, true);
    SaveFileOps& ops = Save_File_Ops();
    bool ok = ops.Make_Dir(staged);
    for (std::size_t i = 0; ok && i < files.size(); ++i) {
        const std::string to = staged + "/" + files[i].Name;
        const std::string from = slot + "/" + files[i].Name;
        if (plat::fs::FileType(from) == plat::fs::FILETYPE_FILE && !plat::fs::IsLink(from) && ops.Link(from, to))
            continue;
        const plat::StreamPtr file = ops.Open(to);
        ok = file && ops.Write(*file, files[i].Bytes) && ops.Flush(*file);
        if (file) ok = ops.Close(*file) && ok;
    }
    if (!ok) plat::fs::DeleteDir(staged, true);
    return ok;
}

} // namespace

int Load_Slot(int n) {
    // The slot is read and checked whole first, then put aside: a slot that cannot be
    // loaded is refused while the running game is still as it was.
    std::string why;
    std::optional<CheckedSlot> slot = Check_Saved_Game(SaveSlot(n), why);
    const std::string staged = Staging_Folder();
    if (slot && !Stage_Files(SaveSlot(n), staged, slot->Files)) {
        why = "Its copy could not be written in " + staged + ".";
        slot.reset();
    }
    if (!slot) {
        MSGBox("The saved game in slot " + std::to_string(n) + " cannot be loaded. " + why, "OK", "XXX");
        return 0;
    }

    if (const auto plaque = gfx::LoadImage(GFXpath + "loading_plaque.png")) {
        gfx::SetColor(255, 255, 255);
        gfx::DrawImage(plaque, static_cast<float>(400 - gfx::ImageWidth(plaque) / 2), 80);
    }
    Present_Dialog_Frame();
    Close_Game_Windows();
    // The game's one reset; a file without quick travel keeps the destinations known, and
    // the frame count runs on.
    const int quick_travel = Sys ? Sys->QuickTravel : 0;
    const int ticks = Sys ? Sys->TGTicks : 0;
    Reset_Game_State();
    if (Sys) {
        Sys->QuickTravel = quick_travel;
        Sys->TGTicks = ticks;
    }
    // The staged copy becomes the cache by renames; the cache of the game left goes after.
    const std::string left = SavePath + "tmp.left";
    if (plat::fs::FileType(left) != plat::fs::FILETYPE_NONE) plat::fs::DeleteDir(left, true);
    if (plat::fs::RenameFile(MapStateCache(), left) && plat::fs::RenameFile(staged, MapStateCache())) {
        plat::fs::DeleteDir(left, true);
    } else {
        if (plat::fs::FileType(MapStateCache()) == plat::fs::FILETYPE_NONE) plat::fs::RenameFile(left, MapStateCache());
        Clear_TMP_Cache();
        plat::fs::CopyDir(staged, MapStateCache());
        plat::fs::DeleteDir(staged, true);
    }
    Apply_Game_State(slot->Game);
    Player = std::make_shared<TEntity>();
    Player->Load(MapStateCache() + "/char");
    if (slot->Map)
        Load_Checked_Map(Map_Filename, std::move(*slot->Map));
    else
        Load_Dungeon_Level(Map_Filename, 0);
    Player->AdjHeartBeat();
    Reset_Message_Log();
    Player->Action = ACTION_READY;
    if (Sys) {
        Sys->STAGE = 1; // the player's stage
        Sys->MilliStart = plat::sys::Millisecs();
    }
    EndOfTurn(1);
    Check_Portrait();
    const int secs = Sys ? Sys->TotalSecs : 0;
    Add_Message("", MSG_WARN);
    Add_Message("Game '" + slot->Game.Save_Name + "' has loaded successfully. Total play time with this character: " +
                    round(static_cast<double>(secs) / 3600.0) + " hours.",
                MSG_INFO);
    Add_Message("", MSG_WARN);
    Overlay_Update();
    return 1;
}

int Load_Game() {
    const auto panel = gfx::LoadAnimImage(GFXpath + "saveload.png", 500, 220, 0, 2);
    const int n = Choose_Slot(panel);
    if (n == 0) {
        input::FlushKeys();
        return 0;
    }
    return Load_Slot(n);
}

} // namespace qv
