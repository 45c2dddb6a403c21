#include "persistence/save_folder.h"

#include "persistence/slot_commit.h"

#include "platform/fs.h"
#include "platform/sys.h"

#include <algorithm>

namespace qv {

std::string SavePath;

namespace {

// Ends the start-up: the player cannot play without a place to save.
[[noreturn]] void Fatal(const std::string& text) {
    plat::sys::Notify(text, true);
    plat::sys::End(1);
}

} // namespace

std::string Save_Folder_Path(const std::string& documents) {
    std::string path = documents + "/" + SAVE_FOLDER_NAME + "/";
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string SaveSlot(int n) {
    return SavePath + "slot" + std::to_string(n);
}

std::string MapStateCache() {
    return SavePath + "tmp";
}

bool SaveSlot_Used(int n) {
    const auto names = plat::fs::ReadDir(SaveSlot(n));
    return names && std::find(names->begin(), names->end(), SAVE_NAME_FILE) != names->end();
}

void Make_Save_Folder() {
    SavePath = Save_Folder_Path(plat::fs::DocumentsFolder());

    // A Linux home need not have a documents folder yet (a fresh or minimal account): make
    // it too rather than refuse to start.
    if (!plat::fs::ReadDir(SavePath) && !plat::fs::CreateDir(SavePath, true))
        Fatal("Error: Unable to create Saved Games directory in " + SavePath);
    // A run that ended while a save was being swapped in leaves folders beside the slot:
    // the save they replace is put back before a missing slot would be made anew, empty.
    Recover_Save_Slots();
    // Also in a folder that exists already: a slot deleted by hand would otherwise make
    // every later save into it fail.
    for (int n = 1; n <= SAVE_SLOTS; ++n) {
        if (plat::fs::ReadDir(SaveSlot(n))) continue;
        if (!plat::fs::CreateDir(SaveSlot(n)))
            Fatal("Error: Unable to create Saved Games SLOT" + std::to_string(n) + " directory.");
    }
    if (!plat::fs::ReadDir(MapStateCache())) plat::fs::CreateDir(MapStateCache());
}

void Clear_TMP_Cache() {
    if (!plat::fs::DeleteDir(MapStateCache(), true))
        plat::sys::RuntimeError("ERROR 101: couldn't initialize cache directory.");
    plat::sys::Delay(100);
    if (!plat::fs::CreateDir(MapStateCache()))
        plat::sys::RuntimeError("ERROR 102: couldn't initialize cache directory.");
    plat::sys::Delay(100);
}

} // namespace qv
