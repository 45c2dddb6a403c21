/*
 * Writes cache files and holds in memory those whose write failed, in one map by name shared by
 * all the functions here. A later success, by a new write or by the retry of all, removes the kept
 * copy.
 */
#include "persistence/kept_cache_files.h"

#include "persistence/save_file_ops.h"
#include "persistence/save_folder.h"

#include <map>

namespace qv {

namespace {

std::map<std::string, plat::Bytes>& Kept() {
    static std::map<std::string, plat::Bytes> files;
    return files;
}

bool Write_Into_Cache(const std::string& name, const plat::Bytes& bytes) {
    return Write_File_Safely(MapStateCache() + "/" + name, bytes);
}

} // namespace

bool Write_Cache_File(const std::string& name, const plat::Bytes& bytes) {
    if (Write_Into_Cache(name, bytes)) {
        // An older kept copy must go, or Kept_Cache_File would go on returning it in place of the
        // newer file.
        Kept().erase(name);
        return true;
    }
    Kept()[name] = bytes;
    return false;
}

const plat::Bytes* Kept_Cache_File(const std::string& name) {
    const auto it = Kept().find(name);
    return it == Kept().end() ? nullptr : &it->second;
}

bool Write_Kept_Cache_Files() {
    auto& files = Kept();
    // One failure does not stop the rest; erase returns the next entry, so the loop stays valid
    // while removing.
    for (auto it = files.begin(); it != files.end();) {
        if (Write_Into_Cache(it->first, it->second))
            it = files.erase(it);
        else
            ++it;
    }
    return files.empty();
}

void Reset_Kept_Cache_Files() {
    Kept().clear();
}

} // namespace qv
