// Many-legged and legless crawlers: the spider, the hive queen (a winged insect) and the
// grub, a chain of soft segments.
#include <cmath>

#include "tools/artgen/creature.h"
#include "tools/artgen/palette.h"

namespace qv::art {

namespace {

// Poses and draws the crawling bodies, each reached through the pointer that AddCrawlerBodies
// stores. A builder first turns the act into a few numbers such as lunge, drop or claw, then
// places its shapes from them, with b forward and c up. Spider, Scorpion and Queen share Legs,
// which reads the act again for itself, so a change to an act has to be made in both places to
// stay in step. Grub has no legs and lays out a chain of segments instead. Spider and Queen also
// turn the whole figure through view.lie.
struct LegSet {
    int perSide;
    // Has to point at perSide angles or more, since Legs reads that many without a check. Larger
    // angles point further back: 90 is straight out to the side.
    const float* yaw;  // degrees from straight ahead toward the side, front leg first
    float reach, knee; // foot distance from the root, knee height
    float w;
    Rgba col;
};

// Jointed legs round a body point: each rises to a knee and comes down to its foot.
void Legs(Rig& rig, const Motion& m, V3 root, float rootW, const LegSet& l) {
    for (int s = 0; s < 2; ++s) {
        float sa = s ? 1.0f : -1.0f;
        for (int k = 0; k < l.perSide; ++k) {
            float yaw = l.yaw[k], lift = 0, reach = l.reach, knee = l.knee, footC = 0;
            // Neighbours on one side, and the two legs of a pair, fall in different groups, which
            // step half a stride apart.
            bool group = (k + s) % 2 == 0;
            // The legs raised in an attack: the first two pairs of a spider or scorpion, but just
            // the first pair of the queen, who has two pairs in all.
            bool front = k == 0 || (l.perSide > 3 && k == 1);
            switch (m.act) {
            case Act::Stand:
                yaw += m.breath * (front ? 4.0f : 0.0f);
                break;
            case Act::Walk: {
                float ph = 2 * kPi * (m.phase + (group ? 0.0f : 0.5f));
                yaw += 12 * std::sin(ph);
                lift = std::max(0.0f, std::cos(ph)) * 3.0f;
                break;
            }
            case Act::Windup:
                // footC is a height above the floor, so the spider's front feet rise to 7 * 1.1 =
                // 7.7.
                if (front) yaw -= 15, footC = l.knee * 1.1f, reach *= 0.9f;
                break;
            case Act::Strike:
                if (front) yaw -= 25, footC = 1.5f, reach *= 1.1f;
                break;
            case Act::Follow:
                if (front) yaw -= 10;
                break;
            case Act::Recoil:
                reach *= 1.1f, knee *= 0.8f;
                break;
            case Act::Falling:
                reach *= 0.7f, knee *= 1.1f, footC = l.knee * 0.6f;
                break;
            case Act::Dead:
                // The feet draw in and up under the sunken body: a spider's reach falls from 17 to
                // 7.65 while its feet hang at 8.4.
                reach *= 0.45f, knee *= 0.9f, footC = l.knee * 1.2f;
                break;
            }
            V3 h{sa * std::sin(yaw * kDeg), std::cos(yaw * kDeg), 0};
            // The legs start from an oval, not from one point. With the spider's rootW of 2.5, a
            // leg at 30 degrees starts 1.3 ahead of the root's centre and one at 150 degrees 1.3
            // behind.
            V3 r = root + V3{sa * rootW, h.b * rootW * 0.6f, 0};
            // The knee's height counts from the root, so it sinks with the body.
            V3 kn = r + h * (reach * 0.45f) + V3{0, 0, knee + lift};
            V3 ft = r + h * reach;
            // The foot's height replaces the root's instead of adding to it: when the body drops,
            // the feet stay on the floor and the legs fold.
            ft.c = footC + lift * 0.6f;
            rig.Limb(r, kn, l.w * 1.2f, l.w, l.col);
            rig.Limb(kn, ft, l.w, l.w * 0.55f, Shade(l.col, 0.9f));
        }
    }
}

void Spider(Rig& rig, RigView& view, const Look& look, const Motion& m) {
    float lunge = 0, rear = 0, drop = 0, fang = 0;
    switch (m.act) {
    case Act::Stand:
        drop = -0.3f * m.breath;
        break;
    case Act::Walk:
        // Twice the stride's frequency, so the body dips once for each group of legs.
        drop = 0.4f * std::sin(4 * kPi * m.phase);
        break;
    case Act::Windup:
        rear = 10, lunge = -2, fang = 0.5f;
        break;
    case Act::Strike:
        rear = -4, lunge = 4, fang = 1;
        break;
    case Act::Follow:
        lunge = 2, fang = 0.3f;
        break;
    case Act::Recoil:
        lunge = -2.5f, drop = 1.5f;
        break;
    case Act::Falling:
        drop = 2.5f, rear = -4;
        break;
    case Act::Dead:
        drop = 3.5f;
        break;
    }
    // Tilts the whole figure, legs included, so the raised front feet of the wind-up go up with
    // the body.
    view.lie.tilt = rear;
    Rgba body = look.col;
    V3 ceph{0, 3 + lunge, 7 - drop}, abd{0, -6.5f + lunge, 8.5f - drop * 0.8f};
    rig.centre = {0, lunge, 0};
    static const float yaw[4] = {30, 70, 110, 150};
    // The set is filled by position: legs per side, angles, reach, knee, width, colour. The roots
    // hang on the front body, so a lunge carries the feet along.
    Legs(rig, m, ceph + V3{0, 0, -0.5f}, 2.5f, {4, yaw, 17, 7, 2.0f, Shade(body, 0.85f)});
    rig.Ball(abd, 7.5f, 6.5f, body);
    rig.Spot(abd + V3{0, -4.5f, 4.0f}, abd, 1.6f, look.col2);
    rig.Spot(abd + V3{0, -2.0f, 5.6f}, abd, 1.1f, look.col2);
    rig.Ball(ceph, 4.6f, 3.8f, Shade(body, 1.1f), 0.1f);
    V3 face = ceph + V3{0, 4.0f, 0.6f};
    for (float sa : {-1.0f, 1.0f}) {
        rig.Spot(face + V3{sa * 1.0f, 0.2f, 0.8f}, ceph, 0.6f, look.eyes);
        rig.Spot(face + V3{sa * 2.2f, -0.4f, 0.4f}, ceph, 0.5f, look.eyes);
        rig.Glint(face + V3{sa * 1.0f, 0.2f, 0.8f}, ceph, 1.6f, WithAlpha(look.eyes, 0.5f));
        V3 root = face + V3{sa * 1.2f, 0, -1.2f};
        rig.Limb(root, root + V3{sa * (0.4f + fang), 1.4f + fang, -2.6f}, 1.4f, 0.6f, pal::kBone, 0.2f);
    }
}

// The great arachnid of the deep: a low armoured body on eight legs, two heavy pincers held
// out before it and a jointed tail curled high over its back, ending in a sting that
// strikes forward over its head.
void Scorpion(Rig& rig, RigView& view, const Look& look, const Motion& m) {
    // Falling and death are shown by drop, curl and the folded legs alone; the view's lie is left
    // as it came.
    float lunge = 0, drop = 0, curl = 0, nip = 0.4f, reach = 0;
    switch (m.act) {
    case Act::Stand:
        curl = 0.05f * m.breath, nip = 0.4f + 0.3f * m.breath;
        break;
    case Act::Walk:
        drop = 0.4f * std::sin(4 * kPi * m.phase), curl = 0.05f * std::sin(2 * kPi * m.phase);
        break;
    case Act::Windup:
        curl = -0.35f, lunge = -2, nip = 1, reach = -1;
        break;
    case Act::Strike:
        curl = 0.6f, lunge = 3, nip = 0, reach = 3;
        break;
    case Act::Follow:
        curl = 0.3f, lunge = 1.5f, nip = 0.2f, reach = 1;
        break;
    case Act::Recoil:
        curl = -0.2f, lunge = -2.5f, drop = 1, nip = 1;
        break;
    case Act::Falling:
        drop = 2.5f, curl = -0.5f, nip = 0.8f;
        break;
    case Act::Dead:
        drop = 3.5f, curl = -1.0f, nip = 1;
        break;
    }
    (void)view;
    Rgba shell = look.col, plate = Shade(look.col, 1.15f);
    V3 ceph{0, 5 + lunge, 6 - drop};
    rig.centre = {0, lunge, 0};
    static const float yaw[4] = {55, 80, 105, 135};
    Legs(rig, m, ceph + V3{0, -3, -0.5f}, 3.0f, {4, yaw, 13, 6, 1.8f, Shade(shell, 0.8f)});
    // The body: a broad head plate and four abdomen plates narrowing to the tail.
    rig.Ball(ceph, 5.0f, 3.2f, plate, 0.05f);
    // The plates' centres lie 3.6 apart, from b = 1 back to -9.8. The last, with radius 3.6,
    // reaches -13.4 and so covers the tail's root at -12.
    const float rad[4] = {5.4f, 5.0f, 4.4f, 3.6f};
    for (int k = 0; k < 4; ++k)
        rig.Ball({0, 1.0f - 3.6f * static_cast<float>(k) + lunge, 5.5f - drop * 0.9f}, rad[k], rad[k] * 0.6f,
                 k % 2 ? Shade(shell, 0.9f) : shell);
    // The tail: five joints rising from the rear and bending forward over the back.
    V3 p{0, -12.0f + lunge, 5.5f - drop};
    float w = 3.6f;
    for (int k = 0; k < 5; ++k) {
        // At rest the joints stand at 0.55, 0.97, 1.39, 1.81 and 2.23 radians; past a right angle
        // (1.57) a joint leans forward, here the last two. The strike multiplies by 1.36, so the
        // third leans forward too and the last, at 3.03, points almost straight ahead. The wind-up
        // multiplies by 0.79 and leaves just the last one leaning forward.
        float ang = (0.55f + 0.42f * static_cast<float>(k)) * (1.0f + curl * 0.6f); // from pointing back, up over
        // Replaces the curl altogether: the dead tail trails behind, rising by at most 0.6 radians
        // at its last joint.
        if (m.act == Act::Dead) ang = 0.15f * static_cast<float>(k);
        V3 q = p + V3{0, -std::cos(ang) * 4.6f, std::sin(ang) * 4.6f};
        rig.Limb(p, q, w, w * 0.85f, k % 2 ? shell : Shade(shell, 0.85f), 0.02f * static_cast<float>(k));
        p = q;
        w *= 0.88f;
    }
    V3 bulb = p + V3{0, 1.2f, -0.4f};
    rig.Ball(bulb, 2.2f, 1.9f, look.col2, 0.12f);
    rig.Limb(bulb, bulb + V3{0, 3.2f, -2.2f}, 1.3f, 0.4f, pal::kBone, 0.13f);
    // The pincers before the head, opening for the blow.
    for (float sa : {-1.0f, 1.0f}) {
        V3 sh = ceph + V3{sa * 3.0f, 2.5f, 0};
        // The elbow takes half of reach and the claw all of it on top, so a strike's reach of 3
        // puts the claw 4.5 further out, besides the lunge of 3.
        V3 el = sh + V3{sa * 4.0f, 3.5f + reach * 0.5f, 1.0f};
        V3 claw = el + V3{-sa * 1.2f, 4.5f + reach, 0.5f};
        rig.Limb(sh, el, 2.4f, 2.2f, shell, 0.15f);
        rig.Limb(el, claw, 3.6f, 3.0f, plate, 0.16f);
        // The two fingers part by 1.0 at nip 0 and by 4.0 at nip 1, so the claws gape in the
        // wind-up and are shut in the strike.
        rig.Limb(claw, claw + V3{sa * (0.5f + 1.8f * nip), 3.2f, 0.4f}, 1.8f, 0.6f, look.col2, 0.17f);
        rig.Limb(claw, claw + V3{-sa * (0.5f + 1.2f * nip), 3.0f, 0.2f}, 1.5f, 0.5f, look.col2, 0.17f);
        V3 e = ceph + V3{sa * 1.2f, 2.8f, 2.6f};
        rig.Spot(e, ceph, 0.6f, look.eyes);
        rig.Glint(e, ceph, 1.8f, WithAlpha(look.eyes, 0.5f));
    }
}

// The hive queen stands reared up like a mantis: a striped abdomen on the ground behind,
// an upright thorax, raised claws before its head and clear wings above its back.
void Queen(Rig& rig, RigView& view, const Look& look, const Motion& m) {
    // lean moves the upper body alone; legs and abdomen keep their place along b, so the queen
    // strikes by bending and not by stepping.
    float flutter = 0, jaw = 0, claw = 0, lean = 0, drop = 0;
    switch (m.act) {
    case Act::Stand:
        flutter = m.breath * 3, claw = m.breath * 0.1f;
        break;
    case Act::Walk:
        flutter = 4 * std::sin(2 * kPi * m.phase), claw = 0.1f * std::sin(2 * kPi * m.phase);
        break;
    case Act::Windup:
        claw = 1, lean = -2, jaw = 1, flutter = 8;
        break;
    case Act::Strike:
        claw = -1, lean = 3, jaw = 0.3f, flutter = -3;
        break;
    case Act::Follow:
        claw = -0.4f, lean = 1.5f, jaw = 0.6f;
        break;
    case Act::Recoil:
        claw = 0.7f, lean = -3, jaw = 1, flutter = 10;
        break;
    case Act::Falling:
        view.lie.roll = 45, claw = 0.5f, drop = 2;
        break;
    case Act::Dead:
        view.lie.roll = 85, view.lie.across = -8, claw = -0.2f, drop = 3, flutter = -8;
        break;
    }
    view.lie.slide = 4; // the abdomen behind: keep the whole body centred on its tile
    rig.centre = {0, -4, 0};
    static const float yaw[2] = {60, 125};
    Legs(rig, m, {0, -1, 13 - drop}, 3.5f, {2, yaw, 14, 8, 2.8f, Shade(look.col2, 0.85f)});
    // The abdomen, striped, with its sting.
    const float rad[4] = {7, 8.5f, 7.5f, 5.5f};
    for (int k = 0; k < 4; ++k) {
        float b = -3.0f - 3.8f * static_cast<float>(k);
        float c = 9.0f - 1.2f * static_cast<float>(k) - drop * 0.5f;
        // The floor on the height keeps the abdomen from sinking into the ground. Standing it does
        // nothing, but with the dead queen's drop of 3 it holds the second plate at 6.375 instead
        // of 6.3 and the third at 5.625 instead of 5.1.
        rig.Ball({0, b, std::max(c, rad[k] * 0.75f)}, rad[k], rad[k] * 0.8f, (k % 2) ? look.col2 : look.col);
    }
    rig.Limb({0, -15, 4}, {0, -18, 2}, 3, 0.6f, Shade(look.col2, 0.7f));
    // The upright thorax and the head.
    V3 base{0, -1, 12 - drop}, top{0, 2 + lean, 26 - drop};
    rig.Limb(base, top, 11, 9, look.col2, 0.05f);
    rig.Ball(top + V3{0, 0.5f, -4}, 5.0f, 3.0f, look.col, 0.06f); // a gold band
    V3 head = top + V3{0, 2.5f + lean * 0.3f, 6.5f};
    // Wings behind the back.
    Rgba wing = Col(200, 220, 230, 0.55f);
    for (float sa : {-1.0f, 1.0f}) {
        V3 root = top + V3{sa * 3, -2.5f, -1};
        // A positive flutter spreads the wing and lifts it, the upper tip most. The root and the
        // lowest point take no share, so the wing stays fixed to the back.
        rig.Sheet({root, root + V3{sa * (12 + flutter * 0.4f), -9, 15 + flutter},
                   root + V3{sa * (14 + flutter * 0.3f), -16, 4 + flutter * 0.5f}, root + V3{sa * 4, -12, -8}},
                  wing, -0.6f);
    }
    rig.Ball(head, 5.5f, 5.0f, look.col, 0.1f);
    for (float sa : {-1.0f, 1.0f}) {
        rig.Spot(head + V3{sa * 2.8f, 3.4f, 1.0f}, head, 1.6f, look.eyes);
        rig.Glint(head + V3{sa * 2.8f, 3.4f, 1.0f}, head, 2.5f, WithAlpha(look.eyes, 0.4f));
        V3 ant = head + V3{sa * 1.5f, 2.0f, 4.0f};
        rig.Limb(ant, ant + V3{sa * 4.0f, 5.0f, 7.0f}, 1.0f, 0.6f, Shade(look.col2, 0.7f), 0.1f);
        V3 jr = head + V3{sa * 2.0f, 4.0f, -3.0f};
        // The tips cross inward by 1.5 at jaw 0 and stand 1.0 outward at jaw 1.
        rig.Limb(jr, jr + V3{sa * (2.5f * jaw - 1.5f), 3.0f, -1.5f}, 2.0f, 0.8f, pal::kBone, 0.2f);
        // The raised claws: up for the blow, down through it.
        V3 sh = top + V3{sa * 4.5f, 1.5f, -2};
        // At claw 1 the elbow is 12 above the shoulder and the hook 3 above the elbow; at claw -1
        // the elbow is 2 below and the hook 21 below that. At 0 the arm is folded, elbow up and
        // hook hanging.
        V3 elbow = sh + V3{sa * 3.0f, 5.0f + claw * 1.0f, 5.0f + claw * 7.0f};
        V3 hook = elbow + V3{-sa * 1.5f, 6.0f - claw * 2.0f, -9.0f + claw * 12.0f};
        rig.Limb(sh, elbow, 3.2f, 2.6f, look.col2, 0.15f);
        rig.Limb(elbow, hook, 2.6f, 1.0f, Shade(look.col, 0.9f), 0.16f);
    }
}

void Grub(Rig& rig, RigView& view, const Look& look, const Motion& m) {
    constexpr int kSegs = 7;
    const float rad[kSegs] = {4.0f, 4.8f, 5.2f, 5.0f, 4.6f, 4.0f, 3.2f};
    float rise[kSegs] = {0, 0, 0, 0, 0, 0, 0}, sway[kSegs] = {0, 0, 0, 0, 0, 0, 0};
    float squash = 1, lunge = 0, jaw = 0;
    bool spit = false;
    Rgba col = look.col, band = look.col2;
    switch (m.act) {
    case Act::Stand:
        for (int k = 0; k < kSegs; ++k) rise[k] = m.breath * 0.5f * static_cast<float>(k % 2);
        break;
    case Act::Walk:
        for (int k = 0; k < kSegs; ++k) {
            // Each segment repeats the one before it a seventh of a stride later, so a hump runs
            // from head to tail. In a walk of 7 pictures it moves on by exactly one segment a
            // picture.
            float ph = 2 * kPi * (m.phase - static_cast<float>(k) / kSegs);
            rise[k] = std::max(0.0f, std::sin(ph)) * 2.2f;
            sway[k] = std::cos(ph) * 0.8f;
        }
        break;
    case Act::Windup:
        rise[0] = 9, rise[1] = 6, rise[2] = 2.5f, lunge = -2, jaw = 1;
        break;
    case Act::Strike:
        // The body's usual attack is a bite, so the spitting strike appears just when the sheet's
        // keys choose it, as with attack=spit.
        rise[0] = 1, rise[1] = 2, lunge = 4, jaw = 0.6f, spit = look.attack == AttackKind::Spit;
        break;
    case Act::Follow:
        rise[0] = 3, rise[1] = 2, lunge = 2;
        break;
    case Act::Recoil:
        rise[0] = 5, rise[kSegs - 1] = 4, lunge = -2, jaw = 1;
        break;
    case Act::Falling:
        rise[0] = 2, rise[kSegs - 1] = 3, squash = 0.8f;
        break;
    case Act::Dead:
        squash = 0.6f, col = Shade(col, 0.75f), band = Shade(band, 0.75f);
        break;
    }
    (void)view;
    float b = 11.0f + lunge;
    V3 head{};
    for (int k = 0; k < kSegs; ++k) {
        float r = rad[k];
        // The centre sits at 0.8 of the radius and the ball is 0.85 high, both squashed alike, so
        // a flattened grub still rests on the floor.
        V3 p{sway[k], b, r * 0.8f * squash + rise[k]};
        if (k == 0) head = p;
        rig.Ball(p, r, r * 0.85f * squash, k == 0 ? band : ((k % 2) ? col : Mix(col, band, 0.4f)));
        // A raised segment takes less length, which pulls the next one in under it: the head at
        // rise 9 steps back 2.4 instead of 3.8. A rise of 25 would bring the step to nothing, so
        // keep well below that.
        b -= r * 0.95f * (1.0f - rise[k] * 0.04f);
    }
    rig.centre = {0, lunge, 0};
    for (float sa : {-1.0f, 1.0f}) {
        rig.Spot(head + V3{sa * 1.6f, 3.4f, 1.2f}, head, 0.6f, look.eyes);
        V3 jr = head + V3{sa * 1.4f, 3.2f, -1.2f};
        rig.Limb(jr, jr + V3{sa * (0.5f + 1.5f * jaw), 2.4f, -0.6f}, 1.3f, 0.6f, Col(60, 40, 30), 0.2f);
    }
    // The wind-up shows a small glob at the mouth whatever the attack; a spitting strike throws a
    // larger one 8 ahead of the head.
    if (spit || m.act == Act::Windup) {
        V3 glob = head + V3{0, spit ? 8.0f : 3.5f, spit ? 0.0f : -0.5f};
        rig.Ball(glob, spit ? 2.0f : 1.2f, spit ? 1.8f : 1.1f, Col(170, 230, 60), 0.3f);
        rig.Light(glob, spit ? 6.0f : 3.0f, Col(150, 255, 80, 0.6f));
    }
}

} // namespace

// The number after the builder is the shadow's radius at scale 1, and the next the scale wanted,
// which the sheet lowers when a standing or walking picture would leave the cell.
void AddCrawlerBodies(std::vector<BodyDef>& out) {
    out.push_back({"spider", Spider, 12.9f, 1.3f, AttackKind::Bite, "col=#4a3a30 col2=#c03020 eyes=#ff4030"});
    out.push_back({"scorpion", Scorpion, 14.0f, 1.45f, AttackKind::Bite, "col=#3a2a40 col2=#a83020 eyes=#ff6030"});
    out.push_back({"queen", Queen, 19.6f, 1.25f, AttackKind::Bite, "col=#c89a30 col2=#3a2a20 eyes=#60ff60"});
    out.push_back({"grub", Grub, 10.1f, 1.1f, AttackKind::Bite, "col=#b8c870 col2=#6a7a3a eyes=#101010"});
}

} // namespace qv::art
