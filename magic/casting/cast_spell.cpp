#include "magic/casting/cast_spell.h"

#include "creatures/entity.h"
#include "magic/casting/body_rules.h"
#include "magic/casting/spell_bodies.h"
#include "magic/spell.h"
#include "ui/message_log.h"

#include <array>
#include <string>
#include <string_view>

namespace qv {

namespace {

struct BodyEntry {
    std::string_view name;
    SpellBody body;
};

// Compared in this order; the first equal name runs. "Portal" itself has no body: the spell
// book always casts it as "Portal Set" or "Portal Recall".
constexpr std::array<BodyEntry, 40> SPELL_BODIES = {{
    {"Air Shield", Spell_Air_Shield},
    {"Bless", Spell_Bless},
    {"Cat's Eyes", Spell_Cats_Eyes},
    {"Chameleon", Spell_Chameleon},
    {"Charm", Spell_Charm},
    {"Cure Disease", Spell_Cure_Disease},
    {"Compress Atmosphere", Spell_Compress_Atmosphere},
    {"Dancing Lights", Spell_Dancing_Lights},
    {"Deep Freeze", Spell_Deep_Freeze},
    {"Dehex", Spell_Dehex},
    {"Detox", Spell_Detox},
    {"Divine Heal", Spell_Divine_Heal},
    {"Element Armor", Spell_Element_Armor},
    {"Enchanted Weapon", Spell_Enchanted_Weapon},
    {"Enkindled Weapon", Spell_Enkindled_Weapon},
    {"Entangle", Spell_Entangle},
    {"Fireball", Spell_Fireball},
    {"Fire Dart", Spell_Fire_Dart},
    {"Fleshboil", Spell_Fleshboil},
    {"Gravedigger's Flame", Spell_Gravediggers_Flame},
    {"Haste", Spell_Haste},
    {"Invisibility", Spell_Invisibility},
    {"Leatherskin", Spell_Leatherskin},
    {"Lore", Spell_Lore},
    {"Mass Boil", Spell_Mass_Boil},
    {"Lock Melt", Spell_Lock_Melt},
    {"Nimbleness", Spell_Nimbleness},
    {"Ogre Strength", Spell_Ogre_Strength},
    {"Poison Spray", Spell_Poison_Spray},
    {"Portal Set", Spell_Portal_Set},
    {"Portal Recall", Spell_Portal_Recall},
    {"Predator Sight", Spell_Predator_Sight},
    {"Reveal Map", Spell_Reveal_Map},
    {"Smite", Spell_Smite},
    {"Sonic Blast", Spell_Sonic_Blast},
    {"Stoneskin", Spell_Stoneskin},
    {"Sunder Flesh", Spell_Sunder_Flesh},
    {"Supernova", Spell_Supernova},
    {"Trapkill", Spell_Trapkill},
    {"Turn Undead", Spell_Turn_Undead},
}};

// Sonic Blast's radius and Turn Undead's chance are given for the six casting levels only;
// a script may cast at any level, and at the others these two reach no creature.
bool Reaches_No_Creature(const TSpell& cast) {
    const bool by_level_table = cast.Name == "Sonic Blast" || cast.Name == "Turn Undead";
    return by_level_table && (cast.Level < 1 || cast.Level > 6);
}

} // namespace

int Cast_Spell(int silent) {
    // Held for the whole call: a body's script or window may replace Casting_Spell.
    const TSpellPtr cast = Casting_Spell;
    if (!cast) return 0;
    if (silent == 0) Add_Message("Casting " + cast->Name + ", Level " + std::to_string(cast->Level) + "...", MSG_STORY);
    if (Player) {
        int cost = cast->Mana_Cost(cast->Level);
        if (Player->Effect[EFF_MANA_FORTIFIED] != 0) cost /= 2; // truncated toward zero
        Player->Current_MP -= cost;
    }
    const BodyEntry* entry = nullptr;
    for (const BodyEntry& e : SPELL_BODIES)
        if (e.name == cast->Name) {
            entry = &e;
            break;
        }
    // The aimed-at creature may have died and left the map while the cast went on (its fall
    // is shorter than the casting): the spell finds no creature there, and the departed
    // record is neither hurt again nor paid for again.
    if (cast->XEntity && !Still_On_Map(cast->XEntity)) cast->XEntity = nullptr;
    bool common_end = true;
    if (!entry)
        Add_Message("ERROR casting " + cast->Name, MSG_HARM);
    else if (!Reaches_No_Creature(*cast))
        common_end = entry->body(*cast);
    if (common_end && Casting_Spell == cast) Casting_Spell = nullptr;
    return 0;
}

} // namespace qv
