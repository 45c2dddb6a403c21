/*
 * Turns single notes and drum hits into samples mixed into a Bus. PlayNote picks one of three
 * methods by instrument: oscillators through filters, a plucked delay line, or decaying bell
 * partials; PlayDrum combines a falling sine with filtered noise. They all add to the panned dry
 * signal and the mono reverb send, so notes may overlap, and stop where the bus ends. Noise and
 * starting phases come from the shared ctx.rng, so the order of calls affects the sound.
 */
#include "tools/sfxgen/instruments.h"

namespace qv::sfxgen {

namespace {

struct Shape {
    double attack, release;
};

Shape ShapeOf(Instrument inst) {
    switch (inst) {
    case Instrument::Flute:
        return {0.06, 0.12};
    case Instrument::Reed:
        return {0.04, 0.1};
    case Instrument::Brass:
        return {0.05, 0.15};
    case Instrument::Strings:
        return {0.3, 0.5};
    case Instrument::Organ:
        return {0.03, 0.1};
    case Instrument::Choir:
        return {0.4, 0.6};
    case Instrument::BassBowed:
        return {0.08, 0.2};
    case Instrument::BassDrone:
        return {0.3, 0.5};
    default:
        return {0.002, 0.15};
    }
}

// Sustained instruments: an oscillator recipe per sample under an attack/release shape.
void PlaySustained(Instrument inst, const NoteEvent& ev, RenderContext& ctx, Bus& bus, double gain, double send) {
    Shape sh = ShapeOf(inst);
    double total = ev.dur + sh.release;
    std::size_t start = ctx.Frame(ev.start), n = ctx.Frame(total);
    tools::FineRng& r = *ctx.rng;
    // Random starting phases keep the detuned copies from beginning in step. The draws are made
    // whichever instrument plays, even one that uses none of these oscillators.
    Osc o1(inst == Instrument::Reed ? Wave::Pulse : Wave::Saw, r.Uniform()), o2(Wave::Saw, r.Uniform()),
        o3(Wave::Saw, r.Uniform());
    Osc s1(Wave::Sine), s2(Wave::Sine), s3(Wave::Sine), s4(Wave::Sine);
    Svf lp, f1, f2, f3, breath;
    double hz = ev.hz;
    // The cutoff follows the note up to a ceiling: 440 Hz gives 2640 Hz, while 880 Hz would give
    // 5280 and is held at 3500.
    if (inst == Instrument::Strings) lp.Set(std::min(hz * 6.0, 3500.0), 0.7, ctx.rate);
    if (inst == Instrument::Reed) lp.Set(std::min(hz * 5.0, 4000.0), 1.2, ctx.rate);
    if (inst == Instrument::BassBowed || inst == Instrument::BassDrone) lp.Set(hz * 3.0, 0.8, ctx.rate);
    // These resonances stay put whatever the note, which is what makes the result sound like one
    // vowel sung at different pitches.
    if (inst == Instrument::Choir) {
        f1.Set(650, 6, ctx.rate);
        f2.Set(1080, 8, ctx.rate);
        f3.Set(2650, 10, ctx.rate);
    }
    breath.Set(std::min(hz * 2.0, 8000.0), 2.0, ctx.rate);
    PanGains pan(ev.pan);
    double vib_phase = r.Uniform();
    for (std::size_t i = 0; i < n && start + i < bus.dry.Frames(); ++i) {
        double t = ctx.Seconds(i);
        double env = t < sh.attack ? t / sh.attack : 1.0;
        // The release multiplies the attack instead of replacing it, so a note shorter than its
        // attack fades without a jump. A choir note held 0.2 s has, at 0.3 s, 0.75 from the attack
        // times 0.83 from the release, about 0.63.
        if (t > ev.dur) env *= std::max(0.0, 1.0 - (t - ev.dur) / sh.release);
        double v = 0;
        switch (inst) {
        case Instrument::Flute: {
            // The vibrato deepens over the first 0.4 s: at 0.1 s it reaches only 0.03 of a
            // semitone.
            double f = hz * Semitones(0.12 * std::min(1.0, t / 0.4) * std::sin(kTwoPi * (5.0 * t + vib_phase)));
            v = s1.Next(f, ctx.rate) + 0.18 * s2.Next(f * 2, ctx.rate) + 0.06 * s3.Next(f * 3, ctx.rate);
            v += breath.BandNorm(r.Bipolar()) * 0.08;
            break;
        }
        case Instrument::Reed: {
            double f = hz * Semitones(0.1 * std::sin(kTwoPi * (5.5 * t + vib_phase)));
            v = lp.Low(o1.Next(f, ctx.rate)) * 0.8;
            break;
        }
        case Instrument::Brass: {
            // The filter opens within 60 ms, then settles towards 0.35. For a 220 Hz note the
            // cutoff goes from 264 Hz up to 1364 and back down towards 649.
            double fenv = t < 0.06 ? t / 0.06 : 0.35 + 0.65 * std::exp(-(t - 0.06) / 0.3);
            // Brass has no filter setting before the loop, so it depends on frame 0 passing this
            // test.
            if ((i & 15) == 0) lp.Set(std::min(hz * (1.2 + 5.0 * fenv), 6000.0), 0.9, ctx.rate);
            v = lp.Low(o1.Next(hz * Semitones(0.05 * std::sin(kTwoPi * 5.0 * t)), ctx.rate)) * 0.9;
            break;
        }
        case Instrument::Strings: {
            double f = hz * Semitones(0.06 * std::sin(kTwoPi * (4.5 * t + vib_phase)));
            // The outer two oscillators sit 0.4% either side of the note, 438.24 and 441.76 Hz
            // around 440, and their slow beating gives the sound of several players.
            v = lp.Low((o1.Next(f * 0.996, ctx.rate) + o2.Next(f, ctx.rate) + o3.Next(f * 1.004, ctx.rate)) / 3.0);
            break;
        }
        case Instrument::Organ:
            v = 0.5 * (s1.Next(hz, ctx.rate) + 0.6 * s2.Next(hz * 2, ctx.rate) + 0.3 * s3.Next(hz * 3, ctx.rate) +
                       0.15 * s4.Next(hz * 4, ctx.rate));
            break;
        case Instrument::Choir: {
            double f = hz * Semitones(0.1 * std::sin(kTwoPi * (5.0 * t + vib_phase)));
            double src = 0.5 * (o1.Next(f * 0.997, ctx.rate) + o2.Next(f * 1.003, ctx.rate));
            v = (f1.BandNorm(src) + 0.5 * f2.BandNorm(src) + 0.2 * f3.BandNorm(src)) * 1.4;
            break;
        }
        case Instrument::BassBowed:
            v = lp.Low(o1.Next(hz, ctx.rate));
            break;
        case Instrument::BassDrone:
            v = 0.7 * s1.Next(hz, ctx.rate) + 0.3 * lp.Low(o1.Next(hz, ctx.rate));
            break;
        default:
            break;
        }
        v *= env * ev.vel * gain;
        AddPanned(bus.dry, start + i, v, pan);
        bus.send[start + i] += v * send;
    }
}

// Plucked strings: Karplus-Strong, a delay line one period long fed back through an
// averaging filter, with a fractional read so high notes stay in tune.
void PlayPlucked(Instrument inst, const NoteEvent& ev, RenderContext& ctx, Bus& bus, double gain, double send) {
    tools::FineRng& r = *ctx.rng;
    double period = ctx.rate / ev.hz;
    // A period under two samples means a note above half the sample rate, which the delay line
    // cannot hold; such a note stays silent.
    if (period < 2.0) return;
    bool bass = inst == Instrument::BassPluck;
    double ring = bass ? 0.6 : inst == Instrument::Harp ? 1.2 : 0.7;
    double total = ev.dur + ring;
    std::size_t start = ctx.Frame(ev.start), n = ctx.Frame(total);
    // The oldest sample read lies up to two frames beyond the whole period. At 22050 Hz a 440 Hz
    // note has a period of 50.11, reads back as far as 52 frames, and gets 53 slots, so nothing is
    // overwritten before its last use.
    std::size_t size = static_cast<std::size_t>(period) + 3;
    std::vector<double> line(size, 0.0);
    Svf tone;
    tone.Set(bass ? 900.0 : inst == Instrument::Harp ? 5000.0 : 3000.0, 0.6, ctx.rate);
    // Noise is fed in for one period only; from then on the sound is just what circulates in the
    // line.
    std::size_t excite = static_cast<std::size_t>(period);
    double g = bass ? 0.996 : 0.997;
    PanGains pan(ev.pan);
    auto at = [&](double back, std::size_t i) {
        double pos = static_cast<double>(i) - back;
        // Before the first period has passed there is nothing to read back, and a negative
        // position must not be turned into an index.
        if (pos < 0) return 0.0;
        auto k = static_cast<std::size_t>(pos);
        double frac = pos - k;
        return line[k % size] * (1.0 - frac) + line[(k + 1) % size] * frac;
    };
    for (std::size_t i = 0; i < n && start + i < bus.dry.Frames(); ++i) {
        double x = i < excite ? tone.Low(r.Bipolar()) : 0.0;
        // Averaging two neighbouring reads wears down high partials faster than low ones, as a
        // real string does. The factor `g` sets the overall loss: 0.997 over the 440 round trips
        // of one second leaves about 0.27.
        double y = x + g * 0.5 * (at(period, i) + at(period + 1.0, i));
        // The line stores the sample before envelope and gain, so the fade below does not feed
        // back into the string.
        line[i % size] = y;
        double t = ctx.Seconds(i);
        double env = t > ev.dur ? std::max(0.0, 1.0 - (t - ev.dur) / ring) : 1.0;
        double v = y * env * ev.vel * gain * 0.9;
        AddPanned(bus.dry, start + i, v, pan);
        bus.send[start + i] += v * send;
    }
}

// The held time does not cut a bell off; it only lengthens the decay. The partials are not whole
// multiples of the note, which gives the metallic tone.
void PlayBell(const NoteEvent& ev, RenderContext& ctx, Bus& bus, double gain, double send) {
    static const double kRatios[4] = {1.0, 2.756, 5.404, 8.933};
    std::size_t start = ctx.Frame(ev.start);
    PanGains pan(ev.pan);
    for (int j = 0; j < 4; ++j) {
        double hz = ev.hz * kRatios[j];
        // The ratios rise, so once one partial is too close to half the sample rate the rest are
        // too. At 22050 Hz the limit is 9922.5 Hz, and a 2000 Hz note keeps two partials.
        if (hz > ctx.rate * 0.45) break;
        // Higher partials are weaker and die sooner: a note of 0.4 s has decay times of 2, 1, 0.67
        // and 0.5 s.
        double decay = (1.6 + ev.dur) / (1.0 + j), amp = 0.5 * std::pow(0.4, j) * ev.vel * gain;
        // After five decay times the level is e^-5, under 1%, so stopping there is hardly heard.
        std::size_t n = ctx.Frame(decay * 5.0);
        Osc o(Wave::Sine);
        for (std::size_t i = 0; i < n && start + i < bus.dry.Frames(); ++i) {
            double t = ctx.Seconds(i);
            double v = o.Next(hz, ctx.rate) * amp * std::exp(-t / decay) * std::min(1.0, t / 0.002);
            AddPanned(bus.dry, start + i, v, pan);
            bus.send[start + i] += v * send;
        }
    }
}

} // namespace

// The match is exact, and an unknown word gives None, which PlayNote plays as silence. No word
// here yields BassPluck.
Instrument ParseInstrument(const std::string& name) {
    static const std::pair<const char*, Instrument> kNames[] = {
        {"flute", Instrument::Flute},     {"reed", Instrument::Reed},      {"brass", Instrument::Brass},
        {"pluck", Instrument::Pluck},     {"harp", Instrument::Harp},      {"bell", Instrument::Bell},
        {"strings", Instrument::Strings}, {"organ", Instrument::Organ},    {"choir", Instrument::Choir},
        {"bowed", Instrument::BassBowed}, {"drone", Instrument::BassDrone}};
    for (const auto& [n, i] : kNames) {
        if (name == n) return i;
    }
    return Instrument::None;
}

void PlayNote(Instrument inst, const NoteEvent& ev, RenderContext& ctx, Bus& bus, double gain, double send) {
    switch (inst) {
    case Instrument::None:
        return;
    case Instrument::Pluck:
    case Instrument::Harp:
    case Instrument::BassPluck:
        PlayPlucked(inst, ev, ctx, bus, gain, send);
        return;
    case Instrument::Bell:
        PlayBell(ev, ctx, bus, gain, send);
        return;
    default:
        PlaySustained(inst, ev, ctx, bus, gain, send);
        return;
    }
}

void PlayDrum(Drum drum, double start_s, double vel, double pan_pos, RenderContext& ctx, Bus& bus, double gain) {
    tools::FineRng& r = *ctx.rng;
    struct Recipe {
        double from, to, tone_decay, tone_amp, cutoff, noise_decay, noise_amp;
        FilterMode mode;
    };
    Recipe k{};
    switch (drum) {
    case Drum::Kick:
        k = {110, 45, 0.12, 1.0, 3000, 0.004, 0.3, FilterMode::High};
        break;
    case Drum::Snare:
        k = {185, 170, 0.04, 0.5, 1800, 0.09, 0.9, FilterMode::Band};
        break;
    case Drum::Hat:
        k = {0, 0, 0, 0, 7000, 0.025, 0.45, FilterMode::High};
        break;
    case Drum::Tom:
        k = {150, 95, 0.18, 0.9, 800, 0.05, 0.3, FilterMode::Low};
        break;
    case Drum::Taiko:
        k = {85, 52, 0.45, 1.0, 500, 0.08, 0.5, FilterMode::Low};
        break;
    case Drum::Shaker:
        k = {0, 0, 0, 0, 6000, 0.03, 0.35, FilterMode::Band};
        break;
    }
    std::size_t start = ctx.Frame(start_s);
    // Seven times the slower decay leaves under 0.1% of the level: a kick runs 0.12 * 7 + 0.01 =
    // 0.85 s.
    std::size_t n = ctx.Frame(std::max(k.tone_decay, k.noise_decay) * 7.0 + 0.01);
    Svf f;
    f.Set(k.cutoff, k.mode == FilterMode::Band ? 1.0 : 0.7, ctx.rate);
    PanGains pan(pan_pos);
    double phase = 0;
    for (std::size_t i = 0; i < n && start + i < bus.dry.Frames(); ++i) {
        double t = ctx.Seconds(i);
        double v = 0;
        // Hat and Shaker have no tone, and their tone_decay is 0, so this test also keeps the
        // division below from meeting zero.
        if (k.tone_amp > 0) {
            double hz = k.to + (k.from - k.to) * std::exp(-t / 0.03);
            // The pitch changes as it sounds, so the phase is summed step by step; multiplying the
            // current pitch by the time would bend the sweep. A kick falls from 110 Hz to about 69
            // after 30 ms.
            phase += hz / ctx.rate;
            v += std::sin(kTwoPi * phase) * std::exp(-t / k.tone_decay) * k.tone_amp;
        }
        double attack = drum == Drum::Shaker ? std::min(1.0, t / 0.01) : 1.0;
        // The filter has to take in the new noise sample before Pick reads the output for the
        // recipe's mode.
        f.Process(r.Bipolar());
        v += Pick(f, k.mode, 0.0) * std::exp(-t / k.noise_decay) * k.noise_amp * attack;
        // A hit starts at a fifth of its level and is full after 0.4 ms, which softens the click
        // but keeps the punch.
        v *= vel * gain * std::min(1.0, t / 0.0005 + 0.2);
        AddPanned(bus.dry, start + i, v, pan);
        bus.send[start + i] += v * 0.15;
    }
}

} // namespace qv::sfxgen
