// RIFF WAVE decoding: integer PCM of 8, 16, 24 or 32 bits and 32-bit float, mono or
// stereo, at any rate. Every size in the file is checked against the bytes that are
// really there before anything is read; a file that claims more than it holds is
// refused rather than read in part.
#include "platform/audio_internal.h"

#include <cmath>
#include <cstring>

namespace plat::audio::detail {

namespace {

constexpr std::uint16_t FORMAT_PCM = 1;
constexpr std::uint16_t FORMAT_FLOAT = 3;
constexpr std::uint16_t FORMAT_EXTENSIBLE = 0xFFFE;

std::uint16_t U16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
std::uint32_t U32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
bool Tag(const std::uint8_t* p, const char* tag) {
    return std::memcmp(p, tag, 4) == 0;
}

struct Format {
    std::uint16_t tag = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t block_align = 0;
    std::uint16_t bits = 0;
};

bool ReadFormat(const std::uint8_t* p, std::uint32_t size, Format& fmt) {
    if (size < 16) return false;
    fmt.tag = U16(p);
    fmt.channels = U16(p + 2);
    fmt.rate = U32(p + 4);
    fmt.block_align = U16(p + 12);
    fmt.bits = U16(p + 14);
    if (fmt.tag == FORMAT_EXTENSIBLE) {
        // cbSize, valid bits, channel mask, then the sub-format GUID whose first two
        // bytes are the real format tag.
        if (size < 40 || U16(p + 16) < 22) return false;
        fmt.tag = U16(p + 24);
    }
    if (fmt.channels != 1 && fmt.channels != 2) return false;
    if (fmt.rate == 0 || fmt.rate > MAX_SOUND_RATE) return false;
    if (fmt.tag == FORMAT_PCM) {
        if (fmt.bits != 8 && fmt.bits != 16 && fmt.bits != 24 && fmt.bits != 32) return false;
    } else if (fmt.tag == FORMAT_FLOAT) {
        if (fmt.bits != 32) return false;
    } else {
        return false;
    }
    return fmt.block_align == fmt.channels * (fmt.bits / 8);
}

float SampleAt(const std::uint8_t* p, const Format& fmt) {
    if (fmt.tag == FORMAT_FLOAT) {
        const std::uint32_t bits = U32(p);
        float v;
        std::memcpy(&v, &bits, sizeof v);
        return std::isfinite(v) ? v : 0.0f;
    }
    switch (fmt.bits) {
    case 8:
        return (static_cast<int>(p[0]) - 128) / 128.0f;
    case 16:
        return static_cast<std::int16_t>(U16(p)) / 32768.0f;
    case 24: {
        // Sign-extend the three bytes through the top of a 32-bit word.
        const std::uint32_t u = static_cast<std::uint32_t>(p[0]) << 8 | static_cast<std::uint32_t>(p[1]) << 16 |
                                static_cast<std::uint32_t>(p[2]) << 24;
        return static_cast<float>(static_cast<std::int32_t>(u) >> 8) / 8388608.0f;
    }
    default:
        return static_cast<float>(static_cast<std::int32_t>(U32(p)) / 2147483648.0);
    }
}

} // namespace

SoundPtr DecodeWav(const std::uint8_t* data, std::size_t size) {
    if (!data || size < 12 || !Tag(data, "RIFF") || !Tag(data + 8, "WAVE")) return nullptr;
    // The chunks end where the RIFF header says, which must lie inside the file;
    // bytes after it are ignored.
    const std::uint64_t riff_end = 8 + static_cast<std::uint64_t>(U32(data + 4));
    if (riff_end > size) return nullptr;

    Format fmt;
    bool have_fmt = false;
    const std::uint8_t* pcm = nullptr;
    std::uint32_t pcm_size = 0;

    std::uint64_t at = 12;
    while (at + 8 <= riff_end) {
        const std::uint8_t* chunk = data + at;
        const std::uint32_t chunk_size = U32(chunk + 4);
        const std::uint64_t body = at + 8;
        if (body + chunk_size > riff_end) return nullptr;
        if (Tag(chunk, "fmt ")) {
            if (have_fmt || !ReadFormat(data + body, chunk_size, fmt)) return nullptr;
            have_fmt = true;
        } else if (Tag(chunk, "data")) {
            if (pcm) return nullptr;
            pcm = data + body;
            pcm_size = chunk_size;
        }
        // Chunks are padded to an even length; the pad of the last one may be missing.
        at = body + chunk_size + (chunk_size & 1u);
    }
    if (!have_fmt || !pcm) return nullptr;

    auto sound = std::make_shared<Sound>();
    sound->rate = static_cast<int>(fmt.rate);
    sound->channels = fmt.channels;
    // A trailing partial frame is dropped.
    const std::size_t frames = pcm_size / fmt.block_align;
    const std::size_t width = fmt.bits / 8;
    sound->samples.resize(frames * fmt.channels);
    for (std::size_t k = 0; k < sound->samples.size(); ++k) sound->samples[k] = SampleAt(pcm + k * width, fmt);
    return sound;
}

} // namespace plat::audio::detail
