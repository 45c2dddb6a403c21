// Music: a short piece in a key and mode over a chord progression, one chord a bar, with
// a melody of repeated and answered phrases, a bass, a pad, an optional arpeggio and
// drums, in a small room.
#include <array>

#include "tools/sfxgen/instruments.h"

namespace qv::sfxgen {

namespace {

using Scale = std::array<int, 7>;

// Composes a short piece and renders it to audio. MusicRender turns the parameters into a Piece,
// and each part player walks its bars, turning scale degrees into hertz just before it plays a
// note into the shared bus. The bus is then mixed into the output, with its send passed through a
// reverb. PlayMelody and PlayDrums draw from the same ctx.rng, so a change in how often the melody
// draws also changes the drums after it.
Scale ScaleOf(const std::string& name) {
    if (name == "major") return {0, 2, 4, 5, 7, 9, 11};
    if (name == "dorian") return {0, 2, 3, 5, 7, 9, 10};
    if (name == "phrygian") return {0, 1, 3, 5, 7, 8, 10};
    if (name == "mixolydian") return {0, 2, 4, 5, 7, 9, 10};
    if (name == "harmonic") return {0, 2, 3, 5, 7, 8, 11};
    if (name == "lydian") return {0, 2, 4, 6, 7, 9, 11};
    return {0, 2, 3, 5, 7, 8, 10}; // natural minor
}

// Frequency of a scale degree (0 = the tonic; 7 = the tonic an octave up; may be negative).
double DegreeHz(double tonic, const Scale& s, int degree) {
    // Integer division rounds toward zero, so negative degrees need their own branch to round
    // down. Degree -1 gives octave -1 and index 6, the seventh just below the tonic; degree -7
    // gives octave -1 and index 0.
    int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    int idx = degree - octave * 7;
    return tonic * Semitones(s[idx] + 12.0 * octave);
}

// Brings any degree into 0..6. In C++ the remainder of a negative number is negative or zero,
// hence the added 7: -3 becomes 4.
int Wrap7(int d) {
    return ((d % 7) + 7) % 7;
}

// The chord tone (root, third or fifth of `root`) nearest to `from`, within [lo, hi].
int NearestChordTone(int from, int root, int lo, int hi) {
    // Scans upward and replaces the best only when strictly nearer, so a tie goes to the lower
    // tone: from 1 over root 0, both 0 and 2 are one step away and 0 wins. If the range held no
    // chord tone, `from` would come back unchanged.
    int best = from, dist = 1000;
    for (int d = lo; d <= hi; ++d) {
        int rel = Wrap7(d - root);
        if (rel != 0 && rel != 2 && rel != 4) continue;
        if (std::abs(d - from) < dist) {
            dist = std::abs(d - from);
            best = d;
        }
    }
    return best;
}

// What the part players share. It holds references, so it must not outlive the parameters, context
// and bus it was built from, and it is filled by position, so the field order matters.
struct Piece {
    const Params& p;
    RenderContext& ctx;
    Bus& bus;
    Scale scale;
    double tonic, beat, bar;
    int meter, bars;
    std::vector<int> chords; // 0-based scale degrees, one a bar, cycling

