#include "persistence/slot_commit.h"

#include "persistence/save_file_ops.h"
#include "persistence/save_folder.h"
#include "persistence/slot_files.h"
#include "persistence/slot_manifest_files.h"
#include "platform/stream.h"

#include "platform/fs.h"
#include <optional>

namespace qv {

namespace {

// The entry of a file of the folder, read within the bound of its kind.
std::optional<ManifestEntry> Entry_Of(const std::string& folder, const std::string& name) {
    const auto bytes = plat::LoadCheckedFile(folder + "/" + name, Slot_File_Limit(name));
    if (!bytes) return std::nullopt;
    return Manifest_Entry(name, *bytes);
}

// Fills the new slot `to` from the cache `from`, file by file, and makes its manifest. A
// file whose bytes the slot being replaced (`kept`) already holds under that name gets a
// second name in the new slot: committed files are never written again, by anyone, so the
// two slots can share it, and it went to the disk when that slot was committed; its entry
// is the one that slot's manifest gives it, when it gives one of its size. Any other file
// is copied and flushed, and its entry made from the copy, which must hold the bytes of
// the cache's file. A save with many maps in the cache so writes and reads what changed
// since the slot's last commit. Only regular files: a link, folder, device or pipe in the
// cache is nothing the game wrote, and is neither followed nor carried into a save, and
// neither is a name no game file has. The cache's manifest is not copied.
bool Copy_Tree(SaveFileOps& ops, const std::string& from, const std::string& to, const std::string& kept,
               SlotManifest& made) {
    const auto names = plat::fs::ReadDir(from);
    if (!names) return false;
    const auto before = Manifest_In(kept);
    for (const std::string& name : *names) {
        if (!Manifest_Name(name)) continue;
        const std::string src = from + "/" + name;
        const std::string dst = to + "/" + name;
        const std::string old = kept + "/" + name;
        if (plat::fs::IsLink(src) || plat::fs::FileType(src) != plat::fs::FILETYPE_FILE) continue;
        // A file system without second names copies instead.
        if (plat::fs::SameRegularFiles(src, old) && ops.Link(old, dst)) {
            const ManifestEntry* listed = before ? before->Find(name) : nullptr;
            auto entry =
                listed && listed->Size == plat::fs::FileSize(dst) ? std::optional(*listed) : Entry_Of(to, name);
            if (!entry) return false;
            made.Put(std::move(*entry));
            continue;
        }
        if (!ops.Copy(src, dst) || !ops.Sync(dst)) return false;
        const auto copied = Entry_Of(to, name);
        const auto source = Entry_Of(from, name);
        if (!copied || !source || !(*copied == *source)) return false;
        made.Put(*copied);
    }
    return true;
}

// The new slot's manifest written as its last file and flushed to the disk.
bool Write_Slot_Manifest(SaveFileOps& ops, const std::string& fresh, const SlotManifest& made) {
    const std::string path = fresh + "/" + MANIFEST_FILE;
    const plat::StreamPtr file = ops.Open(path);
    if (!file) return false;
    const bool written = ops.Write(*file, Manifest_Bytes(made)) && ops.Flush(*file);
    return ops.Close(*file) && written && ops.Sync(path);
}

// The cache keeps the manifest of the save it now is, beside its files and renamed over
// the one it kept. Written outside the save's operations: the save is complete by then, and
// a cache that cannot take it keeps none (the next save makes the slot's manifest from the
// files all the same).
void Keep_In_Cache(const SlotManifest& made) {
    const std::string path = MapStateCache() + "/" + MANIFEST_FILE;
    const std::string beside = path + ".new";
    const plat::Bytes bytes = Manifest_Bytes(made);
    bool ok = false;
    if (const plat::StreamPtr file = plat::OpenFile(beside, false, true)) {
        ok = file->Write(bytes.data(), bytes.size()) == bytes.size();
        file->Close();
    }
    if (ok && plat::fs::RenameFile(beside, path)) return;
    plat::fs::DeleteFile(beside);
    plat::fs::DeleteFile(path);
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
    SlotManifest made;
    if (!Copy_Tree(ops, MapStateCache(), fresh, slot, made) || !Write_Slot_Manifest(ops, fresh, made) ||
        !ops.Sync(fresh)) {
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
    Keep_In_Cache(made);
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
