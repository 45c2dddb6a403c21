// The two-legged body: legs, torso, arms, head with hair or headgear, clothes and the
// weapon in the right hand, posed by a stance.
#include "tools/artgen/creature_folk.h"

#include <cmath>

#include "tools/artgen/palette.h"

namespace qv::art {

namespace {

// Turns a look, a motion and a frame of proportions into the solids, spots and lights of one
// upright figure. BuildHumanoid asks StanceFor for the joint angles, sets the height of the hips
// and works outward from there: legs, torso, clothes, head, then arms and gear. Earlier steps
// leave positions for later ones, the feet shaping the skirt and the hands carrying the weapon, so
// the order matters. PaintFor settles the colours beforehand, and callers may change them before
// building. In a V3 here, a runs to the body's right, b to its front and c upward.
constexpr Rgba kSteel = Col(170, 176, 186);
constexpr Rgba kDarkSteel = Col(104, 108, 118);

bool Has(Rgba c) {
    return c.a > 0;
}

// A box-like solid: corners (+-w, b +- d, c) of each ring.
void Slab(Rig& rig, const std::vector<V3>& rings, float d, Rgba col, float bias = 0) {
    std::vector<V3> pts;
    // In a ring, a is the half width, b the centre from back to front and c the height, so two
    // rings give eight corners. With d at 2.3, a ring {5, 1, 26} spans a from -5 to 5 and b from
    // -1.3 to 3.3.
    for (V3 r : rings)
        for (float sa : {-1.0f, 1.0f})
            for (float sb : {-1.0f, 1.0f}) pts.push_back({sa * r.a, r.b + sb * d, r.c});
    rig.Hull(pts, col, bias);
}

// Draws what look.weapon names at the right hand; a name that matches no branch draws nothing.
// Hand weapons follow s.weapon, long shafts follow s.pole, and the bomb ignores both.
void Weapon(Rig& rig, const Look& look, V3 hand, const Stance& s, float height, bool lying) {
    const std::string& w = look.weapon;
    if (w == "none") return;
    V3 dir = Swing(s.weapon, s.weaponSide);
    // Given in the body's own upright frame: once it lies on its back, its "up" is along the ground.
    if (lying) dir = {0.6f, 0, 0.8f};
    auto shaft = [&](float back, float fwd, float width, Rgba col) {
        rig.Limb(hand - dir * back, hand + dir * fwd, width, col, 0.05f);
    };
    if (w == "sword" || w == "dagger") {
        float len = w == "sword" ? 11.0f : 6.0f;
        shaft(1.5f, 1.0f, 1.3f, pal::kLeather);
        V3 guard = hand + dir * 1.0f;
        rig.Limb(guard + V3{-1.8f, 0, 0}, guard + V3{1.8f, 0, 0}, 1.2f, pal::kGold, 0.06f);
        rig.Limb(guard, guard + dir * len, 1.6f, 0.7f, kSteel, 0.05f);
    } else if (w == "axe") {
        shaft(2.0f, 10.0f, 1.4f, pal::kWood);
        V3 top = hand + dir * 9.0f;
        // A quarter turn back from the shaft: the stance's default 60 degrees gives -30, pointing
        // down and behind. The blade flares from 4 long at the shaft to 6 at its edge.
        V3 back = Swing(s.weapon - 90, s.weaponSide);
        rig.Hull({top + dir * 1.5f, top - dir * 2.5f, top + back * 4.5f + dir * 2.5f, top + back * 4.5f - dir * 3.5f},
                 kSteel, 0.07f);
    } else if (w == "club" || w == "mace") {
        shaft(1.5f, 8.0f, 1.6f, w == "club" ? pal::kWoodDark : pal::kWood);
        V3 top = hand + dir * 8.5f;
        if (w == "club")
            rig.Limb(hand + dir * 4.0f, top, 2.2f, 3.6f, pal::kWood, 0.06f);
        else
            rig.Ball(top, 2.4f, 2.4f, kDarkSteel, 0.06f);
    } else if (w == "spear" || w == "halberd" || w == "staff") {
        // Long shafts are held upright at rest and levelled in the strike.
        V3 pole = Swing(s.pole, 0);
        if (lying) pole = {0.45f, 0, 0.9f};
        float len = w == "staff" ? height * 0.95f : height * 1.05f;
        // A levelled shaft is gripped nearer its middle, so that its head stays in the cell.
        float grip = s.pole > 60 && s.pole < 135 ? 0.55f : 0.35f;
        // grip is the share of the shaft behind the hand. For a body 36 high a spear is 37.8 long:
        // 13.2 behind and 24.6 ahead at rest, 20.8 and 17.0 when levelled.
        V3 foot = hand - pole * (len * grip), tip = hand + pole * (len * (1 - grip));
        // Both ends rise by the same amount, which keeps length and angle: a butt at -1 lifts the
        // whole shaft by 1.5, sliding it through the hand. A lying body is left out because its c
        // axis runs along the ground.
        if (!lying && foot.c < 0.5f) {
            // The butt rests on the ground rather than in it.
            float up = 0.5f - foot.c;
            foot.c += up;
            tip.c += up;
        }
        rig.Limb(foot, tip, 1.4f, w == "staff" ? pal::kWoodDark : pal::kWood, 0.05f);
        if (w == "spear") rig.Limb(tip, tip + pole * 4.0f, 1.8f, 0.6f, kSteel, 0.06f);
        if (w == "halberd") {
            // The blade stands a quarter turn from the shaft: 178 at rest gives 88, edge to the
            // front, and a shaft levelled at 90 gives 0, edge down.
            V3 side = Swing(s.pole - 90, 0);
            rig.Limb(tip, tip + pole * 4.0f, 1.6f, 0.6f, kSteel, 0.06f);
            rig.Hull({tip - pole * 1.0f, tip - pole * 5.0f, tip + side * 4.0f - pole * 1.5f,
                      tip + side * 4.0f - pole * 4.5f},
                     kSteel, 0.07f);
        }
        if (w == "staff") {
            rig.Ball(tip, 1.8f, 1.8f, look.col2, 0.07f);
            if (s.glow > 0) rig.Light(tip, 6 + 6 * s.glow, Col(150, 200, 255, 0.9f));
        }
    } else if (w == "bomb") {
        // Offsets follow the body's axes, not dir, so the bomb sits upright on the hand whatever
        // the weapon angle. Its spark is lit without regard to glow.
        rig.Ball(hand + V3{0, 0.5f, 1.0f}, 2.6f, 2.6f, Col(40, 40, 44), 0.06f);
        rig.Limb(hand + V3{0, 0.5f, 3.4f}, hand + V3{0.8f, 0.8f, 5.2f}, 0.8f, pal::kCloth, 0.07f);
        rig.Light(hand + V3{0.8f, 0.8f, 5.4f}, 2.5f, Col(255, 200, 80, 1));
    }
}

// The bow in the left hand, its string to the right hand when drawn.
void BowIn(Rig& rig, V3 hand, V3 draw, const Stance& s, bool lying) {
    V3 up{0, 0, 1}, fwd{0, 1, 0};
    if (lying) up = {1, 0, 0};
    V3 top = hand + up * 8.0f - fwd * 1.2f, bot = hand - up * 8.0f - fwd * 1.2f;
    V3 mid = hand + fwd * 0.6f;
    rig.Limb(top, mid, 0.8f, 1.5f, pal::kWoodLight, 0.06f);
    rig.Limb(mid, bot, 1.5f, 0.8f, pal::kWoodLight, 0.06f);
    Rgba string = Col(220, 214, 196);
    // Drawn, the string breaks into two pieces that meet at the right hand; otherwise draw isn't
    // used and one straight piece joins the tips.
    if (s.drawn) {
        rig.Limb(top, draw, 0.5f, string, 0.05f);
        rig.Limb(draw, bot, 0.5f, string, 0.05f);
        rig.Limb(draw, hand + fwd * 3.0f, 0.7f, pal::kWoodLight, 0.07f); // the arrow
    } else {
        rig.Limb(top, bot, 0.5f, string, 0.05f);
    }
}

// The first ball alone is the short cut, so a style with no branch here, such as short, still gets
// hair. Hood and helm return early, as they cover the head.
void Hair(Rig& rig, const Look& look, const Frame& f, V3 head) {
    if (look.head == "hood" || look.head == "helm") return;
    const std::string& h = look.hairstyle;
    if (h == "bald") return;
    float r = f.head;
    rig.Ball(head + V3{0, -0.9f, 0.9f}, r * 1.02f, r * 0.98f, look.hair, -0.02f);
    if (h == "long") rig.Limb(head + V3{0, -2.2f, 0}, head + V3{0, -2.6f, -r * 1.7f}, r * 1.9f, r * 1.6f, look.hair);
    if (h == "bun") rig.Ball(head + V3{0, -r * 0.9f, r * 0.8f}, r * 0.5f, r * 0.5f, look.hair, -0.01f);
    if (h == "tail") rig.Limb(head + V3{0, -r, 0.5f}, head + V3{0, -r * 1.5f, -r * 1.3f}, 2.0f, 1.0f, look.hair);
}

void Headgear(Rig& rig, const Look& look, const Frame& f, V3 head, Rgba eyes) {
    float r = f.head;
    const std::string& g = look.head;
    if (g == "hood") {
        rig.Ball(head + V3{0, -0.8f, 0.3f}, r * 1.3f, r * 1.25f, look.col, -0.3f);
        rig.Ball(head + V3{0, -0.3f, 1.6f}, r * 1.15f, r * 0.75f, look.col, 0.2f);
    } else if (g == "helm") {
        // Centred on the head, so that it covers it from every side and in every fall.
        V3 c = head;
        rig.Ball(c, r * 1.12f, r * 1.12f, kSteel, 0.05f);
        for (float x : {-1.4f, 0.0f, 1.4f}) rig.Spot(head + V3{x, r * 1.1f, -0.2f}, c, 0.5f, Col(20, 20, 24), 0.06f);
        (void)eyes;
    } else if (g == "cap") {
        rig.Ball(head + V3{0, -0.2f, 1.9f}, r * 1.0f, r * 0.6f, look.col2, 0.1f);
    } else if (g == "hat") {
        rig.Ball(head + V3{0, 0, 2.3f}, r * 1.9f, r * 0.55f, look.col2, 0.2f);
        rig.Limb(head + V3{0, 0, 2.6f}, head + V3{0, -1.2f, r * 2.6f}, r * 1.5f, 0.8f, look.col2, 0.25f);
    } else if (g == "crown") {
        rig.Limb(head + V3{0, 0, 2.6f}, head + V3{0, 0, 4.2f}, r * 1.7f, pal::kGold, 0.2f);
        rig.Light(head + V3{0, r, 3.4f}, 2.0f, Col(255, 240, 160, 0.8f));
    } else if (g == "horns") {
        for (float sa : {-1.0f, 1.0f}) {
            V3 root = head + V3{sa * r * 0.7f, 0.2f, r * 0.6f};
            V3 mid = root + V3{sa * 3.5f, 0.8f, 1.0f};
            rig.Limb(root, mid, 2.0f, 1.4f, pal::kBone, 0.15f);
            rig.Limb(mid, mid + V3{sa * 0.8f, 1.2f, 3.0f}, 1.4f, 0.5f, pal::kBone, 0.15f);
        }
    }
}

} // namespace

// Starts from a plain shirt in col and legs in col2, then lets the garb replace parts of it. A
// garb with no branch, such as tunic, keeps the plain set, and skirt, apron and tabard stay at
// alpha 0 unless a branch sets them.
Paint PaintFor(const Look& look) {
    Paint p;
    p.skin = look.skin;
    p.shirt = look.col;
    p.sleeve = look.col;
    p.legs = look.col2;
    p.boots = Col(62, 44, 30);
    p.belt = Col(76, 52, 32);
    p.hair = look.hair;
    p.eyes = look.eyes;
    const std::string& g = look.garb;
    if (g == "robe") {
        p.skirt = look.col;
        p.legs = look.col; // what shows of the legs through the swinging hem is robe
        p.belt = Shade(look.col, 0.7f);
    } else if (g == "dress") {
        p.skirt = look.col2;
        p.legs = look.col2;
    } else if (g == "armour") {
        p.shirt = kSteel;
        p.sleeve = kDarkSteel;
        p.boots = kDarkSteel;
        p.tabard = look.col;
    } else if (g == "leather") {
        p.shirt = pal::kLeather;
        p.sleeve = look.col;
    } else if (g == "rags") {
        p.shirt = Mix(look.col, Col(110, 100, 84), 0.6f);
        // Sleeves and boots in skin colour leave arms and feet bare without any change to the
        // shapes.
        p.sleeve = p.skin;
        p.legs = Mix(look.col2, Col(90, 80, 66), 0.5f);
        p.boots = p.skin;
    } else if (g == "apron") {
        p.apron = Col(214, 204, 180);
    }
    return p;
}

// Builds one posed picture. Torso, head, arms and gear are measured from hipZ, so crouch and bob
// carry them along. The caller gets view.lie filled in and may add its own solids to the rig
// afterwards.
void BuildHumanoid(Rig& rig, RigView& view, const Look& look, const Motion& m, const Frame& f, const Paint& pt) {
    bool twoHanded = look.weapon == "halberd" || look.weapon == "spear";
    Stance s = StanceFor(m, f, look.attack, twoHanded);
    // Just under the full leg length: default legs make 15.6 while the hips stand at 15.29, and
    // the limit on the feet below takes up the difference.
    float hipZ = 2 * f.leg * 0.98f - s.crouch + s.bob;
    float height = hipZ + f.torso + f.neck + 2 * f.head;
    view.lie = s.lie;
    // The stance gives the slide as a share of the body's height; here it becomes a distance.
    view.lie.slide *= height;
    // Falling doesn't count as lying, so the ground limits on feet and shafts hold until the act
    // is Dead.
    bool lying = m.act == Act::Dead;
    rig.centre = {0, 0, hipZ};
    float lean = s.lean;

    // Legs.
    V3 feet[2];
    // Index 0 is the left side with sa = -1 and index 1 the right, for legs and arms alike;
    // hands[1] below is therefore the weapon hand.
    for (int i = 0; i < 2; ++i) {
        float sa = i == 0 ? -1.0f : 1.0f;
        V3 hip{sa * f.hipW, 0, hipZ};
        V3 knee = hip + Swing(s.leg[i], sa * 3) * f.leg;
        // The knee angle is taken off the thigh's, so the shin trails: a thigh at 30 with a knee
        // of 10 gives a shin at 20.
        V3 foot = knee + Swing(s.leg[i] - s.knee[i], sa * 2) * f.leg;
        if (!lying) foot.c = std::max(foot.c, 0.3f);
        feet[i] = foot;
        float w = f.bony ? 1.7f : f.legW;
        rig.Limb(hip, knee, w, w * 0.9f, pt.legs);
        V3 ankle = Lerp(knee, foot, 0.6f);
        rig.Limb(knee, ankle, w * 0.9f, w * 0.85f, pt.legs);
        rig.Limb(ankle, foot, w * 0.95f, pt.boots);
        rig.Limb(foot, foot + V3{0, 2.4f, 0.2f}, w * 0.8f, pt.boots);
    }
    // Torso.
    float top = hipZ + f.torso;
    if (f.blocky) {
        Slab(rig, {{f.shoulder, lean, top}, {f.waist, lean * 0.3f, hipZ}}, f.depth, pt.shirt);
    } else if (f.bony) {
        rig.Limb({0, 0, hipZ}, {0, lean, top}, 1.6f, pal::kBone); // the spine
        Slab(rig, {{f.shoulder * 0.8f, lean, top - 0.5f}, {f.waist * 0.9f, lean * 0.6f, hipZ + f.torso * 0.45f}},
             f.depth * 0.8f, pal::kBone);
        for (float z : {0.25f, 0.45f, 0.65f})
            rig.Spot({0, lean * 0.6f + f.depth + 0.1f, top - z * f.torso * 0.8f}, {0, lean * 0.6f, top - 2}, 0.45f,
                     Col(40, 32, 26));
        rig.Ball({0, 0, hipZ}, f.waist * 0.9f, 1.6f, pal::kBone);
    } else {
        // Lean is full at the shoulders, 0.6 in the middle and 0.2 at the waist, so the body bends
        // over the hips instead of tilting as one block.
        Slab(rig,
             {{f.shoulder, lean, top},
              {f.shoulder * 0.9f, lean * 0.6f, top - f.torso * 0.45f},
              {f.waist, lean * 0.2f, hipZ + 0.5f}},
             f.depth, pt.shirt);
        Slab(rig, {{f.waist + 0.2f, lean * 0.2f, hipZ + 1.8f}, {f.waist + 0.2f, lean * 0.2f, hipZ + 0.2f}},
             f.depth + 0.15f, pt.belt, 0.05f);
    }
    if (Has(pt.tabard))
        rig.Hull({{-2.2f, lean + f.depth + 0.1f, top - 1},
                  {2.2f, lean + f.depth + 0.1f, top - 1},
                  {-2.0f, lean * 0.1f + f.depth + 0.2f, hipZ - 4},
                  {2.0f, lean * 0.1f + f.depth + 0.2f, hipZ - 4}},
                 pt.tabard, 0.1f);
    if (Has(pt.apron))
        rig.Hull({{-2.6f, lean * 0.6f + f.depth + 0.1f, top - 4},
                  {2.6f, lean * 0.6f + f.depth + 0.1f, top - 4},
                  {-3.0f, f.depth + 0.6f, hipZ - 6},
                  {3.0f, f.depth + 0.6f, hipZ - 6}},
                 pt.apron, 0.1f);
    if (Has(pt.skirt)) {
        // A long skirt from the waist to the ankles, swinging with the knees.
        std::vector<V3> pts;
        for (float sa : {-1.0f, 1.0f})
            for (float sb : {-1.0f, 1.0f}) pts.push_back({sa * (f.waist + 0.4f), lean * 0.2f + sb * f.depth, hipZ + 1});
        // Four points round each foot join the four at the waist in one hull, so the hem widens by
        // itself as the feet part.
        for (const V3& ft : feet)
            for (float sa : {-1.0f, 1.0f})
                for (float sb : {-1.0f, 1.0f}) pts.push_back(ft + V3{sa * 2.6f, sb * 2.2f, 2.0f});
        rig.Hull(pts, pt.skirt, 0.02f);
    }
    // Neck and head.
    V3 head{0, lean * 1.15f, top + f.neck + f.head * 0.9f};
    if (!f.bony)
        rig.Limb({0, lean, top - 0.5f}, {0, lean * 1.05f, top + f.neck}, 2.6f, pt.skin);
    else
        rig.Limb({0, lean, top - 0.5f}, {0, lean * 1.05f, top + f.neck}, 1.3f, pal::kBone);
    if (f.blocky) {
        Slab(rig, {{f.head * 0.8f, head.b, head.c + f.head * 0.7f}, {f.head * 0.8f, head.b, head.c - f.head * 0.7f}},
             f.head * 0.7f, pt.skin);
    } else {
        rig.Ball(head, f.head, f.head * 1.05f, pt.skin);
    }
    if (f.snout) {
        rig.Ball(head + V3{0, f.head * 0.9f, -1.2f}, f.head * 0.6f, f.head * 0.5f, Shade(pt.skin, 1.1f), 0.04f);
        rig.Spot(head + V3{-0.8f, f.head * 1.45f, -1.2f}, head + V3{0, f.head * 0.9f, -1.2f}, 0.45f, Col(30, 20, 16));
        rig.Spot(head + V3{0.8f, f.head * 1.45f, -1.2f}, head + V3{0, f.head * 0.9f, -1.2f}, 0.45f, Col(30, 20, 16));
    }
    if (f.tusks) {
        rig.Ball(head + V3{0, f.head * 0.95f, -0.2f}, f.head * 0.35f, f.head * 0.45f, Shade(pt.skin, 1.08f), 0.04f);
        for (float sa : {-1.0f, 1.0f})
            rig.Limb(head + V3{sa * f.head * 0.45f, f.head * 0.8f, -f.head * 0.55f},
                     head + V3{sa * f.head * 0.55f, f.head * 1.0f, -f.head * 0.05f}, 1.4f, 0.6f, pal::kBone, 0.05f);
    }
    if (f.ears)
        for (float sa : {-1.0f, 1.0f})
            rig.Limb(head + V3{sa * f.head * 0.8f, -0.3f, 0.6f}, head + V3{sa * (f.head + 3.8f), -1.0f, 2.4f}, 2.2f,
                     0.6f, pt.skin, -0.01f);
    Hair(rig, look, f, head);
    if (look.beard && !f.bony)
        rig.Ball(head + V3{0, f.head * 0.55f, -f.head * 0.55f}, f.head * 0.7f, f.head * 0.6f, look.hair, 0.03f);
    Headgear(rig, look, f, head, pt.eyes);
    // A helm hides the eyes and their glow alike; other headgear leaves them drawn.
    if (look.head != "helm") {
        Rgba eye = f.bony ? Col(20, 14, 12) : pt.eyes;
        float er = f.bony ? 0.9f : 0.45f;
        for (float sa : {-1.0f, 1.0f}) {
            V3 e = head + V3{sa * f.head * 0.4f, f.head * 0.88f, 0.1f};
            rig.Spot(e, head, er, eye);
            if (pt.eyeGlow) rig.Light(e, 2.5f, WithAlpha(eye, 0.8f));
        }
    }

    // Arms, with the weapon in the right hand.
    V3 hands[2];
    V3 elbows[2];
    for (int i = 0; i < 2; ++i) {
        float sa = i == 0 ? -1.0f : 1.0f;
        V3 shoulder{sa * (f.shoulder + 0.2f), lean, top - 0.6f};
        V3 elbow = shoulder + Swing(s.arm[i], sa * s.spread[i]) * f.upperArm;
        // Unlike the knee, the elbow angle is added, so the forearm swings forward: 6 + 14 = 20
        // degrees at the defaults.
        V3 hand = elbow + Swing(s.arm[i] + s.elbow[i], sa * s.spread[i] * 0.5f) * f.foreArm;
        // Must come before the hand is stored, since BowIn ends the string at hands[1]. The offset
        // of -sa * 1.5 puts it inward from the right shoulder.
        if (s.drawn && i == 1) hand = shoulder + V3{-sa * 1.5f, 1.5f, -0.5f};
        if (lying) {
            elbow.c = std::max(elbow.c, 0.4f);
            hand.c = std::max(hand.c, 0.4f);
        }
        hands[i] = hand;
        elbows[i] = elbow;
        float w = f.bony ? 1.5f : f.armW;
        rig.Limb(shoulder, elbow, w, w * 0.9f, pt.sleeve);
        if (f.blocky) rig.Ball(shoulder + V3{sa * 0.5f, 0, 1.0f}, w * 0.75f, w * 0.65f, Shade(pt.sleeve, 1.05f), 0.03f);
        // The sleeve covers the upper arm only; the forearm takes skin colour, which is why kinds
        // with armoured or stone arms change skin too.
        rig.Limb(elbow, hand, w * 0.9f, w * 0.8f, f.bony ? pal::kBone : pt.skin);
        rig.Ball(hand, f.handR, f.handR, f.bony ? pal::kBone : pt.skin, 0.02f);
    }
    if (look.weapon == "bow")
        BowIn(rig, hands[0], hands[1], s, lying);
    else
        Weapon(rig, look, hands[1], s, height, lying);
    if (look.shield) {
        // Mounted halfway along the left forearm and pushed outward and forward, so it follows the
        // arm from pose to pose.
        V3 at = Lerp(elbows[0], hands[0], 0.5f) + V3{-1.4f, 1.0f, 0};
        rig.Ball(at, 4.2f, 4.8f, Shade(look.col, 0.9f), 0.1f);
        rig.Spot(at + V3{-0.2f, 1.0f, 0}, at, 0.9f, pal::kGold);
    }
    if (s.glow > 0)
        for (const V3& h : hands) rig.Light(h, 4.0f + 4.0f * s.glow, Col(150, 200, 255, 0.9f * s.glow));
}

} // namespace qv::art
