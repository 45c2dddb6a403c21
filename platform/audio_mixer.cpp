// The mixer and the channel operations. The mixer keeps a list of the channels that
// are playing: that list is what keeps a channel alive after the game forgets it, and
// a channel leaves it as soon as it stops sounding, so a forgotten paused channel dies
// with its last handle.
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
    SetMode(ch, Playable(sound) ? mode : Mode::Idle);
}

float Clamp(float v, float lo, float hi) {
    return std::min(std::max(v, lo), hi);
}

// Adds one channel to the stereo buffer; false when its sound has ended.
bool MixChannel(ChannelState& ch, float* out, int frames) {
    const Sound& s = *ch.sound;
    const std::size_t n = s.FrameCount();
    const double length = static_cast<double>(n);
    const double step = static_cast<double>(ch.rate) * s.rate / MIX_RATE;
    // Balance law: full level on both sides at the centre, the far side fading to
    // silence at +-1, so a centred mono sound plays at its own level.
    const float gain_l = ch.volume * std::min(1.0f, 1.0f - ch.pan);
    const float gain_r = ch.volume * std::min(1.0f, 1.0f + ch.pan);
    const float* data = s.samples.data();
    const bool stereo = s.channels == 2;

    for (int f = 0; f < frames; ++f) {
        const std::size_t i = static_cast<std::size_t>(ch.pos);
        // The frame after the last is the first again for a loop, so the wrap is seamless.
        const std::size_t j = i + 1 < n ? i + 1 : (s.loop ? 0 : i);
        const float frac = static_cast<float>(ch.pos - static_cast<double>(i));
        float left, right;
        if (stereo) {
            left = data[2 * i] + (data[2 * j] - data[2 * i]) * frac;
            right = data[2 * i + 1] + (data[2 * j + 1] - data[2 * i + 1]) * frac;
        } else {
            left = right = data[i] + (data[j] - data[i]) * frac;
        }
        out[2 * f] += left * gain_l;
        out[2 * f + 1] += right * gain_r;

        ch.pos += step;
        if (ch.pos >= length) {
            if (!s.loop) return false;
            ch.pos = std::fmod(ch.pos, length);
        }
    }
    return true;
}

} // namespace

void MixFrames(float* out, int frames) {
    if (!out || frames <= 0) return;
    std::fill(out, out + 2 * static_cast<std::size_t>(frames), 0.0f);

    std::lock_guard guard(detail::MixerLock());
    auto& active = Active();
    // Channels that end are only marked here and leave the list afterwards.
    for (const ChannelPtr& ch : active) {
        if (!MixChannel(*ch, out, frames)) {
            ch->mode = Mode::Idle;
            ch->pos = 0.0;
        }
    }
    std::erase_if(active, [](const ChannelPtr& ch) { return ch->mode != Mode::Playing; });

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
    SetMode(ch, Mode::Idle);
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
