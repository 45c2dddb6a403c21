/*
 * Builds the World that the reachability check works on. Load_World runs the readers one after
 * another on a single World, and each fills members that the others leave alone, so an error noted
 * by one does not stop the next. Maps and dialogue trees come from compiled files; their sources
 * are parsed beside them for line numbers, paired by tile for maps and by position for trees.
 * Sheets, texts and manifests are read straight from the project folder, while journal texts and
 * stock lists come from tables linked into the program, whose source is searched for the line.
 */
#include "tools/reach/world.h"

#include "dialogue/merchant_table.h"
#include "items/master_item.h"
#include "script/narrative.h"
#include "shell/name_tables.h"
#include "tools/common/records.h"
#include "tools/mapc/map_check.h"
#include "tools/mapc/tmx_document.h"
#include "tools/treec/tree_source.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>

namespace qv::reach {

namespace fs = std::filesystem;

std::string Small_Letters(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

Place WorldMap::CellPlace(int tile) const {
    // A tile outside the map, or one without a known line, gives 0, which At turns into the map's
    // own line.
    const int line = tile >= 0 && tile < static_cast<int>(cell_line.size()) ? cell_line[tile] : 0;
    return At(line);
}

Place WorldMap::HeaderPlace(const std::string& property) const {
    const auto it = header.find(property);
    return At(it == header.end() ? 0 : it->second);
}

namespace {

std::vector<std::string> Lines(const std::string& text) {
    return tools::TextLines(text);
}

// Takes the leading number as std::stoi does, so "12a" gives 12; text without a number, or with
// one too large for int, gives 0 instead of an exception.
int Number(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (...) {
        return 0;
    }
}

std::string Relative(const fs::path& p, const fs::path& root) {
    return fs::relative(p, root).string();
}

// Fills m aside and moves it into world.maps at the end, so a map whose .map or .ent throws while
// being read is reported once and left out whole.
void ReadMap(const fs::path& tmx_path, const WorldFolders& folders, World& world, std::vector<std::string>& errors) {
    const std::string stem = tmx_path.stem().string();
    WorldMap m;
    m.stem = stem;
    m.source = {Relative(tmx_path, folders.source), 1};
    const std::string data = folders.game + "/data/" + stem;
    try {
        plat::LEStream map_in(plat::OpenFile(data + ".map", true, false));
        m.file = Read_MapFile(map_in, MapVariant::Shipped);
        plat::LEStream ent_in(plat::OpenFile(data + ".ent", true, false));
        m.creatures = Read_MapEntityFile(ent_in, MapVariant::Shipped);
    } catch (const std::exception& e) {
        errors.push_back(m.source.Text() + ": the compiled map " + data + ".map cannot be read: " + e.what());
        return;
    }
    // The places, from the source the compiled files were made of.
    mapc::TmxMap tmx;
    tools::Errors tmx_errors;
    m.cell_line.assign(MAP_FILE_CELLS, 0);
    m.object_line.assign(m.file.Objects.size(), 0);
    m.creature_line.assign(m.creatures.size(), 0);
    if (mapc::ReadTmx(tmx_path.string(), tmx, tmx_errors)) {
        m.source.line = tmx.line;
        for (const mapc::Property& p : tmx.properties) m.header[p.name] = p.line;
        for (const mapc::Layer& layer : tmx.layers)
            if (layer.name == "Barrier")
                for (std::size_t t = 0; t < layer.lines.size() && t < m.cell_line.size(); ++t)
                    m.cell_line[t] = layer.lines[t];
        for (const mapc::ObjectGroup& g : tmx.groups)
            for (const mapc::TmxObject& o : g.objects) {
                int column = 0, row = 0;
                // An object whose point lies on no tile cannot be paired with a record. Otherwise
                // the tile is the key: column 12, row 3 gives 12 + 100 * 3 = 312.
                if (!mapc::TileAtPoint(o.x, o.y, column, row)) continue;
                const int tile = Tile_Of(column, row);
                if (g.name == "Creatures") {
                    for (std::size_t i = 0; i < m.creatures.size(); ++i)
                        if (Tile_Of(m.creatures[i].X, m.creatures[i].Y) == tile) m.creature_line[i] = o.line;
                } else {
                    // Objects of every other group are matched to the object records. A line once
                    // set is kept, so of several objects on one tile the first gives the line; for
                    // creatures it is the last.
                    for (std::size_t i = 0; i < m.file.Objects.size(); ++i)
                        if (m.file.Objects[i].Tile == tile && !m.object_line[i]) m.object_line[i] = o.line;
                }
            }
    }
    world.maps[stem] = std::move(m);
}

void ReadTrees(const WorldFolders& folders, World& world, std::vector<std::string>& errors) {
    const fs::path sources = fs::path(folders.source) / "content/dialogue";
    if (!fs::is_directory(sources)) return;
    for (const auto& e : fs::directory_iterator(sources)) {
        if (e.path().extension() != ".txt") continue;
        const int id = Number(e.path().stem().string());
        const std::string file = Relative(e.path(), folders.source);
        const std::string compiled = folders.content_build + "/dialogue/" + std::to_string(id) + ".tre";
        // An exception leaves this empty, so the single test after the block reports it under the
        // source's name.
        std::optional<std::vector<TBranch>> tree;
        try {
            plat::LEStream in(plat::OpenFile(compiled, true, false));
            tree = Read_Tree(in);
        } catch (const std::exception&) {
        }
        if (!tree) {
            errors.push_back(file + ":1: the compiled tree " + compiled + " cannot be read");
            continue;
        }
        // The compiler writes the records in source order: the nth record is the nth block.
        std::string text;
        tools::Errors ignored;
        std::vector<treec::SourceBranch> source;
        if (tools::ReadTextFile(e.path().string(), text)) source = treec::Read_Tree_Source(text, file, ignored);
        std::vector<TreeBranch>& out = world.trees[id];
        for (std::size_t i = 0; i < tree->size(); ++i)
            out.push_back({(*tree)[i], {file, i < source.size() ? source[i].line : 1}});
        world.tree_files[id] = {file, 1};
    }
}

// The lines of a sheet of the project, or nothing with the error told.
std::vector<std::string> SheetLines(const WorldFolders& folders, const std::string& file,
                                    std::vector<std::string>& errors) {
    std::string text;
    if (tools::ReadTextFile(folders.source + "/" + file, text)) return Lines(text);
    errors.push_back(file + ":0: cannot be read");
    return {};
}

void ReadItems(const WorldFolders& folders, World& world, std::vector<std::string>& errors) {
    const std::string file = "content/embedded/master_item_sheet.csv";
    const auto lines = SheetLines(folders, file, errors);
    for (std::size_t n = 1; n < lines.size(); ++n) {
        const auto item = Item_From_Sheet_Fields(Split_Sheet_Line(ConvertLine(lines[n])));
        if (!item || item->Description.empty()) continue;
        SheetItem s;
        s.name = item->Description;
        s.category = item->Item_Category;
        s.skill_req = item->Skill_Req;
        s.rarity = item->Rarity;
        s.combinable = item->Combinable;
        s.value = item->Value;
        s.script = item->Script;
        s.place = {file, static_cast<int>(n + 1)};
        // emplace keeps the row already there, so the first of two items with the same description
        // wins.
        world.items.emplace(s.name, s);
    }
}

void ReadKinds(const WorldFolders& folders, World& world, std::vector<std::string>& errors) {
    const std::string file = "content/embedded/entities.csv";
    const auto lines = SheetLines(folders, file, errors);
    for (std::size_t n = 1; n < lines.size(); ++n) {
        const auto fields = Split_Sheet_Line(lines[n]);
        if (fields.size() < 3) continue;
        const int kind = Number(fields[2]);
        // Assignment lets a later row with the same kind replace the earlier one, name and place
        // together, unlike the items above.
        world.kinds[kind] = fields[1];
        world.kind_place[kind] = {file, static_cast<int>(n + 1)};
    }
}

void ReadTexts(const std::string& source, const std::string& file, std::map<int, TextBlock>& out,
               std::vector<std::string>& errors) {
    std::string text;
    if (!tools::ReadTextFile(source + "/" + file, text)) {
        errors.push_back(file + ":0: cannot be read");
        return;
    }
    const auto lines = Lines(text);
    for (std::size_t n = 0; n + 1 < lines.size(); n += 2) {
        TextBlock b;
        b.number = Number(lines[n]);
        // The script as the game takes it from the text: its parts between "|" marks, joined.
        b.script = Split_Narrative(lines[n + 1]).script;
        b.place = {file, static_cast<int>(n + 2)};
        out[b.number] = b;
    }
}

// The journal texts are compiled into the game; their place is the line that sets each.
void ReadQuests(const WorldFolders& folders, World& world) {
    const std::string file = "shell/name_tables.cpp";
    std::string text;
    tools::ReadTextFile(folders.source + "/" + file, text);
    const auto lines = Lines(text);
    for (std::size_t q = 1; q < Quest_TX.size(); ++q) {
        if (Quest_TX[q].empty()) continue;
        world.quest_texts[static_cast<int>(q)] = std::string(Quest_TX[q]);
        // The closing bracket keeps quest 1 from matching the line of quest 12, since "t[1] =" is
        // not part of "t[12] =". The first match ends the search, and line stays 0 when there is
        // none.
        const std::string mark = "t[" + std::to_string(q) + "] =";
        int line = 0;
        for (std::size_t n = 0; n < lines.size() && !line; ++n)
            if (lines[n].find(mark) != std::string::npos) line = static_cast<int>(n + 1);
        world.quest_place[static_cast<int>(q)] = {file, line};
    }
}

// Sounds and music by their manifest path, pictures by the art manifest's first words.
void ReadManifests(const WorldFolders& folders, World& world) {
    std::string text;
    if (tools::ReadTextFile(folders.source + "/content/sound/manifest", text))
        for (const std::string& line : Lines(text)) {
            std::istringstream words(line);
            std::string first;
            if (!(words >> first)) continue;
            first = Small_Letters(first);
            // Both prefixes are six characters long, hence substr(6) for each. The extension
            // stays: "Sound/Door.wav" is stored as "door.wav".
            if (first.starts_with("sound/")) world.sounds.insert(first.substr(6));
            if (first.starts_with("music/")) world.music.insert(first.substr(6));
        }
    if (tools::ReadTextFile(folders.source + "/content/art/manifest", text))
        for (const std::string& line : Lines(text)) {
            std::istringstream words(line);
            std::string first;
            if (words >> first && first[0] != '#') world.pictures.insert(Small_Letters(first));
        }
}

// The stock lists are compiled into the game; a merchant's place is the line of his row.
void ReadMerchants(const WorldFolders& folders, World& world) {
    const std::string file = "dialogue/merchant_table.cpp";
    std::string text;
    tools::ReadTextFile(folders.source + "/" + file, text);
    const auto lines = Lines(text);
    for (const TMerchantRow& row : Merchant_Table()) {
        Merchant& m = world.merchants[std::string(row.key)];
        for (const TStockEntry& e : row.Merchant_Stock)
            if (e.name != "RANDOM" && e.name != "END") m.stock.emplace_back(e.name);
        // The quotes and the comma make the whole key match: for a key smith the search is for
        // {"smith", and a longer key that begins the same does not fit.
        const std::string mark = "{\"" + std::string(row.key) + "\",";
        m.place = {file, 0};
        for (std::size_t n = 0; n < lines.size() && !m.place.line; ++n)
            if (lines[n].find(mark) != std::string::npos) m.place.line = static_cast<int>(n + 1);
    }
}

} // namespace

World Load_World(const WorldFolders& folders, std::vector<std::string>& errors) {
    World world;
    const fs::path maps = fs::path(folders.source) / "content/maps";
    std::vector<fs::path> tmx;
    if (fs::is_directory(maps))
        for (const auto& e : fs::directory_iterator(maps))
            if (e.path().extension() == ".tmx") tmx.push_back(e.path());
    // directory_iterator gives the files in no set order. Sorting makes the errors of the maps
    // come out in the same order on each run; world.maps is ordered by stem in any case.
    std::sort(tmx.begin(), tmx.end());
    for (const fs::path& p : tmx) ReadMap(p, folders, world, errors);
    ReadTrees(folders, world, errors);
    ReadItems(folders, world, errors);
    ReadKinds(folders, world, errors);
    ReadTexts(folders.source, "content/embedded/narrative.txt", world.story, errors);
    ReadTexts(folders.source, "content/embedded/books.txt", world.books, errors);
    ReadQuests(folders, world);
    ReadMerchants(folders, world);
    ReadManifests(folders, world);
    return world;
}

} // namespace qv::reach
