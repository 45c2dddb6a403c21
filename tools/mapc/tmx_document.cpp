/*
 * Reads a Tiled map into a TmxMap, keeping with each part the line it came from, so that later
 * checks can point at it. ReadTmx walks the children of the map element in file order and hands
 * each tileset, layer or object group to its reader; a tileset kept in a file of its own is loaded
 * on the way. Most faults are added to `errors` while the walk goes on, so one run can report
 * several. A true result therefore means only that a map element was found, and the caller must
 * look at `errors` too.
 */
#include "tools/mapc/tmx_document.h"

#include <filesystem>
#include <memory>

#include "tools/common/values.h"
#include "tools/mapc/xml_file.h"

namespace qv::mapc {

namespace {

namespace fs = std::filesystem;

// The <properties> of an element; a text property's value may stand as the element's text,
// as Tiled writes a text of several lines.
std::vector<Property> ReadProperties(const XmlFile& xml, const pugi::xml_node& owner) {
    std::vector<Property> list;
    for (const pugi::xml_node p : owner.child("properties").children("property")) {
        Property prop;
        prop.name = p.attribute("name").value();
        prop.type = p.attribute("type").value();
        // A value attribute wins even when it is empty; the element's text is read only when the
        // attribute is absent.
        prop.value = p.attribute("value") ? p.attribute("value").value() : p.text().get();
        prop.line = xml.LineOf(p);
        list.push_back(std::move(prop));
    }
    return list;
}

// `out` keeps the caller's value when the attribute is missing, so callers give it a start value.
bool IntAttribute(const XmlFile& xml, const pugi::xml_node& node, const char* name, int& out, tools::Errors& errors) {
    const pugi::xml_attribute a = node.attribute(name);
    if (!a) {
        errors.Add(xml.Message(node, std::string(node.name()) + ": " + name + " is missing"));
        return false;
    }
    if (!tools::ParseInt(a.value(), out)) {
        errors.Add(xml.Message(node, std::string(node.name()) + ": " + name + " is not a whole number: " + a.value()));
        return false;
    }
    return true;
}

// The tileset element's own description (in a TSX file or inside the map).
Tileset ReadTilesetElement(const XmlFile& xml, const pugi::xml_node& ts, tools::Errors& errors) {
    // `xml` must be the file that holds the element, since the path and lines of the faults come
    // from it. A set with faults is still returned, with what could be read.
    Tileset set;
    set.file = xml.Path();
    set.line = xml.LineOf(ts);
    IntAttribute(xml, ts, "tilecount", set.tilecount, errors);
    // These record that the property was present, not that its value was good, so a malformed
    // `first` is not reported as missing too.
    bool have_first = false, have_field = false;
    for (const Property& p : ReadProperties(xml, ts)) {
        const std::string place = tools::LineMessage(xml.Path(), p.line, "tileset property " + p.name + ": ");
        if (p.name == "first") {
            have_first = true;
            if (!tools::ParseInt(p.value, set.first)) errors.Add(place + "not a whole number: " + p.value);
        } else if (p.name == "field") {
            have_field = true;
            set.field = p.value;
        } else if (p.name == "cells") {
            // The list is optional. The first bad part ends it with a single fault, and the
            // numbers before it stay.
            for (const std::string& part : tools::SplitList(p.value)) {
                int cell = 0;
                if (!tools::ParseInt(part, cell) || cell < 0) {
                    errors.Add(place + "not a list of tile numbers: " + p.value);
                    break;
                }
                set.cells.push_back(cell);
            }
        } else {
            errors.Add(place + "unknown property");
        }
    }
    if (!have_first) errors.Add(xml.Message(ts, "tileset: the property first is missing"));
    if (!have_field) errors.Add(xml.Message(ts, "tileset: the property field is missing"));
    return set;
}

// The values of a CSV layer with the line of each. Tiled writes a line a row; any layout
// of numbers and commas is read.
void ReadCsv(const XmlFile& xml, const pugi::xml_node& data, Layer& layer, tools::Errors& errors) {
    // An empty data element has no text node; it gives no values, and the element's own line
    // stands in.
    const pugi::xml_node text = data.first_child();
    int line = text ? xml.LineOf(text) : xml.LineOf(data);
    const std::string_view csv = text ? text.value() : "";
    std::uint64_t value = 0;
    bool in_number = false, bad = false;
    int start_line = line;
    // Closes the number being read, if there is one. Separators in a row therefore add nothing:
    // "5,,7" gives two values, not three, and the gap shows only as a short count.
    auto finish = [&] {
        if (!in_number) return;
        layer.gids.push_back(value > 0xffffffffull ? 0xffffffffu : static_cast<std::uint32_t>(value));
        layer.lines.push_back(start_line);
        in_number = false;
        value = 0;
    };
    for (const char ch : csv) {
        if (ch >= '0' && ch <= '9') {
            // A number belongs to the line of its first digit.
            if (!in_number) start_line = line;
            in_number = true;
            // Held at 4294967296, one above the largest 32-bit value, so that a long run of digits
            // cannot overflow the sum and `finish` can still tell that the number was too large.
            value = std::min<std::uint64_t>(value * 10 + static_cast<unsigned>(ch - '0'), 0x100000000ull);
        } else if (ch == ',' || ch == '\n' || ch == '\r' || ch == ' ' || ch == '\t') {
            finish();
            if (ch == '\n') ++line;
        } else if (!bad) {
            // Reported once a layer, or a layer in another format would give a fault for each
            // character. The stray character does not end a number: "1x2" reads as 12, beside the
            // fault.
            errors.Add(tools::LineMessage(xml.Path(), line, "layer " + layer.name + ": not a CSV number list"));
            bad = true;
        }
    }
    // The last number may have no separator after it.
    finish();
}

// The layer is added to the map even when it has faults, so its gids and lines may be empty or
// short; whoever indexes them by tile must test their size first.
void ReadLayer(const XmlFile& xml, const pugi::xml_node& node, TmxMap& map, tools::Errors& errors) {
    Layer layer;
    layer.name = node.attribute("name").value();
    layer.line = xml.LineOf(node);
    int w = 0, h = 0;
    // The size is judged only when both attributes could be read. It is the declared size: the
    // count of values in the data is not compared with it here.
    if (IntAttribute(xml, node, "width", w, errors) && IntAttribute(xml, node, "height", h, errors) &&
        (w != 100 || h != 200))
        errors.Add(xml.Message(node, "layer " + layer.name + ": must be 100 x 200 cells"));
    const pugi::xml_node data = node.child("data");
    if (!data) {
        errors.Add(xml.Message(node, "layer " + layer.name + ": has no data"));
    } else if (std::string(data.attribute("encoding").value()) != "csv" || data.attribute("compression")) {
        errors.Add(xml.Message(data, "layer " + layer.name + ": must be CSV encoded, uncompressed"));
    } else if (data.child("chunk")) {
        errors.Add(xml.Message(data, "layer " + layer.name + ": an infinite map's chunks cannot be read"));
    } else {
        ReadCsv(xml, data, layer, errors);
    }
    map.layers.push_back(std::move(layer));
}

// Reports nothing itself: a missing or malformed number reads as 0 and a missing text as empty.
// CheckObjects and CheckCreatures judge what the objects hold.
void ReadGroup(const XmlFile& xml, const pugi::xml_node& node, TmxMap& map) {
    ObjectGroup group;
    group.name = node.attribute("name").value();
    group.line = xml.LineOf(node);
    for (const pugi::xml_node o : node.children("object")) {
        TmxObject obj;
        obj.line = xml.LineOf(o);
        obj.id = o.attribute("id").as_int();
        obj.name = o.attribute("name").value();
        obj.type = o.attribute("type").value();
        obj.x = o.attribute("x").as_double();
        obj.y = o.attribute("y").as_double();
        // Tiled marks a point object with a <point> child and a placed tile with a gid attribute.
        // The record checks want the first without the second.
        obj.point = static_cast<bool>(o.child("point"));
        obj.tile = static_cast<bool>(o.attribute("gid"));
        obj.properties = ReadProperties(xml, o);
        group.objects.push_back(std::move(obj));
    }
    map.groups.push_back(std::move(group));
}

} // namespace

bool ReadTmx(const std::string& path, TmxMap& map, tools::Errors& errors) {
    XmlFile xml;
    if (!xml.Load(path, errors)) return false;
    const pugi::xml_node root = xml.Doc().child("map");
    if (!root) {
        errors.Add(tools::LineMessage(path, 1, "not a Tiled map: no <map> element"));
        return false;
    }
    map.file = path;
    map.line = xml.LineOf(root);
    for (const pugi::xml_attribute a : root.attributes()) map.attributes[a.name()] = a.value();
    map.properties = ReadProperties(xml, root);
    // A tileset's source is relative to the map's folder, not to the working directory.
    const fs::path folder = fs::path(path).parent_path();
    for (const pugi::xml_node child : root.children()) {
        const std::string kind = child.name();
        if (kind == "tileset") {
            TilesetUse use;
            use.line = xml.LineOf(child);
            int firstgid = 0;
            if (!IntAttribute(xml, child, "firstgid", firstgid, errors) || firstgid < 1) continue;
            use.firstgid = static_cast<std::uint32_t>(firstgid);
            if (child.attribute("source")) {
                XmlFile tsx;
                // Normalised to keep the path in messages short: "../tiles/a.tsx" named by
                // maps/b.tmx becomes tiles/a.tsx.
                const std::string source = (folder / child.attribute("source").value()).lexically_normal().string();
                if (!tsx.Load(source, errors)) {
                    // Points at the map's line that asks for the tileset, since a file that did
                    // not load has no line to show.
                    errors.Add(xml.Message(child, std::string("the tileset ") + child.attribute("source").value() +
                                                      " cannot be read"));
                    continue;
                }
                const pugi::xml_node ts = tsx.Doc().child("tileset");
                if (!ts) {
                    errors.Add(tools::LineMessage(source, 1, "not a Tiled tileset: no <tileset> element"));
                    continue;
                }
                // Given `tsx`, not `xml`, so that faults name the tileset's file and its lines.
                use.set = ReadTilesetElement(tsx, ts, errors);
            } else {
                use.set = ReadTilesetElement(xml, child, errors);
            }
            map.tilesets.push_back(std::move(use));
        } else if (kind == "layer") {
            ReadLayer(xml, child, map, errors);
        } else if (kind == "objectgroup") {
            ReadGroup(xml, child, map);
        } else if (kind == "properties" || kind == "editorsettings") {
            // The map's properties are read above; the editor's own settings mean nothing here.
        } else {
            // Image layers and layer folders end up here. They are refused rather than skipped, so
            // that nothing drawn in the editor goes missing from the game unnoticed.
            errors.Add(xml.Message(child, "a map holds no <" + kind + ">: only tile layers and object groups"));
        }
    }
    return true;
}

} // namespace qv::mapc
