/*
 * Builds a folder's manifest by reading its files, or reads the one already stored there; neither
 * function writes anything to the folder.
 */
#include "persistence/slot_manifest_files.h"

#include "persistence/slot_files.h"
#include "platform/fs.h"

namespace qv {

std::optional<SlotManifest> Manifest_Of_Folder(const std::string& folder) {
    const auto names = plat::fs::ReadDir(folder);
    if (!names) return std::nullopt;
    SlotManifest made;
    for (const std::string& name : *names) {
        const std::string path = folder + "/" + name;
        if (!Manifest_Name(name) || plat::fs::IsLink(path) || plat::fs::FileType(path) != plat::fs::FILETYPE_FILE)
            continue;
        const auto bytes = plat::LoadCheckedFile(path, Slot_File_Limit(name));
        // One unreadable file fails the whole manifest, since a list without it would pass for
        // complete.
        if (!bytes) return std::nullopt;
        made.Put(Manifest_Entry(name, *bytes));
    }
    return made;
}

std::optional<SlotManifest> Manifest_In(const std::string& folder) {
    const auto bytes = plat::LoadCheckedFile(folder + "/" + MANIFEST_FILE, MANIFEST_FILE_MAX);
    // With nothing given here, Copy_Tree makes its entries from the files themselves.
    if (!bytes) return std::nullopt;
    return Read_Manifest(*bytes);
}

} // namespace qv
