// Sounds and files made in code for the audio tests.
#pragma once

#include "platform/audio.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qvtest::audio {

using Bytes = std::vector<std::uint8_t>;

// The "fmt " fields of a WAV file as written (a lying header is made by setting them so).
struct WavFormat {
    std::uint16_t tag = 1; // 1 PCM, 3 float
    std::uint16_t channels = 1;
    std::uint32_t rate = 44100;
    std::uint16_t bits = 16;
    std::uint16_t block_align = 0; // 0: channels x bits / 8
};

// A RIFF WAVE file: the fmt chunk, any extra chunks (whole, header included), then data.
Bytes MakeWav(const WavFormat& fmt, const Bytes& pcm, const Bytes& extra_chunks = {});
Bytes Pcm16(const std::vector<std::int16_t>& samples);
// A chunk with its id, size and even padding.
Bytes Chunk(const std::string& id, const Bytes& body);

// A sound built directly in memory.
plat::audio::SoundPtr MakeSound(std::vector<float> samples, int channels = 1, int rate = plat::audio::MIX_RATE,
                                bool loop = false);
// 0, 1/n, 2/n ...: every frame's value tells where the mixer is in the sound.
plat::audio::SoundPtr Ramp(int frames, bool loop = false);

// Runs the mixer by hand for `frames` stereo frames.
std::vector<float> Mix(int frames);
// Mixes one frame at a time until the channel stops playing; gives the frames mixed
// (or limit + 1 when it still plays after `limit`).
int FramesUntilSilent(const plat::audio::ChannelPtr& ch, int limit);

// Ogg Vorbis of interleaved samples through libvorbisenc, as one logical stream with the
// given serial number (files of two serials one after the other make a chained file).
Bytes EncodeOgg(const std::vector<float>& samples, int channels, int rate, int serial = 1);

// A copy of exactly `size` bytes in a fresh heap block, so that the sanitizer sees any
// read past the end.
struct ExactBuffer {
    explicit ExactBuffer(const Bytes& bytes, std::size_t size);
    std::vector<std::uint8_t> data;
};

} // namespace qvtest::audio
