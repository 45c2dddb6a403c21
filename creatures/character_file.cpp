// Reading a character file (a saved player or a premade character) into the player and
// the 93 slots of the pack. The whole file is read aside before anything changes, so a
// file that is missing or cut short is reported and leaves the player as he was.
#include "persistence/formats/character_file.h"
#include "creatures/character_record.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "persistence/formats/file_limits.h"
#include "platform/stream.h"
#include "platform/sys.h"

#include <vector>

namespace qv {

int TEntity::Load(const std::string& path) {
    // A premade character under "data/" or a saved one: only a regular file of the size a
    // character file can have is read.
    const plat::StreamPtr stream = plat::OpenCheckedFile(path, CHARACTER_FILE_MAX);
    if (!stream) {
        plat::sys::Notify("The character file " + path + " could not be opened; the character was not loaded.");
        return 0;
    }
    plat::LEStream in(stream);
    CharacterFile file;
    try {
        file = Read_CharacterFile(in);
    } catch (const GameFileError&) {
        plat::sys::Notify("The character file " + path + " ends too early; the character was not loaded.");
        return 0;
    }
    stream->Close();
    From_CharacterFile(*this, file);
    Player_Inventory = std::move(file.Pack);
    Update_Stats();
    Alignment = ALIGN_FRIENDLY;
    Mobility = MOBILITY_WANDER;
    return 0;
}

} // namespace qv
