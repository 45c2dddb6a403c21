// The mixer and the channel operations. The mixer keeps a list of the channels that
// are playing: that list is what keeps a channel alive after the game forgets it, and
// a channel leaves it as soon as it stops sounding, so a forgotten paused channel dies
// with its last handle. The lock is held only to copy the channels out and their places
// back: the game, which starts a sound for every creature that cries, never waits while
// the mixer adds up a crowd of them.
#include "platform/audio_internal.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace plat::audio {

namespace detail {
std::mutex& MixerLock() {
    static std::mutex lock;
    return lock;
}
} // namespace detail

namespace {

using Mode = ChannelState::Mode;

// Playing channels, oldest first. Guarded by the mixer lock.
std::vector<ChannelPtr>& Active() {
    static std::vector<ChannelPtr> active;
    return active;
}

// Rates beyond this are of no use and would only make the step through a sound absurd.
constexpr float MAX_RATE = 64.0f;

bool Playable(const SoundPtr& s) {
    return s && (s->channels == 1 || s->channels == 2) && s->rate > 0 && s->FrameCount() > 0;
}

// Called with the lock held.
void SetMode(const ChannelPtr& ch, Mode mode) {
    auto& active = Active();
    const bool was_playing = ch->mode == Mode::Playing;
    ch->mode = mode;
    if (mode == Mode::Playing && !was_playing) {
        active.push_back(ch);
    } else if (mode != Mode::Playing && was_playing) {
        std::erase(active, ch);
    }
}

// Puts a sound at the start of a channel, paused or playing. Called with the lock held.
void Start(const ChannelPtr& ch, const SoundPtr& sound, Mode mode) {
    ch->sound = sound;
    ch->pos = 0.0;
    ++ch->starts;
    SetMode(ch, Playable(sound) ? mode : Mode::Idle);
}

float Clamp(float v, float lo, float hi) {
    return std::min(std::max(v, lo), hi);
}

// A playing channel as the mix found it: what it plays, how, and from where.
struct Voice {
    ChannelPtr channel;
    SoundPtr sound;
    std::uint64_t starts = 0;
    double pos = 0.0;
    float volume = 1.0f;
    float pan = 0.0f;
    float rate = 1.0f;
    bool ended = false;
};

// Adds one voice to the stereo buffer; false when its sound has ended.
bool MixVoice(Voice& v, float* out, int frames) {
    const Sound& s = *v.sound;
    const std::size_t n = s.FrameCount();
    const double length = static_cast<double>(n);
    const double step = static_cast<double>(v.rate) * s.rate / MIX_RATE;
    // Balance law: full level on both sides at the centre, the far side fading to
    // silence at +-1, so a centred mono sound plays at its own level.
    const float gain_l = v.volume * std::min(1.0f, 1.0f - v.pan);
    const float gain_r = v.volume * std::min(1.0f, 1.0f + v.pan);
    const float* data = s.samples.data();
    const bool stereo = s.channels == 2;

    for (int f = 0; f < frames; ++f) {
        const std::size_t i = static_cast<std::size_t>(v.pos);
        // The frame after the last is the first again for a loop, so the wrap is seamless.
        const std::size_t j = i + 1 < n ? i + 1 : (s.loop ? 0 : i);
        const float frac = static_cast<float>(v.pos - static_cast<double>(i));
        float left, right;
        if (stereo) {
            left = data[2 * i] + (data[2 * j] - data[2 * i]) * frac;
            right = data[2 * i + 1] + (data[2 * j + 1] - data[2 * i + 1]) * frac;
        } else {
            left = right = data[i] + (data[j] - data[i]) * frac;
        }
        out[2 * f] += left * gain_l;
        out[2 * f + 1] += right * gain_r;

        v.pos += step;
        if (v.pos >= length) {
            if (!s.loop) return false;
            v.pos = std::fmod(v.pos, length);
        }
    }
    return true;
}

} // namespace

