// qv_mapc: compiles authored maps (Tiled TMX) into the shipped map and creature files.
//   qv_mapc --manifest M --items I --creatures C --out DIR MAP.tmx...
//   qv_mapc --markers DIR        the editor's marker pictures of the Barrier and Tile_Code layers
// Every fault of every map is reported as FILE:LINE: reason; when there is any, nothing is
// written and the program fails.
#include <iostream>
#include <string>
#include <vector>

#include "tools/mapc/compile.h"
#include "tools/mapc/markers.h"

int main(int argc, char** argv) {
    using namespace qv;
    std::string manifest, items, creatures, out, markers;
    std::vector<std::string> maps;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        std::string* target = arg == "--manifest"    ? &manifest
                              : arg == "--items"     ? &items
                              : arg == "--creatures" ? &creatures
                              : arg == "--out"       ? &out
                              : arg == "--markers"   ? &markers
                                                     : nullptr;
        if (target && i + 1 < argc)
            *target = argv[++i];
        else if (!target && !arg.starts_with("--"))
            maps.push_back(arg);
        else {
            std::cerr << "qv_mapc: bad argument " << arg << "\n";
            return 2;
        }
    }
    tools::Errors errors;
    if (!markers.empty()) {
        if (mapc::WriteMarkerPictures(markers, errors)) return 0;
        std::cerr << errors.Joined() << "\n";
        return 1;
    }
    if (manifest.empty() || items.empty() || creatures.empty() || out.empty() || maps.empty()) {
        std::cerr << "usage: qv_mapc --manifest M --items I --creatures C --out DIR MAP.tmx...\n"
                     "       qv_mapc --markers DIR\n";
        return 2;
    }
    const mapc::References refs = mapc::LoadReferences(manifest, items, creatures, errors);
    std::vector<mapc::MapBytes> done;
    if (errors.Empty()) {
        for (const std::string& path : maps) {
            mapc::MapBytes bytes;
            if (mapc::CompileMap(path, refs, bytes, errors)) done.push_back(std::move(bytes));
        }
    }
    if (errors.Empty())
        for (const mapc::MapBytes& bytes : done) mapc::WriteMapFiles(out, bytes, errors);
    if (errors.Empty()) return 0;
    std::cerr << errors.Joined() << "\n";
    return 1;
}
