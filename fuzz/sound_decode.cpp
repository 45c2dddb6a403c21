// Feeds arbitrary bytes to the sound decoders (WAV and Ogg Vorbis): a broken sound gives
// no sound, never a crash or a read outside the bytes.
#include "platform/audio.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto snd = plat::audio::DecodeSound(data, size, false, "fuzz");
    if (snd && (snd->channels < 1 || snd->channels > 2 || snd->samples.size() % snd->channels != 0)) std::abort();
    return 0;
}
