// The forty spell bodies, one function a spell, named after the spell. Cast_Spell picks
// one by the spell's name, after the announcement and the mana, and runs it with
// Casting_Spell set to `cast` (Cast_Spell holds its own reference, so the record lives to
// the end of the body even when a script or a window replaces Casting_Spell meanwhile).
// A body returns true when the cast ends through the common end (Casting_Spell is then
// cleared) and false for the early return (Casting_Spell left as it is).
#pragma once

namespace qv {

struct TSpell;

using SpellBody = bool (*)(TSpell& cast);
// Protective and weapon enchantments.
bool Spell_Air_Shield(TSpell& cast);       // "Air Shield"
bool Spell_Bless(TSpell& cast);            // "Bless"
bool Spell_Cats_Eyes(TSpell& cast);        // "Cat's Eyes"
bool Spell_Chameleon(TSpell& cast);        // "Chameleon"
bool Spell_Element_Armor(TSpell& cast);    // "Element Armor"
bool Spell_Enchanted_Weapon(TSpell& cast); // "Enchanted Weapon"
bool Spell_Enkindled_Weapon(TSpell& cast); // "Enkindled Weapon"

// Cures and healing.
bool Spell_Cure_Disease(TSpell& cast); // "Cure Disease"
bool Spell_Dehex(TSpell& cast);        // "Dehex"
bool Spell_Detox(TSpell& cast);        // "Detox"
bool Spell_Divine_Heal(TSpell& cast);  // "Divine Heal"

// Charm, Entangle and Dancing Lights.
bool Spell_Charm(TSpell& cast);          // "Charm"
bool Spell_Entangle(TSpell& cast);       // "Entangle"
bool Spell_Dancing_Lights(TSpell& cast); // "Dancing Lights"

// Portal.
bool Spell_Portal_Set(TSpell& cast);    // "Portal Set"
bool Spell_Portal_Recall(TSpell& cast); // "Portal Recall"

// Damage spells.
bool Spell_Compress_Atmosphere(TSpell& cast); // "Compress Atmosphere"
bool Spell_Deep_Freeze(TSpell& cast);         // "Deep Freeze"
bool Spell_Fireball(TSpell& cast);            // "Fireball"
bool Spell_Fire_Dart(TSpell& cast);           // "Fire Dart"
bool Spell_Fleshboil(TSpell& cast);           // "Fleshboil"

// Self enchantments.
bool Spell_Gravediggers_Flame(TSpell& cast); // "Gravedigger's Flame"
bool Spell_Haste(TSpell& cast);              // "Haste"
bool Spell_Invisibility(TSpell& cast);       // "Invisibility"
bool Spell_Leatherskin(TSpell& cast);        // "Leatherskin"
bool Spell_Nimbleness(TSpell& cast);         // "Nimbleness"
bool Spell_Ogre_Strength(TSpell& cast);      // "Ogre Strength"
bool Spell_Predator_Sight(TSpell& cast);     // "Predator Sight"
bool Spell_Reveal_Map(TSpell& cast);         // "Reveal Map"
bool Spell_Stoneskin(TSpell& cast);          // "Stoneskin"

// Spells against one creature.
bool Spell_Poison_Spray(TSpell& cast); // "Poison Spray"
bool Spell_Smite(TSpell& cast);        // "Smite"
bool Spell_Sunder_Flesh(TSpell& cast); // "Sunder Flesh"
bool Spell_Turn_Undead(TSpell& cast);  // "Turn Undead"

// Area spells.
bool Spell_Mass_Boil(TSpell& cast);   // "Mass Boil"
bool Spell_Sonic_Blast(TSpell& cast); // "Sonic Blast"
bool Spell_Supernova(TSpell& cast);   // "Supernova"

// Lock, trap and item spells.
bool Spell_Lore(TSpell& cast);      // "Lore"
bool Spell_Lock_Melt(TSpell& cast); // "Lock Melt"
bool Spell_Trapkill(TSpell& cast);  // "Trapkill"

} // namespace qv
