// Feeds arbitrary bytes to the archive reader from memory. A broken archive must end in
// one of the reader's two errors, never in a crash, a hang or a huge allocation.
#include "platform/stream.h"
#include "resources/pakfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto bytes = std::make_shared<const plat::Bytes>(data, data + size);
    plat::LEStream stream(std::make_shared<plat::MemoryStream>(bytes));
    qv::TPakFile pak;
    try {
        pak.ReadFromStream(stream, "fuzz.pak");
    } catch (const qv::TPakError&) {
        return 0;
    } catch (const plat::StreamReadError&) {
        return 0;
    }
    // Every entry that reads has its bytes.
    for (const auto& item : pak.Items) {
        if (!item || !item->Data) std::abort();
    }
    return 0;
}
