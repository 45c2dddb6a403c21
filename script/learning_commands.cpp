// Commands that teach: a scroll's spell, under the skill and attribute its difficulty asks
// for, and each skill book's skill, once a game.
#include "animation/effects.h"
#include "animation/screen_fx.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "magic/spell.h"
#include "script/script_registry.h"
#include "shell/name_tables.h"
#include "shell/sound_effects.h"
#include "shell/system.h"
#include "ui/message_log.h"
#include "ui/pointer.h"
#include "ui/windows.h"

#include <algorithm>
#include <array>
#include <string>

namespace qv {

namespace {

constexpr std::size_t SCROLL_PREFIX = 10; // "Scroll of "
constexpr int FLARE_SPELL_BOOK = 6;
constexpr int SHOWER_GREEN_BLUE = 2;
// These bounds size BOOK_SKILL and guard its index in Learn_Book. If the range grows without new
// entries in the table, the added books silently get skill number 0.
constexpr int FIRST_BOOK = 30;
constexpr int LAST_BOOK = 44;

// The skill each book teaches, books 30 to 44.
constexpr std::array<int, LAST_BOOK - FIRST_BOOK + 1> BOOK_SKILL = {
    SK_CLEAVING,   SK_ALCHEMY,         SK_BOW,         SK_SKULLDUGGERY, SK_LIGHT_ARMOR,
    SK_PICK_LOCKS, SK_BLUDGEONING,     SK_SWORDS,      SK_ELEMENTAL,    SK_CARTOGRAPHY,
    SK_MERCANTILE, SK_HIDE_IN_SHADOWS, SK_SPOT_HIDDEN, SK_DIVINATION,   SK_HEAVY_ARMOR,
};

// The attribute a scroll asks for, by the spell's difficulty.
int Attribute_Req(int difficulty) {
    // Difficulties without a case ask for 0, which only a negative attribute would fail.
    switch (difficulty) {
    case 1:
        return 10;
    case 3:
        return 15;
    case 5:
        return 20;
    default:
        return 0;
    }
}

// The spell of the scroll's name, 1 to 39; 0 when none has it.
int Spell_Named(const std::string& name) {
    // The smaller bound keeps the loop inside a table shorter than SPELL_TOTAL; an empty table
    // gives -1 and the loop never runs.
    const int last = std::min<int>(SPELL_TOTAL, static_cast<int>(Master_Spell.size()) - 1);
    for (int i = 1; i <= last; ++i) {
        const auto& spell = Master_Spell[static_cast<std::size_t>(i)];
        if (spell && spell->Name == name) return i;
    }
    return 0;
}

// Every refusal ends the script, so the scroll's "remove" runs only for a learned spell.
ScriptStep Learn(ScriptRun& run) {
    if (!Player) return ScriptStep::End;
    // The spell is found through the description of the item in the run's slot. The prefix is cut
    // by length and not compared: a description of 13 characters leaves its last 3 as the name,
    // one of 10 or fewer leaves an empty name.
    const std::string& description = Slot_Item(run.slot).Description;
    const std::string name = description.size() > SCROLL_PREFIX ? description.substr(SCROLL_PREFIX) : "";
    const int i = Spell_Named(name);
    if (i == 0) {
        Script_Error(run, "no spell is named \"" + name + "\".");
        return ScriptStep::End;
    }
    // Safe to dereference, since Spell_Named returns a nonzero index only for an entry that is not
    // null.
    const TSpell& spell = *Master_Spell[static_cast<std::size_t>(i)];
    // A reference, so setting it further down marks the spell in the player's own table.
    auto& known = Player->Spell[static_cast<std::size_t>(i)];
    if (known == 1) {
        Add_Message("You are already familiar with this spell.", MSG_WARN);
        return ScriptStep::End;
    }
    // Collects both tests, so a player who lacks skill and attribute reads both messages but hears
    // one notice.
    bool refused = false;
    const int skill = spell.Skill_Req(1);
    const int attribute = Attribute_Req(spell.Difficulty);
    // Only realms 1 and 2 have requirements; a spell of another realm is learned without a test.
    // For realm 2 and difficulty 3, an Intelligence of 14 is refused and 15 passes.
    if (spell.Realm == 1 || spell.Realm == 2) {
        const bool divine = spell.Realm == 1;
        const std::string school = divine ? "Divination" : "Elemental";
        if (Player->NET_SKILL[divine ? SK_DIVINATION : SK_ELEMENTAL] < skill) {
            Add_Message("This incantation is above your skill level. Your " + school +
                            " Skill needs to be at least level " + std::to_string(skill) +
                            " for you to comprehend this spell.",
                        MSG_WARN);
            refused = true;
        }
        if (Player->NET_ATT[divine ? ATT_WIS : ATT_INT] < attribute) {
            Add_Message(divine ? "This writing on this scroll is too complex for you to understand. You need a Wisdom "
                                 "of at least " +
                                     std::to_string(attribute) + " to be able to understand this Divination scroll."
                               : "This writing on this scroll is too complex for you to read. You need an "
                                 "Intelligence of at least " +
                                     std::to_string(attribute) + " to be able to read this Elemental scroll.",
                        MSG_HARM);
            refused = true;
        }
    }
    if (refused) {
        Play_Notice();
        return ScriptStep::End;
    }
    // Set only after every refusal has returned, so a refused scroll leaves the spell unlearned
    // and can be tried again.
    known = 1;
    SFX("SFX_Chimes");
    TScreenFX::Create(SCREENFX_SPELL_LEARNED, Pointer.X, Pointer.Y, 0);
    Add_Message("You have learned the spell '" + spell.Name + "'", MSG_STORY);
    LowAlphaFlare[FLARE_SPELL_BOOK] = 1.0f;
    return ScriptStep::Next;
}

// A book read before ends the script; the derived levels follow when the item use ends.
ScriptStep Learn_Book(ScriptRun& run) {
    const int n = run.Number(1);
    // A number outside 30 to 44 teaches nothing, yet the script goes on, unlike a book already
    // read, which ends it.
    if (!Sys || !Player || !Script_Index(run, n, FIRST_BOOK, LAST_BOOK)) return ScriptStep::Next;
    // The book's number is also its index in Sys->Quest, so entries 30 to 44 of that table hold
    // which books were read.
    int& read = Sys->Quest[static_cast<std::size_t>(n)];
    if (read > 0) return ScriptStep::End;
    // Book 30 maps to index 0, SK_CLEAVING, and book 44 to index 14, SK_HEAVY_ARMOR.
    const int k = BOOK_SKILL[static_cast<std::size_t>(n - FIRST_BOOK)];
    const std::string skill(Skill_Name[static_cast<std::size_t>(k)]);
    SFX("sfx_positive");
    int& level = Player->SKILL[static_cast<std::size_t>(k)];
    // A skill at level 0 gets one level from the book, and any other gets two.
    if (level == 0) {
        level = 1;
        Add_Message("You have gained the skill " + skill + ".", MSG_STORY);
    } else {
        level = Add(level, 2);
        Add_Message("You have gained two levels in " + skill + ".", MSG_STORY);
    }
    read = 1;
    Add_Effect("Shower", Player->Tile, SHOWER_GREEN_BLUE);
    return ScriptStep::Next;
}

} // namespace

void Bind_Learning_Commands(ScriptCommandTable& table) {
    // The first command takes no argument, as its spell comes from the item in the run's slot; the
    // second reads the book's number from the script.
    table.Bind("learn", Learn);
    table.Bind("learn_book", Learn_Book);
}

} // namespace qv
