// Manifests of the save folder's folders: made from a folder's files, and read from the
// manifest a folder holds (a slot's, or the working cache's, which keeps the manifest of
// the save or load it last was).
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

} // namespace qv
