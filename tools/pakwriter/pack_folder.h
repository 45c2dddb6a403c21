// Packs a folder tree into an archive file.
#pragma once

#include "tools/pakwriter/pak_writer.h"

#include <string>

namespace qv::pakwriter {

// Every regular file below `folder` (links to files followed, links to folders not
// entered), named by its path relative to the folder, sorted by name; `out` itself is
// left out when it lies inside. Written to a temporary file beside `out`, flushed to the
// disk and renamed over it, so a failed run leaves the old archive as it was. Throws
// PakWriteError with "file: reason".
void PackFolder(const std::string& out, const std::string& folder, PakVersion version);

} // namespace qv::pakwriter
