#include "persistence/save_game.h"

#include "creatures/entity.h"
#include "persistence/game_files.h"
#include "persistence/kept_cache_files.h"
#include "persistence/save_dialog.h"
#include "persistence/save_file_ops.h"
#include "persistence/save_folder.h"
#include "persistence/save_world.h"
#include "persistence/slot_commit.h"
#include "persistence/slot_files.h"
#include "persistence/slot_list.h"
#include "platform/audio.h"
#include "platform/fs.h"
#include "platform/input.h"
#include "platform/sys.h"
#include "shell/framework/tw_framework.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "ui/held_item.h"
#include "ui/message_box.h"
#include "ui/message_log.h"
#include "ui/pointer.h"

#include <cstdint>

namespace qv {

namespace {

void Count_Play_Time() {
    if (!Sys) return;
    const std::int32_t now = plat::sys::Millisecs();
    // The clock wraps; the stretch is the difference as the clock counts it.
    const auto stretch =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(Sys->MilliStart));
    Sys->TotalSecs += stretch / 1000;
    Sys->MilliStart = now;
}

void Deldir_Error() {
    Add_Message("ERROR SAVING GAME! The system encountered an error. Try saving again. Error DELDIR.", MSG_WARN);
}

void Copy_Error() {
    MSGBox("We're sorry. It appears an ERROR has occured when attemptng to save your game. Try saving it to a "
           "different slot.",
           "Damn it!", "XXX");
    Add_Message("ERROR WHEN ATTEMPTING TO SAVE GAME!!", MSG_HARM);
}

// The game files and the current map written into the cache, each whole or not at all,
// and every file the cache refused before (a merchant's ledger): a save without them would
// hold the player's side of a trade and not the merchant's.
bool Write_Cache(const std::string& name) {
    const std::string cache = MapStateCache() + "/";
    bool ok = Write_File_Safely(cache + SAVE_NAME_FILE, GameState_Bytes(Current_Game_State(name)));
    ok = ok && Write_File_Safely(cache + CHARACTER_FILE, Character_Bytes(Current_Character()));
    ok = ok && Write_Kept_Cache_Files();
    return ok && Save_World_Files();
}

void Finish() {
    if (Sys) Sys->WINDOW_OPTIONS = 0;
    Pointer.ClearMouse();
    plat::input::FlushKeys();
}

} // namespace

bool Save_Into_Slot(int n, const std::string& name) {
    // The deaths the map's files wait for come first: what they do to the player and the game
    // state belongs in the same save as the map they leave. A blast of theirs can kill him;
    // a dead man's game could never be loaded, and his death follows in the next pass.
    Complete_Deaths();
    if (Player && Player->Current_HP < 1) {
        Finish();
        return false;
    }
    Count_Play_Time();
    // A slot folder removed outside the game is refused, as it always was.
    if (plat::fs::FileType(SaveSlot(n)) != plat::fs::FILETYPE_DIR) {
        Deldir_Error();
        return false;
    }
    SlotCommit result = SlotCommit::Copy_Failed;
    if (Write_Cache(name)) result = Commit_Cache_To_Slot(n);
    switch (result) {
    case SlotCommit::Slot_Missing:
        Deldir_Error();
        return false;
    case SlotCommit::Folder_Failed:
        Add_Message("ERROR SAVING GAME! The system encountered an error. Try saving again. Error CREDIR", MSG_WARN);
        return false;
    case SlotCommit::Copy_Failed:
        Copy_Error();
        Finish();
        return false;
    case SlotCommit::Done:
        break;
    }
    const int secs = Sys ? Sys->TotalSecs : 0;
    Add_Message("Game '" + name + "' successfully saved. Total time played with this character: " +
                    round(static_cast<double>(secs) / 3600.0) + " hours.",
                MSG_INFO);
    Finish();
    return true;
}

int Save_Game(int quick) {
    if (Held_Item) {
        Add_Message("You are currently holding an item. It will be lost forever if you do not return it to inventory "
                    "before saving!",
                    MSG_WARN);
        if (SFX_Notice) plat::audio::PlaySound(SFX_Notice);
        plat::input::FlushKeys();
        Pointer.ClearMouse();
        return 0;
    }
    const auto panel = plat::gfx::LoadAnimImage(GFXpath + "saveload.png", 500, 220, 0, 2);
    const auto caret = plat::gfx::LoadImage(GFXpath + "cursor.png");
    if (quick != 0) {
        Save_Into_Slot(1, QUICK_SAVE_NAME);
        return 0;
    }
    if (const auto choice = Run_Save_Dialog(panel, caret)) Save_Into_Slot(choice->Slot, choice->Name);
    return 0;
}

} // namespace qv
