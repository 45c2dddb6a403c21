// Feeds arbitrary bytes, as the files of one saved slot, to the check that a load makes of
// a slot before it touches the running game. The input is a row of files, each a name line
// (letters, digits, "_" and "." only; a name with anything else is passed over, and so are
// "." and ".."), its length as a 32-bit little-endian number, then its bytes (fewer when the
// input ends first); a name line that ends in "/" makes an empty folder of that name, with
// no length or bytes after it. A "manifest" of no bytes is replaced by the manifest of the
// files written, as a save seals a slot, so that the check goes past the manifest into the
// files' readers with one; a manifest with bytes is checked as given, and a slot without
// one is read by its readers alone. A damaged slot must be refused with a sentence for the
// player, never a crash, a hang or a huge allocation; an accepted one stands its player on
// the map, and its files are those its manifest names.
#include "persistence/formats/slot_manifest.h"
#include "persistence/slot_check.h"
#include "persistence/slot_manifest_files.h"
#include "world/map_model.h"

#include "fuzz/scratch_folder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

bool Plain_Name(const std::string& name) {
    if (name.empty() || name.size() > 40 || name == "." || name == "..") return false;
    for (const char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.'))
            return false;
    return true;
}

void Write_Files(const fs::path& folder, const std::uint8_t* data, std::size_t size) {
    std::size_t pos = 0;
    while (pos < size) {
        std::string name;
        while (pos < size && data[pos] != '\n') name.push_back(static_cast<char>(data[pos++]));
        ++pos; // the line's end
        if (!name.empty() && name.back() == '/') {
            name.pop_back();
            if (Plain_Name(name) && !fs::exists(folder / name)) fs::create_directory(folder / name);
            continue;
        }
        std::size_t length = 0;
        for (int i = 0; i < 4 && pos < size; ++i) length |= static_cast<std::size_t>(data[pos++]) << (8 * i);
        const std::size_t take = pos < size ? std::min(length, size - pos) : 0;
        if (Plain_Name(name) && !fs::exists(folder / name)) {
            std::ofstream out(folder / name, std::ios::binary);
            out.write(reinterpret_cast<const char*>(data + pos), static_cast<std::streamsize>(take));
        }
        pos += take;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const qvfuzz::ScratchFolder scratch("slot");
    scratch.Empty();
    Write_Files(scratch.path, data, size);
    const fs::path manifest = scratch.path / qv::MANIFEST_FILE;
    std::error_code ec;
    if (fs::is_regular_file(manifest, ec) && fs::file_size(manifest, ec) == 0) {
        if (const auto sealed = qv::Manifest_Of_Folder(scratch.path.string())) {
            const plat::Bytes bytes = qv::Manifest_Bytes(*sealed);
            std::ofstream(manifest, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
    }
    std::string why;
    const auto slot = qv::Check_Saved_Game(scratch.path.string(), why);
    if (!slot) {
        if (why.empty()) std::abort();
        return 0;
    }
    const auto& c = slot->Character;
    if (c.X < 0 || c.X >= qv::MAP_WIDTH || c.Y < 0 || c.Y >= qv::MAP_HEIGHT) std::abort();
    // What the load installs carries a manifest (the slot's, or one made for it) naming
    // every other file it installs, as they are.
    qv::SlotManifest installed;
    const plat::Bytes* listing = nullptr;
    for (const auto& f : slot->Files) {
        if (f.Name == qv::MANIFEST_FILE)
            listing = &f.Bytes;
        else
            installed.Put(qv::Manifest_Entry(f.Name, f.Bytes));
    }
    const auto listed = listing ? qv::Read_Manifest(*listing) : std::nullopt;
    if (!listed || listed->Files != installed.Files) std::abort();
    return 0;
}
