// The audio layer: our own mixer on one SDL audio device. Sounds are decoded into
// memory (WAV, Ogg Vorbis); channels play them with volume, pan and rate.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat::audio {

constexpr int MIX_RATE = 44100;

// A decoded sound: interleaved float samples at its own rate.
struct Sound {
    std::string name;
    int rate = MIX_RATE;
    int channels = 1; // 1 or 2
    bool loop = false;
    std::vector<float> samples;
    std::size_t FrameCount() const { return channels ? samples.size() / channels : 0; }
};
using SoundPtr = std::shared_ptr<Sound>;

struct ChannelState; // internal
using ChannelPtr = std::shared_ptr<ChannelState>;

// Opens the audio device (false without one; the mixer still runs by hand).
bool OpenAudio();
void CloseAudio();
bool AudioOpen();

// Null when the file is missing or broken (no error). loop: play again from the start.
SoundPtr LoadSound(const std::string& url, bool loop = false);
SoundPtr DecodeSound(const std::uint8_t* data, std::size_t size, bool loop = false, const std::string& name = "");

// A new channel: volume 1, pan 0, rate 1, nothing playing.
ChannelPtr AllocChannel();
// Puts the sound on a channel (a new one when null) paused at its start.
ChannelPtr CueSound(const SoundPtr& sound, ChannelPtr channel = nullptr);
// Plays the sound on a channel (a new one when null). A channel that nobody keeps plays
// to its end. A null sound gives a channel that plays nothing.
ChannelPtr PlaySound(const SoundPtr& sound, ChannelPtr channel = nullptr);
// Plays the sound on a new channel with its volume, pan and rate set as the setters below
// set them, all in one step: the mixer never hears it at the defaults.
ChannelPtr PlaySoundWith(const SoundPtr& sound, float volume, float pan, float rate);
void PauseChannel(const ChannelPtr& ch);
void ResumeChannel(const ChannelPtr& ch);
void StopChannel(const ChannelPtr& ch);
// Stops every channel that plays, as StopChannel would each, and gives the number stopped.
std::size_t StopAllChannels();
void SetChannelVolume(const ChannelPtr& ch, float volume); // clamped 0..1
void SetChannelPan(const ChannelPtr& ch, float pan);       // clamped -1..1
void SetChannelRate(const ChannelPtr& ch, float rate);     // 1 the sound's own rate
// True only while the channel sounds: false when cued, paused, stopped or ended.
bool ChannelPlaying(const ChannelPtr& ch);

// Runs the mixer by hand: mixes `frames` stereo frames at MIX_RATE into out (2 x frames).
// Used by the device callback and by tests.
void MixFrames(float* out, int frames);

} // namespace plat::audio
