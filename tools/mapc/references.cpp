#include "tools/mapc/references.h"

#include <cstdlib>
#include <fstream>

#include "items/master_item.h"
#include "tools/catalogue/catalogue.h"

namespace qv::mapc {

namespace {

const catalogue::Picture* Find(const catalogue::Catalogue& cat, const std::string& file) {
    for (const catalogue::Picture& p : cat.pictures)
        if (p.file == file) return &p;
    return nullptr;
}

// A number of the sheet as the game reads it: what its leading digits say, else 0.
double Number(const std::string& cell) {
    return std::strtod(cell.c_str(), nullptr);
}

} // namespace

void CheckWalkRate(const std::vector<std::string>& row, std::string_view file, int line, tools::Errors& errors) {
    if (row.size() <= SHEET_RATE) return;
    // A walker below speed 1 changes its walk picture every Rate frames, by the frame count
    // modulo Rate: a Rate below 1 would divide by zero.
    if (Number(row[SHEET_SPEED]) < 1.0 && Number(row[SHEET_RATE]) < 1.0)
        errors.Add(file, line,
                   "kind " + row[2] + " walks at speed " + row[SHEET_SPEED] + " with Rate " + row[SHEET_RATE] +
                       ": a walker below speed 1 needs a Rate of 1 or more");
}

bool References::Covers(const std::vector<Span>& spans, int value) {
    for (const Span& s : spans)
        if (value >= s.first && value <= s.last) return true;
    return false;
}

References LoadReferences(const std::string& manifest, const std::string& item_sheet, const std::string& creature_sheet,
                          tools::Errors& errors) {
    References refs;
    const catalogue::Catalogue cat = catalogue::ReadCatalogue(manifest, errors);
    auto cells = [&](const std::string& file) -> const catalogue::Picture* {
        const catalogue::Picture* p = Find(cat, file);
        if (!p) errors.Add(manifest + ": the manifest lists no " + file);
        return p;
    };
    if (const auto* p = cells("iso_tileset_base.png")) refs.base_max = p->cells;
    auto spans = [&](std::vector<Span>& out, std::initializer_list<const char*> sheets) {
        for (const char* sheet : sheets)
            if (const auto* p = cells(sheet)) out.push_back({p->first, p->first + p->cells - 1});
    };
    spans(refs.base_decal, {"iso_tileset_base_decals.png", "iso_tileset_base_decals_b.png"});
    spans(refs.obj_decal, {"iso_tileset_obj_decals.png", "iso_tileset_obj_decals_b.png"});
    spans(refs.obj, {"iso_tileset_obj_a.png", "iso_tileset_obj_e.png", "iso_tileset_obj_b.png", "iso_tileset_obj_c.png",
                     "iso_tileset_obj_d.png"});
    if (const auto* p = cells("iso_trees.png")) {
        refs.obj.push_back({TREE_FIRST, TREE_FIRST + p->cells - 1});
        refs.plants.push_back({TREE_FIRST, TREE_FIRST + p->cells - 1});
    }
    for (const catalogue::Section& section : cat.sections)
        for (const catalogue::Group& group : section.groups)
            if (group.ident == "OBJ_BURNS_AWAY")
                for (const auto& [first, last] : group.spans) refs.plants.push_back({first, last});
    if (refs.plants.size() < 2) errors.Add(manifest + ": the catalogue names no bushes (OBJ_BURNS_AWAY)");

    // The game's own reader of the item sheet: a name matches when the game would find it.
    const SheetLoadResult sheet = Load_Master_Item_Sheet(item_sheet);
    if (!sheet.ok) {
        errors.Add(item_sheet + ": " + sheet.error);
    } else {
        for (int i = 1; i <= Total_Items; ++i)
            if (Master_Item[i]) refs.items.insert(Master_Item[i]->Description);
    }

    // The creature factory finds a kind by the text of column 2 of its row.
    std::string text;
    if (!tools::ReadTextFile(creature_sheet, text)) {
        errors.Add(creature_sheet + ": cannot be read");
    } else {
        std::size_t at = 0;
        int line_no = 0;
        while (at < text.size()) {
            std::size_t end = text.find('\n', at);
            if (end == std::string::npos) end = text.size();
            std::string line = text.substr(at, end - at);
            std::erase(line, '\r');
            const std::vector<std::string> row = Split_Sheet_Line(line);
            ++line_no;
            if (row.size() > 2) refs.kinds.insert(row[2]);
            if (row.size() > 4 && row[4] == "1") refs.one_facing.insert(row[2]);
            // The first line names the columns.
            if (line_no > 1) CheckWalkRate(row, creature_sheet, line_no, errors);
            at = end + 1;
        }
    }
    return refs;
}

} // namespace qv::mapc
