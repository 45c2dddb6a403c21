/*
 * Constant tables that turn the game's numeric ids into display text, experience awards and item
 * codes. The position in an array is the id, so inserting or reordering entries renumbers
 * everything after them. The two quest tables are sparse and are filled by constexpr functions
 * that assign single slots; the other tables are written out in full order. Tables that describe
 * the same ids, such as the two for skills, must be kept in step by hand.
 */
#include "shell/name_tables.h"

namespace qv {

namespace {

// Builds the journal texts for quest numbers 0 to 100. Assigning by number keeps each text beside
// its id and leaves unused numbers empty. As the result initialises a constexpr array, an index
// outside that range stops the build.
constexpr std::array<std::string_view, 101> MakeQuestTexts() {
    std::array<std::string_view, 101> t{};
    // Adjacent literals join with nothing between them, so each piece that continues must carry
    // its own space at the break.
    t[1] = "Find Maddock in the village of Aridell, north-east of the clearing where you woke. He may know who you "
           "are and what happened to you.";
    t[2] = "Your amulet lies in a casket inside the crypt of Eversleep Cemetery in North Parish. Warden Grisel, the "
           "keeper of the cemetery, lives north of Aridell and has a key to the crypt.";
    t[3] = "Now that the amulet is back in your hands, take it to Lilith, whose grove lies by Lake Atria in the Heart "
           "of Tangletree, west of the Parish lands.";
    t[4] = "Farwick, the blacksmith of Aridell, needs a bar of Mithril. One is said to lie forgotten in a wine cellar "
           "of Elderhollow, the abandoned town in Eastern Tangletree.";
    t[5] = "Abygale, who keeps the magick shop in Aridell, is looking for a certain book on transference circuits. "
           "Bring it to her if it ever turns up.";
    t[6] = "Grimmhold cannot be passed while its lower halls are flooded. Open the Secondary Water Gate on "
           "Grimmhold's maintenance level to make the way passable again.";
    t[7] = "Lilith will help you with the amulet only once the Hive Queen is dead. Kill her in the Hive cave of "
           "Eastern Tangletree and bring Lilith the queen's stinger.";
    t[8] = "The amulet is a key. Find the numbered lockbox it opens in the Underground Repository, which lies "
           "somewhere near Blackwater, and use the amulet on it.";
    t[9] = "The goblin Gruzz spoke of a prize buried by a dead tree south of the Goblin Obelisk in Crakamir's Northern "
           "Sands. Go and see whether he told the truth.";
    // Numbers that are passed over, such as 10, 12 and 13, keep the empty text from the
    // initialiser.
    t[11] = "Garrett, a drunk at the Owl's Roost Tavern in Aridell, lost his antique sextant somewhere near the "
            "Salted Coast. Find it, then give it back to him or sell it.";
    t[14] = "Leurik will give you a key to the Eversleep crypt if you rid the basement of his home in North Parish "
            "of the Salamanders that have nested there.";
    t[17] = "A note tells of a room with a secret wall at the Lonely Spirits Tavern in Blackwater, let to whoever "
            "registers under a certain name.";
    t[18] = "Brother Aldwin lies sick in his hut west of the Salted Coast. Bring him the Potion of Absolute "
            "Restoration that is kept in a chest at the Bethel of the Green Moon.";
    t[19] = "Father Michael's letter proves that he helped the goblin invasion. Take it to The Captain of Zivadozi.";
    t[20] = "Your dying brother's last request: go to Shadowmirk, the mages' stronghold north of Aridell, "
            "and warn the wizard Erubor that the goblins are about to attack.";
    t[21] = "Your brother is thought to be held captive by the goblins. Search the Ruins of Vela, east of Blackwater, "
            "and find him.";
    t[22] = "Mary is stranded in the north of North Parish. Find her husband Bradon; you will know him by his "
            "inscribed gold wedding band.";
    // The pin number is only text here. Nothing in this table ties it to the lock, so a change to
    // the lock's setting needs the same change in this sentence; quests 52 and 59 are alike in
    // this.
    t[23] = "A chest in an abandoned house in Eastern Tangletree, west of Grimmhold, holds a valuable weapon. Its "
            "slider lock opens at pin 37.";
    t[24] = "Carry Erik's heavy crucible from the Bordertown Arms in Bordertown to Gunther, the metal smith of "
            "Blackwater. It is far too heavy for quick travel.";
    t[25] = "Oolaseph, a talking tree in the north of Eastern Tangletree, asks for a flask of pure water from an "
            "oasis in the Northern Sands of Crakamir, and promises a gift in return.";
    t[29] = "The giant Omar of the Timberland Plains holds one of the Goblin Keys. Find a way to get it from him.";
    t[45] = "Kill every Fungal Slime in the Marshes of Boradan, east of the Bordertown camp, then report to Phillip "
            "the boatman in Bordertown.";
    t[47] = "Bertram, a shady man at the Lonely Spirits Tavern in Blackwater, will pay gold to see Lilith dead. Kill "
            "her near Lake Atria and bring him her amulet as proof.";
    t[49] = "Omar, in the Giant's Village, will trade a Goblin Key for the skull of the Giant Chieftain. Fetch the "
            "skull from Camp Thorndike and bring it to him.";
    t[52] = "A great bow lies in the tomb of Lorus of Eastleaf in the Tangletree Ossuary. The sliding lock of his "
            "vault opens at pin 146.";
    t[55] = "Gather all four Goblin Keys and use them together to open the way into the Goblin Citadel.";
    t[56] = "Carry the Crux of Ages through the portal in the Goblin Citadel and bring it to Bastion Spire.";
    t[58] = "Vekkar, who keeps the magick shop in Blackwater, wants an acorn of the last Burley Oak, which still "
            "grows in the south of the Heart of Tangletree.";
    t[59] = "Gruzz, the friendly goblin of Whistling Cave, told of a locked chest in the Goblin Citadel that holds a "
            "powerful weapon. Its lock opens at pin 88.";
    t[61] = "You found a letter in the wreck of a caravan in Crakamir. Deliver it to Penelope in Blackwater.";
    t[62] = "Mercenaries hiding east of Blackwater have taken Gunther's Divine Ore. Recover it and bring it back "
            "to him.";
    t[63] = "Krista, who owns the tavern in Bordertown, asks you to fetch a locket from her brother's old room in "
            "Grimmhold.";
    t[64] = "William, head of the Blackwater council, fears for his life. Find evidence of the mercenary plot "
            "against him and bring it to him.";
    t[65] = "Hesham, an alchemist working in the crypt at Eversleep Cemetery in North Parish, needs ten Hive Larvae. "
            "Bring them to him.";
    // The array is returned by value, but its views point at string literals, which last for the
    // whole run.
    return t;
}

// Experience by the same quest numbers as the texts. Each number with a text also has an award
// here, and numbers left out stay 0, so a new quest needs a line in both functions.
constexpr std::array<int, 101> MakeQuestAwards() {
    std::array<int, 101> xp{};
    xp[1] = 300;
    xp[2] = 500;
    xp[3] = 400;
    xp[4] = 300;
    xp[5] = 300;
    xp[6] = 400;
    xp[7] = 500;
    xp[8] = 500;
    xp[9] = 400;
    xp[11] = 300;
    xp[14] = 150;
    xp[17] = 150;
    xp[18] = 300;
    xp[19] = 400;
    xp[20] = 2000;
    xp[21] = 1000;
    xp[22] = 300;
    xp[23] = 200;
    xp[24] = 1000;
    xp[25] = 1000;
    xp[29] = 5000;
    xp[45] = 500;
    xp[47] = 1500;
    xp[49] = 1000;
    xp[52] = 1500;
    xp[55] = 2500;
    xp[56] = 5000;
    xp[58] = 500;
    xp[59] = 400;
    xp[61] = 500;
    xp[62] = 1000;
    xp[63] = 500;
    xp[64] = 400;
    xp[65] = 500;
    // The lighthouse quest has no journal entry but still pays when finished.
    xp[67] = 2000;
    return xp;
}

} // namespace

// Entry 0 is blank, so effect ids start at 1 and "Greater Protection" is 26. The size follows
// EFFECT_TOTAL: raising that without adding a name here still compiles and leaves an empty string
// at the end, while one name too many fails to compile.
extern constexpr std::array<std::string_view, EFFECT_TOTAL + 1> EFFECT_DESCRIPTION = {
    "",
    "Stunned",
    "Air Shielded",
    "Poisoned",
    "Enchanted Weapon",
    "Entangled",
    "Cat's Eyes",
    "Gravedigger's Flame",
    "Blessed",
    "Haste",
    "Ogre Strength",
    "Invisible",
    "Leatherskin",
    "Nimbleness",
    "Charmed",
    "Reveal Map",
    "Stoneskin",
    "Keensight",
    "Paralyzed",
    "Scared",
    "Enkindled Weapon",
    "Elemental Armor",
    "Chameleon",
    "Predator Sight",
    "Off-Balance",
    "Mana Fortified",
    "Greater Protection",
};

// Skill ids run from 1 to 24, with 0 blank for no skill. The order must agree with the ids used
// elsewhere, since nothing here checks it.
extern constexpr std::array<std::string_view, 25> Skill_Name = {
    "",
    "Alchemy",
    "Divination",
    "Elemental",
    "Light Armor",
    "Heavy Armor",
    "Shields",
    "Cartography",
    "Dodge",
    "Hide in Shadows",
    "Lore",
    "Meditation",
    "Mercantile",
    "Move Silently",
    "Pick Locks",
    "Skullduggery",
    "Spot Hidden",
    "Survival",
    "Unarmed Combat",
    "Bludgeoning Weapons",
    "Bow Weapons",
    "Cleaving Weapons",
    "Short Bladed Weapons",
    "Swords",
    "Thrown Weapons",
};

// The same 24 skills under the same ids, worded with the family first: id 4 is "Light Armor" above
// and "Armor, Light" here. A skill moved or added in one list must be moved or added in the other.
extern constexpr std::array<std::string_view, 25> Skill_TechName = {
    "",
    "Alchemy",
    "Arcane, Divination",
    "Arcane, Elemental",
    "Armor, Light",
    "Armor, Heavy",
    "Armor, Shields",
    "Cartography",
    "Dodge",
    "Hide in Shadows",
    "Lore",
    "Meditation",
    "Mercantile",
    "Move Silently",
    "Pick Locks",
    "Skullduggery",
    "Spot Hidden",
    "Survival",
    "Unarmed Combat",
    "Weapon, Bludgeoning",
    "Weapon, Bows",
    "Weapon, Cleaving",
    "Weapon, Short Bladed",
    "Weapon, Swords",
    "Weapon, Thrown",
};

// A namespace-scope constexpr is private to its source file unless declared extern, so the word is
// needed for other files to link to the table. The contents are computed during compilation and
// are ready before any start-up code runs.
extern constexpr std::array<std::string_view, 101> Quest_TX = MakeQuestTexts();
extern constexpr std::array<int, 101> Quest_XP = MakeQuestAwards();

// Ids 1 to 7 name a disease and 0 is blank, meaning none.
extern constexpr std::array<std::string_view, 8> Disease_Name = {
    "", "Dungeon Fever", "Rusty Knuckles", "Eye Fungus", "Blister Pox", "Insanity Fever", "Fleshrot", "Cursed",
};

// Uses the ids of Disease_Name but is longer: 14 slots with text only in 1 to 7, so 8 to 13 are
// empty strings. An index that is valid here can therefore lie past the end of Disease_Name, which
// stops at 7.
extern constexpr std::array<std::string_view, 14> Disease_Description = {
    "",
    "You feel achy, sore and very weak.",
    "Your finger joints, elbows and knees become swollen and extremely painful.",
    "Your eyeslids are covered in crusty, seeping scabs, limiting your vision.",
    "You notice seeping blisters all over your body and you have a terrible fever.",
    "A sudden fever overwhelms you. You begin to hallucinate and cannot maintain clear thoughts.",
    "You have contracted Fleshrot. You will die soon without proper care.",
    "You are cursed!!",
};

// Slots 71 to 84: quiver, helm, cloak, amulet, torso, weapon hand, belt, gauntlets, legs,
// two rings, shield hand, boots, second weapon.
extern constexpr std::array<int, 15> Accepted_Item = {0, 2, 3, 4, 11, 5, 1, 6, 7, 8, 12, 12, 9, 10, 1};

} // namespace qv
