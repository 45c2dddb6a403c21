// The automap file of a visited map: its automap picture as a PNG.
#pragma once

#include "platform/pixmap.h"

#include <string>

namespace qv {

inline constexpr int AUTOMAP_FILE_LEVEL = 5;

// The picture at that path; null when it is missing or no readable PNG.
plat::PixmapPtr Read_AutomapFile(const std::string& path);
// Writes the picture with compression level 5; false when the file could not be written.
bool Write_AutomapFile(const std::string& path, const plat::Pixmap& pixmap);

} // namespace qv
