#include "tools/sfxgen/render.h"

namespace qv::sfxgen {

namespace {

void AddAt(Audio& mix, const Audio& part, std::size_t offset, double gain, bool wrap) {
    std::size_t frames = mix.Frames();
    for (std::size_t i = 0; i < part.Frames(); ++i) {
        std::size_t at = offset + i;
        if (wrap) {
            at %= frames;
        } else if (at >= frames) {
            break;
        }
        for (int c = 0; c < mix.channels; ++c)
            mix.data[at * mix.channels + c] += static_cast<float>(part.data[i * part.channels + c] * gain);
    }
}

// Joins the rendered overhang [frames, frames + x) onto the start with an equal-power
// fade, so a continuous texture runs on through the loop point.
void CrossFade(Audio& a, std::size_t frames, std::size_t x) {
    for (std::size_t i = 0; i < x; ++i) {
        double w = (static_cast<double>(i) + 0.5) / x * 0.5 * kPi;
        for (int c = 0; c < a.channels; ++c) {
            float& head = a.data[i * a.channels + c];
            float tail = a.data[(frames + i) * a.channels + c];
            head = static_cast<float>(head * std::sin(w) + tail * std::cos(w));
        }
    }
    a.data.resize(frames * a.channels);
}

// Takes out a steady offset: a mix whose samples do not average zero (brown noise's slow
// wander, one-sided bubbles, a filtered saw's settling) loses headroom and clicks where
// the sound starts and is cut. A loop has no ends, so the mean comes off everywhere alike;
// a one-shot sound loses it under a raised-cosine bump as long as the sound, which is zero
// at both ends, so neither the start nor the end moves. The bump changes below one cycle a
// sound's length: nothing that can be heard.
void RemoveOffset(Audio& a, bool loop) {
    const std::size_t n = a.Frames();
    if (n == 0) return;
    std::vector<double> bump(n, 1.0);
    double weight = static_cast<double>(n);
    if (!loop) {
        weight = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double s = std::sin(kPi * (static_cast<double>(i) + 0.5) / static_cast<double>(n));
            bump[i] = s * s;
            weight += bump[i];
        }
    }
    for (int c = 0; c < a.channels; ++c) {
        double sum = 0;
        for (std::size_t i = 0; i < n; ++i) sum += a.data[i * a.channels + c];
        const double k = sum / weight;
        for (std::size_t i = 0; i < n; ++i) a.data[i * a.channels + c] -= static_cast<float>(k * bump[i]);
    }
}

// Scales the mix to the asked peak; false for a mix of silence.
bool ScaleToPeak(Audio& a, double want) {
    float peak = 0;
    for (float v : a.data) peak = std::max(peak, std::abs(v));
    if (!(peak > 1e-6f)) return false;
    const float scale = static_cast<float>(want) / peak;
    for (float& v : a.data) v *= scale;
    return true;
}

} // namespace

std::string RenderEntry(const Entry& entry, Audio& out) {
    const EntryOptions& opt = entry.options;
    RenderContext base;
    base.rate = opt.rate;
    double nominal = 0;
    for (const Layer& l : entry.layers) nominal = std::max(nominal, l.delay + l.gen->length(l.params));
    std::size_t loop_frames = base.Frame(nominal);
    if (loop_frames < 16) return "lasts no time";
    bool loop = opt.loop == LoopMode::Loop;

    std::size_t total = loop_frames;
    if (!loop) {
        for (const Layer& l : entry.layers)
            total = std::max(total, base.Frame(l.delay) + base.Frame(l.gen->length(l.params) + l.gen->tail));
    }
    Audio mix(opt.channels, total);
    for (const Layer& l : entry.layers) {
        tools::FineRng rng(l.seed);
        RenderContext ctx = base;
        ctx.rng = &rng;
        std::size_t x = 0;
        if (!loop) {
            ctx.frames = ctx.Frame(l.gen->length(l.params) + l.gen->tail);
            ctx.event_end = ctx.frames;
        } else if (l.gen->events) {
            ctx.frames = loop_frames + ctx.Frame(kLoopFoldSeconds + l.gen->tail);
            ctx.event_end = loop_frames;
        } else {
            x = std::min(ctx.Frame(opt.xfade), loop_frames / 2);
            ctx.frames = loop_frames + x;
            ctx.event_end = ctx.frames;
        }
        if (ctx.frames == 0) continue;
        Audio part(opt.channels, ctx.frames);
        l.gen->render(l.params, ctx, part);
        if (loop && !l.gen->events) CrossFade(part, loop_frames, x);
        // In a loop a layer's delay only turns it round the circle; its overhang wraps.
        AddAt(mix, part, ctx.Frame(l.delay), l.gain, loop);
    }

    if (!ScaleToPeak(mix, opt.peak)) return "renders silence";
    if (loop) {
        RemoveOffset(mix, true);
        ScaleToPeak(mix, opt.peak);
    } else {
        // A decay's last stretch is below anything 16 bits can tell: cut it.
        std::size_t last = 0;
        for (std::size_t i = 0; i < mix.Frames(); ++i) {
            for (int c = 0; c < mix.channels; ++c) {
                if (std::abs(mix.data[i * mix.channels + c]) > 0.003f) last = i;
            }
        }
        std::size_t keep = std::min(mix.Frames(), last + 1 + base.Frame(0.01));
        mix.data.resize(keep * mix.channels);
        // The offset of what is kept, then the peak again: taking the offset out moves it.
        RemoveOffset(mix, false);
        ScaleToPeak(mix, opt.peak);
        std::size_t fade = std::min(keep, base.Frame(opt.fade));
        for (std::size_t i = 0; i < fade; ++i) {
            float g = static_cast<float>(i) / fade;
            for (int c = 0; c < mix.channels; ++c) mix.data[(keep - 1 - i) * mix.channels + c] *= g;
        }
    }
    out = std::move(mix);
    return "";
}

} // namespace qv::sfxgen