void MixFrames(float* out, int frames) {
    if (!out || frames <= 0) return;
    std::fill(out, out + 2 * static_cast<std::size_t>(frames), 0.0f);

    // Kept from mix to mix, so that the device's thread does not allocate as it plays.
    thread_local std::vector<Voice> voices;
    voices.clear();
    {
        std::lock_guard guard(detail::MixerLock());
        for (const ChannelPtr& ch : Active())
            voices.push_back({ch, ch->sound, ch->starts, ch->pos, ch->volume, ch->pan, ch->rate, false});
    }
    for (Voice& v : voices) v.ended = !MixVoice(v, out, frames);
    {
        std::lock_guard guard(detail::MixerLock());
        // A channel started again or stopped meanwhile keeps what that did to it; one only
        // paused meanwhile did sound in this mix, and moves on. Channels that end are only
        // marked here and leave the list afterwards.
        bool any_ended = false;
        for (Voice& v : voices) {
            ChannelState& ch = *v.channel;
            if (ch.starts != v.starts) continue;
            if (v.ended) {
                ch.mode = Mode::Idle;
                ch.pos = 0.0;
                any_ended = true;
            } else {
                ch.pos = v.pos;
            }
        }
        if (any_ended) std::erase_if(Active(), [](const ChannelPtr& ch) { return ch->mode != Mode::Playing; });
    }
    // The channels are let go outside the lock: the last handle of one may free its sound.
    voices.clear();

    for (std::size_t k = 0; k < 2 * static_cast<std::size_t>(frames); ++k) out[k] = Clamp(out[k], -1.0f, 1.0f);
}

ChannelPtr AllocChannel() {
    return std::make_shared<ChannelState>();
}

ChannelPtr CueSound(const SoundPtr& sound, ChannelPtr channel) {
    if (!channel) channel = AllocChannel();
    std::lock_guard guard(detail::MixerLock());
    Start(channel, sound, Mode::Paused);
    return channel;
}

ChannelPtr PlaySound(const SoundPtr& sound, ChannelPtr channel) {
    if (!channel) channel = AllocChannel();
    std::lock_guard guard(detail::MixerLock());
    Start(channel, sound, Mode::Playing);
    return channel;
}

ChannelPtr PlaySoundWith(const SoundPtr& sound, float volume, float pan, float rate) {
    ChannelPtr channel = AllocChannel();
    if (!std::isnan(volume)) channel->volume = Clamp(volume, 0.0f, 1.0f);
    if (!std::isnan(pan)) channel->pan = Clamp(pan, -1.0f, 1.0f);
    if (!std::isnan(rate)) channel->rate = Clamp(rate, 0.0f, MAX_RATE);
    std::lock_guard guard(detail::MixerLock());
    Start(channel, sound, Mode::Playing);
    return channel;
}

void PauseChannel(const ChannelPtr& ch) {
    if (!ch) return;
    std::lock_guard guard(detail::MixerLock());
    if (ch->mode == Mode::Playing) SetMode(ch, Mode::Paused);
}

void ResumeChannel(const ChannelPtr& ch) {
    if (!ch) return;
    std::lock_guard guard(detail::MixerLock());
    if (ch->mode == Mode::Paused) SetMode(ch, Mode::Playing);
}

void StopChannel(const ChannelPtr& ch) {
    if (!ch) return;
    std::lock_guard guard(detail::MixerLock());
    ch->pos = 0.0;
    ++ch->starts;
    SetMode(ch, Mode::Idle);
}

std::size_t StopAllChannels() {
    std::vector<ChannelPtr> stopped;
    {
        std::lock_guard guard(detail::MixerLock());
        stopped.swap(Active());
        for (const ChannelPtr& ch : stopped) {
            ch->pos = 0.0;
            ++ch->starts;
            ch->mode = Mode::Idle;
        }
    }
    // Let go outside the lock: the last handle of one may free its sound.
    return stopped.size();
}

// NaN is ignored by the setters: it would silence or derail the mix for good.
void SetChannelVolume(const ChannelPtr& ch, float volume) {
    if (!ch || std::isnan(volume)) return;
    std::lock_guard guard(detail::MixerLock());
    ch->volume = Clamp(volume, 0.0f, 1.0f);
}

void SetChannelPan(const ChannelPtr& ch, float pan) {
    if (!ch || std::isnan(pan)) return;
    std::lock_guard guard(detail::MixerLock());
    ch->pan = Clamp(pan, -1.0f, 1.0f);
}

void SetChannelRate(const ChannelPtr& ch, float rate) {
    if (!ch || std::isnan(rate)) return;
    std::lock_guard guard(detail::MixerLock());
    ch->rate = Clamp(rate, 0.0f, MAX_RATE);
}

bool ChannelPlaying(const ChannelPtr& ch) {
    if (!ch) return false;
    std::lock_guard guard(detail::MixerLock());
    return ch->mode == Mode::Playing;
}

} // namespace plat::audio
