// WAV decoding: the sample formats we read, and the ways a file can be broken.
#include "tests/platform_audio/audio_fixtures.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace au = plat::audio;
using qvtest::audio::Bytes;
using qvtest::audio::Chunk;
using qvtest::audio::ExactBuffer;
using qvtest::audio::MakeWav;
using qvtest::audio::Pcm16;
using qvtest::audio::WavFormat;

namespace {

// The buffer is gone when this returns, so the sound handed back must not depend on the file's
// bytes.
au::SoundPtr Decode(const Bytes& file) {
    const ExactBuffer exact(file, file.size());
    return au::DecodeSound(exact.data.data(), exact.data.size());
}

// Copies the bit patterns as they lie in memory, NaN included. This matches the file format on a
// little-endian machine.
Bytes FloatPcm(const std::vector<float>& v) {
    Bytes b(v.size() * 4);
    std::memcpy(b.data(), v.data(), b.size());
    return b;
}

// Offsets in a file made by MakeWav.
constexpr std::size_t RIFF_SIZE = 4, FMT_SIZE = 16, FMT_TAG = 20, FMT_CHANNELS = 22, FMT_RATE = 24, FMT_ALIGN = 32,
                      FMT_BITS = 34, FIRST_CHUNK_AFTER_FMT = 36;

// Writes the low byte first, as RIFF files need, whatever the machine's own byte order: 0xFFFE
// becomes FE FF. The caller must leave room for both bytes.
void Set16(Bytes& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
void Set32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A WAVE_FORMAT_EXTENSIBLE header around 16-bit PCM.
Bytes ExtensibleWav(std::uint16_t channels, const Bytes& pcm) {
    // 16 bytes of basic fields, 2 for the extension's size and 22 for the extension itself.
    Bytes fmt(40, 0);
    Set16(fmt, 0, 0xFFFE);
    Set16(fmt, 2, channels);
    Set32(fmt, 4, 32000);
    // Bytes per second, then bytes per frame. For stereo these are 128000 and 4, and they have to
    // agree with the channels and bits.
    Set32(fmt, 8, 32000 * 2 * channels);
    Set16(fmt, 12, 2 * channels);
    Set16(fmt, 14, 16);
    Set16(fmt, 16, 22);
    Set16(fmt, 18, 16);
    // Only the first two bytes of the 16-byte sub-format id are set. The rest stay zero, so the
    // extensible case relies on the decoder not asking for the full id.
    Set16(fmt, 24, 1); // sub-format: PCM
    Bytes body = {'W', 'A', 'V', 'E'};
    for (const Bytes& c : {Chunk("fmt ", fmt), Chunk("data", pcm)}) body.insert(body.end(), c.begin(), c.end());
    // The RIFF head, its size, then the body, written into a file of its final size.
    Bytes file(8 + body.size(), 0);
    for (std::size_t i = 0; i < 4; ++i) file[i] = static_cast<std::uint8_t>("RIFF"[i]);
    // The RIFF size leaves out its own 8-byte head. Two stereo samples give a body of 4 + 48 + 12
    // = 64 bytes in a file of 72.
    Set32(file, 4, static_cast<std::uint32_t>(body.size()));
    std::copy(body.begin(), body.end(), file.begin() + 8);
    return file;
}

TEST(AudioWav, DecodesEverySampleFormat) {
    struct Case {
        const char* what;
        Bytes file;
        int channels, rate;
        std::vector<float> samples;
    };
    // Integer samples are divided by half their range. 8-bit ones are unsigned around 128, so 0
    // gives -1 and 255 gives 127/128. The wider ones are signed and little-endian, so the bytes 00
    // 00 80 are the lowest 24-bit value. For floats a NaN becomes 0, while 1.5 is kept, as
    // clipping is left to the mixer. In the partial-frame case 6 bytes at 4 per frame leave one
    // whole frame.
    const Case cases[] = {
        {"8-bit mono",
         MakeWav({.rate = 22050, .bits = 8}, {0, 128, 255, 64}),
         1,
         22050,
         {-1.0f, 0.0f, 127 / 128.0f, -0.5f}},
        {"16-bit stereo",
         MakeWav({.channels = 2}, Pcm16({-32768, 32767, 0, 16384})),
         2,
         44100,
         {-1.0f, 32767 / 32768.0f, 0.0f, 0.5f}},
        {"8-bit stereo", MakeWav({.channels = 2, .rate = 11025, .bits = 8}, {255, 0}), 2, 11025, {127 / 128.0f, -1.0f}},
        {"16-bit mono", MakeWav({.rate = 8000}, Pcm16({-16384, 8192})), 1, 8000, {-0.5f, 0.25f}},
        {"24-bit mono",
         MakeWav({.bits = 24}, {0x00, 0x00, 0x80, 0xFF, 0xFF, 0x7F, 0x00, 0x00, 0x40, 0xFF, 0xFF, 0xFF}),
         1,
         44100,
         {-1.0f, 8388607 / 8388608.0f, 0.5f, -1 / 8388608.0f}},
        {"32-bit int mono", MakeWav({.bits = 32}, {0, 0, 0, 0x80, 0, 0, 0, 0x40}), 1, 44100, {-1.0f, 0.5f}},
        {"32-bit float stereo",
         MakeWav({.tag = 3, .channels = 2, .bits = 32}, FloatPcm({0.25f, -0.75f, NAN, 1.5f})),
         2,
         44100,
         {0.25f, -0.75f, 0.0f, 1.5f}},
        {"extensible", ExtensibleWav(2, Pcm16({16384, -16384})), 2, 32000, {0.5f, -0.5f}},
        {"unknown chunks skipped, odd one padded",
         MakeWav({}, Pcm16({8192}),
                 [] {
                     // Three bytes of body are followed by a padding byte that the chunk's size
                     // does not count. A reader that missed it would look for the next chunk one
                     // byte too early.
                     Bytes extra = Chunk("LIST", {1, 2, 3});
                     const Bytes fact = Chunk("fact", {0, 0, 0, 0});
                     extra.insert(extra.end(), fact.begin(), fact.end());
                     return extra;
                 }()),
         1,
         44100,
         {0.25f}},
        {"partial last frame dropped", MakeWav({.channels = 2}, Pcm16({8192, 8192, 100})), 2, 44100, {0.25f, 0.25f}},
        {"no frames at all", MakeWav({}, {}), 1, 44100, {}},
        {"bytes after the RIFF end ignored",
         [] {
             Bytes f = MakeWav({}, Pcm16({8192}));
             // Appended after the RIFF size was written, so the size still ends before these bytes
             // and they must not be read as a chunk.
             f.insert(f.end(), {'j', 'u', 'n', 'k', 9, 9, 9});
             return f;
         }(),
         1,
         44100,
         {0.25f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto s = Decode(c.file);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->channels, c.channels);
        EXPECT_EQ(s->rate, c.rate);
        // Asserted rather than expected, because the loop below indexes both lists by the expected
        // length.
        ASSERT_EQ(s->samples.size(), c.samples.size());
        for (std::size_t i = 0; i < c.samples.size(); ++i) EXPECT_FLOAT_EQ(s->samples[i], c.samples[i]) << i;
    }
}

TEST(AudioWav, KeepsLoopFlagAndName) {
    const Bytes file = MakeWav({}, Pcm16({1, 2, 3}));
    const auto s = au::DecodeSound(file.data(), file.size(), true, "sound/x.wav");
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->loop);
    EXPECT_EQ(s->name, "sound/x.wav");
    EXPECT_EQ(s->FrameCount(), 3u);
}

TEST(AudioWav, BrokenFilesGiveNoSound) {
    // 44 bytes of headers and 8 of samples make 52 bytes, with a RIFF size of 44. The cases below
    // depend on this layout.
    const Bytes good = MakeWav({}, Pcm16({1, 2, 3, 4}));
    struct Case {
        const char* what;
        std::function<void(Bytes&)> spoil;
    };
    // Each entry spoils one thing. A RIFF size of 52 would need 60 bytes in all, a data size of 9
    // is one above the 8 present, and a block align of 4 contradicts the 2 of 16-bit mono.
    // Changing one letter of a chunk's id turns it into an unknown chunk, which is skipped, so the
    // file then lacks its fmt or data.
    const Case cases[] = {
        {"empty", [](Bytes& b) { b.clear(); }},
        {"only the RIFF tag", [](Bytes& b) { b.resize(4); }},
        {"not WAVE", [](Bytes& b) { b[8] = 'A'; }},
        {"not RIFF", [](Bytes& b) { b[0] = 'X'; }},
        {"RIFF size past the end", [](Bytes& b) { Set32(b, RIFF_SIZE, static_cast<std::uint32_t>(b.size())); }},
        {"RIFF size huge", [](Bytes& b) { Set32(b, RIFF_SIZE, 0xFFFFFFFFu); }},
        {"data size past the end", [](Bytes& b) { Set32(b, FIRST_CHUNK_AFTER_FMT + 4, 0x7FFFFFFFu); }},
        {"data size one too many", [](Bytes& b) { Set32(b, FIRST_CHUNK_AFTER_FMT + 4, 9); }},
        {"fmt too short", [](Bytes& b) { Set32(b, FMT_SIZE, 14); }},
        {"fmt size huge", [](Bytes& b) { Set32(b, FMT_SIZE, 0xFFFFFFF0u); }},
        {"no channels", [](Bytes& b) { Set16(b, FMT_CHANNELS, 0); }},
        {"three channels", [](Bytes& b) { Set16(b, FMT_CHANNELS, 3); }},
        {"12 bits", [](Bytes& b) { Set16(b, FMT_BITS, 12); }},
        {"0 bits", [](Bytes& b) { Set16(b, FMT_BITS, 0); }},
        {"block align lies", [](Bytes& b) { Set16(b, FMT_ALIGN, 4); }},
        {"block align 0", [](Bytes& b) { Set16(b, FMT_ALIGN, 0); }},
        {"rate 0", [](Bytes& b) { Set32(b, FMT_RATE, 0); }},
        {"rate absurd", [](Bytes& b) { Set32(b, FMT_RATE, 0xFFFFFFFFu); }},
        {"compressed format", [](Bytes& b) { Set16(b, FMT_TAG, 2); }},
        {"16-bit float", [](Bytes& b) { Set16(b, FMT_TAG, 3); }},
        {"no data chunk", [](Bytes& b) { b[FIRST_CHUNK_AFTER_FMT] = 'x'; }},
        {"no fmt chunk", [](Bytes& b) { b[12] = 'x'; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy each time, so that the damage of one case does not carry over to the next.
        Bytes b = good;
        c.spoil(b);
        EXPECT_FALSE(Decode(b));
    }
    // A file cut anywhere claims more than it holds.
    for (std::size_t n = 0; n < good.size(); ++n) {
        // The RIFF size still asks for 8 + 44 = 52 bytes, so each length from 0 to 51 must be
        // refused, even one that lacks only the last byte.
        const ExactBuffer cut(good, n);
        EXPECT_FALSE(au::DecodeSound(cut.data.data(), cut.data.size())) << n;
    }
}

} // namespace
