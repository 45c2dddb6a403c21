#include "persistence/slot_check.h"

#include "creatures/entity.h"
#include "persistence/formats/file_limits.h"
#include "persistence/formats/map_entity_file.h"
#include "persistence/formats/map_file.h"
#include "persistence/formats/map_stem_rule.h"
#include "persistence/formats/parse_whole.h"
#include "persistence/save_folder.h"
#include "platform/fs.h"
#include "platform/pixmap.h"
#include "world/automap.h"
#include "world/map_model.h"

#include <array>
#include <map>

namespace qv {

namespace {

// The hit points no character reaches: his maximum grows by a few points a level.
constexpr int HIT_POINTS_BEYOND = 100000;

constexpr const char* CHARACTER_FILE = "char";

// The three files of a visited map, by their endings.
enum MapPart { MAP_PART_MAP, MAP_PART_ENT, MAP_PART_OPQ, MAP_PARTS };
constexpr const char* MAP_ENDINGS[MAP_PARTS] = {".map", ".ent", ".opq"};
constexpr std::int64_t MAP_LIMITS[MAP_PARTS] = {MAP_FILE_MAX, MAP_ENTITY_FILE_MAX, AUTOMAP_FILE_MAX};

// The map part a file name is, with its stem; MAP_PARTS for any other name.
MapPart Map_Part_Of(const std::string& name, std::string& stem) {
    for (int p = 0; p < MAP_PARTS; ++p) {
        const std::string ending = MAP_ENDINGS[p];
        if (name.size() > ending.size() && name.ends_with(ending)) {
            stem = name.substr(0, name.size() - ending.size());
            if (ValidMapStem(stem)) return static_cast<MapPart>(p);
        }
    }
    return MAP_PARTS;
}

std::int64_t Limit_Of(const std::string& name) {
    if (name == SAVE_NAME_FILE) return GAME_STATE_FILE_MAX;
    if (name == CHARACTER_FILE) return CHARACTER_FILE_MAX;
    std::string stem;
    const MapPart part = Map_Part_Of(name, stem);
    return part == MAP_PARTS ? OTHER_SAVED_FILE_MAX : MAP_LIMITS[part];
}

std::string Refusal(const std::string& name, plat::FileCheck check) {
    switch (check) {
    case plat::FileCheck::Missing:
        return "Its file '" + name + "' is missing.";
    case plat::FileCheck::NotAFile:
        return "'" + name + "' in it is not a file the game saved.";
    case plat::FileCheck::TooLarge:
        return "Its file '" + name + "' is larger than such a file can be.";
    case plat::FileCheck::Unreadable:
    case plat::FileCheck::Ok:
        break;
    }
    return "Its file '" + name + "' cannot be read.";
}

std::string Damaged(const std::string& name) {
    return "Its file '" + name + "' is damaged.";
}

// A character a game can hold: he has a name, a level experience can earn and hit points.
bool Character_Possible(const CharacterFile& c) {
    return !c.Name.empty() && c.Current_Level >= 1 && c.Current_Level <= TOP_LEVEL && c.GROSS_HP >= 1 &&
           c.GROSS_HP < HIT_POINTS_BEYOND && c.Current_HP >= 1 && c.Current_HP < HIT_POINTS_BEYOND;
}

// The visited maps of the slot, each as its three files.
using MapParts = std::array<const SlotFile*, MAP_PARTS>;

// Every map of the slot parsed as the map loader parses it; the current map's two files
// kept. Sets why at the first fault.
bool Maps_Readable(const std::map<std::string, MapParts>& maps, const std::string& current,
                   std::optional<SavedMapFiles>& kept, std::string& why) {
    for (const auto& [stem, parts] : maps) {
        for (int p = 0; p < MAP_PARTS; ++p) {
            if (!parts[static_cast<std::size_t>(p)]) {
                why = Refusal(stem + MAP_ENDINGS[p], plat::FileCheck::Missing);
                return false;
            }
        }
        SavedMapFiles files;
        const SlotFile& map = *parts[MAP_PART_MAP];
        if (!Parse_Whole(map.Bytes, [&](plat::LEStream& in) { files.Map = Read_MapFile(in, MapVariant::Saved); }) ||
            files.Map.Header.Map_Filename != stem || !Map_Header_Fits(files.Map.Header, MapVariant::Saved)) {
            why = Damaged(map.Name);
            return false;
        }
        const SlotFile& ent = *parts[MAP_PART_ENT];
        if (!Parse_Whole(ent.Bytes,
                         [&](plat::LEStream& in) { files.Creatures = Read_MapEntityFile(in, MapVariant::Saved); })) {
            why = Damaged(ent.Name);
            return false;
        }
        const SlotFile& opq = *parts[MAP_PART_OPQ];
        const plat::PixmapPtr automap = plat::DecodePNG(opq.Bytes.data(), opq.Bytes.size());
        if (!automap || automap->width != AUTOMAP_SIZE || automap->height != AUTOMAP_SIZE) {
            why = Damaged(opq.Name);
            return false;
        }
        if (stem == current) kept = std::move(files);
    }
    return true;
}

bool Shipped_Map_Readable(const std::string& stem) {
    auto bytes = plat::LoadCheckedFile("data/" + stem + ".map", MAP_FILE_MAX);
    MapFile map;
    return bytes &&
           Parse_Whole(std::move(*bytes), [&](plat::LEStream& in) { map = Read_MapFile(in, MapVariant::Shipped); }) &&
           Map_Header_Fits(map.Header, MapVariant::Shipped);
}

} // namespace

std::optional<CheckedSlot> Check_Saved_Game(const std::string& folder, std::string& why) {
    const auto names = plat::fs::ReadDir(folder);
    if (!names) {
        why = "Its folder cannot be read.";
        return std::nullopt;
    }
    CheckedSlot slot;
    slot.Files.reserve(names->size());
    for (const std::string& name : *names) {
        plat::FileCheck check = plat::FileCheck::Ok;
        auto bytes = plat::LoadCheckedFile(folder + "/" + name, Limit_Of(name), &check);
        if (!bytes) {
            why = Refusal(name, check);
            return std::nullopt;
        }
        slot.Files.push_back({name, std::move(*bytes)});
    }

    const SlotFile* game = nullptr;
    const SlotFile* character = nullptr;
    std::map<std::string, MapParts> maps;
    for (const SlotFile& f : slot.Files) {
        std::string stem;
        const MapPart part = Map_Part_Of(f.Name, stem);
        if (f.Name == SAVE_NAME_FILE)
            game = &f;
        else if (f.Name == CHARACTER_FILE)
            character = &f;
        else if (part != MAP_PARTS)
            maps[stem][static_cast<std::size_t>(part)] = &f;
    }
    if (!game || !Parse_Whole(game->Bytes, [&](plat::LEStream& in) { slot.Game = Read_GameStateFile(in); })) {
        why = game ? Damaged(SAVE_NAME_FILE) : Refusal(SAVE_NAME_FILE, plat::FileCheck::Missing);
        return std::nullopt;
    }
    if (!character ||
        !Parse_Whole(character->Bytes, [&](plat::LEStream& in) { slot.Character = Read_CharacterFile(in); }) ||
        !Character_Possible(slot.Character)) {
        why = character ? Damaged(CHARACTER_FILE) : Refusal(CHARACTER_FILE, plat::FileCheck::Missing);
        return std::nullopt;
    }
    const std::string& stem = slot.Game.Map_Filename;
    if (!ValidMapStem(stem)) {
        why = "The map '" + stem + "' it was saved on cannot exist.";
        return std::nullopt;
    }
    if (!Maps_Readable(maps, stem, slot.Map, why)) return std::nullopt;
    if (!slot.Map && !Shipped_Map_Readable(stem)) {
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
