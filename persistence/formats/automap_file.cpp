#include "persistence/formats/automap_file.h"

namespace qv {

plat::PixmapPtr Read_AutomapFile(const std::string& path) {
    return plat::LoadPixmap(path);
}

bool Write_AutomapFile(const std::string& path, const plat::Pixmap& pixmap) {
    return plat::SavePixmapPNG(pixmap, path, AUTOMAP_FILE_LEVEL);
}

} // namespace qv