    // Needs at least one chord, as the modulo divides by the list's size. With four chords, bar 5
    // takes chords[1].
    int ChordAt(int b) const { return chords[static_cast<std::size_t>(b) % chords.size()]; }
    // Tests only where a note begins; one that starts in time may still ring past event_end.
    bool Starts(double t) const { return ctx.Frame(t) < ctx.event_end; }
};

// Slot and length count eighths within the bar. The degree is relative to the tonic and may be
// below 0 or above 6.
struct MelodyNote {
    int slot, length, degree;
    double vel;
};

// Slot 0 is always on, so a bar never lacks its first note. At density 1 the later even slots
// sound with chance 0.625 and the odd ones with 0.3; at density 4 both exceed 1 and every slot
// sounds.
std::vector<bool> MakeRhythm(tools::FineRng& r, int slots, double density) {
    std::vector<bool> on(slots, false);
    on[0] = true;
    for (int s = 1; s < slots; ++s) on[s] = r.Uniform() < density * 0.5 * (s % 2 == 0 ? 1.25 : 0.6);
    return on;
}

void PlayMelody(Piece& pc, Instrument inst, double gain) {
    if (inst == Instrument::None) return;
    tools::FineRng& r = *pc.ctx.rng;
    const int slots = pc.meter * 2; // eighths
    const double slot_len = pc.beat / 2;
    double lead_tonic = pc.tonic * std::pow(2.0, pc.p.Num("octave"));
    // Both rhythms are drawn once and reused for the whole piece, which is what makes the phrases
    // recognisable: the first bar of each group of four uses one, the third bar the other.
    std::vector<bool> rhythm_a = MakeRhythm(r, slots, pc.p.Num("density"));
    std::vector<bool> rhythm_b = MakeRhythm(r, slots, pc.p.Num("density"));
    std::vector<MelodyNote> prev;
    int cur = 4;
    for (int b = 0; b < pc.bars; ++b) {
        int root = pc.ChordAt(b), pos = b % 4;
        bool last = b == pc.bars - 1;
        std::vector<MelodyNote> notes;
        if (pos == 1 && !prev.empty()) {
            // The answer: the last bar's figure moved to this bar's chord.
            int shift = Wrap7(root - pc.ChordAt(b - 1) + 3) - 3;
            // The shift lies between -3 and 3, so the figure takes the shorter way to the new
            // chord. From chord 0 to chord 5 it moves down two degrees rather than up five.
            for (MelodyNote n : prev) {
                n.degree = std::clamp(n.degree + shift, -2, 11);
                notes.push_back(n);
            }
        } else if (pos == 3 || last) {
            // A cadence: approach, then a long chord tone (the tonic at the very end).
            int target = last ? (cur > 3 ? 7 : 0) : NearestChordTone(cur, root, -2, 11);
            int mid = pc.meter >= 4 ? 2 : 1;
            // The approach looks one degree from `cur` toward the target. Closing on 7 from degree
            // 5 over chord 4, it aims at 6, a tone of that chord, and then resolves to 7.
            notes.push_back({0, mid, NearestChordTone(cur + (target > cur ? 1 : -1), root, -2, 11), 0.8});
            notes.push_back({mid, slots - mid, target, 0.85});
        } else {
            const auto& rhythm = pos == 0 ? rhythm_a : rhythm_b;
            for (int s = 0; s < slots; ++s) {
                if (!rhythm[s]) continue;
                bool strong = s % 4 == 0;
                // Notes on every fourth eighth never rest, so `notes` is never empty here and the
                // next bar has a figure to answer.
                if (!strong && r.Uniform() < pc.p.Num("rest")) continue;
                if (strong) {
                    cur = NearestChordTone(cur + r.Int(-1, 1), root, -2, 11);
                } else {
                    double u = r.Uniform();
                    int step = u < 0.6 ? 1 : u < 0.85 ? 2 : 0;
                    // Above 8 the line must turn down and below 1 it must turn up; between them
                    // the direction is a coin toss. This keeps the tune from sticking at the edges
                    // of its range.
                    int dir = cur > 8 ? -1 : cur < 1 ? 1 : (r.Chance(0.5) ? 1 : -1);
                    cur = std::clamp(cur + step * dir, -2, 11);
                }
                // The length runs to the next slot of the rhythm, even if that slot later turns
                // out to be a rest, so rests stay silent instead of being covered by a held note.
                int next = s + 1;
                while (next < slots && !rhythm[next]) ++next;
                notes.push_back({s, next - s, cur, strong ? 0.9 : r.Range(0.6, 0.8)});
            }
        }
        for (const MelodyNote& n : notes) {
            double start = b * pc.bar + n.slot * slot_len;
            if (!pc.Starts(start)) continue;
            // Notes stop at 95% of their length to leave a small gap, and none lasts over three
            // beats, which matters for the long cadence notes in wide meters.
            double dur = std::min(n.length * slot_len * 0.95, pc.beat * 3);
            NoteEvent ev{start, dur, DegreeHz(lead_tonic, pc.scale, n.degree), n.vel, 0.15};
            PlayNote(inst, ev, pc.ctx, pc.bus, gain, 0.35);
        }
        // The answer bar and the cadence do not update `cur` themselves, so it is taken from the
        // bar's last note and the next bar continues from there.
        if (!notes.empty()) cur = notes.back().degree;
        prev = notes;
    }
}

void PlayPad(Piece& pc, Instrument inst, double gain) {
    if (inst == Instrument::None) return;
    double pad_tonic = pc.tonic * 2.0;
    for (int b = 0; b < pc.bars; ++b) {
        double start = b * pc.bar;
        // Start times only grow, so once one bar is too late the rest are too.
        if (!pc.Starts(start)) break;
        int root = pc.ChordAt(b);
        for (int k = 0; k < 3; ++k) {
            // Each voice is folded by octaves into degrees 2..8. Chord 5 gives 5, 7 and 9, and the
            // 9 drops to 2, so the pad stays in one register as the chords change.
            int d = root + 2 * k;
            while (d >= 9) d -= 7; // keep the voices together in the middle
            while (d < 2) d += 7;
            // The extra 0.05 s makes each chord overlap the next, so the pad has no gap at the bar
            // line.
            NoteEvent ev{start, pc.bar + 0.05, DegreeHz(pad_tonic, pc.scale, d), 0.5, -0.5 + 0.5 * k};
            PlayNote(inst, ev, pc.ctx, pc.bus, gain, 0.5);
        }
    }
}

void PlayBass(Piece& pc, Instrument inst, const std::string& drums, double gain) {
    if (inst == Instrument::None) return;
    for (int b = 0; b < pc.bars; ++b) {
        int root = pc.ChordAt(b);
        double root_hz = DegreeHz(pc.tonic, pc.scale, root), fifth_hz = DegreeHz(pc.tonic, pc.scale, root + 4);
        std::vector<NoteEvent> notes;
        double t0 = b * pc.bar;
        // A drone bass holds the root whatever the drum style; the other basses take their figure
        // from it.
        if (inst == Instrument::BassDrone) {
            notes.push_back({t0, pc.bar, root_hz, 0.8, 0});
        } else if (drums == "battle") {
            for (int e = 0; e < pc.meter * 2; ++e)
                notes.push_back({t0 + e * pc.beat / 2, pc.beat * 0.4, e == pc.meter * 2 - 1 ? fifth_hz : root_hz,
                                 e % 2 == 0 ? 0.9 : 0.65, 0});
        } else if (drums == "march") {
            for (int q = 0; q < pc.meter; ++q)
                notes.push_back({t0 + q * pc.beat, pc.beat * 0.8, q % 2 == 0 ? root_hz : fifth_hz, 0.8, 0});
        } else {
            // A bar of four splits into two beats of root and two of fifth, a bar of seven into
            // three and four. Under four beats the root fills the bar and no fifth is added.
            int half = pc.meter >= 4 ? pc.meter / 2 : pc.meter;
            notes.push_back({t0, half * pc.beat * 0.95, root_hz, 0.85, 0});
            if (half < pc.meter)
                notes.push_back({t0 + half * pc.beat, (pc.meter - half) * pc.beat * 0.9, fifth_hz, 0.7, 0});
        }
        for (const NoteEvent& ev : notes) {
            if (pc.Starts(ev.start)) PlayNote(inst, ev, pc.ctx, pc.bus, gain, 0.1);
        }
    }
}

void PlayArpeggio(Piece& pc, Instrument inst, double gain) {
    if (inst == Instrument::None) return;
    static const int kPattern[8] = {0, 2, 4, 7, 9, 7, 4, 2};
    double arp_tonic = pc.tonic * 4.0;
    for (int b = 0; b < pc.bars; ++b) {
        int root = Wrap7(pc.ChordAt(b));
        for (int e = 0; e < pc.meter * 2; ++e) {
            double start = b * pc.bar + e * pc.beat / 2;
            if (!pc.Starts(start)) break;
            int d = root + kPattern[e % 8];
            // One octave down is enough: the highest sum is 6 + 9 = 15, which becomes 8.
            if (d > 9) d -= 7;
            NoteEvent ev{start, pc.beat * 0.45, DegreeHz(arp_tonic, pc.scale, d), e % 2 == 0 ? 0.5 : 0.38, -0.35};
            PlayNote(inst, ev, pc.ctx, pc.bus, gain, 0.4);
        }
    }
}

void PlayDrums(Piece& pc, const std::string& style, double gain) {
    if (style == "none") return;
    tools::FineRng& r = *pc.ctx.rng;
    for (int b = 0; b < pc.bars; ++b) {
        double t0 = b * pc.bar, q = pc.beat;
        bool fill = b % 4 == 3;
        // `at` counts seconds from the bar's start. The velocity varies by up to 10% so that
        // repeated strokes differ, and a hit that starts too late makes no random draw here.
        auto hit = [&](Drum d, double at, double vel, double pan) {
            if (pc.Starts(t0 + at)) PlayDrum(d, t0 + at, vel * r.Range(0.9, 1.0), pan, pc.ctx, pc.bus, gain);
        };
        if (style == "soft") {
            hit(Drum::Tom, 0, 0.5, 0);
            for (int e = 0; e < pc.meter * 2; ++e) hit(Drum::Shaker, e * q / 2, e % 2 ? 0.2 : 0.32, 0.3);
        } else if (style == "march") {
            hit(Drum::Kick, 0, 0.9, 0);
            if (pc.meter >= 4) hit(Drum::Kick, (pc.meter / 2) * q, 0.7, 0);
            for (int k = 1; k < pc.meter; k += (pc.meter >= 4 ? 2 : 1)) {
                hit(Drum::Snare, k * q - q / 8, 0.3, 0.1); // the drag before the stroke
                hit(Drum::Snare, k * q, 0.8, 0.1);
            }
            for (int e = 0; e < pc.meter * 2; ++e) hit(Drum::Hat, e * q / 2, 0.3, 0.3);
        } else if (style == "battle") {
            hit(Drum::Kick, 0, 1.0, 0);
            hit(Drum::Kick, 1.5 * q, 0.7, 0);
            if (pc.meter >= 4) hit(Drum::Kick, 2 * q, 0.9, 0);
            for (int k = 1; k < pc.meter; k += 2) hit(Drum::Snare, k * q, 0.9, 0.1);
            for (int s = 0; s < pc.meter * 4; ++s) hit(Drum::Hat, s * q / 4, s % 2 ? 0.18 : 0.3, 0.35);
            if (fill) {
                for (int s = 0; s < 4; ++s) hit(Drum::Tom, (pc.meter - 1) * q + s * q / 4, 0.7, -0.4 + 0.25 * s);
            }
        } else if (style == "taiko") {
            hit(Drum::Taiko, 0, 1.0, 0);
            hit(Drum::Taiko, 1.5 * q, 0.6, -0.2);
            // The fourth beat exists only in bars of four or more; in a shorter bar these strokes
            // would spill into the next one.
            if (pc.meter >= 4) {
                hit(Drum::Taiko, 2 * q, 0.85, 0.2);
                hit(Drum::Tom, 3 * q, 0.5, -0.3);
                hit(Drum::Tom, 3.5 * q, 0.6, 0.3);
            }
            if (fill) hit(Drum::Taiko, (pc.meter - 0.5) * q, 0.7, 0);
        }
    }
}

// Beats times seconds per beat: 8 bars of 4 at tempo 90 last about 21.3 s. MusicRender also places
// the closing chord at this time.
double MusicLength(const Params& p) {
    return p.Num("bars") * p.Num("meter") * 60.0 / p.Num("tempo");
}

void MusicRender(const Params& p, RenderContext& ctx, Audio& out) {
    Bus bus(out.channels, ctx.frames);
    double beat = 60.0 / p.Num("tempo");
    int meter = p.Int("meter");
    Piece pc{p, ctx, bus, ScaleOf(p.Text("scale")), p.Num("key"), beat, beat * meter, meter, p.Int("bars"), {}};
    // The parameter counts chords from 1, while Piece counts scale degrees from 0.
    for (double c : p.List("chords")) pc.chords.push_back(static_cast<int>(c) - 1);

    Instrument bass = ParseInstrument(p.Text("bass"));
    // Lead and bass share the word "pluck", so the bass must swap in its own instrument after
    // parsing.
    if (bass == Instrument::Pluck) bass = Instrument::BassPluck;
    const std::string& drums = p.Text("drums");
    PlayPad(pc, ParseInstrument(p.Text("pad")), 0.28 * p.Num("padmix"));
    PlayBass(pc, bass, drums, 0.45 * p.Num("bassmix"));
    PlayArpeggio(pc, ParseInstrument(p.Text("arp")), 0.22 * p.Num("arpmix"));
    PlayMelody(pc, ParseInstrument(p.Text("lead")), 0.5 * p.Num("leadmix"));
    PlayDrums(pc, drums, 0.5 * p.Num("drummix"));

    // Played once (not looped): the piece closes on the tonic chord and lets it ring.
    double end = MusicLength(p);
    if (ctx.event_end > ctx.Frame(end) && p.Text("ending") == "ring") {
        Instrument pad = ParseInstrument(p.Text("pad"));
        // Degrees 7, 2 and 4: the tonic chord in the same voicing PlayPad's folding would give it.
        for (int k = 0; k < 3; ++k)
            PlayNote(pad, {end, 2.2, DegreeHz(pc.tonic * 2.0, pc.scale, 2 * k + (k == 0 ? 7 : 0)), 0.5, -0.5 + 0.5 * k},
                     ctx, bus, 0.28 * p.Num("padmix"), 0.5);
        PlayNote(bass, {end, 2.2, pc.tonic, 0.8, 0}, ctx, bus, 0.45 * p.Num("bassmix"), 0.1);
        if (drums != "none") PlayDrum(Drum::Taiko, end, 0.7, 0, ctx, bus, 0.5 * p.Num("drummix"));
    }

    Reverb room(ctx.rate, 0.6, 0.4);
    double wet = p.Num("reverb") * 0.6;
    for (std::size_t i = 0; i < ctx.frames; ++i) {
        double l = 0, r = 0;
        room.Process(bus.send[i], l, r);
        if (out.channels == 2) {
            out.data[i * 2] += static_cast<float>(bus.dry.data[i * 2] + wet * l);
            out.data[i * 2 + 1] += static_cast<float>(bus.dry.data[i * 2 + 1] + wet * r);
        } else {
            // Mono output takes the average of the reverb's two sides.
            out.data[i] += static_cast<float>(bus.dry.data[i] + wet * 0.5 * (l + r));
        }
    }
}

} // namespace

void AddMusicGenerator(std::vector<Generator>& g) {
    // The names must match those the renderer looks up. "minor" has no branch in ScaleOf and is
    // reached through its final return.
    Generator m{"music",
                {NoteKey("key", "D2"),
                 Choice("scale", "minor", {"major", "minor", "dorian", "phrygian", "mixolydian", "harmonic", "lydian"}),
                 Num("tempo", 90, 30, 240),
                 Num("meter", 4, 2, 7),
                 Num("bars", 8, 1, 64),
                 ParamRule{"chords", Kind::Numbers, "1,6,4,5", 1, 7, {}},
                 Choice("lead", "flute", {"flute", "reed", "brass", "pluck", "bell", "none"}),
                 Choice("pad", "strings", {"strings", "organ", "choir", "none"}),
                 Choice("bass", "pluck", {"pluck", "bowed", "drone", "none"}),
                 Choice("arp", "none", {"harp", "pluck", "bell", "none"}),
                 Choice("drums", "none", {"none", "soft", "march", "battle", "taiko"}),
                 Num("density", 1, 0.25, 4),
                 Num("octave", 2, 0, 4),
                 Num("rest", 0.2, 0, 0.9),
                 Num("reverb", 0.3, 0, 1),
                 Choice("ending", "ring", {"ring", "cut"}),
                 Num("leadmix", 1, 0, 2),
                 Num("padmix", 1, 0, 2),
                 Num("bassmix", 1, 0, 2),
                 Num("arpmix", 1, 0, 2),
                 Num("drummix", 1, 0, 2)},
                true,
                MusicLength,
                MusicRender,
                3.5};
    g.push_back(std::move(m));
}

} // namespace qv::sfxgen
