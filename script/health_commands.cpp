// Commands that heal, restore, poison, infect, curse and enchant the player, through the
// player's own operations with their lines, particles and sounds.
#include "creatures/entity.h"
#include "script/script_registry.h"
#include "shell/name_tables.h"
#include "ui/message_log.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace qv {

namespace {

constexpr int CURE_ALL_LEVEL = 6; // cures every disease and the most poison; not the curse

// Below 0 no disease has a number.
ScriptStep Disease(ScriptRun& run) {
    const int n = run.Number(1);
    if (!Script_Index(run, n, 0, std::numeric_limits<int>::max())) return ScriptStep::Next;
    if (Player) Player->Catch_Disease(n);
    return ScriptStep::Next;
}

// The name is compared exactly, letter case included; no match starts nothing.
ScriptStep Effect(ScriptRun& run) {
    const std::string& name = run.Word(1);
    const int level = run.Number(2);
    if (!Player) return ScriptStep::Next;
    for (int e = 1; e <= EFFECT_TOTAL; ++e) {
        const std::string_view entry = EFFECT_DESCRIPTION[static_cast<std::size_t>(e)];
        if (!entry.empty() && entry == name) Player->Apply_Effect(e, level);
    }
    return ScriptStep::Next;
}

// The maxima are read after the cures, which recompute them.
ScriptStep Full_Restore(ScriptRun&) {
    if (!Player) return ScriptStep::Next;
    Player->Cure_Disease(CURE_ALL_LEVEL);
    Player->Cure_Poison(CURE_ALL_LEVEL);
    Player->Heal(Player->MAX_HP, 0);
    Player->Restore(Player->MAX_MP);
    return ScriptStep::Next;
}

// A missing silent flag reads as 0: the healing is shown.
ScriptStep Heal(ScriptRun& run) {
    const int amount = run.Number(1);
    const int silent = run.Number(2);
    if (Player) Player->Heal(amount, silent);
    return ScriptStep::Next;
}

// No save against toxins; the count saturates rather than wrapping.
ScriptStep Poison(ScriptRun& run) {
    const int n = run.Number(1);
    if (!Player) return ScriptStep::Next;
    int& count = Player->Effect[EFF_POISONED];
    const std::int64_t sum = static_cast<std::int64_t>(count) + n;
    count = static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    if (count > Player->MAX_HP) Add_Message(Player->Name + " is mortally poisoned...", MSG_HARM);
    return ScriptStep::Next;
}

} // namespace

void Bind_Health_Commands(ScriptCommandTable& table) {
    table.Bind("disease", Disease);
    table.Bind("effect", Effect);
    table.Bind("full_restore", Full_Restore);
    table.Bind("heal", Heal);
    table.Bind("poison", Poison);
}

} // namespace qv
