#include "turns/turn_stages.h"

#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "shell/framework/tw_framework.h"
#include "shell/system.h"

namespace qv {

namespace {

constexpr int STAGE_PLAYER = 1;
constexpr int STAGE_CREATURES = 2;

// Armour makes the player louder: any light piece on torso, legs or boots, and more for
// any heavy piece, whatever the other slots hold.
constexpr float NOISE_LIGHT_ARMOR = 1.15f;
constexpr float NOISE_HEAVY_ARMOR = 1.3f;
constexpr int SKILL_REQ_LIGHT_ARMOR = 4;
constexpr int SKILL_REQ_HEAVY_ARMOR = 5;

// How loud each kind of action is, and how much each point of Move Silently quiets it.
struct NoiseRule {
    int action;
    int base;
    int per_skill_point;
};

constexpr NoiseRule NOISE_RULES[] = {
    {ACTION_READY, 80, 3},    // a pass, or taking from an owned chest
    {ACTION_WALK, 300, 13},   //
    {ACTION_MELEE, 450, 13},  //
    {ACTION_RANGED, 150, 13}, //
    {ACTION_BOW, 300, 13},    //
    {ACTION_CAST, 400, 13},   //
};

float Armor_Noise_Factor() {
    bool light = false;
    for (int slot : {SLOT_TORSO, SLOT_LEGS, SLOT_BOOTS}) {
        const int req = Slot_Item(slot).Skill_Req;
        if (req == SKILL_REQ_HEAVY_ARMOR) return NOISE_HEAVY_ARMOR;
        if (req == SKILL_REQ_LIGHT_ARMOR) light = true;
    }
    return light ? NOISE_LIGHT_ARMOR : 1.0f;
}

// The noise the player's last action makes for the creatures' stage to come. An action
// kind without a rule keeps what was heard before.
void Measure_Noise(TEntity& player) {
    const float factor = Armor_Noise_Factor();
    for (const NoiseRule& rule : NOISE_RULES) {
        if (rule.action != player.ActionLastTurn) continue;
        // The loudness is truncated first, as every scaled value of the rules is.
        const int loud = Scale(rule.base, factor);
        player.NoiseRange = Sub(loud, Mul(player.NET_SKILL[SK_MOVE_SILENTLY], rule.per_skill_point));
        return;
    }
}

} // namespace

int Advance_Stage() {
    if (!Sys) return 0;
    Sys->RoundCount = Add(Sys->RoundCount, 1);
    if (Sys->STAGE == STAGE_PLAYER) {
        const int rounds = Player ? Player->RoundsPerTurn : 1;
        switch (rounds) {
        case 1:
            Sys->STAGE = STAGE_CREATURES;
            break;
        case 2:
        case 3:
            if (Sys->RoundCount == rounds) Sys->STAGE = STAGE_CREATURES;
            break;
        default:
            break;
        }
        if (Sys->STAGE == STAGE_CREATURES && Player) Measure_Noise(*Player);
    } else if (Sys->STAGE == STAGE_CREATURES) {
        EndOfTurn(1);
        // The world may have been replaced inside the turn's end (a death ends the game).
        if (Sys) {
            Sys->STAGE = STAGE_PLAYER;
            Sys->RoundCount = 0;
        }
    }
    return 0;
}

} // namespace qv
