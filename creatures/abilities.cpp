// The skill checks other parts of the game ask of a being, and gold changing hands.
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "shell/sound_effects.h"
#include "ui/message_log.h"
#include "ui/windows.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace qv {

namespace {
constexpr int FLARE_INVENTORY = 2;
}

// Without the skill the result is 0 whatever the attributes. Otherwise the trap's level is taken
// off: skill 2, CONC 30, DEX 20 and trap 3 give (2 + 10 + 4) * 4 - 11 = 53. The result can be
// negative, and a trap outside 1 to 8 takes nothing off.
int TEntity::Ability_Disarm(int trap) const {
    const int skill = NET_SKILL[SK_SKULLDUGGERY];
    if (skill == 0) return 0;
    const int p = trap >= 1 && trap <= 8 ? 5 * trap - 4 : 0;
    return Sub(Mul(Add(Add(skill, NET_ATT[ATT_CONC] / 3), NET_ATT[ATT_DEX] / 5), 4), p);
}

// The comparison is strict. LORE 0, INT 20 and WIS 20 make 31, enough for level 3 (30) but not for
// level 4 (35).
int TEntity::Ability_ID(int level) const {
    constexpr std::array<int, 6> THRESHOLD = {0, 19, 25, 30, 35, 45};
    const int q = level >= 1 && level <= 5 ? THRESHOLD[level] : 0;
    const int know = Add(Add(Add(NET_SKILL[SK_LORE], NET_ATT[ATT_INT] / 5), NET_ATT[ATT_WIS] / 10), 25);
    return know > q ? 1 : 0;
}

int TEntity::Ability_PickLock(int lock) const {
    const int v = Add(Add(Add(25, Mul(NET_SKILL[SK_PICK_LOCKS], 5)), NET_ATT[ATT_DEX] / 5), NET_ATT[ATT_INT] / 10);
    return std::max(0, Sub(v, lock));
}

int TEntity::Ability_Spot() const {
    return Add(NET_SKILL[SK_SPOT_HIDDEN], NET_ATT[ATT_PER] / 5);
}

int TEntity::GoldTransaction(int amount) {
    const auto words = [](long long n) { return n == 1 ? " gold piece has been" : " gold pieces have been"; };
    if (amount < 0) {
        // Widened before the sign is turned, because the lowest int has no positive counterpart.
        const long long a = -static_cast<long long>(amount);
        Gold = Sat(static_cast<std::int64_t>(Gold) - a);
        SFX("SFX_Coins");
        Add_Message(std::to_string(a) + words(a) + " removed from " + Name + "'s inventory.", MSG_EVENT);
    } else if (amount > 0) {
        Gold = Add(Gold, amount);
        SFX("SFX_Coins");
        Add_Message(std::to_string(amount) + words(amount) + " added to " + Name + "'s inventory.", MSG_EVENT);
    }
    // Set for an amount of 0 too, which changes no gold and gives no message.
    LowAlphaFlare[FLARE_INVENTORY] = 1.0f;
    return 0;
}

} // namespace qv
