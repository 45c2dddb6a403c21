// The editor's help texts, one for each numbered place of the panel, and the description
// of each skill. "#", "^", "&", "*" and "$" colour the word they stand in.
#include "chargen/editor_context.h"

namespace qv {

// The index is the Hotspot number, 0 to 33, and Editor_Help_Line uses it without a range check.
// Entry 0 only fills the place of "no hotspot" and is not looked up. A comma lost between two
// entries joins them into one text, shifts the later ones down by one and leaves a null pointer at
// the end. The bonuses named in entries 1 to 5 repeat the table in Bonus_Of by hand: entry 1
// promises +2 Endurance and +1 Concentration, the row {ATT_END, ATT_CONC}, so a change to one
// needs the same change in the other.
const std::array<const char*, 34> Editor_Help_Data = {
    "",
    // 1 to 5: the origins
    "The Nor'landers are a hardy folk from the frozen fjords of the far north, where the long winters weed out the "
    "weak and the careless. Years of hauling nets through the ice have made them patient and tireless. A character "
    "of Nor'lander origin will receive a &+2 &Endurance and &+1 &Concentration.",
    "The Barreans roam the wide grass plains of the south on horseback, herding cattle and raiding their "
    "neighbours. They are quick on their feet and strong in the arm. A character of Barrean origin will receive a "
    "&+2 &Speed and &+1 &Strength.",
    "The Rifters live along the great chasm that splits the eastern highlands, where a missed step is the last one. "
    "They see far and think before they act. A character of Rifter origin will receive a &+2 &Perception and &+1 "
    "&Wisdom.",
    "The Therish are river traders and craftsmen from the marsh towns of the west, famed for their fine locks and "
    "their steady hands. A character of Therish origin will receive a &+2 &Concentration and &+1 &Dexterity.",
    "The Kessians come from the old scholar cities of the coast, where every child is taught the histories and the "
    "stars. A character of Kessian origin will receive a &+2 &Wisdom and &+1 &Intelligence.",
    // 6 to 10: the axioms
    "An Atheistic character places his faith in steel and in his own wits, not in the gods. He asks for no favours "
    "from the heavens and receives none.",
    "A Druidic character honours the old powers of root, stone and season. The land rewards his devotion: he gains "
    "^Hit ^Points and ^Mana ^Points a little faster as he rests in the wilds.",
    "A Virtuous character serves the gods of light and order. His devotion opens the prayers of *Divination to him, "
    "and he begins his journey already knowing the blessing of the faithful.",
    "A Nefarious character has bargained with the gods of the underworld. They lend him their strength in battle, "
    "but the righteous will know him for what he is.",
    "An Agnostic character keeps his mind open and his knees unbent. He neither denies the gods nor kneels to them, "
    "and walks the middle road between light and shadow.",
    // 11 to 15: the classes
    "The Fighter is a master of arms and armour who settles most matters at the point of a blade. A Fighter "
    "begins with one free level in the *Swords skill.",
    "The Rogue lives by stealth, guile and quick fingers, and no lock keeps him out for long. A Rogue begins with "
    "one free level in the *Pick *Lock skill.",
    "The Magick User bends the elements of fire, frost and storm to his will. A Magick User begins with one free "
    "level in the Arcane *Elemental skill.",
    "The Healer tends the wounded and the sick through the power of prayer. A Healer begins with one free level in "
    "the Arcane *Divination skill.",
    "The Ranger is a hunter and tracker of the wild places, deadly at a distance. A Ranger begins with one free "
    "level in the *Bows skill.",
    // 16 to 23: the attributes
    "&Strength is raw physical power. It raises the damage of your blows and the weight you can carry, and adds "
    "to your ^Toxin ^Resistance.",
    "&Dexterity is nimbleness of hand and body. It raises your ^ToHit and your ^Armor ^Rating, and complements "
    "*Bows, *Thrown *Weapons and *Picking *Locks.",
    "&Endurance is toughness and stamina. It decides your ^Maximum ^Hit ^Points, adds to your Disease "
    "^Resistance, and each level gained brings another ^Hit ^Point for every five points of Endurance.",
    "&Speed is swiftness of movement and reflex. Quick feet make you harder to strike, raising your ^Armor "
    "^Rating.",
    "&Intelligence is reasoning and memory. It adds to your ^Element ^Resistance, and a Magick User or Rogue "
    "gains a ^Mana ^Point at each level for every ten points of Intelligence.",
    "&Wisdom is insight and strength of faith. It adds to your ^Disease ^Resistance and complements *Divination; "
    "a Healer or Ranger gains a ^Mana ^Point at each level for every ten points of Wisdom.",
    "&Perception is the keenness of the senses and the mind. It decides your ^Mana ^Points, adds to your "
    "^Magick ^Resistance, and brings a ^Mana ^Point at each level for every five points of Perception.",
    "&Concentration is focus and a steady hand under pressure. It complements skills of precision, and together "
    "with &Endurance it keeps you on your feet when the blows rain down.",
    // 24: sex
    "The tale told in Quarneth: Vorn I revolves around a male main character; as such you cannot change this "
    "character trait.",
    // 25, 26: the point boxes
    "This shows the number of remaining ^Attribute ^Points that can be used to raise your attributes. Click the "
    "arrows beside an attribute to add a point to it or to take back a point added in this session.",
    "This shows the number of remaining ^Skill ^Points that can be used to upgrade your Known Skills. New Skills "
    "can be ''purchased'' for #3 #points each from the Available Skills list, or any of your existing Known Skills "
    "can be upgraded to the next level for #1 #point each.",
    // 27 to 29: the column headers
    "Your character's ^Origin grants him certain Attribute bonuses based on which region he hails from.",
    "Your character's ^Axiom is the faith he follows. Together with his class it decides the title by which the "
    "people of the land will know him.",
    "Your character's ^Class is his trade and training. Each class grants one free level in a skill of its own.",
    // 30: the title
    "Your character's ^Title is given by the pairing of his ^Axiom and his ^Class. Choose both to see the title "
    "by which he will be known.",
    // 31: the dice
    "$Click the dice to re-roll your base attributes. Each roll produces a random number between 7 and 14 for each "
    "attribute. #Note: this will reset your character and undo any changes you may have made so far.",
    // 32: the portrait
    "$Click the NEXT button to choose another portrait. You can use a picture of your own: save a $60 $x $60 "
    "$pixel PNG picture as $mypic.png in the game's folder and it will be offered first.",
    // 33: the skill lists' heading
    "$Left-click to apply points to a skill. $Right-click to take back skill points applied during this session.",
};

// The index is the skill number, the same as in SKILL, so entry 1 is Alchemy and entry 24 the
// thrown weapons; entry 0 means no skill. Moving an entry still compiles but shows the wrong text
// for a skill. A colour lasts only to the next space, which is why a phrase such as "#does #not
// #work." repeats its mark on each word, and the full stop joined to the last word is coloured
// with it. A piece of text continued on the next line needs its space before the closing quote,
// since adjacent literals are joined with nothing between them.
const std::array<const char*, 25> Skill_Description_Data = {
    "",
    "*Alchemy is the art of mixing reagents and reactants into potions. The higher the skill, the stronger the "
    "potions you can brew and the rarer the recipes you can master.",
    "Arcane *Divination is the school of holy magick: blessings, cures and the smiting of the undead. &Wisdom "
    "complements this skill.",
    "Arcane *Elemental is the school of fire, frost and storm, the magick of destruction. &Intelligence "
    "complements this skill.",
    "The *Light *Armor Skill is the effective use of leather and padded armour. Wearing such armour without the "
    "skill #increases #the #noise #of #your #movement #by #15%.",
    "The *Heavy *Armor Skill is the effective use of chain and plate. Wearing such armour without the skill "
    "#increases #the #noise #of #your #movement #by #30%.",
    "The *Shield Skill deals with the effective use of hand-held shields in combative situations.",
    "*Cartography is the skill of mapping the places you explore. Without a point in this skill the automap "
    "#does #not #work.",
    "*Dodge is the knack of stepping out of harm's way. Each level makes you harder to hit, taking about "
    "^+10% ^ToHit from your attackers.",
    "*Hide *in *Shadows lets you melt into the darkness, unseen by those who would do you harm. &Dexterity "
    "complements this skill.",
    "*Lore is the ability to identify the strange items you discover on your journeys. &Intelligence and &Wisdom "
    "complement this skill.",
    "*Meditation is the calming of the mind that restores your ^Mana ^Points more quickly while you rest.",
    "*Mercantile is the art of the bargain. Merchants give you better prices for what you sell and ask less for "
    "what you buy.",
    "*Move *Silently lets you creep past sleeping guards and wary beasts. &Dexterity complements this skill; "
    "note the #penalty #imposed #by #wearing #armor.",
    "*Pick *Locks is the skill of opening locks without their keys. &Intelligence and &Dexterity complement this "
    "skill.",
    "*Skullduggery is the finding and disarming of traps before they find you. &Concentration and &Dexterity "
    "complement this skill.",
    "*Spot *Hidden is the sharp eye that finds secret doors and hidden traps. &Perception complements this skill.",
    "*Survival is the lore of living off the land. It restores your ^Hit ^Points while you camp and helps you "
    "shake off ^Toxins and ^Disease.",
    "*Unarmed *Combat is fighting with fists and feet. &Strength and &Speed complement this skill.",
    "*Weapon, *Bludgeoning is the effective use of maces, clubs and hammers. &Strength and &Speed complement "
    "this skill.",
    "*Weapon, *Bows is the effective use of bows against foes at a distance. &Concentration and &Dexterity "
    "complement this skill.",
    "*Weapon, *Cleaving is the effective use of axes and other cleaving weapons. &Strength and &Speed complement "
    "this skill.",
    "*Weapon, *Short *Bladed is the effective use of daggers and short blades. &Strength and &Speed complement "
    "this skill.",
    "*Weapon, *Swords is the effective use of swords of every length. &Strength and &Speed complement this skill.",
    "*Weapon, *Thrown is the effective use of knives, darts and other weapons thrown by hand. &Strength and "
    "&Dexterity complement this skill.",
};

// Gives the number of the skill in which a class has its free level, in the same numbering as
// SKILL and Skill_Description_Data. The name must match an entry of CLASSES exactly, letter case
// included. The result has the form that Class_Skill needs: Editor_Class_Skill_Swap moves the free
// level to it, and Refund will not sell the last level of that skill. Help entries 11 to 15 name
// the free skills in words of their own, so a change to CLASS_GRANTED_SKILL has to be repeated
// there by hand.
int Granted_Skill_Of(const std::string& player_class) {
    // CLASSES and CLASS_GRANTED_SKILL are read side by side: the name at place i has its skill at
    // place i. A class added to the first therefore needs its skill at the same place in the
    // second, and putting one of them in another order would give classes each other's skills. The
    // search starts at 1, as in Bonus_Of, so place 0 is not compared, and it ends at the first
    // name that matches; a name listed twice would use the earlier skill.
    for (std::size_t i = 1; i < CLASSES.size(); ++i)
        if (player_class == CLASSES[i]) return CLASS_GRANTED_SKILL[i];
    // No class matched, which is an ordinary result and not an error. Editor_Class_Skill_Swap
    // tests for 0 before it touches a skill: going from skill 23 to 0 takes the free level from 23
    // and adds none elsewhere, and going from 0 to 23 only adds one. Skill number 0 must therefore
    // stay unused, as it is in the tables above, where place 0 holds an empty text.
    return 0;
}

} // namespace qv
