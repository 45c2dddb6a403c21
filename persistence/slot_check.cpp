#include "persistence/slot_check.h"

#include "persistence/formats/map_entity_file.h"
#include "persistence/formats/map_file.h"
#include "persistence/formats/map_stem_rule.h"
#include "platform/fs.h"
#include "platform/stream.h"
#include "world/map_model.h"

namespace qv {

namespace {

template <typename Reader> bool Read_Whole(const std::string& path, Reader read) {
    const auto bytes = plat::LoadBytes(path);
    if (!bytes) return false;
    plat::LEStream in(std::make_shared<plat::MemoryStream>(std::make_shared<const plat::Bytes>(std::move(*bytes))));
    try {
        read(in);
    } catch (const MapFileError&) {
        return false;
    } catch (const plat::StreamReadError&) {
        return false;
    }
    return true;
}

bool Is_File(const std::string& path) {
    return plat::fs::FileType(path) == plat::fs::FILETYPE_FILE;
}

// The map the game stands on, from the saved folder (kept as read) or as shipped; read
// through to the end.
bool Map_Readable(const std::string& folder, const std::string& stem, std::optional<SavedMapFiles>& kept) {
    const std::string saved = folder + "/" + stem;
    if (Is_File(saved + ".map") && Is_File(saved + ".ent")) {
        SavedMapFiles files;
        const bool ok =
            Read_Whole(saved + ".map", [&](plat::LEStream& in) { files.Map = Read_MapFile(in, MapVariant::Saved); }) &&
            Read_Whole(saved + ".ent",
                       [&](plat::LEStream& in) { files.Creatures = Read_MapEntityFile(in, MapVariant::Saved); });
        if (ok) kept = std::move(files);
        return ok;
    }
    const std::string shipped = "data/" + stem + ".map";
    return Is_File(shipped) && Read_Whole(shipped, [](plat::LEStream& in) { Read_MapFile(in, MapVariant::Shipped); });
}

} // namespace

std::optional<CheckedSlot> Check_Saved_Game(const std::string& folder, std::string& why) {
    CheckedSlot slot;
    if (!Read_Whole(folder + "/savename", [&](plat::LEStream& in) { slot.Game = Read_GameStateFile(in); })) {
        why = "Its game state file is missing or damaged.";
        return std::nullopt;
    }
    if (!Read_Whole(folder + "/char", [&](plat::LEStream& in) { slot.Character = Read_CharacterFile(in); })) {
        why = "Its character file is missing or damaged.";
        return std::nullopt;
    }
    const std::string& stem = slot.Game.Map_Filename;
    if (!ValidMapStem(stem) || !Map_Readable(folder, stem, slot.Map)) {
        why = "The map '" + stem + "' it was saved on is missing or damaged.";
        return std::nullopt;
    }
    for (std::size_t i = 1; i < slot.Character.Portal_MapFile.size(); ++i) {
        const std::string& portal = slot.Character.Portal_MapFile[i];
        const int tile = slot.Character.Portal_Tile[i];
        if ((!portal.empty() && !ValidMapStem(portal)) || tile < 0 || tile >= MAP_TILES) {
            why = "Its character file names a portal map that cannot exist.";
            return std::nullopt;
        }
    }
    const CharacterFile& c = slot.Character;
    if (c.X < 0 || c.X >= MAP_WIDTH || c.Y < 0 || c.Y >= MAP_HEIGHT) {
        why = "Its character stands outside the map.";
        return std::nullopt;
    }
    return slot;
}

} // namespace qv
