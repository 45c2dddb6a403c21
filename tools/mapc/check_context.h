// What the parts of the map check share while they run: the map, the references, the
// output being filled and the place of each record already met.
#pragma once

#include <map>
#include <string>

#include "tools/mapc/map_check.h"

namespace qv::mapc::detail {

struct Context {
    const TmxMap& tmx;
    const References& refs;
    CompiledMap& out;
    tools::Errors& errors;
    std::string stem;               // the map's own stem, from its file name
    std::string folder;             // where the other maps' TMX files are
    std::map<int, int> record_line; // tile -> line of its object record

    void Error(int line, const std::string& reason) const { errors.Add(tools::LineMessage(tmx.file, line, reason)); }
};

// "(column, row)" of a tile index.
std::string CellName(int tile);

// A text that can stand in a line of the map files: no line break, no NUL.
bool LineText(const std::string& text);

// The header from the map's properties.
void CheckHeader(Context& c);
// The six layers into the cells.
void CheckLayers(Context& c);
// The object records and the creatures.
void CheckObjects(Context& c);
void CheckCreatures(Context& c);
// The rules between cells and records: clickable objects, portals.
void CheckCellsAgainstRecords(Context& c);

// The words of a script that the interpreter would take as keywords, each checked;
// "" when every one is known, else the reason.
std::string ScriptFault(const std::string& script);

} // namespace qv::mapc::detail
