// Feeds arbitrary bytes to the character file reader. A broken file must end in the
// reader's error, never in a crash, a hang or a huge allocation; a file that reads has a
// new item in each of its 93 pack entries. An input whose first byte is odd is put behind
// a whole sheet of blank fields, so that the rest reaches the pack records.
#include "persistence/formats/character_file.h"
#include "platform/stream.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    plat::Bytes input;
    if (size > 0 && (data[0] & 1) != 0) {
        auto blank = std::make_shared<plat::BufferStream>();
        plat::LEStream out(blank);
        qv::CharacterFile sheet;
        qv::Write_CharacterFile(out, sheet);
        // Keep fields 1 to 35 only: everything before the first pack record.
        input = blank->Data();
        input.resize(input.size() - 93 * 102 - 16);
        input.insert(input.end(), data + 1, data + size);
    } else {
        input.assign(data, data + size);
    }
    auto bytes = std::make_shared<const plat::Bytes>(std::move(input));
    plat::LEStream stream(std::make_shared<plat::MemoryStream>(bytes));
    try {
        const qv::CharacterFile f = qv::Read_CharacterFile(stream);
        if (f.Pack.size() != static_cast<std::size_t>(qv::CHARACTER_PACK_ENTRIES)) std::abort();
        for (const auto& item : f.Pack)
            if (!item) std::abort();
    } catch (const qv::GameFileError&) {
    }
    return 0;
}
