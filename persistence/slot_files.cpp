/*
 * Tells what a file of a save folder is from its name alone, and from that how many bytes a reader
 * may take in. The size bound is looked up through the kind, so both follow one set of naming
 * rules.
 */
#include "persistence/slot_files.h"

#include "persistence/formats/file_limits.h"
#include "persistence/formats/map_stem_rule.h"
#include "persistence/formats/slot_manifest.h"
#include "persistence/save_folder.h"

namespace qv {

namespace {

struct Ending {
    const char* text;
    SlotFileKind kind;
};
constexpr Ending ENDINGS[] = {{".map", SlotFileKind::Map},
                              {".ent", SlotFileKind::Creatures},
                              {".opq", SlotFileKind::Automap},
                              {".mer", SlotFileKind::Merchant}};

} // namespace

SlotFileKind Slot_File_Kind(const std::string& name, std::string* stem) {
    if (name == SAVE_NAME_FILE) return SlotFileKind::Game_State;
    if (name == CHARACTER_FILE) return SlotFileKind::Character;
    if (name == MANIFEST_FILE) return SlotFileKind::Manifest;
    for (const Ending& e : ENDINGS) {
        const std::string ending = e.text;
        // The name must be longer than its ending, so a bare ".map" has no stem and stays Other;
        // "town.map" loses four characters and gives "town".
        if (name.size() <= ending.size() || !name.ends_with(ending)) continue;
        std::string s = name.substr(0, name.size() - ending.size());
        // A refused stem makes the file Other and leaves the caller's stem unwritten.
        if (!ValidMapStem(s)) continue;
        if (stem) *stem = std::move(s);
        return e.kind;
    }
    return SlotFileKind::Other;
}

std::int64_t Slot_File_Limit(const std::string& name) {
    switch (Slot_File_Kind(name)) {
    case SlotFileKind::Game_State:
        return GAME_STATE_FILE_MAX;
    case SlotFileKind::Character:
        return CHARACTER_FILE_MAX;
    case SlotFileKind::Map:
        return MAP_FILE_MAX;
    case SlotFileKind::Creatures:
        return MAP_ENTITY_FILE_MAX;
    case SlotFileKind::Automap:
        return AUTOMAP_FILE_MAX;
    case SlotFileKind::Merchant:
        return MERCHANT_FILE_MAX;
    case SlotFileKind::Manifest:
        return MANIFEST_FILE_MAX;
    case SlotFileKind::Other:
        // Unknown names still get a bound, so a stray file is not read without limit.
        break;
    }
    return OTHER_SAVED_FILE_MAX;
}

} // namespace qv
