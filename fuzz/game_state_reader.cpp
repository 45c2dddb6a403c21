// Feeds arbitrary bytes to the game state file reader and to the slot list reader. A broken
// file must end in the reader's error, never in a crash or a hang; a file that reads is
// written back as its four lines and 419 ints.
#include "persistence/formats/game_state_file.h"
#include "platform/stream.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto bytes = std::make_shared<const plat::Bytes>(data, data + size);
    {
        plat::LEStream stream(std::make_shared<plat::MemoryStream>(bytes));
        (void)qv::Read_SlotListing(stream);
    }
    plat::LEStream stream(std::make_shared<plat::MemoryStream>(bytes));
    try {
        const qv::GameStateFile f = qv::Read_GameStateFile(stream);
        auto buffer = std::make_shared<plat::BufferStream>();
        plat::LEStream out(buffer);
        qv::Write_GameStateFile(out, f);
        std::size_t lines = 0;
        for (const std::string* l : {&f.Save_Name, &f.Date, &f.Time, &f.Map_Filename}) lines += l->size() + 2;
        if (buffer->Data().size() != lines + 1676) std::abort();
    } catch (const qv::GameFileError&) {
    }
    return 0;
}
