// Voices without words: grunts, laughs, curses and the murmur of a crowd, made from a
// buzzing source shaped by vowel formants.
#include "tools/sfxgen/generators.h"

namespace qv::sfxgen {

namespace {

struct Formants {
    double f1, f2, f3;
};

// Any letter other than e, i, o and u gets the figures for 'a', so the lookup has no failing case.
Formants VowelFormants(char v) {
    switch (v) {
    case 'e':
        return {530, 1840, 2480};
    case 'i':
        return {300, 2250, 3000};
    case 'o':
        return {570, 840, 2410};
    case 'u':
        return {320, 870, 2240};
    default:
        return {730, 1090, 2440}; // 'a'
    }
}

// ---- voice: syllables of one speaker ----------------------------------------------------

double VoiceLength(const Params& p) {
    // Gaps lie only between syllables, so the last one is taken off: 3 syllables of 0.4 s with
    // gaps of 0.06 s last 3 * 0.46 - 0.06 = 1.32 s.
    return p.Num("syllables") * (p.Num("dur") + p.Num("gap")) - p.Num("gap");
}

// Runs one oscillator pair and one filter set through all the syllables, retuning the filters to a
// new vowel at each. Every random value comes from the same generator, so adding, removing or
// moving a draw changes the noise and jitter that follow it for a given seed.
void VoiceRender(const Params& p, RenderContext& ctx, Audio& out) {
    tools::FineRng& r = *ctx.rng;
    const std::string& vowels = p.Text("vowels");
    double total = VoiceLength(p), dur = p.Num("dur"), rough = p.Num("rough");
    // A `to` of 0, which is the default, means no glide: the pitch then stays at `pitch`.
    double from = p.Num("pitch"), to = p.Num("to") > 0 ? p.Num("to") : from;
    Osc glottis(Wave::Saw), sub(Wave::Square);
    Svf f1, f2, f3, breath_f;
    breath_f.Set(2500, 0.5, ctx.rate);
    for (int s = 0; s < p.Int("syllables"); ++s) {
        double t0 = s * (dur + p.Num("gap"));
        std::size_t start = ctx.Frame(t0), n = ctx.Frame(dur);
        // Only the start is tested against event_end; a syllable begun before it may run on to the
        // end of the buffer.
        if (start >= ctx.event_end) break;
        // The vowels repeat in turn, so "ae" over three syllables gives a, e, a. The text must
        // hold at least one letter.
        Formants fm = VowelFormants(vowels[s % vowels.size()]);
        double scale = p.Num("formant") * (1.0 + 0.04 * r.Bipolar());
        // The second argument is the unscaled centre over a fixed width, about 8.1 for 730 / 90,
        // so `formant` moves the resonances without changing that ratio.
        f1.Set(fm.f1 * scale, fm.f1 / 90.0, ctx.rate);
        f2.Set(fm.f2 * scale, fm.f2 / 110.0, ctx.rate);
        f3.Set(fm.f3 * scale, fm.f3 / 160.0, ctx.rate);
        double wobble = 1.0 + rough * 0.15 * r.Bipolar();
        for (std::size_t i = 0; i < n && start + i < ctx.frames; ++i) {
            // `t` restarts with each syllable, and the vibrato with it, while `u` measures the
            // whole sound, so the glide carries on across the gaps.
            double t = ctx.Seconds(i), u = (t0 + t) / total;
            // Equal times give equal pitch ratios: going from 120 to 240 Hz, the halfway point is
            // 120 * 2^0.5, about 170 Hz, not 180.
            double hz = from * std::pow(to / from, u) * wobble;
            hz *= Semitones(p.Num("depth") * std::sin(kTwoPi * p.Num("vibrato") * t));
            hz *= 1.0 + rough * 0.04 * r.Bipolar();
            double src = glottis.Next(hz, ctx.rate) + rough * 0.6 * sub.Next(hz * 0.5, ctx.rate);
            src += breath_f.Low(r.Bipolar()) * p.Num("breath") * 2.0;
            if (t < 0.04) src += r.Bipolar() * p.Num("aspirate") * (1.0 - t / 0.04) * 2.0; // the 'h' onset
            double v = f1.BandNorm(src) + 0.5 * f2.BandNorm(src) + 0.25 * f3.BandNorm(src);
            out.Add(start + i, v * AdEnvelope(t, p.Num("attack"), 0, p.Num("release"), dur));
        }
    }
}

// ---- murmur: a room full of people talking ----------------------------------------------

double MurmurLength(const Params& p) {
    return p.Num("dur");
}

// Each voice alternates spurts of syllables with pauses until `span` is reached. The voices are
// summed in a buffer of their own, so that the muffling filter runs once per channel and does not
// touch what `out` already holds.
void MurmurRender(const Params& p, RenderContext& ctx, Audio& out) {
    tools::FineRng& r = *ctx.rng;
    static const char kVowels[] = "aeiou";
    double span = ctx.Seconds(ctx.event_end);
    Audio room(out.channels, ctx.frames);
    for (int v = 0; v < p.Int("voices"); ++v) {
        double pitch = p.Num("pitch") * Semitones(p.Num("spread") * 9.0 * r.Bipolar());
        double scale = pitch > 180 ? 1.15 : 1.0; // higher voices, smaller throats
        // In mono no random value is drawn here, so the same seed gives mono and stereo different
        // talk, not just a different width.
        PanGains pan(out.channels == 2 ? r.Bipolar() * 0.8 : 0.0);
        double level = r.Range(0.4, 1.0);
        Osc glottis(Wave::Saw, r.Uniform());
        Svf f1, f2;
        for (double t = r.Uniform() * 1.5; t < span;) {
            double spurt = r.Range(0.6, 2.5);
            // A spurt of 2 s at rate 4 and a factor of 1 gives 8 syllables of 0.25 s. The floor of
            // 1 keeps the division below from meeting zero on short, slow spurts.
            int syllables = std::max(1, static_cast<int>(spurt * p.Num("rate") * r.Range(0.8, 1.2)));
            double syl = spurt / syllables;
            Formants a = VowelFormants(kVowels[r.Int(0, 4)]), b = a;
            std::size_t at = ctx.Frame(t), n = ctx.Frame(spurt);
            int last = -1;
            for (std::size_t i = 0; i < n && at + i < ctx.frames; ++i) {
                double local = ctx.Seconds(i);
                int k = static_cast<int>(local / syl);
                // With 0.25 s syllables, 0.6 s into the spurt gives k = 2 and u = 0.4, the
                // position inside the third syllable.
                double u = local / syl - k;
                if (k != last) {
                    last = k;
                    a = b;
                    b = VowelFormants(kVowels[r.Int(0, 4)]);
                }
                // Retuning every 32nd frame costs far less than doing it per sample. Frame 0
                // passes the test, so the filters are set for the spurt before its first sample.
                if ((i & 31) == 0) {
                    double m = std::min(1.0, u * 3.0); // glide from the last vowel to the next
                    f1.Set((a.f1 + (b.f1 - a.f1) * m) * scale, 8, ctx.rate);
                    f2.Set((a.f2 + (b.f2 - a.f2) * m) * scale, 10, ctx.rate);
                }
                double hz = pitch * (1.1 - 0.2 * local / spurt) * (1.0 + 0.05 * std::sin(kTwoPi * 3.0 * local));
                double src = glottis.Next(hz, ctx.rate);
                // The squared sine falls to zero at both ends of a syllable, which separates the
                // syllables without a click.
                double syl_env = std::sin(kPi * u);
                double env = syl_env * syl_env * AdEnvelope(local, 0.05, 0, 0.15, spurt) * level;
                AddPanned(room, at + i, (f1.BandNorm(src) + 0.5 * f2.BandNorm(src)) * env * 0.5, pan);
            }
            t += spurt + r.Range(0.3, 2.0);
        }
    }
    // The talk reaches the listener through walls and across the room: muffled.
    for (int c = 0; c < out.channels; ++c) {
        Svf lp;
        lp.Set(p.Num("muffle"), 0.6, ctx.rate);
        for (std::size_t i = 0; i < ctx.frames; ++i) {
            out.data[i * out.channels + c] += static_cast<float>(lp.Low(room.data[i * out.channels + c]));
        }
    }
}

} // namespace

// The renderers lean on these lower bounds: at least one syllable of at least 0.03 s keeps
// VoiceLength above zero, and VoiceRender divides by it.
void AddVoiceGenerators(std::vector<Generator>& g) {
    g.push_back(
        {"voice",
         {ParamRule{"vowels", Kind::Letters, "a", 0, 0, {"aeiou"}}, NoteKey("pitch", "120"), Num("to", 0, 0, 2000),
          Num("dur", 0.4, 0.03, 10), Num("syllables", 1, 1, 32), Num("gap", 0.06, 0, 2), Num("breath", 0.1, 0, 1),
          Num("rough", 0, 0, 1), Num("vibrato", 0, 0, 30), Num("depth", 0.3, 0, 4), Num("formant", 1, 0.4, 3),
          Num("attack", 0.02, 0, 2), Num("release", 0.08, 0, 2), Num("aspirate", 0, 0, 1)},
         true,
         VoiceLength,
         VoiceRender});
    g.push_back({"murmur",
                 {Num("dur", 6, 0.5, 60), Num("voices", 6, 1, 32), Num("pitch", 140, 50, 500), Num("spread", 0.4, 0, 1),
                  Num("rate", 4, 1, 12), Num("muffle", 1800, 200, 10000)},
                 true,
                 MurmurLength,
                 MurmurRender});
}

} // namespace qv::sfxgen
