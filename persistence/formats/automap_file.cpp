/*
 * Loads an automap picture from a PNG file of limited size and saves one as PNG; when no bytes are
 * loaded, nothing is decoded.
 */
#include "persistence/formats/automap_file.h"

#include "persistence/formats/file_limits.h"
#include "platform/stream.h"

namespace qv {

plat::PixmapPtr Read_AutomapFile(const std::string& path) {
    const auto bytes = plat::LoadCheckedFile(path, AUTOMAP_FILE_MAX);
    return bytes ? plat::DecodePNG(bytes->data(), bytes->size()) : nullptr;
}

bool Write_AutomapFile(const std::string& path, const plat::Pixmap& pixmap) {
    return plat::SavePixmapPNG(pixmap, path, AUTOMAP_FILE_LEVEL);
}

} // namespace qv
