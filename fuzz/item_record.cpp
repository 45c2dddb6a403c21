// Feeds arbitrary bytes to the item record reader, record after record. A short or broken
// record must end in the stream's read error, never in a crash, a hang or a huge
// allocation; every record that reads must write and read back as the same item.
#include "items/item.h"
#include "platform/stream.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

plat::Bytes Saved(const qv::TItem& item) {
    auto buf = std::make_shared<plat::BufferStream>();
    plat::LEStream out(buf);
    item.Save_Item(out);
    return buf->Data();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto bytes = std::make_shared<const plat::Bytes>(data, data + size);
    plat::LEStream in(std::make_shared<plat::MemoryStream>(bytes));
    while (!in.Eof()) {
        qv::TItem item;
        try {
            item.Load_Item(in);
        } catch (const plat::StreamReadError&) {
            // The item that was being read is left as it was: blank.
            if (!item.Description.empty() || item.Item_Category != 0) std::abort();
            return 0;
        }
        // Read texts hold no CR, LF or NUL, so the written record reads back the same.
        const plat::Bytes once = Saved(item);
        plat::LEStream again(std::make_shared<plat::MemoryStream>(std::make_shared<const plat::Bytes>(once)));
        qv::TItem back;
        back.Load_Item(again);
        if (Saved(back) != once || !again.Eof()) std::abort();
    }
    return 0;
}
