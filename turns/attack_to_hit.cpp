// The chance to hit: the state of the target, the distance, the attacker's eyes and the
// darkness around the target each scale it, and the log names every one that did.
#include "creatures/entity.h"
#include "platform/sys.h"
#include "shell/framework/tw_framework.h"
#include "turns/attack_rules.h"

#include <algorithm>

namespace qv {

namespace {

constexpr int REACH_HAND = 60;      // a bow closer than this is shot point-blank
constexpr int RANGE_LONG = 325;     // farther than this is a long shot...
constexpr int RANGE_EXTREME = 450;  // ...and farther than this an extremely long one
constexpr int LUM_PARTIAL_TOP = 50; // darker than this half hides the target...
constexpr int LUM_PARTIAL_LOW = 30; // ...darker than this
constexpr int LUM_HEAVY_TOP = 31;   // ...and below this hides it well
constexpr int DIMENSIONAL_EYE = 15; // creatures that see without light
constexpr int POLTERGEIST = 20;

constexpr float STUNNED = 2.0f;
constexpr float OFF_BALANCE = 1.5f;
constexpr float ENTANGLED = 1.5f;
constexpr float INVISIBLE = 0.1f;
constexpr float CHAMELEON = 0.6f;
constexpr float POINT_BLANK = 0.6f;
constexpr float LONG_RANGE = 0.75f;
constexpr float EXTREME_RANGE = 0.4f;
constexpr float PARTIAL_BLINDNESS = 0.6f;
constexpr float PARTIAL_DARKNESS = 0.8f;
constexpr float HEAVY_DARKNESS = 0.5f;

} // namespace

TToHit Modified_Chance(int base, const TEntity& a, const TEntity& t) {
    TToHit out;
    out.Chance = base;
    const auto apply = [&](bool applies, float factor, const char* text) {
        if (!applies) return;
        out.Chance = Scale(out.Chance, factor);
        out.Modifiers += text;
    };
    apply(t.Effect[EFF_STUNNED] > 0, STUNNED, ", Target stunned");
    apply(t.Effect[EFF_OFF_BALANCE] > 0, OFF_BALANCE, ", Target off-balance");
    apply(t.Effect[EFF_ENTANGLED] > 0, ENTANGLED, ", Target entangled");
    apply(t.Effect[EFF_INVISIBLE] > 0, INVISIBLE, ", Target invisible");
    apply(t.Effect[EFF_CHAMELEON] > 0, CHAMELEON, ", Target chameleoned");
    apply(a.Range > REACH_HAND && a.Attk_Range < REACH_HAND && a.Action == ACTION_BOW, POINT_BLANK,
          ", Point-blank shot with bow");
    apply(a.Attk_Range > RANGE_LONG && a.Attk_Range < RANGE_EXTREME, LONG_RANGE, ", Long range attack");
    apply(a.Attk_Range > RANGE_EXTREME, EXTREME_RANGE, ", Extremely long range attack");
    apply(CheckBit(a.FLAG_AILMENT, AIL_EYE_FUNGUS) == 1, PARTIAL_BLINDNESS, ", Partial Blindness");
    const bool darkness = a.Effect[EFF_PREDATOR_SIGHT] == 0 && a.ID != DIMENSIONAL_EYE && a.ID != POLTERGEIST;
    apply(darkness && t.Lum > LUM_PARTIAL_LOW && t.Lum < LUM_PARTIAL_TOP, PARTIAL_DARKNESS,
          ", Target partially concealed by darkness");
    apply(darkness && t.Lum < LUM_HEAVY_TOP, HEAVY_DARKNESS, ", Target heavily concealed by darkness");
    return out;
}

int Damage_Roll(int base) {
    return std::max(1, plat::sys::Rand(base / 3, base));
}

} // namespace qv
