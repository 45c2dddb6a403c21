// Feeds arbitrary bytes to the map file reader, read both as a shipped and as a saved map.
// A broken map must end in the reader's error, never in a crash, a hang or a huge
// allocation; a map that reads has all its cells and a new item in every slot. An input
// whose first byte is 255 (never the first byte of a map's name) goes, without that byte,
// to the reader of the object records that follow the cells: the records are where a
// map's variety is, and reaching them through 140,000 bytes of cells made every input a
// whole map's size and slow to run.
#include "persistence/formats/map_file.h"
#include "platform/stream.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr std::uint8_t RECORDS_ONLY = 255;

void Check_Objects(const std::vector<qv::MapObject>& objects) {
    for (const auto& o : objects)
        for (const auto& slot : o.Item)
            if (!slot) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const bool records = size > 0 && data[0] == RECORDS_ONLY;
    const std::uint8_t* from = records ? data + 1 : data;
    auto bytes = std::make_shared<const plat::Bytes>(from, data + size);
    for (const auto variant : {qv::MapVariant::Shipped, qv::MapVariant::Saved}) {
        plat::LEStream stream(std::make_shared<plat::MemoryStream>(bytes));
        try {
            if (records) {
                Check_Objects(qv::Read_MapObjects(stream, variant));
            } else {
                const qv::MapFile map = qv::Read_MapFile(stream, variant);
                if (map.Cells.size() != static_cast<std::size_t>(qv::MAP_FILE_CELLS)) std::abort();
                Check_Objects(map.Objects);
            }
        } catch (const qv::MapFileError&) {
        }
    }
    return 0;
}
