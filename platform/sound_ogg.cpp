// Ogg Vorbis decoding through vorbisfile, reading from the file's bytes in memory.
// A damaged stream keeps whatever decoded before the damage; one that yields nothing
// gives no sound.
#include "platform/audio_internal.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace plat::audio::detail {

namespace {

// Twenty minutes of stereo at 48 kHz.
constexpr std::size_t MAX_DECODED_SAMPLES = std::size_t{48000} * 2 * 60 * 20;

struct Memory {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t pos;
};

std::size_t ReadMem(void* ptr, std::size_t size, std::size_t nmemb, void* source) {
    auto& m = *static_cast<Memory*>(source);
    if (size == 0) return 0;
    const std::size_t items = std::min(nmemb, (m.size - m.pos) / size);
    std::memcpy(ptr, m.data + m.pos, items * size);
    m.pos += items * size;
    return items;
}

// Owns an opened OggVorbis_File.
struct VorbisFile {
    OggVorbis_File vf{};
    bool open = false;
    ~VorbisFile() {
        if (open) ov_clear(&vf);
    }
};

} // namespace

SoundPtr DecodeOgg(const std::uint8_t* data, std::size_t size) {
    if (!data || size == 0) return nullptr;
    Memory mem{data, size, 0};
    // Read as a stream that cannot seek: the sound is decoded once from start to end, and
    // vorbisfile's seeking open, which walks the links of a chained file first, loses a
    // list it made when a later link's headers are broken (a leak for every such file,
    // which no call can free). A broken later link then only ends the decoding there.
    const ov_callbacks callbacks{ReadMem, nullptr, nullptr, nullptr};
    VorbisFile file;
    // On failure vorbisfile has already cleared the structure itself.
    if (ov_open_callbacks(&mem, &file.vf, nullptr, 0, callbacks) != 0) return nullptr;
    file.open = true;

    const vorbis_info* info = ov_info(&file.vf, -1);
    if (!info || (info->channels != 1 && info->channels != 2) || info->rate <= 0 || info->rate > MAX_SOUND_RATE)
        return nullptr;
    const int channels = info->channels;
    const long rate = info->rate;

    // A few bits of Vorbis can stand for a whole block of output, so a small file could
    // claim hours of audio; decoding stops at a length no track of ours comes near.
    auto sound = std::make_shared<Sound>();
    sound->channels = channels;
    sound->rate = static_cast<int>(rate);
    int first_link = -1;
    int holes = 0;
    for (;;) {
        float** pcm = nullptr;
        int link = 0;
        const long got = ov_read_float(&file.vf, &pcm, 4096, &link);
        // A gap in the data: decoding goes on after it, but a stream that is nothing
        // but gaps is given up.
        if (got == OV_HOLE && ++holes < 64) continue;
        if (got <= 0) break; // the end, or damage that ends the usable part
        holes = 0;
        if (first_link < 0) first_link = link;
        if (link != first_link) {
            // A chained stream may change its layout; only the first link is kept.
            const vorbis_info* li = ov_info(&file.vf, link);
            if (!li || li->channels != channels || li->rate != rate) break;
        }
        const long room = static_cast<long>((MAX_DECODED_SAMPLES - sound->samples.size()) / channels);
        const long take = std::min(got, room);
        for (long i = 0; i < take; ++i) {
            for (int c = 0; c < channels; ++c) {
                const float v = pcm[c][i];
                sound->samples.push_back(std::isfinite(v) ? v : 0.0f);
            }
        }
        if (take < got) break;
    }
    if (sound->samples.empty()) return nullptr;
    // The stream tells no length before its end, so the samples grew as they came: what
    // they grew beyond their length would stay held for as long as the sound is.
    sound->samples.shrink_to_fit();
    return sound;
}

} // namespace plat::audio::detail
