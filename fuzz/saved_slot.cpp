// Feeds arbitrary bytes, as the files of one saved slot, to the check that a load makes of
// a slot before it touches the running game. The input is a row of files, each a name line
// (letters, digits, "_" and "." only; a name with anything else is passed over, and so are
// "." and ".."), its length as a 32-bit little-endian number, then its bytes (fewer when the
// input ends first); a name line that ends in "/" makes an empty folder of that name, with
// no length or bytes after it. A damaged slot must be refused with a sentence for the
// player, never a crash, a hang or a huge allocation; an accepted one stands its player on
// the map.
#include "persistence/slot_check.h"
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
    std::string why;
    const auto slot = qv::Check_Saved_Game(scratch.path.string(), why);
    if (!slot) {
        if (why.empty()) std::abort();
        return 0;
    }
    const auto& c = slot->Character;
    if (c.X < 0 || c.X >= qv::MAP_WIDTH || c.Y < 0 || c.Y >= qv::MAP_HEIGHT) std::abort();
    return 0;
}
