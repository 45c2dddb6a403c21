// Short effects: tones, chimes, noise bursts, thuds, footsteps, clicks, pen strokes,
// creaks, jingles, metal strikes, magic sweeps and the heartbeat.
#include <array>

#include "tools/sfxgen/generators.h"

namespace qv::sfxgen {

namespace {

// A decaying sine partial added into the buffer from `start`; stops once inaudible.
void AddPartial(Audio& out, const RenderContext& ctx, std::size_t start, double hz, double amp, double decay,
                double attack = 0.001, const PanGains& pan = PanGains(0.0)) {
    // Partials close to half the sample rate are dropped, since they would alias: at 22050 Hz the
    // limit is 10584 Hz. No random numbers are drawn in this function, so a dropped partial leaves
    // the generator as it was.
    if (hz <= 0 || hz >= ctx.rate * 0.48 || amp <= 0) return;
    // After seven time constants the level is e^-7, about 0.0009 of the peak, so the rest can be
    // left out. The cap bounds the work for very long decays.
    std::size_t n = ctx.Frame(std::min(decay * 7.0 + attack, 30.0));
    double w = kTwoPi * hz / ctx.rate;
    // Rotating phasor: one multiply-add pair a sample instead of a sine call.
    double c = std::cos(w), s = std::sin(w), re = 1.0, im = 0.0;
    double fall = std::exp(-1.0 / (decay * ctx.rate)), level = amp;
    std::size_t rise = ctx.Frame(attack);
    for (std::size_t i = 0; i < n && start + i < out.Frames(); ++i) {
        // With a zero-length rise the first test fails at once, so there is no division by zero.
        double env = i < rise ? static_cast<double>(i) / rise : 1.0;
        AddPanned(out, start + i, im * level * env, pan);
        double nre = re * c - im * s;
        im = re * s + im * c;
        re = nre;
        // The decay waits for the attack to finish, so the partial reaches its full amp before it
        // falls.
        if (i >= rise) level *= fall;
        // Rounding in the repeated rotation slowly changes the phasor's length, which would change
        // the loudness of long rings.
        if ((i & 1023) == 0) { // keep the phasor on the unit circle
            double m = 1.0 / std::sqrt(re * re + im * im);
            re *= m;
            im *= m;
        }
    }
}

// A burst of filtered white noise with an exponential decay.
void AddNoiseBurst(Audio& out, const RenderContext& ctx, std::size_t start, double amp, double decay, double cutoff,
                   FilterMode mode, double q = 0.8) {
    // One random number is drawn per sample written. The decay, the sample rate and the room left
    // in the buffer therefore decide where the generator stands afterwards, and changing one burst
    // alters the later random choices.
    Svf f;
    f.Set(cutoff, q, ctx.rate);
    std::size_t n = ctx.Frame(decay * 7.0);
    double level = amp, fall = std::exp(-1.0 / (decay * ctx.rate));
    for (std::size_t i = 0; i < n && start + i < out.Frames(); ++i) {
        double x = ctx.rng->Bipolar();
        f.Process(x);
        // The raw band output peaks at q, so dividing by q brings the centre back to unit gain and
        // a sharper burst is not louder at its centre.
        double y = mode == FilterMode::Band ? f.band * (1.0 / q) : Pick(f, mode, x);
        out.Add(start + i, y * level);
        level *= fall;
    }
}

// A low body thump: a sine whose pitch falls from `from` to `to`.
void AddThump(Audio& out, const RenderContext& ctx, std::size_t start, double amp, double from, double to,
              double decay) {
    std::size_t n = ctx.Frame(decay * 7.0 + 0.002);
    double phase = 0;
    // The extra frame keeps the divisor above zero even where a millisecond rounds down to no
    // frames.
    std::size_t rise = ctx.Frame(0.001) + 1;
    for (std::size_t i = 0; i < n && start + i < out.Frames(); ++i) {
        double t = ctx.Seconds(i);
        // The pitch falls twice as fast as the level, but with a time constant of at least 4 ms.
        // From 140 to 70 Hz with decay 0.035, it has reached about 96 Hz after 17.5 ms.
        double hz = to + (from - to) * std::exp(-t / std::max(decay * 0.5, 0.004));
        // Phase is summed from the momentary pitch; computing it as hz * t would bend the falling
        // tone wrongly.
        phase += hz / ctx.rate;
        double env = std::exp(-t / decay) * std::min(1.0, static_cast<double>(i) / rise);
        out.Add(start + i, std::sin(kTwoPi * phase) * env * amp);
    }
}

// A few milliseconds of fade at the end, so a cut-off ring does not click.
void FadeOutEnd(Audio& a, const RenderContext& ctx) {
    // Limited to half the buffer, so a very short sound keeps its beginning. The loop counts back
    // from the last frame, which gets gain 0.
    std::size_t frames = a.Frames(), n = std::min<std::size_t>(ctx.Frame(0.004), frames / 2);
    for (std::size_t i = 0; i < n; ++i) {
        float g = static_cast<float>(i) / n;
        for (int c = 0; c < a.channels; ++c) a.data[(frames - 1 - i) * a.channels + c] *= g;
    }
}

std::vector<std::string> Waves() {
    return {"sine", "square", "saw", "tri", "pulse"};
}

// ---- tone: one or more pitched notes --------------------------------------------------

double ToneLength(const Params& p) {
    // The last note starts after all the steps and then sounds in full: three notes with step 0.1
    // and dur 0.15 last 0.35 seconds.
    return (static_cast<double>(p.List("notes").size()) - 1) * p.Num("step") + p.Num("dur");
}

// Every note gets fresh oscillators and a fresh filter, and is added to the buffer, so notes
// overlap when step is shorter than dur. The random generator is not used here.
void ToneRender(const Params& p, RenderContext& ctx, Audio& out) {
    Wave wave = ParseWave(p.Text("wave"));
    const auto& notes = p.List("notes");
    double dur = p.Num("dur");
    for (std::size_t k = 0; k < notes.size(); ++k) {
        std::size_t start = ctx.Frame(k * p.Num("step"));
        // Starts only grow with k, so the first one past the end finishes the loop.
        if (start >= ctx.event_end) break;
        // The second oscillator starts at another phase, so the detuned pair does not begin as one
        // doubled wave.
        Osc a(wave), b(wave, 0.37), h(Wave::Sine);
        Svf lp;
        bool filtered = p.Num("lowpass") > 0;
        if (filtered) lp.Set(p.Num("lowpass"), 0.707, ctx.rate);
        // Detune is in hundredths of a semitone, while Semitones takes whole ones.
        double detune = Semitones(p.Num("detune") / 100.0);
        std::size_t n = ctx.Frame(dur);
        for (std::size_t i = 0; i < n; ++i) {
            double t = ctx.Seconds(i);
            // The glide is linear in semitones and complete at the note's end: with glide 12 the
            // pitch is 1.41 times higher halfway and doubled at the end.
            double hz = notes[k] * Semitones(p.Num("glide") * t / dur);
            if (p.Num("vibrato") > 0) hz *= Semitones(p.Num("depth") * std::sin(kTwoPi * p.Num("vibrato") * t));
            double v = a.Next(hz, ctx.rate);
            // The factor 0.6 holds two full-scale waves to a peak near 1.2 instead of 2.
            if (p.Num("detune") > 0) v = 0.6 * (v + b.Next(hz * detune, ctx.rate));
            if (p.Num("harm") > 0) v += p.Num("harm") * h.Next(hz * 2.0, ctx.rate);
            if (filtered) v = lp.Low(v);
            out.Add(start + i, v * AdEnvelope(t, p.Num("attack"), p.Num("decay"), p.Num("release"), dur));
        }
    }
}

// ---- chime: struck bars, bells and glass ------------------------------------------------

double ChimeLength(const Params& p) {
    // Allows four time constants of the slowest partial, where about 2 percent of its level is
    // left, and at most 10 seconds. AddPartial would ring for seven, so the end of the buffer cuts
    // it.
    return (static_cast<double>(p.List("notes").size()) - 1) * p.Num("step") + std::min(p.Num("decay") * 4.0, 10.0);
}

// Builds each note from five decaying sines at fixed, mostly inharmonic ratios, which give the
// material its character, plus an optional noise tick for the blow.
void ChimeRender(const Params& p, RenderContext& ctx, Audio& out) {
    static const std::array<double, 5> kTube = {1.0, 2.756, 5.404, 8.933, 13.34};
    // The bell's first partial lies an octave below the written note; the note itself is the
    // second one.
    static const std::array<double, 5> kBell = {0.5, 1.0, 1.183, 1.506, 2.0};
    static const std::array<double, 5> kGlass = {1.0, 2.32, 4.25, 6.63, 9.38};
    const auto& ratios = p.Text("kind") == "bell" ? kBell : p.Text("kind") == "glass" ? kGlass : kTube;
    const auto& notes = p.List("notes");
    double bright = p.Num("bright");
    for (std::size_t k = 0; k < notes.size(); ++k) {
        std::size_t start = ctx.Frame(k * p.Num("step"));
        if (start >= ctx.event_end) break;
        for (std::size_t j = 0; j < ratios.size(); ++j) {
            // Higher partials weaken geometrically, more slowly when bright is high. At bright 0.5
            // the levels run 1, 0.495, 0.272 and so on.
            double amp = j == 0 ? 1.0 : std::pow(0.25 + 0.6 * bright, static_cast<double>(j)) * 0.9;
            if (p.Text("kind") == "bell" && j == 1) amp = 1.0; // the bell's strike tone is its loudest
            // Higher partials die sooner, as in struck metal: with decay 1.0 the second lasts 0.53
            // and the fifth 0.22.
            double decay = p.Num("decay") / (1.0 + 0.9 * j);
            // Each partial is mistuned by up to 0.2 percent, so repeated notes are not identical.
            // The draw happens even if AddPartial then drops the partial as too high, so pitch
            // does not shift the random sequence.
            AddPartial(out, ctx, start, notes[k] * ratios[j] * (1.0 + 0.002 * ctx.rng->Bipolar()), amp * 0.5, decay);
        }
        if (p.Num("strike") > 0) AddNoiseBurst(out, ctx, start, p.Num("strike") * 0.4, 0.003, 4000, FilterMode::High);
    }
}

// ---- noise: a filtered noise burst, swept -----------------------------------------------

double NoiseLength(const Params& p) {
    return p.Num("dur");
}

void NoiseRender(const Params& p, RenderContext& ctx, Audio& out) {
    Noise noise(*ctx.rng, ParseColor(p.Text("color")));
    FilterMode mode = ParseFilter(p.Text("filter"));
    Svf f;
    // A `to` of 0 means no sweep: the cutoff stays at `from`.
    double from = p.Num("cutoff"), to = p.Num("to") > 0 ? p.Num("to") : from, q = p.Num("q");
    // Measured from the frames being rendered instead of from dur, so that the release ends with
    // the buffer.
    double len = ctx.Seconds(ctx.frames);
    // A band's peak grows with q while its width shrinks, so the level of noise passed through it
    // grows with the square root of q. Dividing by that keeps loudness roughly even across q.
    double norm = mode == FilterMode::Band ? 1.0 / std::sqrt(q) : 1.0;
    for (std::size_t i = 0; i < ctx.frames; ++i) {
        double t = ctx.Seconds(i);
        // The sweep is even in octaves: from 1000 to 4000 Hz it passes 2000 halfway. The minimum
        // holds the final cutoff if the buffer outlasts dur. Updating every 16 samples saves most
        // of the pow and tan calls.
        if ((i & 15) == 0) f.Set(from * std::pow(to / from, std::min(1.0, t / p.Num("dur"))), q, ctx.rate);
        double x = noise.Next();
        f.Process(x);
        double y = (mode == FilterMode::Band ? f.band : Pick(f, mode, x)) * norm;
        double env = AdEnvelope(t, p.Num("attack"), p.Num("decay"), p.Num("release"), len);
        // Tremolo only lowers the level, moving it between 1 - tremdepth and 1, so it cannot push
        // the peak up.
        if (p.Num("trem") > 0) env *= 1.0 - p.Num("tremdepth") * (0.5 + 0.5 * std::sin(kTwoPi * p.Num("trem") * t));
        out.Add(i, y * env);
    }
}

// ---- thud: impacts, bashes, closing lids ------------------------------------------------

double ThudLength(const Params& p) {
    // Three hits with spacing 0.2 and dur 0.25 take 0.65 seconds.
    return (p.Num("count") - 1) * p.Num("spacing") + p.Num("dur");
}

void ThudRender(const Params& p, RenderContext& ctx, Audio& out) {
    int count = p.Int("count");
    for (int k = 0; k < count; ++k) {
        std::size_t start = ctx.Frame(k * p.Num("spacing"));
        if (start >= ctx.event_end) break;
        double vary = p.Num("vary");
        // Both draws are made even when vary is 0, so turning vary up or down does not shift the
        // noise that follows. At vary 1 the level can drop by half and the pitch can move 20
        // percent either way.
        double amp = 1.0 - vary * 0.5 * ctx.rng->Uniform();
        double pitch = 1.0 + vary * 0.2 * ctx.rng->Bipolar();
        std::size_t end = std::min(out.Frames(), start + ctx.Frame(p.Num("dur")));
        // Each hit has a buffer of its own, so the fade touches this hit alone and not the tails
        // of earlier ones it overlaps. The fade must therefore come before the mix into out.
        Audio hit(out.channels, end - start);
        AddThump(hit, ctx, 0, amp, p.Num("freq") * pitch, p.Num("to") * pitch, p.Num("decay"));
        if (p.Num("noise") > 0)
            AddNoiseBurst(hit, ctx, 0, amp * p.Num("noise"), p.Num("decay") * 0.6, p.Num("cutoff"), FilterMode::Low);
        if (p.Num("click") > 0) AddNoiseBurst(hit, ctx, 0, amp * p.Num("click"), 0.0015, 3000, FilterMode::High);
        FadeOutEnd(hit, ctx);
        // The samples are already panned and interleaved, so they are added as they stand from the
        // start of the frame.
        for (std::size_t i = 0; i < hit.data.size(); ++i) out.data[start * out.channels + i] += hit.data[i];
    }
}

// ---- step: one footstep on a surface ----------------------------------------------------

double StepLength(const Params& p) {
    // The "dun" surface gets 0.6 seconds more for its reverb to ring out.
    return p.Num("dur") + (p.Text("surface") == "dun" ? 0.6 : 0.0);
}

void StepRender(const Params& p, RenderContext& ctx, Audio& out) {
    const std::string& s = p.Text("surface");
    double heavy = p.Num("weight");
    // Heavier steps sound lower: weight 1 scales the pitches by 0.65, taking the 140 Hz start of
    // the thump to 91 Hz.
    double low = 1.0 - 0.35 * heavy;
    tools::FineRng& r = *ctx.rng;
    // The step is built dry and in mono, because the reverb takes a single input and makes both
    // sides from it.
    Audio dry(1, ctx.frames);
    if (s == "hard" || s == "dun" || s == "armor") {
        AddNoiseBurst(dry, ctx, 0, 0.7, 0.005, 2200 * low * r.Range(0.9, 1.1), FilterMode::Band, 1.6);
        AddThump(dry, ctx, 0, 0.8, 140 * low, 70 * low, 0.035);
        // A second, softer contact 30 to 50 ms later, so that the step does not sound like a
        // single knock.
        AddNoiseBurst(dry, ctx, ctx.Frame(0.03 + 0.02 * r.Uniform()), 0.25, 0.02, 3500, FilterMode::Band, 1.2);
    }
    if (s == "soft") {
        AddThump(dry, ctx, 0, 0.45, 90 * low, 50 * low, 0.05);
        for (int g = 0; g < 45; ++g) { // the crunch of grass and earth under the sole
            // The power crowds the grains towards the start: a draw of 0.5 lands at about 36 ms
            // instead of 55.
            double t = 0.11 * std::pow(r.Uniform(), 1.6);
            AddNoiseBurst(dry, ctx, ctx.Frame(t), r.Range(0.1, 0.4), 0.006, r.Range(600, 1500), FilterMode::Low);
        }
    }
    if (s == "water") {
        AddNoiseBurst(dry, ctx, 0, 0.6, 0.06, 1400, FilterMode::Band, 0.9);
        // Each bubble is a short sine whose pitch climbs as it fades: after one time constant it
        // is at 3.5 times its starting frequency.
        for (int b = 0; b < 7; ++b) {
            std::size_t at = ctx.Frame(r.Range(0.0, 0.12));
            double hz = r.Range(500, 1600), ph = 0, dec = r.Range(0.015, 0.04);
            for (std::size_t i = 0; i < ctx.Frame(dec * 6) && at + i < dry.Frames(); ++i) {
                double t = ctx.Seconds(i);
                ph += hz * (1.0 + 2.5 * t / dec) / ctx.rate;
                dry.Add(at + i, std::sin(kTwoPi * ph) * std::exp(-t / dec) * 0.3);
            }
        }
    }
    if (s == "armor") {
        // These twelve faint rings come on top of the hard step above, since "armor" passes both
        // tests.
        for (int k = 0; k < 12; ++k)
            AddPartial(dry, ctx, ctx.Frame(r.Range(0.0, 0.09)), r.Range(2800, 7000), r.Range(0.05, 0.2), 0.03);
    }
    FadeOutEnd(dry, ctx);
    Reverb room(ctx.rate, 0.75, 0.35);
    double wet = s == "dun" ? 0.6 : 0.0;
    for (std::size_t i = 0; i < ctx.frames; ++i) {
        double x = dry.data[i], l = 0, rr = 0;
        // Without wet signal the reverb is not run; l and rr stay 0 and both sides get the plain
        // step.
        if (wet > 0) room.Process(x, l, rr);
        out.AddStereo(i, x + wet * l, x + wet * rr);
    }
}

// ---- click: ticks, latches, tumblers ----------------------------------------------------

double ClickLength(const Params& p) {
    // Eight time constants after the last tick, plus 5 ms: with count 1 and decay 0.004 that is 37
    // ms.
    return (p.Num("count") - 1) * p.Num("spacing") + p.Num("decay") * 8.0 + 0.005;
}

void ClickRender(const Params& p, RenderContext& ctx, Audio& out) {
    tools::FineRng& r = *ctx.rng;
    for (int k = 0; k < p.Int("count"); ++k) {
        // Full jitter moves a tick by up to half the spacing either way.
        double t = k * p.Num("spacing") + p.Num("jitter") * p.Num("spacing") * 0.5 * r.Bipolar();
        // The first tick can be moved to before zero, and a frame index cannot be negative, so it
        // is held at the start.
        std::size_t start = ctx.Frame(std::max(0.0, t));
        if (start >= ctx.event_end) continue;
        double vary = p.Num("vary");
        double amp = 1.0 - vary * 0.6 * r.Uniform();
        double hz = p.Num("freq") * (1.0 + vary * 0.3 * r.Bipolar());
        double mix = p.Num("noise");
        // The mix splits one amplitude between filtered noise and a sine at the same pitch: 0 is
        // all ring, 1 is all noise, and 0.25 gives a quarter to the noise.
        if (mix > 0) AddNoiseBurst(out, ctx, start, amp * mix, p.Num("decay"), hz, FilterMode::Band, p.Num("q"));
        if (mix < 1) AddPartial(out, ctx, start, hz, amp * (1.0 - mix), p.Num("decay"), 0.0003);
    }
}

// ---- scratch: pen on paper --------------------------------------------------------------

double ScratchLength(const Params& p) {
    return p.Num("dur");
}

void ScratchRender(const Params& p, RenderContext& ctx, Audio& out) {
    tools::FineRng& r = *ctx.rng;
    int strokes = p.Int("strokes");
    double slot = p.Num("dur") / strokes;
    for (int k = 0; k < strokes; ++k) {
        // With dur 0.6, six strokes and gap 0.3, each slot is 0.1 seconds and a stroke fills 0.049
        // to 0.07 of it.
        double len = slot * (1.0 - p.Num("gap")) * r.Range(0.7, 1.0);
        // The stroke is placed at random within the time its slot has to spare, so it ends before
        // the next slot begins.
        double t0 = k * slot + r.Uniform() * (slot - len);
        std::size_t start = ctx.Frame(t0), n = ctx.Frame(len);
        if (start >= ctx.event_end) break;
        Svf f;
        // The cutoff drifts over the stroke by up to half its value, up or down, so that strokes
        // differ in direction.
        double hz = p.Num("cutoff") * r.Range(0.7, 1.4), dir = r.Bipolar() * 0.5;
        double grain = r.Range(60, 140);
        for (std::size_t i = 0; i < n; ++i) {
            double u = static_cast<double>(i) / n;
            if ((i & 15) == 0) f.Set(hz * (1.0 + dir * u), p.Num("q"), ctx.rate);
            // The half sine starts and ends at zero, so strokes do not click. The faster wobble,
            // between 0.2 and 1, imitates the grain of the paper.
            double env = std::sin(kPi * u) * (0.6 + 0.4 * std::sin(kTwoPi * grain * ctx.Seconds(i)));
            // Band gives the unscaled output, so the square root of q evens out the loudness as in
            // NoiseRender.
            out.Add(start + i, f.Band(r.Bipolar()) * env / std::sqrt(p.Num("q")));
        }
    }
}

// ---- creak: hinges and old wood ---------------------------------------------------------

double CreakLength(const Params& p) {
    return p.Num("dur");
}

// Works in two passes: first a train of single-sample pulses, then three fixed resonators that
// ring at each pulse and give the wood its voice.
void CreakRender(const Params& p, RenderContext& ctx, Audio& out) {
    tools::FineRng& r = *ctx.rng;
    double dur = p.Num("dur"), rough = p.Num("rough");
    std::vector<double> pulses(ctx.frames, 0.0);
    // Stick-slip: the hinge catches and lets go at a rate that drifts from freq to `to`.
    for (double t = 0; t < dur;) {
        std::size_t at = ctx.Frame(t);
        // The first test also guards the write into pulses, which holds exactly ctx.frames values.
        if (at >= ctx.frames || at >= ctx.event_end) break;
        // The envelope scales the pulses and not the output, so the resonators still ring on
        // naturally after the last one.
        pulses[at] += AdEnvelope(t, p.Num("attack"), 0, p.Num("release"), dur) * (1.0 + 0.4 * rough * r.Bipolar());
        // The drift is geometric: from 40 to 25 pulses a second it passes about 31.6 halfway.
        double rate = p.Num("freq") * std::pow(p.Num("to") / p.Num("freq"), t / dur);
        rate *= 1.0 + 0.5 * rough * r.Bipolar();
        // The floor of one pulse a second keeps the step positive and at most one second long, so
        // the loop moves on whatever the roughness does.
        t += 1.0 / std::max(rate, 1.0);
    }
    Svf a, b, body;
    // The resonators sit at unrelated multiples of res, so they do not merge into one clear note.
    // BandNorm gives them unit gain, which leaves the balance to the weights in the mix.
    a.Set(p.Num("res"), p.Num("q"), ctx.rate);
    b.Set(p.Num("res") * 2.37, p.Num("q") * 0.8, ctx.rate);
    body.Set(p.Num("res") * 0.45, 3.0, ctx.rate);
    for (std::size_t i = 0; i < ctx.frames; ++i) {
        double x = pulses[i];
        out.Add(i, a.BandNorm(x) * 1.0 + b.BandNorm(x) * 0.6 + body.BandNorm(x) * 0.5);
    }
}

// ---- jingle: coins, chain, shards -------------------------------------------------------

double JingleLength(const Params& p) {
    return p.Num("dur") + p.Num("decay") * 6.0;
}

void JingleRender(const Params& p, RenderContext& ctx, Audio& out) {
    tools::FineRng& r = *ctx.rng;
    // A high below low is raised to low, so all pieces then share one base pitch.
    double lo = p.Num("low"), hi = std::max(p.Num("high"), lo), bright = p.Num("bright");
    for (int k = 0; k < p.Int("count"); ++k) {
        // Settle raises the exponent from 1 to 3, crowding the hits towards the start like coins
        // coming to rest: at settle 1 a draw of 0.5 lands at an eighth of dur.
        double t = p.Num("dur") * std::pow(r.Uniform(), 1.0 + 2.0 * p.Num("settle"));
        std::size_t start = ctx.Frame(t);
        // The times come in random order, so a late hit is skipped and the loop goes on to the
        // others.
        if (start >= ctx.event_end) continue;
        // Even in octaves instead of in Hz: a draw of 0.5 between 2500 and 6500 gives about 4031
        // Hz.
        double hz = lo * std::pow(hi / lo, r.Uniform());
        double amp = r.Range(0.3, 1.0) * 0.5;
        // A mono buffer skips this draw, so the same seed gives different pieces in mono and in
        // stereo. All three partials of one piece share the position.
        PanGains pan(out.channels == 2 ? r.Range(-0.6, 0.6) : 0.0);
        AddPartial(out, ctx, start, hz, amp, p.Num("decay"), 0.0005, pan);
        AddPartial(out, ctx, start, hz * r.Range(1.45, 1.6), amp * 0.5 * bright, p.Num("decay") * 0.6, 0.0005, pan);
        AddPartial(out, ctx, start, hz * r.Range(2.3, 2.6), amp * 0.3 * bright, p.Num("decay") * 0.4, 0.0005, pan);
    }
}

// ---- strike: anvil, blade, plate --------------------------------------------------------

double StrikeLength(const Params& p) {
    // Leaves five time constants after the last blow, when the slowest partial is below 1 percent.
    return (p.Num("count") - 1) * p.Num("interval") + p.Num("decay") * 5.0;
}

void StrikeRender(const Params& p, RenderContext& ctx, Audio& out) {
    static const std::array<double, 6> kAnvil = {1.0, 2.52, 4.11, 5.74, 7.3, 9.1};
    static const std::array<double, 6> kBlade = {1.0, 1.98, 3.7, 5.9, 8.3, 11.0};
    static const std::array<double, 6> kPlate = {1.0, 1.59, 2.14, 2.65, 3.16, 3.65};
    const std::string& kind = p.Text("kind");
    // Any kind other than "blade" or "plate" uses the anvil ratios.
    const auto& ratios = kind == "blade" ? kBlade : kind == "plate" ? kPlate : kAnvil;
    tools::FineRng& r = *ctx.rng;
    for (int k = 0; k < p.Int("count"); ++k) {
        // Full jitter moves a blow by up to 0.3 of the interval, less than half, so neighbouring
        // blows keep their order.
        double t = k * p.Num("interval") + p.Num("jitter") * p.Num("interval") * 0.3 * r.Bipolar();
        std::size_t start = ctx.Frame(std::max(0.0, t));
        if (start >= ctx.event_end) continue;
        double amp = 1.0 - p.Num("jitter") * 0.3 * r.Uniform();
        double base = p.Num("freq") * (1.0 + 0.01 * r.Bipolar());
        for (std::size_t j = 0; j < ratios.size(); ++j) {
            // At bright 0.5 each partial has about 0.7 of the level of the one below it.
            double a = amp * 0.45 * std::pow(0.3 + 0.6 * p.Num("bright"), static_cast<double>(j) * 0.7);
            AddPartial(out, ctx, start, base * ratios[j], a, p.Num("decay") / (1.0 + 0.5 * j), 0.0004);
        }
        // The dull weight behind the ring: a falling low sine and a very short burst, both scaled
        // by the blow's own level.
        if (p.Num("thump") > 0) {
            AddThump(out, ctx, start, amp * p.Num("thump"), 160, 70, 0.04);
            AddNoiseBurst(out, ctx, start, amp * p.Num("thump") * 0.5, 0.004, 2500, FilterMode::Band, 1.0);
        }
    }
}

// ---- sweep: spells and portals ----------------------------------------------------------

double SweepLength(const Params& p) {
    return p.Num("dur");
}

void SweepRender(const Params& p, RenderContext& ctx, Audio& out) {
    tools::FineRng& r = *ctx.rng;
    double dur = p.Num("dur"), from = p.Num("freq"), to = p.Num("to");
    bool arch = p.Text("curve") == "arch";
    int voices = p.Int("voices");
    Wave wave = ParseWave(p.Text("wave"));
    for (int v = 0; v < voices; ++v) {
        Osc osc(wave, r.Uniform());
        // Voices stack in equal steps, each slightly mistuned: spread 7 puts three voices near 0,
        // 7 and 14 semitones.
        double ratio = Semitones(v * p.Num("spread") + 0.08 * r.Bipolar());
        double amp = 0.6 / (1.0 + 0.5 * v);
        // Voices spread evenly from half left to half right, so three sit at -0.5, 0 and 0.5. A
        // single voice is centred, which also avoids dividing by zero.
        PanGains pan(out.channels == 2 ? (voices > 1 ? -0.5 + 1.0 * v / (voices - 1) : 0.0) : 0.0);
        double vib_phase = r.Uniform();
        for (std::size_t i = 0; i < ctx.Frame(dur) && i < ctx.frames; ++i) {
            double t = ctx.Seconds(i), u = t / dur;
            // An arch reaches `to` in the middle and returns to `from`; a line arrives there at
            // the end.
            double shape = arch ? std::sin(kPi * u) : u;
            // From 400 to 1200 Hz along a line, the pitch passes about 693 Hz halfway.
            double hz = from * std::pow(to / from, shape) * ratio;
            // Each voice has its own vibrato phase, so the voices do not waver in step.
            hz *= Semitones(p.Num("depth") * std::sin(kTwoPi * (p.Num("vibrato") * t + vib_phase)));
            double env = AdEnvelope(t, p.Num("attack"), 0, p.Num("release"), dur);
            AddPanned(out, i, osc.Next(hz, ctx.rate) * env * amp, pan);
        }
    }
    // The count grows with length: sparkle 0.3 over 0.6 seconds gives 7.2, cut to 7.
    int sparks = static_cast<int>(p.Num("sparkle") * 40.0 * dur);
    for (int k = 0; k < sparks; ++k) {
        double t = r.Uniform() * dur * 0.9;
        // The sweep's envelope is read once, at the spark's start, so sparks swell and fade with
        // the sweep while each keeps its own decay.
        double env = AdEnvelope(t, p.Num("attack"), 0, p.Num("release"), dur);
        PanGains pan(out.channels == 2 ? r.Bipolar() * 0.7 : 0.0);
        AddPartial(out, ctx, ctx.Frame(t), r.Range(2500, 7500), 0.15 * env, r.Range(0.03, 0.09), 0.001, pan);
    }
}

// ---- heartbeat: lub-dub -----------------------------------------------------------------

double HeartLength(const Params& p) {
    return p.Num("beats") * 60.0 / p.Num("bpm");
}

void HeartRender(const Params& p, RenderContext& ctx, Audio& out) {
    double period = 60.0 / p.Num("bpm"), pitch = p.Num("pitch");
    for (int k = 0; k < p.Int("beats"); ++k) {
        // The gap is a fraction of the beat, so it shrinks as the heart speeds up: at 72 bpm a gap
        // of 0.3 is 0.25 seconds.
        std::size_t lub = ctx.Frame(k * period), dub = ctx.Frame(k * period + p.Num("gap") * period);
        // Only the first sound is tested; a second one that falls beyond the buffer writes
        // nothing.
        if (lub >= ctx.event_end) break;
        // The first sound is lower and longer than the second: pitch 55 falls from 71.5 to 44 Hz
        // here, and from 82.5 to about 52 Hz for the other.
        AddThump(out, ctx, lub, 1.0, pitch * 1.3, pitch * 0.8, 0.06);
        AddNoiseBurst(out, ctx, lub, 0.25, 0.03, 180, FilterMode::Low);
        AddThump(out, ctx, dub, p.Num("dub"), pitch * 1.5, pitch * 0.95, 0.045);
        AddNoiseBurst(out, ctx, dub, 0.2 * p.Num("dub"), 0.025, 220, FilterMode::Low);
    }
}

} // namespace

// Appends one entry per effect, joining its parameter rules to its length and render functions.
// The functions look parameters up by these same names, so a renamed key or choice must change in
// both places.
void AddEffectGenerators(std::vector<Generator>& g) {
    ParamRule attack = Num("attack", 0.005, 0, 10), release = Num("release", 0.03, 0, 10);
    g.push_back(
        {"tone",
         {NoteList("notes", "A4"), Num("step", 0.1, 0, 5), Num("dur", 0.15, 0.005, 10), Choice("wave", "sine", Waves()),
          Num("glide", 0, -48, 48), attack, Num("decay", 0, 0, 10), release, Num("vibrato", 0, 0, 30),
          Num("depth", 0.2, 0, 4), Num("detune", 0, 0, 50), Num("lowpass", 0, 0, 20000), Num("harm", 0, 0, 1)},
         true,
         ToneLength,
         ToneRender});
    g.push_back(
        {"chime",
         {NoteList("notes", "C6"), Num("step", 0.12, 0, 5), Num("decay", 1.0, 0.02, 10), Num("bright", 0.5, 0, 1),
          Num("strike", 0.3, 0, 1), Choice("kind", "tube", {"tube", "bell", "glass"})},
         true,
         ChimeLength,
         ChimeRender});
    // The lower limits matter to NoiseRender, which divides by dur, by the starting cutoff and by
    // the square root of q. Decay and `to` may be 0, because both have a meaning there.
    g.push_back(
        {"noise",
         {Choice("color", "white", {"white", "pink", "brown"}), Choice("filter", "lp", {"none", "lp", "hp", "bp"}),
          Num("cutoff", 1000, 20, 20000), Num("to", 0, 0, 20000), Num("q", 0.7, 0.1, 40), Num("dur", 0.3, 0.005, 60),
          attack, Num("decay", 0, 0, 60), Num("release", 0.05, 0, 10), Num("trem", 0, 0, 60),
          Num("tremdepth", 0.5, 0, 1)},
         false,
         NoiseLength,
         NoiseRender});
    g.push_back({"thud",
                 {Num("freq", 90, 20, 4000), Num("to", 45, 20, 4000), Num("dur", 0.25, 0.02, 5),
                  Num("decay", 0.08, 0.002, 3), Num("noise", 0.3, 0, 1), Num("cutoff", 900, 50, 16000),
                  Num("click", 0.2, 0, 1), Num("count", 1, 1, 32), Num("spacing", 0.2, 0, 5), Num("vary", 0, 0, 1)},
                 true,
                 ThudLength,
                 ThudRender});
    g.push_back({"step",
                 {Choice("surface", "hard", {"hard", "soft", "dun", "water", "armor"}), Num("dur", 0.25, 0.05, 2),
                  Num("weight", 0.5, 0, 1)},
                 true,
                 StepLength,
                 StepRender});
    // Noise must stay within 0 to 1, since ClickRender gives the ring what is left of it.
    g.push_back(
        {"click",
         {Num("count", 1, 1, 128), Num("spacing", 0.05, 0, 5), Num("jitter", 0, 0, 1), Num("freq", 3000, 50, 12000),
          Num("decay", 0.004, 0.0003, 1), Num("noise", 0.5, 0, 1), Num("q", 4, 0.5, 60), Num("vary", 0, 0, 1)},
         true,
         ClickLength,
         ClickRender});
    g.push_back({"scratch",
                 {Num("strokes", 6, 1, 64), Num("dur", 0.6, 0.05, 10), Num("cutoff", 3000, 200, 12000),
                  Num("q", 1.5, 0.3, 20), Num("gap", 0.3, 0, 0.9)},
                 true,
                 ScratchLength,
                 ScratchRender});
    // CreakRender divides by freq and raises a ratio of `to` and freq to a power, so both need
    // limits above zero.
    g.push_back(
        {"creak",
         {Num("freq", 40, 2, 2000), Num("to", 25, 2, 2000), Num("dur", 0.8, 0.05, 10), Num("rough", 0.3, 0, 1),
          Num("res", 700, 50, 8000), Num("q", 12, 0.5, 60), Num("attack", 0.05, 0, 5), Num("release", 0.15, 0, 5)},
         true,
         CreakLength,
         CreakRender});
    g.push_back({"jingle",
                 {Num("count", 12, 1, 400), Num("dur", 0.5, 0.01, 30), Num("low", 2500, 100, 16000),
                  Num("high", 6500, 100, 16000), Num("decay", 0.12, 0.003, 3), Num("settle", 0.5, 0, 1),
                  Num("bright", 0.5, 0, 1)},
                 true,
                 JingleLength,
                 JingleRender});
    g.push_back({"strike",
                 {Num("freq", 600, 40, 8000), Num("count", 1, 1, 256), Num("interval", 0.6, 0.01, 10),
                  Num("jitter", 0, 0, 1), Num("decay", 0.5, 0.005, 8), Num("thump", 0.3, 0, 1),
                  Num("bright", 0.5, 0, 1), Choice("kind", "anvil", {"anvil", "blade", "plate"})},
                 true,
                 StrikeLength,
                 StrikeRender});
    g.push_back({"sweep",
                 {NoteKey("freq", "400"), NoteKey("to", "1200"), Num("dur", 0.6, 0.02, 20), Num("voices", 3, 1, 12),
                  Num("spread", 7, 0, 24), Choice("wave", "sine", Waves()), Num("vibrato", 5, 0, 30),
                  Num("depth", 0.3, 0, 4), Num("sparkle", 0.3, 0, 1), Num("attack", 0.05, 0, 10),
                  Num("release", 0.2, 0, 10), Choice("curve", "line", {"line", "arch"})},
                 true,
                 SweepLength,
                 SweepRender});
    // The gap stops at 0.6 of a beat, so the second sound starts well before the next beat.
    g.push_back({"heartbeat",
                 {Num("bpm", 72, 20, 240), Num("beats", 4, 1, 128), Num("pitch", 55, 20, 400), Num("dub", 0.7, 0, 1),
                  Num("gap", 0.3, 0.05, 0.6)},
                 true,
                 HeartLength,
                 HeartRender});
}

} // namespace qv::sfxgen
