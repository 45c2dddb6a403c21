#include "persistence/slot_commit.h"

#include "persistence/save_file_ops.h"
#include "persistence/save_folder.h"
#include "persistence/slot_manifest_files.h"
#include "platform/fs.h"

namespace qv {

namespace {

// Fills the new slot `to` from the cache `from`, file by file. A file whose bytes the slot
// being replaced (`kept`) already holds under that name gets a second name in the new slot:
// committed files are never written again, by anyone, so the two slots can share it, and
// it went to the disk when that slot was committed. Any other file is copied and flushed.
// A save with many maps in the cache so writes what changed since the slot's last commit.
// Only regular files: a link, folder, device or pipe in the cache is nothing the game
// wrote, and is neither followed nor carried into a save, and neither is a name no game
// file has. The cache's manifest is not copied: the slot gets its own, made from what was
// copied.
bool Copy_Tree(SaveFileOps& ops, const std::string& from, const std::string& to, const std::string& kept) {
    const auto names = plat::fs::ReadDir(from);
    if (!names) return false;
    for (const std::string& name : *names) {
        if (!Manifest_Name(name)) continue;
        const std::string src = from + "/" + name;
        const std::string dst = to + "/" + name;
        const std::string old = kept + "/" + name;
        if (plat::fs::IsLink(src) || plat::fs::FileType(src) != plat::fs::FILETYPE_FILE) continue;
        // A file system without second names copies instead.
        if (plat::fs::SameRegularFiles(src, old) && ops.Link(old, dst)) continue;
        if (!ops.Copy(src, dst) || !ops.Sync(dst)) return false;
    }
    return true;
}

// The new slot's manifest, made from the files as they now lie in it, written as its last
// file and flushed to the disk. When the cache keeps a manifest, the copy must match it:
// a cache file that changed after the game wrote it is not carried into a save.
bool Write_Slot_Manifest(SaveFileOps& ops, const std::string& fresh) {
    const auto made = Manifest_Of_Folder(fresh);
    if (!made) return false;
    const auto kept = Manifest_In(MapStateCache());
    if (kept && !(kept->Files == made->Files)) return false;
    const std::string path = fresh + "/" + MANIFEST_FILE;
    const plat::StreamPtr file = ops.Open(path);
    if (!file) return false;
    const bool written = ops.Write(*file, Manifest_Bytes(*made)) && ops.Flush(*file);
    return ops.Close(*file) && written && ops.Sync(path);
}

// A real folder, not a link to one.
bool Is_Folder(const std::string& path) {
    return plat::fs::FileType(path) == plat::fs::FILETYPE_DIR && !plat::fs::IsLink(path);
}

// Whatever stands at a name beside a slot: a folder with all it holds, a file, or a link
// (never followed).
void Remove_Beside(const std::string& path) {
    if (Is_Folder(path))
        plat::fs::DeleteDir(path, true);
    else if (plat::fs::IsLink(path) || plat::fs::FileType(path) == plat::fs::FILETYPE_FILE)
        plat::fs::DeleteFile(path);
}

} // namespace

std::string SaveSlot_New(int n) {
    return SaveSlot(n) + ".new";
}

std::string SaveSlot_Old(int n) {
    return SaveSlot(n) + ".old";
}

SlotCommit Commit_Cache_To_Slot(int n) {
    SaveFileOps& ops = Save_File_Ops();
    const std::string slot = SaveSlot(n);
    const std::string fresh = SaveSlot_New(n);
    const std::string old = SaveSlot_Old(n);
    if (plat::fs::FileType(slot) != plat::fs::FILETYPE_DIR) return SlotCommit::Slot_Missing;

    if (plat::fs::FileType(fresh) != plat::fs::FILETYPE_NONE) plat::fs::DeleteDir(fresh, true);
    if (!ops.Make_Dir(fresh)) return SlotCommit::Folder_Failed;
    if (!Copy_Tree(ops, MapStateCache(), fresh, slot) || !Write_Slot_Manifest(ops, fresh) || !ops.Sync(fresh)) {
        plat::fs::DeleteDir(fresh, true);
        return SlotCommit::Copy_Failed;
    }

    // The swap: from the first rename to the second the save lives in the old folder,
    // which the start-up puts back should the run end in between.
    if (plat::fs::FileType(old) != plat::fs::FILETYPE_NONE) plat::fs::DeleteDir(old, true);
    if (!ops.Rename(slot, old)) {
        plat::fs::DeleteDir(fresh, true);
        return SlotCommit::Copy_Failed;
    }
    if (!ops.Rename(fresh, slot)) {
        plat::fs::RenameFile(old, slot);
        plat::fs::DeleteDir(fresh, true);
        return SlotCommit::Copy_Failed;
    }
    // The new slot is in place; making the renames durable and dropping the old save
    // cannot take it back any more.
    ops.Sync(SavePath);
    plat::fs::DeleteDir(old, true);
    return SlotCommit::Done;
}

void Recover_Save_Slots() {
    for (int n = 1; n <= SAVE_SLOTS; ++n) {
        const std::string slot = SaveSlot(n);
        const std::string old = SaveSlot_Old(n);
        if (plat::fs::FileType(slot) == plat::fs::FILETYPE_NONE && !plat::fs::IsLink(slot) && Is_Folder(old))
            plat::fs::RenameFile(old, slot);
        // The new folder never holds the only copy of a save (the swap sets the slot aside
        // first), and a file or a link cannot be one: whatever stands there would make
        // every later save into the slot fail.
        Remove_Beside(SaveSlot_New(n));
        if (Is_Folder(slot) || !Is_Folder(old)) Remove_Beside(old);
    }
}

} // namespace qv
