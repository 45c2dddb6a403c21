// Feeds arbitrary bytes to the PNG decoder: a broken picture gives no pixmap, never a
// crash or an allocation the header alone asked for.
#include "platform/pixmap.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto pm = plat::DecodePNG(data, size);
    if (pm && pm->pixels.size() != static_cast<std::size_t>(pm->width) * static_cast<std::size_t>(pm->height))
        std::abort();
    return 0;
}
