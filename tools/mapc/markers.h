// The editor's marker pictures for the Barrier and Tile_Code layers: one floor diamond a
// value, tinted by kind and labelled with its number, so that a maintainer reads the cell's
// value in Tiled. They exist for the editor only and never enter the game's archive.
#pragma once

#include <string>

#include "tools/common/records.h"

namespace qv::mapc {

// Writes barriers.png (7 cells) and tile_codes.png (40 cells), 52 x 26 a cell in one row,
// into `folder`; false (with the reason in `errors`) when a file cannot be written.
bool WriteMarkerPictures(const std::string& folder, tools::Errors& errors);

} // namespace qv::mapc
