// Building blocks of the synthesiser: oscillators, filters, envelopes and a sample buffer,
// drawing from the tools' shared generator. Everything is deterministic for a given seed,
// so a build always writes the same sounds.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/common/rng.h"

namespace qv::sfxgen {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
inline double MidiHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}
inline double Semitones(double st) {
    return std::pow(2.0, st / 12.0);
}

// Interleaved float samples, 1 or 2 channels.
struct Audio {
    int channels = 1;
    std::vector<float> data;

    Audio() = default;
    Audio(int ch, std::size_t frames) : channels(ch), data(frames * ch, 0.0f) {}
    std::size_t Frames() const { return channels ? data.size() / channels : 0; }
    // Adds a mono value, placed by pan (-1 left .. 1 right) when stereo.
    void Add(std::size_t frame, double v, double pan = 0.0) {
        if (frame >= Frames()) return;
        if (channels == 1) {
            data[frame] += static_cast<float>(v);
        } else {
            double a = (pan + 1.0) * 0.25 * kPi;
            data[frame * 2] += static_cast<float>(v * std::cos(a) * 1.41421356);
            data[frame * 2 + 1] += static_cast<float>(v * std::sin(a) * 1.41421356);
        }
    }
    void AddStereo(std::size_t frame, double l, double r) {
        if (frame >= Frames()) return;
        if (channels == 1) {
            data[frame] += static_cast<float>(0.5 * (l + r));
        } else {
            data[frame * 2] += static_cast<float>(l);
            data[frame * 2 + 1] += static_cast<float>(r);
        }
    }
};

// Constant-power gains for a pan position, computed once per voice rather than per sample.
struct PanGains {
    double l = 1.0, r = 1.0;
    explicit PanGains(double pan) {
        double a = (pan + 1.0) * 0.25 * kPi;
        l = std::cos(a) * 1.41421356;
        r = std::sin(a) * 1.41421356;
    }
};
inline void AddPanned(Audio& out, std::size_t frame, double v, const PanGains& g) {
    if (frame >= out.Frames()) return;
    if (out.channels == 1) {
        out.data[frame] += static_cast<float>(v);
    } else {
        out.data[frame * 2] += static_cast<float>(v * g.l);
        out.data[frame * 2 + 1] += static_cast<float>(v * g.r);
    }
}

// Topology-preserving state-variable filter: one call gives low, band and high pass.
class Svf {
public:
    void Set(double cutoff, double q, double rate) {
        double fc = std::clamp(cutoff, 10.0, rate * 0.45);
        g_ = std::tan(kPi * fc / rate);
        k_ = 1.0 / std::max(q, 0.05);
        a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
        a2_ = g_ * a1_;
        a3_ = g_ * a2_;
    }
    void Process(double x) {
        double v3 = x - ic2_;
        double v1 = a1_ * ic1_ + a2_ * v3;
        double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        low = v2;
        band = v1;
        high = x - k_ * v1 - v2;
    }
    double Low(double x) { return Process(x), low; }
    double Band(double x) { return Process(x), band; }
    double High(double x) { return Process(x), high; }
    // Band pass scaled to unit gain at its centre, for formants and resonators.
    double BandNorm(double x) { return Process(x), band * k_; }
    double low = 0, band = 0, high = 0;

private:
    double g_ = 0, k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0, ic1_ = 0, ic2_ = 0;
};

enum class FilterMode { None, Low, High, Band };
inline double Pick(const Svf& f, FilterMode m, double x) {
    switch (m) {
    case FilterMode::Low:
        return f.low;
    case FilterMode::High:
        return f.high;
    case FilterMode::Band:
        return f.band;
    default:
        return x;
    }
}

enum class NoiseColor { White, Pink, Brown };
// White, pink (Kellet's economical filter) or brown (leaky integrator) noise, about unit peak.
class Noise {
public:
    Noise(tools::FineRng& rng, NoiseColor color) : rng_(rng), color_(color) {}
    double Next() {
        double w = rng_.Bipolar();
        switch (color_) {
        case NoiseColor::Pink:
            b0_ = 0.99765 * b0_ + w * 0.0990460;
            b1_ = 0.96300 * b1_ + w * 0.2965164;
            b2_ = 0.57000 * b2_ + w * 1.0526913;
            return (b0_ + b1_ + b2_ + w * 0.1848) * 0.25;
        case NoiseColor::Brown:
            b0_ = 0.995 * b0_ + w * 0.1;
            return b0_ * 1.5;
        default:
            return w;
        }
    }

private:
    tools::FineRng& rng_;
    NoiseColor color_;
    double b0_ = 0, b1_ = 0, b2_ = 0;
};

enum class Wave { Sine, Square, Saw, Tri, Pulse };
// Phase-accumulating oscillator; saw, square and pulse are smoothed at their edges
// (polyBLEP) so that high notes at 22 kHz do not alias into hiss. Every wave averages zero
// over its period.
class Osc {
public:
    explicit Osc(Wave w = Wave::Sine, double phase = 0.0) : wave_(w), phase_(phase) {}
    double Next(double hz, double rate) {
        double dt = hz / rate;
        double p = phase_;
        double v = 0;
        switch (wave_) {
        case Wave::Sine:
            v = std::sin(kTwoPi * p);
            break;
        case Wave::Tri:
            v = 1.0 - 4.0 * std::abs(p - 0.5);
            break;
        case Wave::Saw:
            v = 2.0 * p - 1.0 - Blep(p, dt);
            break;
        case Wave::Square:
        case Wave::Pulse: {
            double width = wave_ == Wave::Square ? 0.5 : 0.25;
            v = p < width ? 1.0 : -1.0;
            v += Blep(p, dt);
            double q = p - width;
            if (q < 0) q += 1.0;
            v -= Blep(q, dt);
            // High for a quarter of the period and low for the rest, the pulse would average
            // 2 * width - 1 (a held reed note sat a half below zero): lift it to average zero.
            v += 1.0 - 2.0 * width;
            break;
        }
        }
        phase_ += dt;
        phase_ -= std::floor(phase_);
        return v;
    }

private:
    static double Blep(double t, double dt) {
        if (dt <= 0) return 0;
        if (t < dt) {
            t /= dt;
            return t + t - t * t - 1.0;
        }
        if (t > 1.0 - dt) {
            t = (t - 1.0) / dt;
            return t * t + t + t + 1.0;
        }
        return 0;
    }
    Wave wave_;
    double phase_;
};

// Attack then exponential decay (time constant `decay`; 0 holds full level), with a
// linear release over the last `release` seconds of `length`.
double AdEnvelope(double t, double attack, double decay, double release, double length);

// A smoothly wandering value in [-1, 1]: random targets `speed` times a second, joined
// by cosine interpolation. Used for gusts, swells and drifting pitch.
class Wander {
public:
    Wander(tools::FineRng& rng, double speed, double rate);
    double Next();

private:
    tools::FineRng& rng_;
    double step_;
    double pos_ = 0, a_ = 0, b_ = 0;
};

// Small stereo reverb (four damped combs and two all-passes a side): gives music and
// dungeon steps a room.
class Reverb {
public:
    Reverb(int rate, double size, double damp);
    void Process(double in, double& l, double& r);

private:
    struct Line {
        std::vector<double> buf;
        std::size_t pos = 0;
        double store = 0;
    };
    std::vector<Line> comb_l_, comb_r_, ap_l_, ap_r_;
    double feedback_, damp_;
    double RunSide(std::vector<Line>& combs, std::vector<Line>& aps, double in);
};

} // namespace qv::sfxgen
