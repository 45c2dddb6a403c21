/*
 * Checks a parsed TMX map against the game's rules and fills a CompiledMap from it. CheckMap
 * builds one Context and passes it through the header, layer, object, creature and cross-check
 * steps, which share its output and its error list. A fault is recorded and the work goes on, so
 * the output may be partly filled and is usable only when CheckMap returns true. The layer step
 * sizes and clears the cells, so it must run before any step that reads them. Header properties
 * and layers are both matched by name against constant tables that say where each value goes.
 */
#include "tools/mapc/map_check.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "persistence/formats/map_stem_rule.h"
#include "persistence/formats/tile_codes.h"
#include "platform/fs.h"
#include "tools/common/values.h"
#include "tools/mapc/check_context.h"

namespace qv::mapc {

namespace detail {

namespace {

constexpr int MAP_W = 100;
constexpr int MAP_H = 200;
// The highest Barrier the game knows: the cell only the player may pass.
constexpr int BARRIER_MAX = 6;
// The flags Tiled keeps in a gid's top bits for a turned or mirrored tile.
constexpr std::uint32_t GID_FLAGS = 0xf0000000u;

// Decides how CheckHeader parses a property and where it stores the result.
enum class Kind { Text, Int, Colour };
struct HeaderField {
    const char* name;
    Kind kind;
};
// Each Text name must also be in TextField and each Int name in IntField, because CheckHeader
// dereferences their results without a null test. Colour has no such lookup: it goes straight to
// Map_Color.
constexpr HeaderField HEADER_FIELDS[] = {
    {"Map_Filename", Kind::Text},     {"Map_Name", Kind::Text},         {"Music_Track_1", Kind::Text},
    {"Music_Track_2", Kind::Text},    {"Border_Map_North", Kind::Text}, {"Border_Map_East", Kind::Text},
    {"Border_Map_South", Kind::Text}, {"Border_Map_West", Kind::Text},  {"Parallax_Map_Name", Kind::Text},
    {"AtmosSound", Kind::Text},       {"Start_X", Kind::Int},           {"Start_Y", Kind::Int},
    {"Map_Outdoors", Kind::Int},      {"Map_Color", Kind::Colour},      {"PALX_OFFX", Kind::Int},
    {"PALX_OFFY", Kind::Int},         {"Map_Fog", Kind::Int},
};

std::string* TextField(MapHeader& h, const std::string& name) {
    if (name == "Map_Filename") return &h.Map_Filename;
    if (name == "Map_Name") return &h.Map_Name;
    if (name == "Music_Track_1") return &h.Music_Track_Name[0];
    if (name == "Music_Track_2") return &h.Music_Track_Name[1];
    if (name == "Border_Map_North") return &h.Border_Map_North;
    if (name == "Border_Map_East") return &h.Border_Map_East;
    if (name == "Border_Map_South") return &h.Border_Map_South;
    if (name == "Border_Map_West") return &h.Border_Map_West;
    if (name == "Parallax_Map_Name") return &h.Parallax_Map_Name;
    if (name == "AtmosSound") return &h.AtmosSound;
    return nullptr;
}

int* IntField(MapHeader& h, const std::string& name) {
    if (name == "Start_X") return &h.Start_X;
    if (name == "Start_Y") return &h.Start_Y;
    if (name == "Map_Outdoors") return &h.Map_Outdoors;
    if (name == "PALX_OFFX") return &h.PALX_OFFX;
    if (name == "PALX_OFFY") return &h.PALX_OFFY;
    if (name == "Map_Fog") return &h.Map_Fog;
    return nullptr;
}

// Tiled's own colour property is "#aarrggbb"; the convention's string is "#rrggbb".
bool ParseMapColour(std::string text, int& out) {
    // Drops the two alpha digits: "#80ff8000" becomes "#ff8000".
    if (text.size() == 9 && text[0] == '#') text.erase(1, 2);
    tools::Rgb rgb;
    if (!tools::ParseHexColour(text, rgb)) return false;
    // Packs red into the highest of three bytes: #ff8000 gives 255 * 65536 + 128 * 256 + 0 =
    // 16744448.
    out = rgb.r * 65536 + rgb.g * 256 + rgb.b;
    return true;
}

// Holds the map to the one grid that the fixed sizes here and the arithmetic in TileAtPoint
// assume. Values are compared as text, so "0100" is refused for "100", and a missing attribute is
// reported as "".
void CheckMapElement(Context& c) {
    const std::pair<const char*, const char*> wanted[] = {
        {"orientation", "staggered"},
        {"staggeraxis", "y"},
        {"staggerindex", "odd"},
        {"width", "100"},
        {"height", "200"},
        {"tilewidth", "52"},
        {"tileheight", "26"},
    };
    for (const auto& [key, value] : wanted) {
        const auto it = c.tmx.attributes.find(key);
        const std::string got = it == c.tmx.attributes.end() ? "" : it->second;
        if (got != value)
            c.Error(c.tmx.line, std::string("map: ") + key + " must be \"" + value + "\", not \"" + got + "\"");
    }
    // Unlike the attributes above, this one may be absent.
    const auto inf = c.tmx.attributes.find("infinite");
    if (inf != c.tmx.attributes.end() && inf->second != "0")
        c.Error(c.tmx.line, "map: an infinite map cannot be stored");
}

// Ties a layer's name to the cell member it fills. Obj is stored as 16 bits, so a pointer to a
// byte member cannot name it, and CheckLayers treats null as that case.
struct LayerField {
    const char* name;
    std::uint8_t MapCell::*byte; // null for Obj
};
constexpr LayerField LAYERS[] = {
    {"Base", &MapCell::Base},           {"Base_Decal", &MapCell::Base_Decal}, {"Obj", nullptr},
    {"Obj_Decal", &MapCell::Obj_Decal}, {"Barrier", &MapCell::Barrier},       {"Tile_Code", &MapCell::Tile_Code},
};

// The reason a value cannot stand in the layer, or "".
std::string ValueFault(const Context& c, const std::string& layer, int v) {
    auto range = [&](int max, const char* what) {
        return v <= max ? std::string()
                        : "value " + std::to_string(v) + " has no " + what + " (1 to " + std::to_string(max) + ")";
    };
    auto cell = [&](const std::vector<Span>& spans, const char* what) {
        return References::Covers(spans, v) ? std::string() : "value " + std::to_string(v) + " has no " + what;
    };
    // Zero stands for an empty cell and passes in every layer.
    if (v == 0) return "";
    if (layer == "Base") return range(c.refs.base_max, "floor picture");
    if (layer == "Base_Decal") return cell(c.refs.base_decal, "floor decal picture");
    if (layer == "Obj_Decal") return cell(c.refs.obj_decal, "object decal picture");
    if (layer == "Obj") return cell(c.refs.obj, "object picture cell");
    if (layer == "Barrier") return v <= BARRIER_MAX ? "" : "value " + std::to_string(v) + " is no barrier (0 to 6)";
    if (layer == "Tile_Code")
        return Known_Tile_Code(v) ? "" : "value " + std::to_string(v) + " is no Tile_Code the game knows";
    return "";
}

} // namespace

// Tiles are numbered row by row, 100 to a row: tile 205 is "(5, 2)".
std::string CellName(int tile) {
    // Appended in order onto one string: no text is put in front of another.
    std::string name = "(";
    name += std::to_string(tile % MAP_W);
    name += ", ";
    name += std::to_string(tile / MAP_W);
    name += ")";
    return name;
}

bool LineText(const std::string& text) {
    // The length 3 is needed: without it the string would end at the NUL and the search would miss
    // that character.
    return text.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
}

// Works in two stages: the loop stores each known property, then the rules that need the whole
// header are checked. A text with a fault is still stored, so one run can report faults from both
// stages.
void CheckHeader(Context& c) {
    CheckMapElement(c);
    MapHeader& h = c.out.header;
    std::map<std::string, int> seen;
    // Line for a start position fault: that of the last Start_X or Start_Y met, or the map
    // element's own when neither is given.
    int start_line = c.tmx.line;
    for (const Property& p : c.tmx.properties) {
        const auto field = std::find_if(std::begin(HEADER_FIELDS), std::end(HEADER_FIELDS),
                                        [&](const HeaderField& f) { return p.name == f.name; });
        if (field == std::end(HEADER_FIELDS)) {
            c.Error(p.line, "map property " + p.name + ": unknown property");
            continue;
        }
        // emplace does not replace an entry, so the first value stands and a repeat is only
        // reported.
        if (!seen.emplace(p.name, p.line).second) {
            c.Error(p.line, "map property " + p.name + ": given twice");
            continue;
        }
        const std::string what = "map property " + p.name + ": ";
        if (field->kind == Kind::Text) {
            if (!LineText(p.value)) c.Error(p.line, what + "a line of the map file cannot hold a line break");
            // The game joins these to "music/" and "sound/" as they stand.
            const bool sound = p.name == "Music_Track_1" || p.name == "Music_Track_2" || p.name == "AtmosSound";
            if (sound && !p.value.empty() && !plat::fs::PlainFileName(p.value))
                c.Error(p.line, what + "\"" + p.value + "\" is no plain file name (no /, \\ or ..)");
            *TextField(h, p.name) = p.value;
        } else if (field->kind == Kind::Int) {
            // ParseInt leaves v alone on failure, so a bad number is stored as 0. For Start_X or
            // Start_Y that is in range, and no second error follows.
            int v = 0;
            if (!tools::ParseInt(p.value, v)) c.Error(p.line, what + "not a whole number: " + p.value);
            *IntField(h, p.name) = v;
            if (p.name == "Start_X" || p.name == "Start_Y") start_line = p.line;
        } else if (!ParseMapColour(p.value, h.Map_Color)) {
            c.Error(p.line, what + "not a colour #rrggbb: " + p.value);
        }
    }
    const int stem_line = seen.count("Map_Filename") ? seen["Map_Filename"] : c.tmx.line;
    if (!ValidMapStem(c.stem))
        c.Error(c.tmx.line, "the file name's stem \"" + c.stem + "\" is no map stem (letters, digits, _ and - only)");
    if (h.Map_Filename != c.stem)
        c.Error(stem_line, "Map_Filename \"" + h.Map_Filename + "\" must be the map's own stem \"" + c.stem + "\"");
    // An empty border name passes. Only the form of a name is checked here, not whether such a map
    // exists.
    for (const char* border : {"Border_Map_North", "Border_Map_East", "Border_Map_South", "Border_Map_West"}) {
        const std::string& name = *TextField(h, border);
        if (!name.empty() && !ValidMapStem(name))
            c.Error(seen[border], std::string("map property ") + border + ": \"" + name + "\" is no map stem");
    }
    if (h.Start_X < 0 || h.Start_X >= MAP_W || h.Start_Y < 0 || h.Start_Y >= MAP_H)
        c.Error(start_line, "the start position (" + std::to_string(h.Start_X) + ", " + std::to_string(h.Start_Y) +
                                ") lies off the map (columns 0 to 99, rows 0 to 199)");
    // No property sets these three, so they get the same filler in every map.
    h.Player_Tile = MAP_FILE_UNSET;
    h.Reserved1 = MAP_FILE_UNSET;
    h.Reserved2 = MAP_FILE_UNSET;
}

void CheckLayers(Context& c) {
    // Every cell starts out cleared, so the loop can simply skip empty and faulty ones.
    c.out.cells.assign(MAP_FILE_CELLS, MapCell{});
    // Sorted pointers give the search below its ascending firstgid order while the map itself
    // stays unchanged.
    std::vector<const TilesetUse*> sets;
    for (const TilesetUse& u : c.tmx.tilesets) sets.push_back(&u);
    std::sort(sets.begin(), sets.end(),
              [](const TilesetUse* a, const TilesetUse* b) { return a->firstgid < b->firstgid; });
    std::map<std::string, int> seen;
    for (const Layer& layer : c.tmx.layers) {
        const auto field = std::find_if(std::begin(LAYERS), std::end(LAYERS),
                                        [&](const LayerField& f) { return layer.name == f.name; });
        if (field == std::end(LAYERS)) {
            c.Error(layer.line, "layer \"" + layer.name + "\": unknown layer");
            continue;
        }
        // The name is noted before the cell count is tested, so a layer of the wrong size is not
        // also reported as missing at the end.
        if (!seen.emplace(layer.name, layer.line).second) {
            c.Error(layer.line, "layer " + layer.name + ": given twice");
            continue;
        }
        // The loop below reads gids by tile index up to MAP_FILE_CELLS, so a short layer must not
        // reach it.
        if (layer.gids.size() != static_cast<std::size_t>(MAP_FILE_CELLS)) {
            c.Error(layer.line,
                    "layer " + layer.name + ": holds " + std::to_string(layer.gids.size()) + " cells, not 20000");
            continue;
        }
        for (int tile = 0; tile < MAP_FILE_CELLS; ++tile) {
            const std::uint32_t gid = layer.gids[tile];
            const int line = layer.lines[tile];
            const std::string where = "layer " + layer.name + ", cell " + CellName(tile) + ": ";
            if (gid == 0) continue;
            // Must come before the tileset search: with the top four bits clear the gid is below
            // 0x10000000, so the index cast to int further down cannot overflow.
            if (gid & GID_FLAGS) {
                c.Error(line, where + "a turned or mirrored tile cannot be stored");
                continue;
            }
            // Finds the first tileset that starts after the gid; the one before it is the only one
            // that can hold the tile. With firstgid 1 and 101, gid 105 gives the second set and
            // index 4. A gid below the lowest firstgid gives no set, and the tilecount test
            // catches one that falls in a gap between sets.
            const auto it = std::upper_bound(sets.begin(), sets.end(), gid,
                                             [](std::uint32_t g, const TilesetUse* u) { return g < u->firstgid; });
            const TilesetUse* use = it == sets.begin() ? nullptr : *(it - 1);
            const int index = use ? static_cast<int>(gid - use->firstgid) : -1;
            if (!use || index >= use->set.tilecount) {
                c.Error(line, where + "tile " + std::to_string(gid) + " belongs to no tileset of the map");
                continue;
            }
            // A tileset serves a single layer, so a tile painted into another is refused even when
            // its number would be valid there.
            if (use->set.field != layer.name) {
                c.Error(line, where + "a tile of " + std::filesystem::path(use->set.file).filename().string() +
                                  " belongs in layer " + use->set.field);
                continue;
            }
            // Without a cell list, values run on from first: first 1 and index 4 give 5.
            int value = use->set.first + index;
            if (!use->set.cells.empty()) {
                // With a cell list, the value comes from the tile's position in the list, not from
                // its index. For cells 0, 2, 5 and first 1, tile 5 is at position 2 and stands for
                // 3; tile 3 is not listed and is refused.
                const auto at = std::find(use->set.cells.begin(), use->set.cells.end(), index);
                if (at == use->set.cells.end()) {
                    c.Error(line, where + "tile " + std::to_string(index) + " of the tileset stands for no value");
                    continue;
                }
                value = use->set.first + static_cast<int>(at - use->set.cells.begin());
            }
            // Checked before the casts below, which would wrap a value too large for the member:
            // 300 in a byte would become 44.
            const std::string fault = ValueFault(c, layer.name, value);
            if (!fault.empty()) {
                c.Error(line, where + fault);
                continue;
            }
            MapCell& cell = c.out.cells[tile];
            if (field->byte)
                cell.*(field->byte) = static_cast<std::uint8_t>(value);
            else
                cell.Obj = static_cast<std::uint16_t>(value);
        }
    }
    // Layers may come in any order, but each of the six must be there, even if it is empty.
    for (const LayerField& f : LAYERS)
        if (!seen.count(f.name)) c.Error(c.tmx.line, std::string("the map has no layer ") + f.name);
}

} // namespace detail

// A code missing from this list falls to the default and counts as needing no record, so a new
// kind that needs one must be added here by hand.
bool Needs_Record(int code) {
    switch (code) {
    case TCODE_CONTAINER:
    case TCODE_REMAINS:
    case TCODE_CHEST:
    case TCODE_LOOT:
    case TCODE_DOOR:
    case TCODE_PORTAL:
    case TCODE_READ_DECAL:
    case TCODE_READ_OBJECT:
    case TCODE_BARREL:
    case TCODE_SCONCE:
    case TCODE_KEG:
        return true;
    default:
        return false;
    }
}

// Compares the point with the centres of 15 tiles around a rough guess and keeps the nearest. For
// (80, 30) the guess covers rows 0 to 4; column 1 of row 2 has its centre at (78, 39) and wins
// with 2/26 + 9/13, about 0.77, where a distance up to 1 lies inside the diamond. A point that is
// not finite leaves column and row untouched; otherwise they are written even when the result is
// false.
bool TileAtPoint(double x, double y, int& column, int& row) {
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    // Row r's diamonds have their centres at y = 13 r + 13, x = 52 c + 26 (+ 26 on odd rows);
    // the nearest centre in the diamond metric is the tile that holds the point.
    double best = std::numeric_limits<double>::max();
    // The tile that holds the point has its centre within 13 of y, which puts its row between y/13
    // - 2 and y/13. The five rows from here include that span.
    const int r0 = static_cast<int>(std::floor(y / 13.0)) - 2;
    for (int r = r0; r <= r0 + 4; ++r) {
        // Compared with 0 because r % 2 is -1 for negative odd rows. Rows and columns off the map
        // take part on purpose: without them, a point just outside would be drawn to an edge tile
        // and accepted.
        const double shift = (r % 2 != 0) ? 26.0 : 0.0;
        const int c0 = static_cast<int>(std::floor((x - shift) / 52.0)) - 1;
        for (int c = c0; c <= c0 + 2; ++c) {
            const double d = std::abs(x - (52.0 * c + 26.0 + shift)) / 26.0 + std::abs(y - (13.0 * r + 13.0)) / 13.0;
            // Strictly less, so a point on a shared edge that gives equal distances goes to the
            // tile met first: the upper row, then the left column.
            if (d < best) {
                best = d;
                column = c;
                row = r;
            }
        }
    }
    return column >= 0 && column < 100 && row >= 0 && row < 200;
}

bool CheckMap(const TmxMap& tmx, const References& refs, CompiledMap& out, tools::Errors& errors) {
    const std::size_t before = errors.Count();
    const std::filesystem::path path(tmx.file);
    // The context holds references to the arguments, so it must not outlive this call. The last
    // member, the lines of the object records, starts empty.
    detail::Context c{tmx, refs, out, errors, path.stem().string(), path.parent_path().string(), {}};
    detail::CheckHeader(c);
    detail::CheckLayers(c);
    detail::CheckObjects(c);
    detail::CheckCreatures(c);
    // Runs last because it compares the cells with the records, which the steps before it have to
    // supply.
    detail::CheckCellsAgainstRecords(c);
    // Compares counts instead of testing for an empty list, so errors that were there before the
    // call do not fail this map.
    return errors.Count() == before;
}

} // namespace qv::mapc
