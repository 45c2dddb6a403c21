// Spells: the record of a spell, the table of the 39 spells the game knows, and the
// spell being cast. A spell's number is its index in Master_Spell, and that number is
// stored in saved games, so the table's order never changes.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace qv {

struct TEntity;
struct TTInfo;

// Realms (schools of magic).
enum : int { REALM_DIVINATION = 1, REALM_ELEMENTAL = 2 };

// Range classes: who or what a spell can be aimed at.
enum : int {
    SPELL_RANGE_SELF = 0,
    SPELL_RANGE_TOUCH = 1,
    SPELL_RANGE_TARGET = 2,
    SPELL_RANGE_VIEW = 3,
    SPELL_RANGE_SPECIAL = 4,
};

inline constexpr int SPELL_TOTAL = 39;
// Entries of Master_Spell: 0 is a blank spell, 1 to SPELL_TOTAL the spells.
inline constexpr int MASTER_SPELL_ENTRIES = SPELL_TOTAL + 1;

struct TSpell {
    // The definition, shared by a table row and every cast made from it.
    int Realm = 0;
    int Difficulty = 0;
    int Range = 0;
    std::string Name;
    std::string description;
    // The cast: casting level 1 to 6 (0 in table rows), disruption, and the targets.
    int Level = 0;
    int Failure = 0;
    std::shared_ptr<TEntity> XEntity;
    std::shared_ptr<TTInfo> XObj;
    int XItem = 0;
    int XTile = 0;
    int ItemX = 0;
    int ItemY = 0;

    // The school skill that casting at `level` (1 to 6) requires; other levels are taken
    // as the nearest of 1 and 6.
    int Skill_Req(int level) const;
    // The mana that casting at `level` costs: Difficulty x level x 2.
    int Mana_Cost(int level) const;
    // A new record copying the definition of the first table row named `name` (exact,
    // letter case counting), cast at `level`; null when no row carries that name.
    static std::shared_ptr<TSpell> Fetch_Spell(const std::string& name, int level);
    // Begins the player's cast of the spell `name` at casting level `level` (the right
    // click's; magic/casting/new_spell.cpp); `invSlot` is the item slot under the pointer (0
    // for none), the target of a spell cast on an item. A begun cast stays in Casting_Spell
    // with the player casting; a refusal tells why and mostly empties Casting_Spell (after
    // the Shift and the mana refusals the record stays, never to be played). Always 0.
    static int New_Spell(const std::string& name, int level, int invSlot);
};

using TSpellPtr = std::shared_ptr<TSpell>;

// Empty until the spell table is read; then MASTER_SPELL_ENTRIES entries.
extern std::vector<std::shared_ptr<TSpell>> Master_Spell;
// The spell of the cast under way; null when none.
extern std::shared_ptr<TSpell> Casting_Spell;

// One value of a compiled-in data sequence: a text or an integer, read in order.
struct SpellDatum {
    const char* text;
    int number;
    constexpr SpellDatum(const char* t) : text(t), number(0) {}
    constexpr SpellDatum(int n) : text(nullptr), number(n) {}
};

struct SpellTableResult {
    bool ok = false;
    std::string error;
};

// Builds Master_Spell from Spell_Data: records of name, realm, difficulty, range and
// description, up to the text "END".
SpellTableResult Read_Spell_Table();
// The same from any sequence. More records than the table holds, or a sequence without
// its "END", is refused with a message and leaves Master_Spell as it was.
SpellTableResult Read_Spell_Table(std::span<const SpellDatum> data);

} // namespace qv
