// Gold, and the church's services: healing and the lifting of curses for a donation,
// and the cures and the curse that potions and scripts give.
#include "creatures/entity.h"
#include "script/church_services.h"
#include "script/script_registry.h"
#include "shell/framework/tw_framework.h"
#include "shell/name_tables.h"
#include "shell/sound_effects.h"
#include "ui/message_box.h"
#include "ui/message_log.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>

namespace qv {

namespace {

// The offer in Cleric_Dehex spells out 1000 in its own text, so a change here must be made there
// too.
constexpr int DEHEX_DONATION = 1000;
constexpr int PER_MISSING_HP = 5;
constexpr int PER_MISSING_MP = 4;
constexpr int PER_POISON = 6;
// Entry d: the donation for disease d (1 to 6); the curse, bit 7, costs nothing.
constexpr std::array<int, 7> PER_DISEASE = {0, 50, 150, 250, 350, 450, 550};
constexpr int HEAL_MOST = 500;
// Bounds the disease loops and so the index into PER_DISEASE; a higher number needs a longer price
// table and a name in Disease_Name.
constexpr int DISEASE_LAST = 6;

// The amount is handed on with its sign: a negative one takes gold, as the church's own charges
// do.
ScriptStep Add_Gold(ScriptRun& run) {
    const int amount = run.Number(1);
    if (Player) Player->GoldTransaction(amount);
    return ScriptStep::Next;
}

// Declined, too poor or served, the answer is Next, so the script's following commands run in
// every case and can't tell which it was.
ScriptStep Cleric_Dehex(ScriptRun&) {
    if (!Player) return ScriptStep::Next;
    if (MSGBox("Removing Hexes and Curses will require a donation of 1000 gold pieces.", "Ok", "No way!") != 1)
        return ScriptStep::Next;
    // Tested before the curse is lifted, so a refusal changes nothing; exactly 1000 gold is
    // enough.
    if (Player->Gold < DEHEX_DONATION) {
        MSGBox("I am sorry, but you lack the funds needed for this service.", "Ok", "XXX");
        return ScriptStep::Next;
    }
    Player->Remove_Curse();
    Player->GoldTransaction(-DEHEX_DONATION);
    return ScriptStep::Next;
}

} // namespace

// Worked in 64 bits and held to the int range: a character file may carry any numbers.
int Healing_Donation(const TEntity& e) {
    // With 80 of 100 hit points and 40 of 50 mana this gives 5 * 20 + 4 * 10 = 140. Poison 3 then
    // adds 18 and disease 2 adds 150, for a donation of 308. A current value above its maximum
    // lowers the sum.
    std::int64_t d = static_cast<std::int64_t>(PER_MISSING_HP) * (static_cast<std::int64_t>(e.MAX_HP) - e.Current_HP) +
                     static_cast<std::int64_t>(PER_MISSING_MP) * (static_cast<std::int64_t>(e.MAX_MP) - e.Current_MP);
    const int poison = e.Effect[EFF_POISONED];
    if (poison > 0) d += static_cast<std::int64_t>(PER_POISON) * poison;
    // Diseases add up when several are carried. Bit 7, the curse, lies beyond the loop and would
    // overrun the price table.
    for (int bit = 1; bit <= DISEASE_LAST; ++bit)
        if (CheckBit(e.FLAG_AILMENT, bit)) d += PER_DISEASE[static_cast<std::size_t>(bit)];
    if (d > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (d < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(d);
}

namespace {

// Declining or lacking the gold returns Next and the script goes on, while a refusal over faith
// returns End and stops it. Commands placed after this one therefore also run for a player who was
// not healed.
ScriptStep Cleric_Heal(ScriptRun&) {
    if (!Player) return ScriptStep::Next;
    TEntity& p = *Player;
    // Worked out once, before the question, so the sum offered, the sum tested and the sum taken
    // are the same.
    const int donation = Healing_Donation(p);
    if (MSGBox("Restorative services for all of your ailments will require a donation of " + std::to_string(donation) +
                   " gold pieces.",
               "Ok", "No way!") != 1)
        return ScriptStep::Next;
    if (p.Gold < donation) {
        MSGBox("I am sorry, but you do not have enough gold. A donation is required from all patrons who seek aid as a "
               "sign of penance. Perhaps you could sell your equipment of war and donate the funds to the church.",
               "Ok", "XXX");
        return ScriptStep::Next;
    }
    // The donation is taken before the faith is looked at, and kept.
    p.GoldTransaction(-donation);
    if (p.Axiom == "Atheistic") {
        Add_Message(
            "I am sorry. Non-believers are immune to faith-based healing. You will need to purchase elixirs and "
            "potions to heal yourself.",
            MSG_WARN);
        SFX("SFX_Negative");
        return ScriptStep::End;
    }
    if (p.Axiom == "Nefarious") {
        Add_Message("Hmm...Nefarious persons such as yourself are immune to the altruistic act of healing from another "
                    "person. You will need to seek aid elsewhere.",
                    MSG_WARN);
        SFX("SFX_Negative");
        return ScriptStep::End;
    }
    // The second argument is the silent flag: 0 shows the healing.
    p.Heal(HEAL_MOST, 0);
    p.Restore(HEAL_MOST);
    p.Effect[EFF_POISONED] = 0;
    // The bit is tested before it is cleared, so a message appears just for diseases the player
    // had. The curse stays; lifting it is the work of Cleric_Dehex.
    for (int bit = 1; bit <= DISEASE_LAST; ++bit) {
        if (CheckBit(p.FLAG_AILMENT, bit))
            Add_Message(std::string(Disease_Name[static_cast<std::size_t>(bit)]) + " is no longer infecting your body.",
                        MSG_STORY);
        ClearBit(p.FLAG_AILMENT, bit);
    }
    SFX("SFX_Bless");
    // Comes after the poison and the disease bits are cleared, so the stats are worked out from
    // the cured state.
    p.Update_Stats();
    return ScriptStep::Next;
}

ScriptStep Cure_Disease(ScriptRun& run) {
    const int level = run.Number(1);
    if (Player) Player->Cure_Disease(level);
    return ScriptStep::Next;
}

ScriptStep Cure_Poison(ScriptRun& run) {
    const int level = run.Number(1);
    if (Player) Player->Cure_Poison(level);
    return ScriptStep::Next;
}

// The curse is given as an ailment like the diseases, through the same call.
ScriptStep Curse(ScriptRun&) {
    if (Player) Player->Catch_Disease(AIL_CURSED);
    return ScriptStep::Next;
}

} // namespace

// The names are the words scripts use, so renaming one breaks the scripts that call it.
// Script_Commands runs this once, while it builds the shared table.
void Bind_Church_Commands(ScriptCommandTable& table) {
    table.Bind("add_gold", Add_Gold);
    table.Bind("cleric_dehex", Cleric_Dehex);
    table.Bind("cleric_heal", Cleric_Heal);
    table.Bind("cure_disease", Cure_Disease);
    table.Bind("cure_poison", Cure_Poison);
    table.Bind("curse", Curse);
}

} // namespace qv
