// The error of the game state and character file readers: a file cut short before the
// end of its fixed part. A kind of MapFileError, so one handler serves every saved file.
#pragma once

#include "persistence/formats/map_file.h"

namespace qv {

class GameFileError : public MapFileError {
public:
    using MapFileError::MapFileError;
};

} // namespace qv
