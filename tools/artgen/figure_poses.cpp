// The poses of the player's 27 frames.
#include <cmath>

#include "tools/artgen/figure.h"
#include "tools/artgen/palette.h"

namespace qv::art {

namespace {

Pose Walk(int f) {
    Pose p;
    // Half a frame into the stride, so that no picture shows the legs passing each other:
    // seen from the side, every frame keeps the legs apart.
    float ph = 2 * kPi * (static_cast<float>(f) + 0.5f) / 10.0f;
    float s = std::sin(ph);
    float c = std::cos(ph);
    p.legSwing[0] = 30 * s;
    p.legSwing[1] = -30 * s;
    // The leg swinging forward bends its knee on the way.
    p.knee[0] = c > 0 ? 0.0f : 35 * -c * (s > 0 ? 1.0f : 0.4f);
    p.knee[1] = c < 0 ? 0.0f : 35 * c * (s < 0 ? 1.0f : 0.4f);
    p.knee[0] = std::max(p.knee[0], 6.0f);
    p.knee[1] = std::max(p.knee[1], 6.0f);
    p.armSwing[0] = -34 * s;
    p.armSwing[1] = 34 * s;
    p.elbow[0] = p.elbow[1] = 20;
    p.bob = std::fabs(s) * 1.0f;
    p.lean = 1.0f;
    p.cloakSway = -1.5f - std::fabs(s);
    return p;
}

Pose Stand(bool ready) {
    Pose p;
    p.legSwing[0] = 4;
    p.legSwing[1] = -4;
    p.knee[0] = p.knee[1] = 4;
    if (ready) {
        p.legSwing[0] = 14;
        p.legSwing[1] = -10;
        p.knee[0] = p.knee[1] = 14;
        p.crouch = 1;
        p.armSwing[0] = p.armSwing[1] = 35;
        p.elbow[0] = p.elbow[1] = 70;
        p.armSpread[0] = p.armSpread[1] = 14;
    }
    return p;
}

Pose Attack(int f) {
    Pose p = Stand(true);
    const float arm[5] = {-40, 150, 95, 55, 25};
    const float elb[5] = {90, 40, 5, 20, 50};
    const float lean[5] = {-1, -1.5f, 2.5f, 3, 1};
    p.armSwing[1] = arm[f];
    p.elbow[1] = elb[f];
    p.armSpread[1] = f == 0 ? 30.0f : 12.0f;
    p.lean = lean[f];
    p.legSwing[0] = 20;
    p.legSwing[1] = -14;
    p.armSwing[0] = 20;
    p.elbow[0] = 60;
    return p;
}

Pose Recoil(int f) {
    Pose p = Stand(false);
    p.lean = f == 0 ? -2.5f : -3.5f;
    p.armSwing[0] = p.armSwing[1] = f == 0 ? 50.0f : 70.0f;
    p.elbow[0] = p.elbow[1] = 95;
    p.armSpread[0] = p.armSpread[1] = 22;
    p.knee[0] = p.knee[1] = f == 0 ? 18.0f : 40.0f;
    p.crouch = f == 0 ? 1.0f : 3.0f;
    p.legSwing[0] = f == 0 ? 10.0f : 25.0f;
    p.legSwing[1] = -8;
    return p;
}

Pose Cast(int f) {
    Pose p = Stand(false);
    const float arm[4] = {30, 75, 150, 92};
    const float elb[4] = {60, 30, 15, 0};
    p.armSwing[0] = p.armSwing[1] = arm[f];
    p.elbow[0] = p.elbow[1] = elb[f];
    p.armSpread[0] = p.armSpread[1] = f == 2 ? 26.0f : 14.0f;
    p.lean = f == 3 ? 1.5f : 0.0f;
    p.glow = f >= 1;
    p.legSwing[0] = 10;
    p.legSwing[1] = -8;
    return p;
}

Pose Bow(int f) {
    Pose p = Stand(true);
    p.armSwing[0] = 90;
    p.elbow[0] = 0;
    p.armSpread[0] = 4;
    p.armSwing[1] = f == 2 ? 70.0f : 90.0f;
    p.elbow[1] = f == 0 ? 110.0f : (f == 1 ? 150.0f : 20.0f);
    p.armSpread[1] = f == 2 ? 35.0f : 6.0f;
    p.lean = 0.5f;
    return p;
}

// The second standing cell: the same stance a breath lower. The game swaps the two
// standing cells every half second while he waits, so they differ by a pixel, not by
// where his arms hold what he carries.
Pose Breath() {
    Pose p = Stand(false);
    p.crouch = 1;
    return p;
}

} // namespace

Pose PoseForFrame(int frame) {
    if (frame < 10) return Walk(frame);
    if (frame < 12) return Stand(false);
    if (frame == 12) return Breath();
    if (frame < 18) return Attack(frame - 13);
    if (frame < 20) return Recoil(frame - 18);
    if (frame < 24) return Cast(frame - 20);
    return Bow(std::min(frame - 24, 2));
}

} // namespace qv::art
