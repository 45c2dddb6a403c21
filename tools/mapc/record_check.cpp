// The object records and creatures of an authored map, and the rules between them and the
// cells.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>

#include "persistence/formats/map_stem_rule.h"
#include "persistence/formats/tile_codes.h"
#include "tools/common/values.h"
#include "tools/mapc/check_context.h"

namespace qv::mapc::detail {

namespace {

// The Barrier values the game gives a wall (which blocks a line of sight) and a low barrier
// (which bars walkers but not a shot).
constexpr int BARRIER_WALL = 1;
// Quoted only in the fault text of CheckCellsAgainstRecords as the value to use instead; no cell
// is compared with it here.
constexpr int BARRIER_LOW = 5;

// Null when the map has no group of that name, which both callers take as nothing to check.
const ObjectGroup* Group(const Context& c, const std::string& name) {
    for (const ObjectGroup& g : c.tmx.groups)
        if (g.name == name) return &g;
    return nullptr;
}

// The tile of a group's object, or -1 (with the fault reported).
int PlaceOf(const Context& c, const TmxObject& o, const std::string& what) {
    // A shape with an extent or a placed picture has no single spot that names one cell, so only a
    // bare point is accepted.
    if (!o.point || o.tile) {
        c.Error(o.line, what + ": must be a point object");
        return -1;
    }
    int col = 0, row = 0;
    if (!TileAtPoint(o.x, o.y, col, row)) {
        c.Error(o.line, what + ": lies off the map");
        return -1;
    }
    // Cells are numbered row by row, 100 to a row: column 7 of row 3 is tile 307.
    return col + 100 * row;
}

// How a property's text is tested before it is stored. Slot is text like Text, but must also name
// an item or one of two fixed words.
enum class Type { Text, Int, Byte, Float, Slot };

// The caller must look at `known` before the type: an unknown name also comes back as Text, which
// then means nothing.
Type ObjectPropertyType(const std::string& name, bool& known) {
    known = true;
    if (name == "Description" || name == "Description2" || name == "Script") return Type::Text;
    if (name == "Condition") return Type::Int;
    if (name == "Resistance") return Type::Float;
    for (const char* b : {"Lock", "Trap", "Value", "State", "Discovered", "Remove_if_Empty"})
        if (name == b) return Type::Byte;
    // The length test comes first, so that name[4] exists and "Item10" is not taken for slot 1.
    // Item0 to Item7 pass.
    if (name.size() == 5 && name.starts_with("Item") && name[4] >= '0' && name[4] <= '7') return Type::Slot;
    known = false;
    return Type::Text;
}

// ScriptFault answers with an empty string for a good script, so only a text with content is
// reported.
void CheckScript(const Context& c, int line, const std::string& what, const std::string& script) {
    const std::string fault = ScriptFault(script);
    if (!fault.empty()) c.Error(line, what + ": Script: " + fault);
}

} // namespace

// Must run before CheckCellsAgainstRecords: it fills c.out.objects and c.record_line, from which
// that function learns which cells have a record and where the record stands in the file.
void CheckObjects(Context& c) {
    // This comes before the early return below, so that a misspelt group is reported even when the
    // map has no Objects group at all. Otherwise its contents would be passed over in silence.
    for (const ObjectGroup& g : c.tmx.groups)
        if (g.name != "Objects" && g.name != "Creatures")
            c.Error(g.line, "object group \"" + g.name + "\": unknown group (Objects and Creatures only)");
    const ObjectGroup* group = Group(c, "Objects");
    if (!group) return;
    for (const TmxObject& o : group->objects) {
        const std::string what = "object " + std::to_string(o.id);
        // A place of -1 does not end the work on this object: its properties are still checked, so
        // that one run reports their faults too.
        const int tile = PlaceOf(c, o, what);
        qv::MapObject rec;
        rec.Tile = tile;
        // Each slot gets an item of its own, because a later ItemN property writes its text
        // through the pointer. A slot the author leaves out stays "Empty".
        for (auto& slot : rec.Item) {
            slot = std::make_shared<TItem>();
            slot->Description = "Empty";
        }
        std::set<std::string> seen;
        for (const Property& p : o.properties) {
            bool known = false;
            const Type type = ObjectPropertyType(p.name, known);
            const std::string where = what + ": " + p.name + ": ";
            if (!known) {
                c.Error(p.line, where + "unknown property");
                continue;
            }
            // The first value stands; a second of the same name is reported and never reaches the
            // record.
            if (!seen.insert(p.name).second) {
                c.Error(p.line, where + "given twice");
                continue;
            }
            int v = 0;
            double d = 0;
            // A line break or an unknown name skips the property, but a bad number only reports
            // its fault and falls through to the assignment below. The record may then hold a
            // meaningless value, which the reported fault covers, since a map with any fault is
            // refused.
            switch (type) {
            case Type::Text:
            case Type::Slot:
                if (!LineText(p.value)) {
                    c.Error(p.line, where + "a line of the map file cannot hold a line break");
                    continue;
                }
                break;
            case Type::Int:
                if (!tools::ParseInt(p.value, v)) c.Error(p.line, where + "not a whole number: " + p.value);
                break;
            case Type::Byte:
                // The range is tested on the int, before the cast to a byte below: 300 would
                // otherwise be stored as 44 without a word.
                if (!tools::ParseInt(p.value, v) || v < 0 || v > 255)
                    c.Error(p.line, where + "must be a whole number from 0 to 255: " + p.value);
                break;
            case Type::Float:
                if (!tools::ParseFloat(p.value, d)) c.Error(p.line, where + "not a number: " + p.value);
                break;
            }
            // Used only by the byte properties. For a text, slot or float property v is still 0
            // and the cast is idle.
            const auto byte = static_cast<std::uint8_t>(v);
            if (p.name == "Description")
                rec.Description = p.value;
            else if (p.name == "Description2")
                rec.Description2 = p.value;
            else if (p.name == "Script") {
                rec.Script = p.value;
                CheckScript(c, p.line, what, p.value);
            } else if (p.name == "Condition")
                rec.Condition = v;
            else if (p.name == "Resistance")
                rec.Resistance = d;
            else if (p.name == "Lock")
                rec.Lock = byte;
            else if (p.name == "Trap")
                rec.Trap = byte;
            else if (p.name == "Value")
                rec.Value = byte;
            else if (p.name == "State")
                rec.State = byte;
            else if (p.name == "Discovered")
                rec.Discovered = byte;
            else if (p.name == "Remove_if_Empty")
                rec.Remove_if_Empty = byte;
            else if (type == Type::Slot) {
                // The match is exact, letter case included, against the descriptions loaded from
                // the item sheet.
                if (p.value != "Empty" && p.value != "Random" && !c.refs.items.count(p.value))
                    c.Error(p.line,
                            where + "\"" + p.value + "\" is neither Empty, Random nor an item of the item sheet");
                // Item3 fills slot 3. ObjectPropertyType has already held the digit to 0 to 7.
                rec.Item[p.name[4] - '0']->Description = p.value;
            }
        }
        // Dropped only now, after its properties were checked. A record with tile -1 must not get
        // into c.out.objects, because the portal check uses its tile as an index into the cells.
        if (tile < 0) continue;
        // emplace keeps the first entry, so `it` gives the line of the earlier record when the
        // cell is taken. The later record is refused, which leaves at most one a cell.
        const auto [it, fresh] = c.record_line.emplace(tile, o.line);
        if (!fresh) {
            c.Error(o.line, what + ": cell " + CellName(tile) + " already has the record of line " +
                                std::to_string(it->second));
            continue;
        }
        c.out.objects.push_back(std::move(rec));
    }
}

// Unlike an object without a place, a creature with faults is still added to the output; the
// faults in the error list are what stop the map.
void CheckCreatures(Context& c) {
    const ObjectGroup* group = Group(c, "Creatures");
    if (!group) return;
    std::map<int, int> placed;
    for (const TmxObject& o : group->objects) {
        const std::string what = "creature " + std::to_string(o.id);
        CreatureRecord rec;
        int kind = 0;
        // Both the number and its text are tested. The set holds column 2 as written in the sheet,
        // so "07" is refused where the sheet says "7".
        if (!tools::ParseInt(o.type, kind) || kind < 1 || kind > 255 || !c.refs.kinds.count(o.type))
            c.Error(o.line, what + ": type \"" + o.type + "\" is no creature kind of the creature sheet");
        rec.ID = kind;
        int tile = -1;
        if (!o.point || o.tile) {
            c.Error(o.line, what + ": must be a point object");
        } else {
            // The result of TileAtPoint is not needed, because the range below is narrower than
            // the map: the outermost cells, such as column 0 or row 199, lie on the map and are
            // refused as well.
            int col = -1, row = -1;
            TileAtPoint(o.x, o.y, col, row);
            if (col < 1 || col > 98 || row < 1 || row > 198)
                c.Error(o.line, what + ": stands on (" + std::to_string(col) + ", " + std::to_string(row) +
                                    "), outside columns 1 to 98 and rows 1 to 198");
            else
                tile = col + 100 * row;
            rec.X = col;
            rec.Y = row;
        }
        // Facing must be given, while Script may be left out; this flag tells a missing Facing
        // from one that was given with a bad value.
        bool facing = false;
        for (const Property& p : o.properties) {
            const std::string where = what + ": " + p.name + ": ";
            if (p.name == "Facing") {
                facing = true;
                // The one-facing rule is tried only on a value that parsed and lies in range, so a
                // bad Facing yields one fault, not two.
                if (!tools::ParseInt(p.value, rec.Facing) || rec.Facing < 1 || rec.Facing > 8)
                    c.Error(p.line, where + "must be a direction from 1 to 8: " + p.value);
                else if (rec.Facing != 1 && c.refs.one_facing.count(o.type))
                    // The sheet is cut for facing 1 only: any other draws nothing at all.
                    c.Error(p.line, where + "kind " + o.type + " has one facing only, so it must face 1: " + p.value);
            } else if (p.name == "Script") {
                if (!LineText(p.value)) c.Error(p.line, where + "a line of the map file cannot hold a line break");
                rec.Script = p.value;
                CheckScript(c, p.line, what, p.value);
            } else {
                c.Error(p.line, where + "unknown property");
            }
        }
        if (!facing) c.Error(o.line, what + ": has no Facing (1 to 8)");
        // `placed` is separate from c.record_line, so two creatures cannot share a cell, but a
        // creature may stand on one that has an object record.
        if (tile >= 0) {
            const auto [it, fresh] = placed.emplace(tile, o.line);
            if (!fresh)
                c.Error(o.line, what + ": cell " + CellName(tile) + " already holds the creature of line " +
                                    std::to_string(it->second));
        }
        c.out.creatures.push_back(std::move(rec));
    }
}

// Runs after the cells and the object records are filled. With an incomplete cell list it does
// nothing, since the loops below index it by tile up to MAP_FILE_CELLS.
void CheckCellsAgainstRecords(Context& c) {
    if (c.out.cells.size() != static_cast<std::size_t>(MAP_FILE_CELLS)) return;
    // The layers serve only to find the source line of a cell; its values come from c.out.cells. A
    // layer without a full set of lines is passed over, and faults then point at the map element's
    // line.
    const Layer* codes = nullptr;
    for (const Layer& l : c.tmx.layers)
        if (l.name == "Tile_Code" && l.lines.size() == static_cast<std::size_t>(MAP_FILE_CELLS)) codes = &l;
    auto line_of = [&](int tile) { return codes ? codes->lines[tile] : c.tmx.line; };
    const Layer* barriers = nullptr;
    for (const Layer& l : c.tmx.layers)
        if (l.name == "Barrier" && l.lines.size() == static_cast<std::size_t>(MAP_FILE_CELLS)) barriers = &l;
    auto barrier_line = [&](int tile) { return barriers ? barriers->lines[tile] : c.tmx.line; };
    for (int tile = 0; tile < MAP_FILE_CELLS; ++tile) {
        const MapCell& cell = c.out.cells[tile];
        // The rule goes one way: a record on a cell whose Tile_Code needs none is no fault here.
        if (Needs_Record(cell.Tile_Code) && !c.record_line.count(tile))
            c.Error(line_of(tile), "cell " + CellName(tile) + ": Tile_Code " + std::to_string(cell.Tile_Code) +
                                       " is an object the player can use, and it has no object record");
        // A wall blocks a shot and a line of sight; a tree or a bush only bars the way, as
        // deep water does, so that a bow or a spell reaches a creature among them.
        if (cell.Barrier == BARRIER_WALL && References::Covers(c.refs.plants, cell.Obj))
            c.Error(barrier_line(tile), "cell " + CellName(tile) + ": the tree or bush " + std::to_string(cell.Obj) +
                                            " has Barrier 1, which blocks sight: give it Barrier " +
                                            std::to_string(BARRIER_LOW));
        if (cell.Tile_Code == TCODE_PORTAL && cell.Barrier == 0)
            c.Error(line_of(tile), "cell " + CellName(tile) + ": a portal needs a Barrier above 0 on its cell");
    }
    // The tile is a valid index and c.record_line has an entry for it, because CheckObjects adds a
    // record only after entering its tile there.
    for (const qv::MapObject& rec : c.out.objects) {
        if (c.out.cells[rec.Tile].Tile_Code != TCODE_PORTAL) continue;
        const int line = c.record_line[rec.Tile];
        const std::string what = "the portal record of cell " + CellName(rec.Tile) + ": ";
        // The stem is tested before it becomes part of a path, so the disk is asked only about
        // names that pass the rule.
        if (!ValidMapStem(rec.Description)) {
            c.Error(line, what + "its Description \"" + rec.Description + "\" is no map stem");
        } else if (!std::filesystem::is_regular_file(std::filesystem::path(c.folder) / (rec.Description + ".tmx"))) {
            c.Error(line, what + "no map " + rec.Description + ".tmx beside this one");
        }
        int target = 0;
        // An empty Description2 is allowed. Otherwise it must be a tile number, the last being
        // 19999, which is column 99 of row 199.
        if (!rec.Description2.empty() &&
            (!tools::ParseInt(rec.Description2, target) || target < 0 || target >= MAP_FILE_CELLS))
            c.Error(line, what + "its Description2 \"" + rec.Description2 + "\" is no tile (0 to 19999)");
    }
}

} // namespace qv::mapc::detail
