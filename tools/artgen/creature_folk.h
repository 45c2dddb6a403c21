// The upright, two-legged bodies: people and the monsters built like them. One jointed
// frame is posed per picture; proportions, skin and gear make the kinds.
#pragma once

#include "tools/artgen/creature.h"

namespace qv::art {

struct Frame {
    float leg = 7.8f;  // thigh and shin each
    float hipW = 2.6f; // half the distance between the hips
    float torso = 10.5f;
    float shoulder = 5.0f, waist = 3.7f, depth = 2.3f;
    float upperArm = 6.0f, foreArm = 5.6f;
    float legW = 3.6f, armW = 3.1f, handR = 1.5f;
    float head = 4.0f, neck = 2.0f;
    float hunch = 0;     // the torso's lean forward at rest, in pixels at the shoulders
    float armsFwd = 0;   // arms held out before it (the walking dead)
    float shuffle = 1;   // stride size
    bool bony = false;   // a skeleton: thin limbs and ribs
    bool ears = false;   // long pointed ears
    bool snout = false;  // a bull's head
    bool blocky = false; // a stone body of blocks, with boulders for shoulders
    bool tusks = false;  // a troll's tusks and heavy nose
};

// Colours of the parts, filled from the look.
struct Paint {
    Rgba skin, shirt, sleeve, legs, boots, belt, hair, eyes;
    Rgba skirt{};  // alpha 0: no skirt
    Rgba apron{};  // alpha 0: no apron
    Rgba tabard{}; // alpha 0: none
    bool eyeGlow = false;
};

// The joints of one picture: swings in degrees from straight down toward the front.
struct Stance {
    float leg[2] = {0, 0}, knee[2] = {4, 4};
    float arm[2] = {6, 6}, spread[2] = {10, 10}, elbow[2] = {14, 14};
    float lean = 0, bob = 0, crouch = 0;
    float weapon = 60;    // a hand weapon's angle
    float weaponSide = 8; // and its lean toward the right
    float pole = 178;     // a long shaft's angle: upright at rest, levelled to strike
    float glow = 0;       // light in the hands, 0..1
    bool drawn = false;   // bow drawn to the chest
    Lie lie;
};

Stance StanceFor(const Motion& m, const Frame& f, AttackKind attack, bool twoHanded);
Paint PaintFor(const Look& look);
void BuildHumanoid(Rig& rig, RigView& view, const Look& look, const Motion& m, const Frame& f, const Paint& paint);

} // namespace qv::art
