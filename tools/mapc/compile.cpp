/*
 * Takes a map from its TMX file to the bytes of two output files, and puts those on disk.
 * CompileMap reads, checks and encodes entirely in memory, and WriteMapFiles is a separate call,
 * so a caller can compile several maps and hold back all writing until each one has passed.
 */
#include "tools/mapc/compile.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/stream.h"

namespace qv::mapc {

namespace fs = std::filesystem;

// The order of the writes is the layout of the map file: header, cells, then the object records.
// Each stream fills a shared buffer, from which the bytes are taken once all is written.
MapBytes Encode(const std::string& stem, const CompiledMap& map) {
    MapBytes bytes;
    bytes.stem = stem;
    {
        auto buffer = std::make_shared<plat::BufferStream>();
        plat::LEStream out(buffer);
        Write_MapHeader(out, map.header);
        Write_MapCells(out, map.cells);
        for (const qv::MapObject& o : map.objects) Write_ShippedMapObject(out, o);
        bytes.map = buffer->Data();
    }
    {
        auto buffer = std::make_shared<plat::BufferStream>();
        plat::LEStream out(buffer);
        for (const CreatureRecord& r : map.creatures) Write_ShippedCreatureRecord(out, r);
        bytes.ent = buffer->Data();
    }
    return bytes;
}

bool CompileMap(const std::string& tmx_path, const References& refs, MapBytes& out, tools::Errors& errors) {
    // The collection may already hold the errors of earlier maps, so only growth beyond this count
    // fails this one.
    const std::size_t before = errors.Count();
    TmxMap tmx;
    if (!ReadTmx(tmx_path, tmx, errors)) return false;
    CompiledMap map;
    if (!CheckMap(tmx, refs, map, errors) || errors.Count() != before) return false;
    out = Encode(fs::path(tmx_path).stem().string(), map);
    return true;
}

namespace {

bool WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Pushes buffered bytes out so that a late write error shows in the state returned. A file
    // that did not open also ends here as false.
    f.flush();
    return static_cast<bool>(f);
}

} // namespace

bool WriteMapFiles(const std::string& folder, const MapBytes& bytes, tools::Errors& errors) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    const fs::path map = fs::path(folder) / (bytes.stem + ".map");
    const fs::path ent = fs::path(folder) / (bytes.stem + ".ent");
    fs::path map_part = map, ent_part = ent;
    map_part += ".part";
    ent_part += ".part";
    // Both part files must be complete before either final name is touched.
    bool ok = WriteFile(map_part, bytes.map) && WriteFile(ent_part, bytes.ent);
    if (ok) {
        // A rename that succeeds clears ec, so an error left by create_directories does not count
        // here. The map is renamed only once the creature file is in place.
        fs::rename(ent_part, ent, ec);
        if (!ec) fs::rename(map_part, map, ec);
        ok = !ec;
    }
    if (!ok) {
        // Removing a file that does not exist is no error, so both can be tried whichever step
        // failed.
        fs::remove(map_part, ec);
        fs::remove(ent_part, ec);
        errors.Add(map.string() + ": cannot be written");
    }
    return ok;
}

} // namespace qv::mapc
