/*
 * Decides whether a saved slot can be loaded, working on one copy of its files in memory. The
 * folder is read whole, the files are sorted by kind, and the listing, when there is one, is
 * compared before anything is parsed. Game state, character, merchants and maps follow, then the
 * values that only make sense together, such as the current map's name against the maps present.
 * The first fault ends the check with one sentence for the player in why. On success the caller
 * gets the bytes along with the parsed game state, character and, if the slot has it, current map.
 */
#include "persistence/slot_check.h"

#include "creatures/entity.h"
#include "dialogue/merchant_stock.h"
#include "persistence/formats/file_limits.h"
#include "persistence/formats/map_entity_file.h"
#include "persistence/formats/map_file.h"
#include "persistence/formats/map_stem_rule.h"
#include "persistence/formats/parse_whole.h"
#include "persistence/formats/slot_manifest.h"
#include "persistence/save_folder.h"
#include "persistence/saved_values.h"
#include "persistence/slot_files.h"
#include "platform/fs.h"
#include "platform/pixmap.h"
#include "world/automap.h"
#include "world/map_model.h"

#include <array>
#include <map>

namespace qv {

namespace {

// The three files of a visited map, in the order of their endings.
constexpr SlotFileKind MAP_KINDS[] = {SlotFileKind::Map, SlotFileKind::Creatures, SlotFileKind::Automap};
// Parallel to MAP_KINDS: index p must mean the same file in both arrays and in MapParts, since
// Map_Readable takes parts 0, 1 and 2 as map, creatures and automap.
constexpr const char* MAP_ENDINGS[] = {".map", ".ent", ".opq"};
constexpr std::size_t MAP_PARTS = 3;

// Words the failures met before a file's content is looked at; Ok shares the general sentence with
// Unreadable, so every value yields a text.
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

// For files that were loaded but whose bytes do not parse or hold impossible values.
std::string Damaged(const std::string& name) {
    return "Its file '" + name + "' is damaged.";
}

// The visited maps of the slot, each as its three files.
using MapParts = std::array<const SlotFile*, MAP_PARTS>;

// Turns a kind into its place in MapParts. MAP_PARTS itself, one past the last index, means the
// file is not part of a map, so callers must test for it before indexing.
std::size_t Part_Index(SlotFileKind kind) {
    for (std::size_t p = 0; p < MAP_PARTS; ++p)
        if (MAP_KINDS[p] == kind) return p;
    return MAP_PARTS;
}

// The files as the manifest names them: each one there with its size and CRC-32, and no
// other. Sets why at the first that is missing, differs or is not named.
bool Files_As_Listed(const std::vector<SlotFile>& files, const SlotManifest& manifest, std::string& why) {
    std::map<std::string, const SlotFile*> by_name;
    for (const SlotFile& f : files) by_name[f.Name] = &f;
    for (const ManifestEntry& e : manifest.Files) {
        const auto it = by_name.find(e.Name);
        if (it == by_name.end()) {
            why = Refusal(e.Name, plat::FileCheck::Missing);
            return false;
        }
        // The entry is computed anew from the loaded bytes, so what is compared is the very copy
        // that would be handed on, not the file on the disk.
        if (Manifest_Entry(e.Name, it->second->Bytes) != e) {
            why = "Its file '" + e.Name + "' is not as the game saved it.";
            return false;
        }
    }
    // The pass above cannot notice extra files, so this one goes the other way. The manifest is
    // exempt, as it need not name itself.
    for (const SlotFile& f : files) {
        if (f.Name != MANIFEST_FILE && !manifest.Find(f.Name)) {
            why = "Its file '" + f.Name + "' is not one the game saved.";
            return false;
        }
    }
    return true;
}

// One map's files parsed as the map loader parses them, and their values checked.
bool Map_Readable(const std::string& stem, const MapParts& parts, const CreatureKinds& kinds, SavedMapFiles& files,
                  std::string& why) {
    const SlotFile& map = *parts[0];
    // The parse has to come first, as the later tests read what it filled in. A file cave.map
    // whose header names crypt is refused even if it parses.
    if (!Parse_Whole(map.Bytes, [&](plat::LEStream& in) { files.Map = Read_MapFile(in, MapVariant::Saved); }) ||
        files.Map.Header.Map_Filename != stem || !Map_Header_Fits(files.Map.Header, MapVariant::Saved) ||
        !Saved_Map_Possible(files.Map)) {
        why = Damaged(map.Name);
        return false;
    }
    const SlotFile& ent = *parts[1];
    if (!Parse_Whole(ent.Bytes,
                     [&](plat::LEStream& in) { files.Creatures = Read_MapEntityFile(in, MapVariant::Saved); }) ||
        !Saved_Creatures_Possible(files.Creatures, kinds)) {
        why = Damaged(ent.Name);
        return false;
    }
    const SlotFile& opq = *parts[2];
    // Decoded only to prove that the picture is whole and of the right size; the pixels are
    // dropped and the slot keeps the encoded bytes.
    const plat::PixmapPtr automap = plat::DecodePNG(opq.Bytes.data(), opq.Bytes.size());
    if (!automap || automap->width != AUTOMAP_SIZE || automap->height != AUTOMAP_SIZE) {
        why = Damaged(opq.Name);
        return false;
    }
    return true;
}

// Every map of the slot with its three files; the current map, and without a manifest
// every map, parsed and checked; the current map's two files kept. Sets why at the first
// fault.
bool Maps_Readable(const std::map<std::string, MapParts>& maps, const std::string& current, bool listed,
                   std::optional<SavedMapFiles>& kept, std::string& why) {
    // Read once for all maps. If the sheet cannot be read the list is empty, and a parsed map
    // passes only if it has no creatures.
    const CreatureKinds kinds = Read_Creature_Kinds();
    for (const auto& [stem, parts] : maps) {
        // Completeness is tested ahead of the skip below, so a map lacking one of its three files
        // refuses the slot even when a manifest is present.
        for (std::size_t p = 0; p < MAP_PARTS; ++p) {
            if (!parts[p]) {
                why = Refusal(stem + MAP_ENDINGS[p], plat::FileCheck::Missing);
                return false;
            }
        }
        // With a manifest the bytes have already matched their checksums, so other maps are not
        // parsed. The current one still is, because its parsed form is handed to the caller.
        if (listed && stem != current) continue;
        SavedMapFiles files;
        if (!Map_Readable(stem, parts, kinds, files, why)) return false;
        if (stem == current) kept = std::move(files);
    }
    return true;
}

// The stem becomes part of a path here, so it must have passed ValidMapStem before the call.
bool Shipped_Map_Readable(const std::string& stem) {
    auto bytes = plat::LoadCheckedFile("data/" + stem + ".map", MAP_FILE_MAX);
    MapFile map;
    return bytes &&
           Parse_Whole(std::move(*bytes), [&](plat::LEStream& in) { map = Read_MapFile(in, MapVariant::Shipped); }) &&
           Map_Header_Fits(map.Header, MapVariant::Shipped);
}

// A merchant's file as his trade screen reads it, his items as the rules make them.
bool Merchant_Readable(const SlotFile& f) {
    const auto stock = Read_Merchant_File(f.Bytes);
    return stock && Items_Possible(stock->items);
}

} // namespace

std::optional<CheckedSlot> Check_Saved_Game(const std::string& folder, std::string& why) {
    const auto names = plat::fs::ReadDir(folder);
    if (!names) {
        why = "Its folder cannot be read.";
        return std::nullopt;
    }
    CheckedSlot slot;
    // One place more than the folder has entries, for the manifest that may be appended at the
    // end.
    slot.Files.reserve(names->size() + 1);
    for (const std::string& name : *names) {
        // No file the game writes has a name outside the manifest's letters.
        if (name != MANIFEST_FILE && !Manifest_Name(name)) {
            why = "Its file '" + name + "' is not one the game saved.";
            return std::nullopt;
        }
        plat::FileCheck check = plat::FileCheck::Ok;
        auto bytes = plat::LoadCheckedFile(folder + "/" + name, Slot_File_Limit(name), &check);
        if (!bytes) {
            why = Refusal(name, check);
            return std::nullopt;
        }
        slot.Files.push_back({name, std::move(*bytes)});
    }

    // These pointers, and those in merchants and maps, point into slot.Files, so nothing may be
    // added to or removed from it while they are in use.
    const SlotFile* game = nullptr;
    const SlotFile* character = nullptr;
    const SlotFile* listing = nullptr;
    std::vector<const SlotFile*> merchants;
    // A stem's entry starts with three null pointers when its first file is met; those still null
    // afterwards are the missing files Maps_Readable reports.
    std::map<std::string, MapParts> maps;
    for (const SlotFile& f : slot.Files) {
        std::string stem;
        const SlotFileKind kind = Slot_File_Kind(f.Name, &stem);
        if (kind == SlotFileKind::Game_State)
            game = &f;
        else if (kind == SlotFileKind::Character)
            character = &f;
        else if (kind == SlotFileKind::Manifest)
            listing = &f;
        else if (kind == SlotFileKind::Merchant)
            merchants.push_back(&f);
        else if (const std::size_t part = Part_Index(kind); part < MAP_PARTS)
            maps[stem][part] = &f;
    }
    if (listing) {
        const auto manifest = Read_Manifest(listing->Bytes);
        if (!manifest) {
            why = Damaged(MANIFEST_FILE);
            return std::nullopt;
        }
        if (!Files_As_Listed(slot.Files, *manifest, why)) return std::nullopt;
    }
    // The null test guards the parse, and the same pointer then picks the wording: missing if
    // there was no file, damaged otherwise. An empty folder ends here.
    if (!game || !Parse_Whole(game->Bytes, [&](plat::LEStream& in) { slot.Game = Read_GameStateFile(in); }) ||
        !Game_State_Possible(slot.Game)) {
        why = game ? Damaged(SAVE_NAME_FILE) : Refusal(SAVE_NAME_FILE, plat::FileCheck::Missing);
        return std::nullopt;
    }
    if (!character ||
        !Parse_Whole(character->Bytes, [&](plat::LEStream& in) { slot.Character = Read_CharacterFile(in); }) ||
        !Character_Possible(slot.Character)) {
        why = character ? Damaged(CHARACTER_FILE) : Refusal(CHARACTER_FILE, plat::FileCheck::Missing);
        return std::nullopt;
    }
    for (const SlotFile* m : merchants) {
        if (!Merchant_Readable(*m)) {
            why = Damaged(m->Name);
            return std::nullopt;
        }
    }
    const std::string& stem = slot.Game.Map_Filename;
    if (!ValidMapStem(stem)) {
        why = "The map '" + stem + "' it was saved on cannot exist.";
        return std::nullopt;
    }
    if (!Maps_Readable(maps, stem, listing != nullptr, slot.Map, why)) return std::nullopt;
    // An empty slot.Map means the slot holds no files for the current map, so the shipped one has
    // to be readable in its place.
    if (!slot.Map && !Shipped_Map_Readable(stem)) {
        why = "The map '" + stem + "' it was saved on is missing or damaged.";
        return std::nullopt;
    }
    // Entry 0 is not checked. An empty map name is accepted, but its tile must still lie from 0 to
    // MAP_TILES - 1.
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
    // A slot saved before slots had a manifest gets one with the copy the load installs.
    if (!listing) {
        // Built before the manifest joins the list, so it does not name itself, which
        // Files_As_Listed allows for.
        SlotManifest made;
        for (const SlotFile& f : slot.Files) made.Put(Manifest_Entry(f.Name, f.Bytes));
        slot.Files.push_back({MANIFEST_FILE, Manifest_Bytes(made)});
    }
    return slot;
}

} // namespace qv
