// The spells of Quarneth Vorn, in spell-number order: name, realm, difficulty, range class
// and the text the spell book shows. Divination first (1 to 21), then Elemental (22 to 39),
// each realm by difficulty. Saved games store spells by number: append, never reorder.
#include "magic/spell_data.h"

namespace qv {

const std::array<SpellDatum, SPELL_TOTAL* 5 + 1> Spell_Data = {{
    // Divination
    "Bless",
    REALM_DIVINATION,
    1,
    SPELL_RANGE_SELF,
    "A prayer answered: the caster's hand grows steady and every blow lands harder. Each casting level adds 1 to "
    "the chance to hit and 1 to damage, and the blessing holds for 100 rounds.",

    "Cat's Eyes",
    REALM_DIVINATION,
    1,
    SPELL_RANGE_SELF,
    "Opens the caster's eyes to the dark the way a cat's are opened, so that shapes stand out where others see "
    "only shadow. The sight lasts 70 rounds for every casting level.",

    "Detox",
    REALM_DIVINATION,
    1,
    SPELL_RANGE_SELF,
    "Draws poison out of the caster's blood. A low casting level only thins a strong venom; the highest levels "
    "wash out all but the deadliest of toxins.",

    "Divine Heal",
    REALM_DIVINATION,
    1,
    SPELL_RANGE_SELF,
    "A warm light settles over the caster and closes wounds, restoring 3 to 6 Hit Points for each casting level. "
    "It does nothing for disease or poison.",

    "Entangle",
    REALM_DIVINATION,
    1,
    SPELL_RANGE_TARGET,
    "Roots and bramble burst from the ground around one creature and hold it fast for 4 rounds per casting level. "
    "Big or powerful creatures tear free of weak castings; a higher level is needed to bind them.",

    "Fleshboil",
    REALM_DIVINATION,
    1,
    SPELL_RANGE_TARGET,
    "Sears a single creature at a distance with holy fire that raises blisters on its skin, dealing 2 to 4 points "
    "of Magick damage per casting level.",

    "Leatherskin",
    REALM_DIVINATION,
    1,
    SPELL_RANGE_SELF,
    "Thickens the caster's hide until it turns like tanned leather, adding to the Armor Rating and blunting "
    "physical blows. The casting level sets the strength; the effect lasts 100 rounds and cannot stand beside "
    "Stoneskin.",

    "Lore",
    REALM_DIVINATION,
    1,
    SPELL_RANGE_SELF,
    "Reveals the true nature of an unknown item in the pack. Cast it on the item itself; rarer things need a "
    "higher casting level to give up their secrets.",

    "Poison Spray",
    REALM_DIVINATION,
    1,
    SPELL_RANGE_TARGET,
    "A cloud of sickly vapour leaps from the caster's palm and settles on one creature, poisoning it. The higher "
    "the casting level, the stronger the poison.",

    "Nimbleness",
    REALM_DIVINATION,
    3,
    SPELL_RANGE_SELF,
    "Quickens the caster's hands and feet: Dexterity rises by 5 points per casting level for 160 rounds, and with "
    "it everything Dexterity governs, from aim to the base Armor Rating.",

    "Ogre Strength",
    REALM_DIVINATION,
    3,
    SPELL_RANGE_SELF,
    "Fills the caster's arms with the brute power of an ogre: Strength rises by 5 points per casting level for "
    "160 rounds, which means harder blows and a heavier load carried.",

    "Charm",
    REALM_DIVINATION,
    3,
    SPELL_RANGE_TARGET,
    "Bends the will of one creature so that it turns on whatever attacks the caster. The charm holds for 50 "
    "rounds; the creature stays where it is rather than follow, but while the charm lasts it fights anything "
    "near it that means the caster harm. A creature may shake the spell off with a save against Magick, and the "
    "casting level decides how strong a creature can be charmed at all.",

    "Cure Disease",
    REALM_DIVINATION,
    3,
    SPELL_RANGE_SELF,
    "Purges sickness from the caster's body. Each casting level reaches a graver disease, so the mildest fevers "
    "yield at level 1 and every disease there is yields at level 6. It does not lift curses.",

    "Enchanted Weapon",
    REALM_DIVINATION,
    3,
    SPELL_RANGE_SELF,
    "Lays a glow of holy power on whatever weapon the caster holds, so that each strike deals 2 extra points of "
    "Magick damage per casting level. A struck creature may save against Magick to escape the extra harm. Lasts "
    "50 rounds.",

    "Haste",
    REALM_DIVINATION,
    3,
    SPELL_RANGE_SELF,
    "Speeds the caster until the world seems to crawl, granting an extra action every round. The haste lasts 4 "
    "rounds per casting level.",

    "Sunder Flesh",
    REALM_DIVINATION,
    3,
    SPELL_RANGE_TARGET,
    "Tears at the body of one enemy from within, dealing 5 to 7 points of Magick damage for each casting level.",

    "Stoneskin",
    REALM_DIVINATION,
    3,
    SPELL_RANGE_SELF,
    "Hardens the caster's skin to living stone without slowing a step, greatly raising the Armor Rating and "
    "shrugging off much physical harm. The casting level sets the strength; it lasts 160 rounds and replaces "
    "Leatherskin.",

    "Turn Undead",
    REALM_DIVINATION,
    3,
    SPELL_RANGE_SPECIAL,
    "Drives the restless dead back from the caster. Weak castings sometimes fail to take hold; strong ones never "
    "fail and can wound the creature with the sheer force of the rebuke.",

    "Mass Boil",
    REALM_DIVINATION,
    5,
    SPELL_RANGE_VIEW,
    "Fleshboil loosed on a crowd: every living creature in sight of the caster, save the caster, is scorched by "
    "holy light for 3 to 5 points of Magick damage per casting level.",

    "Smite",
    REALM_DIVINATION,
    5,
    SPELL_RANGE_TOUCH,
    "The caster lays a hand on an adjacent foe and lets a higher power strike through it, dealing 6 to 10 points "
    "of Magick damage per casting level.",

    "Dehex",
    REALM_DIVINATION,
    5,
    SPELL_RANGE_SELF,
    "Breaks any curse or hex that clings to the caster, however deeply it has taken root.",

    // Elemental
    "Dancing Lights",
    REALM_ELEMENTAL,
    1,
    SPELL_RANGE_TARGET,
    "Sets bright flickering motes whirling around a creature until it flees in fright. Larger or cleverer "
    "creatures are not easily fooled and need a higher casting level.",

    "Air Shield",
    REALM_ELEMENTAL,
    1,
    SPELL_RANGE_SELF,
    "Wraps the caster in a shell of pressed air that turns most missiles aside, for 25 rounds per casting level. "
    "It only stops shots loosed from more than one square away and does nothing against melee blows or point-blank "
    "shots from an adjacent square.",

    "Fire Dart",
    REALM_ELEMENTAL,
    1,
    SPELL_RANGE_TARGET,
    "Flicks a glowing ember from the caster's fingers at a target, burning it for 2 to 4 points of fire damage "
    "per casting level.",

    "Gravedigger's Flame",
    REALM_ELEMENTAL,
    1,
    SPELL_RANGE_SELF,
    "Kindles a small floating flame above the caster's head that lights the way through the dark without a torch. "
    "It burns for 70 rounds per casting level.",

    "Element Armor",
    REALM_ELEMENTAL,
    1,
    SPELL_RANGE_SELF,
    "Hardens the caster against fire, cold and lightning, adding 10% Resistance to Elements per casting level. The "
    "ward lasts 50 rounds.",

    "Reveal Map",
    REALM_ELEMENTAL,
    1,
    SPELL_RANGE_SELF,
    "Sharpens the caster's sense of place, adding 3 points of Cartography per casting level for 10 rounds per "
    "casting level, and redraws the map of the surroundings at once.",

    "Predator Sight",
    REALM_ELEMENTAL,
    1,
    SPELL_RANGE_SELF,
    "Lets the caster see the faint heat that every creature gives off, living, animated or from beyond. By day it "
    "adds little, but in darkness every creature glows green and the caster fights without the penalty of poor "
    "light. Lasts 40 rounds per casting level.",

    "Sonic Blast",
    REALM_ELEMENTAL,
    1,
    SPELL_RANGE_SPECIAL,
    "Releases a deep thrumming wave that stuns everything close to the caster, weakening its attack and defence "
    "for a while. The casting level sets both the strength and the reach of the wave.",

    "Compress Atmosphere",
    REALM_ELEMENTAL,
    3,
    SPELL_RANGE_TARGET,
    "Squeezes the air around a target square into a crushing bubble that strikes everything on it and on the "
    "squares around it for 4 to 6 points of damage per casting level.",

    "Enkindled Weapon",
    REALM_ELEMENTAL,
    3,
    SPELL_RANGE_SELF,
    "Wreathes the weapon in the caster's hand in flame, adding 2 points of fire damage per casting level to every "
    "strike. The fire burns for 50 rounds.",

    "Deep Freeze",
    REALM_ELEMENTAL,
    3,
    SPELL_RANGE_TARGET,
    "Hurls a ball of bitter ice at a single living creature for 5 to 8 points of cold damage per casting level. "
    "The cold has no hold on objects and leaves them untouched.",

    "Fireball",
    REALM_ELEMENTAL,
    3,
    SPELL_RANGE_TARGET,
    "Sends a roaring ball of flame at a target that bursts for 4 to 7 points of damage per casting level. The "
    "blast also catches the creatures and objects around the point of impact, the caster too if he stands too "
    "close.",

    "Chameleon",
    REALM_ELEMENTAL,
    3,
    SPELL_RANGE_SELF,
    "Bends light around the caster so that he melts into his surroundings and is harder to hit. Lasts 20 rounds "
    "per casting level.",

    "Lock Melt",
    REALM_ELEMENTAL,
    3,
    SPELL_RANGE_TOUCH,
    "Pours heat into the lock of an adjacent door or chest until its workings soften and give way. Finer locks "
    "of better metal resist the heat and need a higher casting level.",

    "Trapkill",
    REALM_ELEMENTAL,
    3,
    SPELL_RANGE_TOUCH,
    "Batters an adjacent trap or trapped object with sudden surges of air pressure until its mechanism breaks, or "
    "sets it off from a safe distance. Simple traps give way easily, cunning ones may take several castings; the "
    "higher the casting level, the better the chance.",

    "Portal",
    REALM_ELEMENTAL,
    5,
    SPELL_RANGE_SELF,
    "Lets the caster fix an anchor anywhere in the world and later open a gate back to it. Every casting level "
    "holds an anchor of its own, so keeping many places costs ever more Mana to return to.",

    "Invisibility",
    REALM_ELEMENTAL,
    5,
    SPELL_RANGE_SELF,
    "Folds light around the caster so completely that no eye can follow him, and creatures hunting him lose "
    "their quarry. Lasts 5 rounds per casting level.",

    "Supernova",
    REALM_ELEMENTAL,
    5,
    SPELL_RANGE_VIEW,
    "The caster bursts into a blaze of white fire that sweeps everything in view, creatures and objects alike, "
    "for 3 to 4 points of fire damage per casting level.",

    "END",
}};

} // namespace qv
