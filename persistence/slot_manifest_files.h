// Manifests of the save folder's folders: made from a folder's files, and the one the
// working cache keeps, written as the last of the files a save puts into the cache.
#pragma once

#include "persistence/formats/slot_manifest.h"

#include <optional>
#include <string>

namespace qv {

// The manifest of every regular file of the folder but the manifest itself (links,
// folders, other things and names no game file has are left out, as a save leaves them),
// each read within the bound of its kind; nothing when the folder cannot be listed or
// such a file read.
std::optional<SlotManifest> Manifest_Of_Folder(const std::string& folder);

// The manifest the folder holds; nothing when it has none or a damaged one.
std::optional<SlotManifest> Manifest_In(const std::string& folder);

// Writes the working cache's manifest of the files it holds now; false when a file
// cannot be read or the manifest written (none is left then).
bool Write_Cache_Manifest();

} // namespace qv
