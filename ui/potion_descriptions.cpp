/*
 * Looks a potion up by name in a fixed table and writes the result to the message log.
 * Show_Potion_Description logs the name first, then either the matching text or one general line
 * for a name the table lacks. The table is display text only: nothing here applies an effect, so
 * its figures must be kept in step with the potions' real effects by hand.
 */
#include "ui/potion_descriptions.h"

#include "ui/message_log.h"

#include <array>
#include <string_view>

namespace qv {

namespace {

// Both views refer to string literals, so the table owns no memory and can be built at compile
// time.
struct TPotionText {
    std::string_view name;
    std::string_view text;
};

// The size is written out: a 26th entry without raising it fails to compile, while removing one
// without lowering it leaves a blank entry whose empty name would match an empty search. The names
// are distinct, so the order of the entries does not affect the result.
constexpr std::array<TPotionText, 25> POTION_TEXT = {{
    {"Potion of Cat's Eyes",
     "Grants the drinker cat-like eyesight to see in the darkest of conditions. Effect lasts 200 rounds."},
    {"Leatherskin I", "Causes the skin of the drinker to become thick and leathery, increasing Armor Rating +2 and "
                      "reducing the effects of physical damage. Effect lasts 100 rounds."},
    {"Potion of Haste I", "Causes the drinker to move at increased speed, allowing an extra action per round. The "
                          "duration is 30 rounds."},
    {"Healing Elixir I", "Heals physical wounds when drank. Restores +15 Hit Points."},
    {"Mana Potion I", "Restores +15 Mana points when drank."},
    {"Potion of Cure Lesser Disease",
     "This serum cures common diseases such as Dungeon Fever, Rusty Knuckles, and Eye Fungus."},
    {"Potion of Cure Greater Disease",
     "This serum cures serious diseases such as Blister Pox, Insanity Fever, and Fleshrot."},
    {"Potion of Greater Protection", "Grants the drinker increased protection from elements, magick, disease and "
                                     "toxins. This protection lasts 120 rounds."},
    {"Healing Elixir II", "Heals physical wounds when drank. Restores +40 Hit Points."},
    {"Detox Serum", "This serum removes most poisons and toxins from the drinker's bloodstream."},
    {"Potion of Ogre Strength", "This potion grants the drinker +15 points of Strength for 120 rounds."},
    {"Mana Potion II", "Restores +40 Mana points when drank."},
    {"Potion of Keensight", "This potion grants the drinker steadfast eyesight and concentration, which gives him +8 "
                            "ToHit abililty. Effect lasts 100 rounds."},
    {"Potion of Fortified Mana", "When drank, this potion allows a caster to use only half the amount of Mana "
                                 "normally spent when casting a spell. The effect only lasts 10 rounds."},
    {"Leatherskin II", "Causes the skin of the user to become thick and leathery, increasing Armor Rating +4 and "
                       "reducing the effects of physical damage. Effect lasts 100 rounds."},
    {"Potion of Nimbleness", "This potion grants the drinker +15 points of Dexterity. The effect lasts 120 rounds."},
    {"Potion of Haste II", "Causes the drinker to move at increased speed, allowing an extra action per round. The "
                           "duration is 40 rounds."},
    {"Invisibility I", "Causes the drinker to become completely invisibile. The duration is 10 rounds."},
    {"Healing Elixir III", "Heals physical wounds when drank. Restores +100 Hit Points."},
    {"Potion of Stoneskin", "This potion causes the skin of the drinker to become hard like stone, increasing his "
                            "Armor Rating +8 and reducing the effects of physical damage. The duration is 160 "
                            "rounds."},
    {"Potion of Haste III", "Causes the drinker to move at increased speed, allowing an extra action per round. The "
                            "duration is 50 rounds."},
    {"Invisibility II", "Causes the drinker to become completely invisibile. The duration is 20 rounds."},
    {"Invisibility III", "Causes the drinker to become completely invisibile. The duration is 30 rounds."},
    {"Mana Potion III", "Restores +100 Mana points when drank."},
    {"Leatherskin III", "Causes the skin of the user to become thick and leathery, increasing Armor Rating +6 and "
                        "reducing the effects of physical damage. Effect lasts 100 rounds."},
}};

} // namespace

int Show_Potion_Description(const std::string& name) {
    // Logged before the search, so the heading appears for unknown potions too; "Detox Serum"
    // becomes ".: Detox Serum :.".
    Add_Message(".: " + name + " :.", MSG_STORY);
    for (const TPotionText& p : POTION_TEXT) {
        // The whole name must match, including case and length, so "Healing Elixir I" does not
        // stop at "Healing Elixir II". A potion renamed elsewhere must be renamed here too, or it
        // falls through to the line for unknown ones.
        if (p.name == name) {
            Add_Message(std::string(p.text), MSG_INFO);
            return 0;
        }
    }
    // Reached only when no entry matched, since a match returns from inside the loop.
    Add_Message("This seems to be a very rare or unique potions. It's effects are unknown.", MSG_HARM);
    return 0;
}

} // namespace qv
