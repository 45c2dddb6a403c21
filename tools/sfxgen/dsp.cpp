/*
 * Shapes levels over time, makes slow random drift and adds a stereo room, one sample at a time.
 * Wander and Reverb carry state from call to call, so each wants one call per output sample, in
 * order. Wander draws from its caller's generator, so its new targets shift the numbers other
 * users of that generator get.
 */
#include "tools/sfxgen/dsp.h"

#include <algorithm>

namespace qv::sfxgen {

double AdEnvelope(double t, double attack, double decay, double release, double length) {
    if (t < 0 || t >= length) return 0.0;
    double v = 1.0;
    if (attack > 0 && t < attack) {
        v = t / attack;
    } else if (decay > 0) {
        v = std::exp(-(t - attack) / decay);
    }
    // Multiplies instead of replacing, so a release overlapping the attack still ends at zero:
    // length 1, release 0.2 and t 0.9 halve the level.
    if (release > 0 && t > length - release) v *= std::max(0.0, (length - t) / release);
    return v;
}

Wander::Wander(tools::FineRng& rng, double speed, double rate) : rng_(rng), step_(std::max(speed, 1e-4) / rate) {
    a_ = rng_.Bipolar();
    b_ = rng_.Bipolar();
}

double Wander::Next() {
    pos_ += step_;
    // The old target becomes the new start, which keeps the curve unbroken.
    if (pos_ >= 1.0) {
        pos_ -= std::floor(pos_);
        a_ = b_;
        b_ = rng_.Bipolar();
    }
    double m = 0.5 - 0.5 * std::cos(kPi * pos_);
    return a_ + (b_ - a_) * m;
}

Reverb::Reverb(int rate, double size, double damp)
    : feedback_(0.70 + 0.28 * std::clamp(size, 0.0, 1.0)), damp_(std::clamp(damp, 0.0, 0.95)) {
    // Delay lengths in samples at 44.1 kHz, scaled to the rate; the right side is offset
    // a little so the two ears hear different echoes.
    const int combs[4] = {1116, 1188, 1277, 1356};
    const int aps[2] = {556, 441};
    double scale = rate / 44100.0;
    auto make = [&](const int* lens, int n, int offset, std::vector<Line>& out) {
        for (int i = 0; i < n; ++i) {
            Line l;
            // At least one sample, because RunSide reads buf[pos] before it wraps.
            l.buf.assign(std::max<std::size_t>(1, static_cast<std::size_t>((lens[i] + offset) * scale)), 0.0);
            out.push_back(std::move(l));
        }
    };
    make(combs, 4, 0, comb_l_);
    make(combs, 4, 23, comb_r_);
    make(aps, 2, 0, ap_l_);
    make(aps, 2, 23, ap_r_);
}

double Reverb::RunSide(std::vector<Line>& combs, std::vector<Line>& aps, double in) {
    double out = 0;
    for (Line& c : combs) {
        double y = c.buf[c.pos];
        // A one-pole low pass inside the loop, so higher damp dulls each further echo.
        c.store = y * (1.0 - damp_) + c.store * damp_;
        c.buf[c.pos] = in + c.store * feedback_;
        if (++c.pos == c.buf.size()) c.pos = 0;
        out += y;
    }
    for (Line& a : aps) {
        double b = a.buf[a.pos];
        a.buf[a.pos] = out + b * 0.5;
        out = b - out;
        if (++a.pos == a.buf.size()) a.pos = 0;
    }
    return out * 0.25;
}

void Reverb::Process(double in, double& l, double& r) {
    l = RunSide(comb_l_, ap_l_, in);
    r = RunSide(comb_r_, ap_r_, in);
}

} // namespace qv::sfxgen
