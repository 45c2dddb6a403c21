// Feeds arbitrary bytes to the creature file reader of a map, as a shipped and as a saved
// file. A broken file must end in the reader's error, never in a crash or a hang.
#include "persistence/formats/map_entity_file.h"
#include "platform/stream.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto bytes = std::make_shared<const plat::Bytes>(data, data + size);
    for (const auto variant : {qv::MapVariant::Shipped, qv::MapVariant::Saved}) {
        plat::LEStream stream(std::make_shared<plat::MemoryStream>(bytes));
        try {
            for (const auto& r : qv::Read_MapEntityFile(stream, variant))
                if (r.ID < 0 || r.ID > 255 || r.X > 255 || r.Y > 255) std::abort();
        } catch (const qv::MapFileError&) {
        }
    }
    return 0;
}
