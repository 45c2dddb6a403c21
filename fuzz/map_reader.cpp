// Feeds arbitrary bytes to the map file reader, read both as a shipped and as a saved map.
// A broken map must end in the reader's error, never in a crash, a hang or a huge
// allocation; a map that reads has all its cells and a new item in every slot. An input
// whose first byte is odd is put behind a whole header and blank cells, so that the rest
// reaches the object records despite the fuzzer's length limit.
#include "persistence/formats/map_file.h"
#include "platform/stream.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    plat::Bytes input;
    if (size > 0 && (data[0] & 1) != 0) {
        input.assign(10 * 2 + 2 + 8 * 4, 0);
        for (std::size_t i = 0; i < 10; ++i) {
            input[2 * i] = '\r';
            input[2 * i + 1] = '\n';
        }
        input.resize(input.size() + static_cast<std::size_t>(qv::MAP_FILE_CELLS) * 7, 0);
        input.insert(input.end(), data + 1, data + size);
    } else {
        input.assign(data, data + size);
    }
    auto bytes = std::make_shared<const plat::Bytes>(std::move(input));
    for (const auto variant : {qv::MapVariant::Shipped, qv::MapVariant::Saved}) {
        plat::LEStream stream(std::make_shared<plat::MemoryStream>(bytes));
        try {
            const qv::MapFile map = qv::Read_MapFile(stream, variant);
            if (map.Cells.size() != static_cast<std::size_t>(qv::MAP_FILE_CELLS)) std::abort();
            for (const auto& o : map.Objects)
                for (const auto& slot : o.Item)
                    if (!slot) std::abort();
        } catch (const qv::MapFileError&) {
        }
    }
    return 0;
}
