// The six diseases and the curse: catching them, curing them, lifting the curse.
#include "animation/effects.h"
#include "creatures/entity.h"
#include "platform/sys.h"
#include "shell/framework/tw_framework.h"
#include "shell/name_tables.h"
#include "shell/sound_effects.h"
#include "ui/message_log.h"

namespace qv {

namespace {

constexpr int RANDOM_DISEASE = 0;
constexpr int LAST_DISEASE = 6;

// The diseases a character of this level can catch at random: 1 to the tier.
int Disease_Tier(int level) {
    // The tier is the highest disease number the random pick can reach: level 8 gives 3, and any
    // level above 15 gives 6.
    if (level <= 3) return 1;
    if (level <= 6) return 2;
    if (level <= 9) return 3;
    if (level <= 12) return 4;
    if (level <= 15) return 5;
    return 6;
}

std::string Name_Of(int d) {
    return std::string(Disease_Name[d]);
}

} // namespace

// Takes 0 for a random disease, 1 to 6 for a given one and 7 for the curse; a higher number only
// recalculates the statistics. Diseases are resisted by NET_DIS_RESIST and the curse by net
// Wisdom, so both values must be current.
int TEntity::Catch_Disease(int d) {
    // A number from a script below 0 names no ailment at all.
    if (d < 0) return 0;
    // Creatures only show the smoke and play the sound; no ailment bit is set for them.
    if (ID != 0) {
        Add_Effect("Colored Smoke", Tile, 2);
        SFX("SFX_Disease");
        return 0;
    }
    if (d == RANDOM_DISEASE) {
        const int tier = Disease_Tier(Current_Level);
        d = tier == 1 ? 1 : plat::sys::Rand(1, tier);
    }
    if (d < AIL_CURSED) {
        const int r = plat::sys::Rand(1, 100);
        // The roll must be below the resistance: at 75, a 74 saves and a 75 does not. A resistance
        // above 100 saves against every roll.
        if (r < NET_DIS_RESIST) {
            Add_Message("[Save vs Disease: SUCCESS!] You have succuessfully fought off the disease '" + Name_Of(d) +
                            "'!",
                        MSG_STORY);
            return 0;
        }
        Add_Message("[Save vs Disease: FAILED!] You have caught '" + Name_Of(d) + "'!", MSG_HARM);
        Add_Message(std::string(Disease_Description[d]), MSG_WARN);
        SetBit(FLAG_AILMENT, d);
        Add_Effect("Colored Smoke", Tile, 2);
        SFX("SFX_Disease");
    } else if (d == AIL_CURSED) {
        // Wisdom must reach the roll, so 50 is enough for most characters but a Virtuous one needs
        // 75 to be sure.
        const int r = plat::sys::Rand(1, Axiom == "Virtuous" ? 75 : 50);
        if (Axiom == "Atheistic") {
            Add_Message("A curse was cast upon you, however as an atheist find the idea absurd and suffer no effect.",
                        MSG_STORY);
            return 0;
        }
        if (NET_ATT[ATT_WIS] < r) {
            SFX("Cursed");
            Add_Effect("Shower", Tile, 1);
            Add_Message("[Wisdom check: FAILED!] You have been cursed!!", MSG_HARM);
            SetBit(FLAG_AILMENT, AIL_CURSED);
        } else {
            Add_Message("[Wisdom check: SUCCESS!] Your Wisdom is strong and you have avoided being cursed!", MSG_STORY);
        }
    }
    // Brings the new ailment into the attributes at once. Lower Endurance or Wisdom also lowers
    // disease resistance, which makes the next save harder.
    Update_Stats();
    return 0;
}

// Cures each disease numbered up to level and warns about each that remains. With diseases 2 and
// 5, level 3 cures 2 and leaves 5. The curse is outside the loop and needs Remove_Curse.
int TEntity::Cure_Disease(int level) {
    int highest = 0;
    bool highest_cured = false;
    for (int d = 1; d <= LAST_DISEASE; ++d) {
        if (!CheckBit(FLAG_AILMENT, d)) continue;
        highest = d;
        if (level < d) {
            Add_Message("You have not been cured of the disease " + Name_Of(d) +
                            ". Try a stronger potion or spell, or seek help from a healer",
                        MSG_WARN);
            highest_cured = false;
        } else {
            Add_Message("The disease " + Name_Of(d) + " was eliminated from your body.", MSG_STORY);
            ClearBit(FLAG_AILMENT, d);
            Add_Effect("Flare Burst", Tile, 3);
            highest_cured = true;
        }
    }
    // The loop climbs, so the flag holds the outcome of the most severe disease, which picks the
    // single sound. Without any disease there is none.
    if (highest > 0) SFX(highest_cured ? "SFX_Positive" : "SFX_Negative");
    // Only for the player: a creature's combat values come from its sheet row and would be
    // overwritten.
    if (ID == 0) Update_Stats();
    return 0;
}

int TEntity::Remove_Curse() {
    ClearBit(FLAG_AILMENT, AIL_CURSED);
    SFX("dehex");
    Add_Effect("Shower", Tile, 2);
    if (ID == 0) Update_Stats();
    Add_Message("A curse has been lifted off of you!", MSG_STORY);
    return 0;
}

} // namespace qv
