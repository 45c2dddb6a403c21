// Shared between the mixer, the device and the decoders; nothing outside platform/
// audio*.cpp and sound*.cpp includes this.
#pragma once

#include "platform/audio.h"

#include <cstddef>
#include <cstdint>
#include <mutex>

namespace plat::audio {

// One voice. Every field is guarded by the mixer lock (MixerLock()).
struct ChannelState {
    enum class Mode {
        Idle,    // nothing to play: new, stopped or ended
        Paused,  // cued or paused: keeps its place, held only by its owner
        Playing, // held by the mixer too, so that a dropped handle plays on
    };
    SoundPtr sound;
    double pos = 0.0; // in frames of the sound, fractional while resampling
    float volume = 1.0f;
    float pan = 0.0f;
    float rate = 1.0f;
    Mode mode = Mode::Idle;
    // Counts the starts and stops: a mix that ran while the channel was started again or
    // stopped leaves its place alone.
    std::uint64_t starts = 0;
};

namespace detail {

// The lock that the device callback and every channel operation take.
std::mutex& MixerLock();

// Decoders over a whole file in memory. Null for anything they cannot read safely.
SoundPtr DecodeWav(const std::uint8_t* data, std::size_t size);
SoundPtr DecodeOgg(const std::uint8_t* data, std::size_t size);

// Highest sample rate a file may declare; anything above is taken as a lying header.
constexpr long MAX_SOUND_RATE = 768000;

} // namespace detail
} // namespace plat::audio
