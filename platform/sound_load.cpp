// Loading a sound by URL: the whole file is read, recognised by its first bytes and
// decoded into memory. Anything that goes wrong gives no sound, never an error.
#include "platform/audio_internal.h"
#include "platform/fs.h"
#include "platform/stream.h"

#include <cstring>

namespace plat::audio {

SoundPtr DecodeSound(const std::uint8_t* data, std::size_t size, bool loop, const std::string& name) {
    if (!data || size < 4) return nullptr;
    SoundPtr sound;
    if (std::memcmp(data, "RIFF", 4) == 0) {
        sound = detail::DecodeWav(data, size);
    } else if (std::memcmp(data, "OggS", 4) == 0) {
        sound = detail::DecodeOgg(data, size);
    }
    if (!sound) return nullptr;
    sound->loop = loop;
    sound->name = name;
    return sound;
}

SoundPtr LoadSound(const std::string& url, bool loop) {
    // The data names one file in several letter cases, so plain paths are matched
    // against the disk without regard to case; "proto::" URLs go to their factory as given.
    const std::string where = url.find("::") == std::string::npos ? fs::ResolveCase(url) : url;
    const auto bytes = LoadBytes(where);
    if (!bytes) return nullptr;
    return DecodeSound(bytes->data(), bytes->size(), loop, url);
}

} // namespace plat::audio
