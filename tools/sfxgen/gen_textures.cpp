// Textures for ambience and elemental effects: fire, water, wind, rumble, drones, and the
// creatures of the night and the marsh.
#include "tools/sfxgen/generators.h"

namespace qv::sfxgen {

namespace {

// Synthesises ambience from noise, filters and oscillators, with one renderer per texture. Fire,
// water, wind, rumble and drone fill the whole buffer under an envelope, while birds, insects and
// frogs scatter short calls timed against ctx.event_end. The renderers add their sound to `out`
// and take their randomness from ctx.rng, so adding, removing or reordering a draw changes what
// follows it. AddTextureGenerators pairs each renderer with its parameter rules and with this
// length function.
double DurLength(const Params& p) {
    return p.Num("dur");
}

// Envelope over the whole buffer: in a loop the buffer is longer than `dur`, and the
// texture must run to its end.
double BedEnvelope(const Params& p, const RenderContext& ctx, std::size_t i) {
    // The decay is fixed at 0 here; RumbleRender has a decay parameter and so calls AdEnvelope
    // itself.
    return AdEnvelope(ctx.Seconds(i), p.Num("attack"), 0, p.Num("release"), ctx.Seconds(ctx.frames));
}

// ---- crackle: fire --------------------------------------------------------------------

void CrackleRender(const Params& p, RenderContext& ctx, Audio& out) {
    tools::FineRng& r = *ctx.rng;
    Noise brown(r, NoiseColor::Brown);
    Svf pops, hiss, roar;
    pops.Set(p.Num("bright"), 1.2, ctx.rate);
    hiss.Set(4500, 0.7, ctx.rate);
    roar.Set(320, 0.8, ctx.rate);
    Wander swell(r, 0.7, ctx.rate), flicker(r, 3.0, ctx.rate);
    // Turns pops per second into a chance per sample: a density of 30 at 48000 samples a second
    // gives 0.000625. `pop` is the current pop's level and `fall` its decay per sample.
    double chance = p.Num("density") / ctx.rate, pop = 0, fall = 0;
    for (std::size_t i = 0; i < ctx.frames; ++i) {
        if (r.Uniform() < chance) {
            // The power makes most pops faint and a few loud: a draw of 0.5 becomes about 0.18. A
            // new pop replaces the level of the one still fading rather than adding to it.
            pop = std::pow(r.Uniform(), 2.5);
            // A per-sample factor that lets the level fall to 1/e in 0.8 to 5 ms.
            fall = std::exp(-1.0 / (r.Range(0.0008, 0.005) * ctx.rate));
        }
        // The level is applied before the filter, so the filter can ring on a little after the
        // burst itself has died.
        double popped = pops.BandNorm(r.Bipolar() * pop) * 1.6;
        pop *= fall;
        double bed = hiss.High(r.Bipolar()) * 0.12 * p.Num("hiss") * (1.0 + 0.5 * flicker.Next());
        bed += roar.Low(brown.Next()) * 0.8 * p.Num("roar");
        double level = 1.0 - p.Num("swell") * 0.4 * (1.0 + swell.Next());
        out.Add(i, (popped + bed) * level * BedEnvelope(p, ctx, i));
    }
}

// ---- water: bubbling, lapping, rushing --------------------------------------------------

void WaterRender(const Params& p, RenderContext& ctx, Audio& out) {
    tools::FineRng& r = *ctx.rng;
    // `phase` counts cycles, `hz` is the starting pitch, `t` the age in seconds and `dec` the time
    // constant of the fade.
    struct Bubble {
        double phase, hz, t, dec, amp, pan;
    };
    std::vector<Bubble> live;
    Noise pink(r, NoiseColor::Pink);
    Svf flow;
    Wander drift(r, 0.8, ctx.rate), lap_wander(r, 0.3, ctx.rate);
    // Raising `hi` to at least `lo` covers settings where the two ranges cross; the bubbles then
    // all start at `lo`.
    double lo = p.Num("low"), hi = std::max(p.Num("high"), lo), dt = 1.0 / ctx.rate;
    for (std::size_t i = 0; i < ctx.frames; ++i) {
        double t = ctx.Seconds(i);
        double lap = 1.0;
        // Swings between 0 and 1, with a wandering phase so that the waves do not come like
        // clockwork. At a lap of 0 the factor stays 1 and the water runs evenly.
        if (p.Num("lap") > 0) lap = 0.5 + 0.5 * std::sin(kTwoPi * p.Num("lap") * t + 1.5 * lap_wander.Next());
        // Squaring thins the bubbles sharply between waves: at half lap only a quarter as many
        // start.
        if (r.Uniform() < p.Num("density") * lap * lap / ctx.rate) {
            // Spreads pitches evenly by ratio rather than by hertz: between 300 and 1500 a draw of
            // 0.5 gives about 671, not 900.
            double hz = lo * std::pow(hi / lo, r.Uniform());
            // Higher bubbles die faster: the square root leaves 600 Hz unchanged and halves the
            // decay at 2400 Hz.
            live.push_back({0.0, hz, 0.0, p.Num("size") * r.Range(0.5, 1.5) * std::sqrt(600.0 / hz), r.Range(0.2, 1.0),
                            out.channels == 2 ? r.Bipolar() * 0.7 : 0.0});
        }
        double l = 0, rr = 0;
        for (Bubble& b : live) {
            // The pitch rises with age, reaching 2.8 times its start after one time constant.
            // Adding up the phase step by step keeps the wave continuous while the pitch moves.
            b.phase += b.hz * (1.0 + 1.8 * b.t / b.dec) * dt;
            double v = std::sin(kTwoPi * b.phase) * b.amp * std::exp(-b.t / b.dec) * 0.35;
            l += v * (1.0 - b.pan);
            rr += v * (1.0 + b.pan);
            b.t += dt;
        }
        // After six time constants a bubble is at about 0.25% of its level. Dropping it keeps the
        // list short, which matters because the list is walked for every sample.
        std::erase_if(live, [](const Bubble& b) { return b.t > b.dec * 6.0; });
        // Retuning every 32nd sample saves work, and since sample 0 is among them the filter is
        // set before its first use. A drift of 1 raises the cutoff by a factor of about 1.32.
        if ((i & 31) == 0) flow.Set(p.Num("cutoff") * std::pow(2.0, 0.4 * drift.Next()), 0.6, ctx.rate);
        // The flow follows the waves but keeps at least 60% of its level in the troughs.
        double bed = flow.Low(pink.Next()) * p.Num("flow") * 1.6 * (0.6 + 0.4 * lap);
        double env = BedEnvelope(p, ctx, i);
        out.AddStereo(i, (l * 0.5 + bed) * env, (rr * 0.5 + bed) * env);
    }
}

// ---- wind -------------------------------------------------------------------------------

void WindRender(const Params& p, RenderContext& ctx, Audio& out) {
    tools::FineRng& r = *ctx.rng;
    Noise noise(r, ParseColor(p.Text("color")));
    Svf f;
    // Gusts set both loudness and cutoff; the faster whirl only stirs the cutoff, so the tone
    // keeps moving within a gust.
    Wander gust(r, p.Num("speed"), ctx.rate), whirl(r, p.Num("speed") * 2.3, ctx.rate);
    FilterMode mode = ParseFilter(p.Text("filter"));
    double q = p.Num("q");
    for (std::size_t i = 0; i < ctx.frames; ++i) {
        double g = gust.Next();
        if ((i & 15) == 0) {
            double w = whirl.Next();
            // The sweep is in octaves. With cutoff 500, sweep 0.5, a gust of 1 and no whirl, the
            // filter moves to about 758, so stronger wind also sounds brighter.
            f.Set(p.Num("cutoff") * std::pow(2.0, p.Num("sweep") * (1.2 * g + 0.4 * w)), q, ctx.rate);
        }
        f.Process(noise.Next());
        // Dividing by the root of q offsets the gain of a narrow band, so that raising q sharpens
        // the whistle without making it much louder.
        double y = mode == FilterMode::Band ? f.band / std::sqrt(q) : Pick(f, mode, 0.0);
        // At a gust setting of 0 this is a constant 1; at 1 it becomes 0.5 + 0.5 * g.
        double amp = (1.0 - p.Num("gust") * 0.5) + p.Num("gust") * 0.5 * g;
        out.Add(i, y * amp * 2.0 * BedEnvelope(p, ctx, i));
    }
}

// ---- rumble: earth, thunder, the deep gap -----------------------------------------------

void RumbleRender(const Params& p, RenderContext& ctx, Audio& out) {
    tools::FineRng& r = *ctx.rng;
    Noise brown(r, NoiseColor::Brown);
    Svf a, b, crack;
    // Two equal low-passes in series cut the highs more steeply than one, leaving mostly the deep
    // part of the noise.
    a.Set(p.Num("cutoff"), 0.7, ctx.rate);
    b.Set(p.Num("cutoff"), 0.7, ctx.rate);
    crack.Set(1600, 0.6, ctx.rate);
    Wander mod(r, p.Num("speed"), ctx.rate);
    double len = ctx.Seconds(ctx.frames), gate = 1.0;
    for (std::size_t i = 0; i < ctx.frames; ++i) {
        double t = ctx.Seconds(i);
        double body = b.Low(a.Low(brown.Next())) * 3.0;
        double amp = (1.0 - p.Num("depth") * 0.5) + p.Num("depth") * 0.5 * mod.Next();
        double v = body * amp;
        // By 1.2 s the crack's own decay is under 1% of its start, so the work can stop there.
        if (p.Num("crack") > 0 && t < 1.2) {
            // The chance is per sample, so at 48000 samples a second the gate jumps about 190
            // times a second. Between jumps it fades, halving in about 1400 samples, which gives
            // the crack its torn edge.
            if (r.Uniform() < 0.004) gate = r.Range(0.2, 1.0); // the splitting of the sky
            gate *= 0.9995;
            v += crack.Band(r.Bipolar()) * p.Num("crack") * std::exp(-t / 0.25) * gate * 1.5;
        }
        out.Add(i, v * AdEnvelope(t, p.Num("attack"), p.Num("decay"), p.Num("release"), len));
    }
}

// ---- drone: held chords, organ and choir pads -------------------------------------------

void DroneRender(const Params& p, RenderContext& ctx, Audio& out) {
    tools::FineRng& r = *ctx.rng;
    const std::string& wave = p.Text("wave");
    const auto& notes = p.List("notes");
    // Converts cents to a frequency ratio. One oscillator is divided by it and the other
    // multiplied, so a detune of 8 leaves them 16 cents apart and beating slowly.
    double detune = Semitones(p.Num("detune") / 100.0);
    for (std::size_t n = 0; n < notes.size(); ++n) {
        // The organ is built from sine harmonics, while the choir needs a saw, rich in overtones,
        // for its two resonant filters to shape.
        Wave w = wave == "organ" ? Wave::Sine : wave == "choir" ? Wave::Saw : ParseWave(wave);
        Osc o1(w, r.Uniform()), o2(w, r.Uniform()), h2(Wave::Sine), h3(Wave::Sine), h4(Wave::Sine);
        Svf lp, f1, f2;
        lp.Set(p.Num("cutoff"), 0.7, ctx.rate);
        f1.Set(650, 5, ctx.rate);
        f2.Set(1080, 7, ctx.rate);
        double lfo_phase = r.Uniform(), hz = notes[n];
        // Spreads the notes from left to right: three notes sit at -0.6, 0 and 0.6. A single note
        // is centred, which also avoids dividing by zero.
        PanGains pan(out.channels == 2 ? (notes.size() > 1 ? -0.6 + 1.2 * n / (notes.size() - 1) : 0.0) : 0.0);
        for (std::size_t i = 0; i < ctx.frames; ++i) {
            double t = ctx.Seconds(i);
            double v;
            if (wave == "organ") {
                v = o1.Next(hz, ctx.rate) + 0.5 * h2.Next(hz * 2, ctx.rate) + 0.3 * h3.Next(hz * 3, ctx.rate) +
                    0.15 * h4.Next(hz * 4, ctx.rate);
                v *= 0.5;
            } else {
                v = 0.5 * (o1.Next(hz / detune, ctx.rate) + o2.Next(hz * detune, ctx.rate));
                if (wave == "choir") v = f1.BandNorm(v) + 0.6 * f2.BandNorm(v);
            }
            v = lp.Low(v);
            // The level moves between 1 and 1 - depth. Each note has its own random phase, so the
            // notes of a chord swell at different moments.
            double swell = 1.0 - p.Num("depth") * 0.5 * (1.0 + std::sin(kTwoPi * (p.Num("swell") * t + lfo_phase)));
            AddPanned(out, i, v * swell * BedEnvelope(p, ctx, i) * 0.6, pan);
        }
    }
    // Up to six sparks a second: full shimmer over 10 s gives 60. They are added straight to the
    // output and bypass the drone's envelope.
    int sparks = static_cast<int>(p.Num("shimmer") * 6.0 * ctx.Seconds(ctx.frames));
    for (int k = 0; k < sparks; ++k) {
        std::size_t at = ctx.Frame(r.Uniform() * ctx.Seconds(ctx.frames));
        // Each spark sounds two or three octaves above one of the held notes, so it stays in
        // harmony with them.
        double hz = notes[r.Int(0, static_cast<int>(notes.size()) - 1)] * (r.Chance(0.5) ? 4.0 : 8.0);
        Osc o(Wave::Sine);
        double dec = r.Range(0.3, 0.9), pan = out.channels == 2 ? r.Bipolar() * 0.8 : 0.0;
        for (std::size_t i = 0; i < ctx.Frame(dec * 6) && at + i < ctx.frames; ++i) {
            double t = ctx.Seconds(i);
            // The 50 ms rise lets the spark fade in instead of starting with a click.
            out.Add(at + i, o.Next(hz, ctx.rate) * std::exp(-t / dec) * std::min(1.0, t / 0.05) * 0.08, pan);
        }
    }
}

// ---- birds: chirps and trills -----------------------------------------------------------

void BirdsRender(const Params& p, RenderContext& ctx, Audio& out) {
    tools::FineRng& r = *ctx.rng;
    double span = ctx.Seconds(ctx.event_end);
    // Adding 0.5 rounds to the nearest count: a density of 1.5 over 2 s gives three calls.
    int calls = static_cast<int>(p.Num("density") * span + 0.5);
    for (int c = 0; c < calls; ++c) {
        double t = r.Uniform() * span;
        int notes = r.Int(1, 5);
        // An even spread by ratio, which also works if `low` is above `high`.
        double base = p.Num("low") * std::pow(p.Num("high") / p.Num("low"), r.Uniform());
        double pan = out.channels == 2 ? r.Bipolar() * 0.8 : 0.0, level = r.Range(0.3, 1.0);
        for (int n = 0; n < notes; ++n) {
            double len = r.Range(0.04, 0.14), bend = r.Range(-0.5, 0.7), trill = p.Num("trill") * r.Range(20, 45);
            std::size_t at = ctx.Frame(t);
            Osc o(Wave::Sine);
            for (std::size_t i = 0; i < ctx.Frame(len) && at + i < ctx.frames; ++i) {
                double u = static_cast<double>(i) / ctx.Frame(len);
                // u * len is the time in seconds since the note began, so `trill` is a rate in
                // hertz. The bend leads the pitch in a straight line to between 0.5 and 1.7 times
                // the base.
                double hz = base * (1.0 + bend * u) * (1.0 + 0.06 * std::sin(kTwoPi * trill * u * len));
                out.Add(at + i, o.Next(hz, ctx.rate) * std::sin(kPi * u) * level * 0.4, pan);
            }
            t += len + r.Range(0.02, 0.09);
        }
    }
}

// ---- insects: crickets ------------------------------------------------------------------

void InsectsRender(const Params& p, RenderContext& ctx, Audio& out) {
    tools::FineRng& r = *ctx.rng;
    for (int v = 0; v < p.Int("voices"); ++v) {
        double hz = p.Num("freq") * r.Range(0.9, 1.1), rate = p.Num("rate") * r.Range(0.8, 1.2);
        double level = r.Range(0.3, 1.0) * 0.5, pan = out.channels == 2 ? r.Bipolar() * 0.9 : 0.0;
        double pulse = p.Num("pulse");
        // Each voice starts at a random point of its first period and varies every interval by up
        // to 10%, so the voices do not fall into step.
        for (double t = r.Uniform() / rate; ctx.Frame(t) < ctx.event_end; t += 1.0 / rate * r.Range(0.9, 1.1)) {
            // `continue` still advances the time, so a skipped chirp leaves a gap without shifting
            // the rhythm.
            if (r.Chance(0.15)) continue; // a cricket pauses now and then
            for (int k = 0; k < p.Int("pulses"); ++k) {
                // Pulses start 1.6 pulse lengths apart: with 0.012 s pulses that is every 19.2 ms,
                // leaving 7.2 ms of silence between them.
                std::size_t at = ctx.Frame(t + k * pulse * 1.6);
                Osc o(Wave::Sine);
                for (std::size_t i = 0; i < ctx.Frame(pulse) && at + i < ctx.frames; ++i) {
                    double u = static_cast<double>(i) / ctx.Frame(pulse);
                    out.Add(at + i, o.Next(hz, ctx.rate) * std::sin(kPi * u) * level, pan);
                }
            }
        }
    }
}

// ---- frogs: croaks in the marsh ---------------------------------------------------------

void FrogsRender(const Params& p, RenderContext& ctx, Audio& out) {
    tools::FineRng& r = *ctx.rng;
    double span = ctx.Seconds(ctx.event_end);
    int croaks = static_cast<int>(p.Num("density") * span + 0.5);
    for (int c = 0; c < croaks; ++c) {
        double t = r.Uniform() * span, hz = p.Num("pitch") * r.Range(0.75, 1.3);
        double level = r.Range(0.3, 1.0), pan = out.channels == 2 ? r.Bipolar() * 0.8 : 0.0;
        int pulses = r.Int(2, 5);
        Svf f1, f2;
        // The resonances follow the croak's pitch, so small and large frogs keep the same
        // character. Set outside the pulse loop, the filters carry their state from one pulse to
        // the next.
        f1.Set(hz * 3.1, 6, ctx.rate);
        f2.Set(hz * 6.3, 5, ctx.rate);
        for (int k = 0; k < pulses; ++k) {
            // Pulses of 45 ms every 75 ms leave 30 ms between them, heard as one rattling croak.
            std::size_t at = ctx.Frame(t + k * 0.075), n = ctx.Frame(0.045);
            Osc o(Wave::Saw);
            for (std::size_t i = 0; i < n && at + i < ctx.frames; ++i) {
                double u = static_cast<double>(i) / n;
                // A new random pitch offset for every sample roughens the tone. At rough 0 the
                // pitch is steady, though the draw is still made.
                double src = o.Next(hz * (1.0 + p.Num("rough") * 0.1 * r.Bipolar()), ctx.rate);
                double v = f1.BandNorm(src) + 0.5 * f2.BandNorm(src);
                out.Add(at + i, v * std::sin(kPi * u) * level * 0.5, pan);
            }
        }
    }
}

} // namespace

void AddTextureGenerators(std::vector<Generator>& g) {
    // Rules shared by several generators. Wind, rumble and drone replace attack or release with
    // their own where they need other defaults.
    ParamRule dur = Num("dur", 2, 0.05, 60), attack = Num("attack", 0.01, 0, 10), release = Num("release", 0.1, 0, 10);
    g.push_back({"crackle",
                 {dur, Num("density", 30, 0, 2000), Num("bright", 3000, 100, 12000), Num("hiss", 0.2, 0, 1),
                  Num("roar", 0.3, 0, 1), Num("swell", 0.3, 0, 1), attack, release},
                 false,
                 DurLength,
                 CrackleRender});
    g.push_back({"water",
                 {dur, Num("density", 20, 0, 2000), Num("low", 300, 30, 10000), Num("high", 1500, 30, 10000),
                  Num("flow", 0.3, 0, 1), Num("cutoff", 1200, 50, 16000), Num("lap", 0, 0, 4),
                  Num("size", 0.03, 0.003, 0.3), attack, release},
                 false,
                 DurLength,
                 WaterRender});
    g.push_back(
        {"wind",
         {dur, Num("cutoff", 500, 30, 10000), Num("q", 1.2, 0.3, 30), Num("gust", 0.5, 0, 1),
          Num("speed", 0.2, 0.01, 10), Num("sweep", 0.5, 0, 1), Choice("color", "pink", {"white", "pink", "brown"}),
          Choice("filter", "bp", {"bp", "lp"}), Num("attack", 0.2, 0, 10), Num("release", 0.3, 0, 10)},
         false,
         DurLength,
         WindRender});
    g.push_back({"rumble",
                 {dur, Num("cutoff", 120, 20, 4000), Num("depth", 0.5, 0, 1), Num("speed", 0.5, 0.01, 20),
                  Num("crack", 0, 0, 1), Num("decay", 0, 0, 60), attack, Num("release", 0.2, 0, 10)},
                 false,
                 DurLength,
                 RumbleRender});
    g.push_back(
        {"drone",
         {NoteList("notes", "C3,G3"), dur, Choice("wave", "saw", {"sine", "saw", "square", "tri", "organ", "choir"}),
          Num("detune", 8, 0, 50), Num("cutoff", 2000, 50, 16000), Num("swell", 0.2, 0, 10), Num("depth", 0.3, 0, 1),
          Num("attack", 0.5, 0, 10), Num("release", 0.5, 0, 10), Num("shimmer", 0, 0, 1)},
         false,
         DurLength,
         DroneRender});
    g.push_back({"birds",
                 {dur, Num("density", 1.5, 0, 40), Num("low", 2000, 300, 10000), Num("high", 5000, 300, 10000),
                  Num("trill", 0.5, 0, 1)},
                 true,
                 DurLength,
                 BirdsRender});
    // No attack or release here, nor for birds and frogs: each pulse or note is shaped by its own
    // half-sine.
    g.push_back({"insects",
                 {dur, Num("freq", 4500, 1000, 10000), Num("rate", 2, 0.2, 20), Num("pulses", 3, 1, 20),
                  Num("voices", 2, 1, 12), Num("pulse", 0.012, 0.002, 0.1)},
                 true,
                 DurLength,
                 InsectsRender});
    g.push_back({"frogs",
                 {dur, Num("density", 1, 0, 20), Num("pitch", 180, 40, 1000), Num("rough", 0.5, 0, 1)},
                 true,
                 DurLength,
                 FrogsRender});
}

} // namespace qv::sfxgen
