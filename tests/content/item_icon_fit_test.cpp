// The item pictures against the items: every icon number that the item sheet uses is drawn
// (content/art/icons.txt) as a kind of thing that fits the category of every item using it,
// and, where a word of the item's name says what the thing is (bread, an apple, leggings,
// a flask), as that thing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "items/master_item.h"

namespace {

using Kinds = std::set<std::string>;

// The kinds of picture that fit each category of the sheet.
const std::map<std::string, Kinds>& Category_Kinds() {
    static const std::map<std::string, Kinds> table = {
        {"IC_WEAPON",
         {"dagger",   "sword", "greatsword", "scimitar", "machete", "cleaver",  "sickle",         "axe",
          "greataxe", "mace",  "club",       "hammer",   "flail",   "staff",    "quarterstaff",   "spear",
          "harpoon",  "bow",   "knives",     "dart",     "stone",   "knuckles", "spikedknuckles", "flask"}},
        {"IC_QUIVER", {"arrow", "arrows", "bolts", "quiver"}},
        {"IC_TORSO", {"shirt", "tunic", "jerkin", "hauberk", "chain", "plate", "robe"}},
        {"IC_LEGS", {"legs", "greaves"}},
        {"IC_CLOAK", {"cloak"}},
        {"IC_HELM", {"helm", "coif", "hat", "hood", "crown", "hornedhelm", "cap"}},
        {"IC_BELT", {"belt"}},
        {"IC_GAUNTS", {"gauntlets", "gloves", "bracers"}},
        {"IC_SHIELD", {"buckler", "roundshield", "kiteshield", "towershield", "lantern"}},
        {"IC_BOOTS", {"boots", "heavyboots", "sandals", "slippers"}},
        {"IC_LOCKPICK", {"lockpick"}},
        {"IC_TORCH", {"torch"}},
        {"IC_MISC", {"bandage", "skull",    "bone",    "urn",   "emptyflask", "misc",      "sextant",   "ingot",
                     "egg",     "larva",    "bottle",  "map",   "powder",     "rope",      "altarware", "idol",
                     "dice",    "spyglass", "crystal", "relic", "horn",       "hourglass", "candle"}},
        // The eggs, the larvae and the goblin keys are quest items: only their events count them.
        {"IC_QUEST",
         {"crucible", "relic", "stinger", "acorn", "amulet", "skull", "ore", "crystal", "idol", "misc", "egg", "larva",
          "key"}},
        {"IC_REAGENT",
         {"vial", "root", "blob", "flower", "mushroom", "herb", "rope", "powder", "feather", "eye", "pearl"}},
        {"IC_REACTANT", {"powder", "vial", "blob", "stone", "rope", "flask"}},
        {"IC_POTION", {"potion", "vial", "bottle", "flask"}},
        {"IC_SCROLL", {"scroll"}},
        {"IC_FOOD", {"bread", "fish", "apple", "cheese", "meat", "bottle", "pie", "egg", "mug"}},
        {"IC_AMULET", {"amulet"}},
        {"IC_RING", {"ring"}},
        {"IC_GEM", {"gem", "pearl", "crystal"}},
        {"IC_GOLD", {"coin", "coins", "gold"}},
        {"IC_KEY", {"key"}},
        {"IC_NOTE", {"note", "book", "map"}},
    };
    return table;
}

// Words of item names that say what the thing is, with the kinds that show it. A word
// binds only where one of its kinds fits the item's category: the "Charm" of a scroll and
// the "Gold" of a ring name what they do or are made of, not what they look like.
const std::map<std::string, Kinds>& Word_Kinds() {
    static const std::map<std::string, Kinds> table = {
        // food and drink
        {"bread", {"bread"}},
        {"rations", {"bread"}},
        {"apple", {"apple"}},
        {"cheese", {"cheese"}},
        {"meat", {"meat"}},
        {"fowl", {"meat"}},
        {"fish", {"fish"}},
        {"cake", {"pie"}},
        {"wine", {"bottle"}},
        {"ale", {"bottle", "mug"}},
        {"whiskey", {"bottle"}},
        {"bottle", {"bottle"}},
        {"egg", {"egg"}},
        // potions and the stuff of alchemy
        {"elixir", {"potion", "vial", "flask"}},
        {"potion", {"potion", "vial", "flask"}},
        {"serum", {"vial", "potion"}},
        {"water", {"bottle", "potion", "flask"}},
        {"flask", {"flask", "emptyflask"}},
        {"empty", {"emptyflask"}},
        {"oil", {"flask"}},
        {"fuel", {"flask"}},
        {"root", {"root"}},
        {"sap", {"vial"}},
        {"fungus", {"mushroom"}},
        {"bloodmoss", {"herb"}},
        {"belladonna", {"flower", "herb"}},
        {"ambergris", {"blob"}},
        {"ectoplasm", {"blob"}},
        {"mercury", {"blob", "vial"}},
        {"wick", {"rope", "candle"}},
        {"silk", {"rope"}},
        {"rope", {"rope"}},
        {"sulfur", {"powder"}},
        {"ash", {"powder"}},
        {"acid", {"vial", "flask"}},
        {"venom", {"vial", "flask"}},
        {"bromine", {"vial", "flask"}},
        {"charcoal", {"stone", "powder"}},
        // clothes and armour
        {"shirt", {"shirt", "chain"}},
        {"tunic", {"tunic", "shirt"}},
        {"vest", {"jerkin"}},
        {"jerkin", {"jerkin"}},
        {"hauberk", {"hauberk", "chain"}},
        {"mail", {"chain"}},
        {"brigandine", {"jerkin", "hauberk"}},
        {"chainmail", {"chain", "coif", "greaves", "gauntlets", "heavyboots"}},
        {"plate", {"plate", "greaves", "gauntlets", "heavyboots"}},
        {"robe", {"robe"}},
        {"leggings", {"legs", "greaves"}},
        {"pants", {"legs"}},
        {"trousers", {"legs"}},
        {"breeches", {"legs"}},
        {"greaves", {"greaves"}},
        {"cloak", {"cloak"}},
        {"belt", {"belt"}},
        {"sash", {"belt"}},
        {"girdle", {"belt"}},
        {"gloves", {"gloves"}},
        {"gauntlets", {"gauntlets"}},
        {"bracers", {"bracers"}},
        {"boots", {"boots", "heavyboots"}},
        {"sabatons", {"heavyboots"}},
        {"sandals", {"sandals"}},
        {"slippers", {"boots", "slippers", "sandals"}},
        {"shield", {"buckler", "roundshield", "kiteshield", "towershield"}},
        {"buckler", {"buckler"}},
        {"helm", {"helm", "hornedhelm"}},
        {"horned", {"hornedhelm"}},
        {"cap", {"cap", "hood"}},
        {"skullcap", {"cap", "helm"}},
        {"hood", {"hood", "cap"}},
        {"hat", {"hat"}},
        {"coif", {"coif"}},
        {"circlet", {"crown"}},
        {"amulet", {"amulet"}},
        {"charm", {"amulet"}},
        {"locket", {"amulet"}},
        {"ring", {"ring"}},
        {"band", {"ring"}},
        // weapons
        {"dagger", {"dagger", "knives"}},
        {"knife", {"dagger"}},
        {"dirk", {"dagger"}},
        {"stiletto", {"dagger"}},
        {"kama", {"sickle"}},
        {"machete", {"machete"}},
        {"cleaver", {"cleaver"}},
        {"sword", {"sword", "greatsword"}},
        {"greatsword", {"greatsword", "sword"}},
        {"broadsword", {"sword"}},
        {"rapier", {"sword"}},
        {"sabre", {"scimitar", "sword"}},
        {"scimitar", {"scimitar"}},
        {"axe", {"axe", "greataxe"}},
        {"waraxe", {"axe", "greataxe"}},
        {"mace", {"mace"}},
        {"flail", {"flail"}},
        {"hammer", {"hammer"}},
        {"cudgel", {"club"}},
        {"quarterstaff", {"quarterstaff", "staff"}},
        {"bow", {"bow"}},
        {"longbow", {"bow"}},
        {"greatbow", {"bow"}},
        {"recurve", {"bow"}},
        {"arrow", {"arrow", "arrows"}},
        {"dart", {"dart"}},
        {"spear", {"spear"}},
        {"harpoon", {"harpoon"}},
        {"stone", {"stone"}},
        {"knuckles", {"knuckles", "spikedknuckles"}},
        {"lantern", {"lantern"}},
        {"torch", {"torch"}},
        // goods and keepsakes
        {"bandage", {"bandage"}},
        {"skull", {"skull"}},
        {"femur", {"bone"}},
        {"urn", {"urn"}},
        {"sextant", {"sextant"}},
        {"bar", {"ingot"}},
        {"crucible", {"crucible"}},
        {"larvae", {"larva"}},
        {"candlestick", {"altarware", "candle"}},
        {"chalice", {"altarware"}},
        {"figurine", {"idol"}},
        {"dice", {"dice"}},
        {"spyglass", {"spyglass"}},
        {"stinger", {"stinger"}},
        {"acorn", {"acorn"}},
        {"ore", {"ore", "crystal"}},
        {"map", {"map"}},
        {"chart", {"map"}},
        {"key", {"key"}},
        {"letter", {"note"}},
        {"orders", {"note"}},
        {"complaint", {"note"}},
        {"page", {"note"}},
        {"scrap", {"note"}},
        {"rubbing", {"note"}},
        {"notes", {"note", "book", "map"}},
        {"journal", {"book"}},
        {"log", {"book"}},
        {"guide", {"book"}},
        {"scroll", {"scroll"}},
        {"pieces", {"coin", "coins", "gold"}},
        {"garnet", {"gem"}},
        {"amethyst", {"gem"}},
        {"emerald", {"gem"}},
        {"sapphire", {"gem"}},
        {"ruby", {"gem"}},
        {"diamond", {"gem"}},
        {"starstone", {"gem"}},
        {"pearl", {"pearl"}},
    };
    return table;
}

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Icon number -> kind, from the recipe's lines "NUMBER kind [key=value ...]  # comment".
std::map<int, std::string> Icon_Kinds() {
    std::map<int, std::string> out;
    std::istringstream in(Read(std::string(QV_SOURCE_DIR) + "/content/art/icons.txt"));
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        int number = -1;
        std::string kind;
        if (words >> number >> kind) out[number] = kind;
    }
    return out;
}

// The lower-case words of a name, split at everything that is not a letter; "'s" dropped.
std::vector<std::string> Words(const std::string& name) {
    std::vector<std::string> out;
    std::string w;
    for (std::size_t i = 0; i <= name.size(); ++i) {
        const unsigned char c = i < name.size() ? static_cast<unsigned char>(name[i]) : ' ';
        if (std::isalpha(c)) {
            w += static_cast<char>(std::tolower(c));
        } else {
            if (!w.empty()) out.push_back(w);
            w.clear();
            if (c == '\'') ++i; // the s of a possessive
        }
    }
    return out;
}

struct SheetItem {
    std::string category, name;
    int icon = -1;
};

std::vector<SheetItem> Sheet_Items() {
    std::vector<SheetItem> out;
    std::istringstream in(Read(std::string(QV_SOURCE_DIR) + "/content/embedded/master_item_sheet.csv"));
    std::string line;
    std::getline(in, line); // the header
    while (std::getline(in, line)) {
        const auto f = qv::Split_Sheet_Line(line);
        if (f.size() < 7 || f[1].empty()) continue;
        SheetItem item{f[1], f[2], -1};
        std::istringstream(f[6]) >> item.icon;
        out.push_back(item);
    }
    return out;
}

// Why the icon's kind does not fit the item, or empty.
std::string Misfit(const SheetItem& item, const std::string& kind) {
    if (item.category == "IC_RANDOM") return ""; // stand-ins for any item
    const auto cat = Category_Kinds().find(item.category);
    if (cat == Category_Kinds().end()) return "a category the table lacks";
    if (!cat->second.count(kind)) return "a " + kind + " is no " + item.category.substr(3);
    for (const std::string& w : Words(item.name)) {
        const auto word = Word_Kinds().find(w);
        if (word == Word_Kinds().end()) continue;
        const bool binds = std::any_of(word->second.begin(), word->second.end(),
                                       [&](const std::string& k) { return cat->second.count(k) > 0; });
        if (binds && !word->second.count(kind)) return "\"" + w + "\" is not shown by a " + kind;
    }
    return "";
}

TEST(ItemIcons, EveryUsedIconShowsWhatItsItemsAre) {
    const auto kinds = Icon_Kinds();
    const auto items = Sheet_Items();
    ASSERT_GT(items.size(), 350u);
    for (const SheetItem& item : items) {
        SCOPED_TRACE(item.category + " \"" + item.name + "\" with icon " + std::to_string(item.icon));
        ASSERT_GE(item.icon, 0);
        ASSERT_LT(item.icon, 240);
        const auto k = kinds.find(item.icon);
        ASSERT_NE(k, kinds.end()) << "the icon is not drawn";
        EXPECT_EQ(Misfit(item, k->second), "");
    }
}

// The rule itself, on items of its own: the category decides first, then a word of the name
// that names a thing of that category.
TEST(ItemIcons, TheFitRuleReadsTheCategoryThenTheThingNamed) {
    const struct {
        SheetItem item;
        std::string kind;
        bool fits;
    } cases[] = {
        {{"IC_FOOD", "Bread", 0}, "bread", true},
        {{"IC_FOOD", "Bread", 0}, "potion", false}, // no food
        {{"IC_FOOD", "Bread", 0}, "apple", false},  // food, but not bread
        {{"IC_MISC", "Empty Flask", 0}, "emptyflask", true},
        {{"IC_MISC", "Empty Flask", 0}, "amulet", false},
        {{"IC_MISC", "Bandage", 0}, "lockpick", false},
        {{"IC_LEGS", "Leather Leggings", 0}, "legs", true},
        {{"IC_LEGS", "Leather Leggings", 0}, "arrow", false},
        {{"IC_TORSO", "Traveler's Shirt", 0}, "arrows", false},
        {{"IC_TORSO", "Chainmail Shirt", 0}, "chain", true},
        {{"IC_POTION", "Healing Elixir I", 0}, "scroll", false},
        {{"IC_SCROLL", "Scroll of Charm", 0}, "scroll", true}, // the charm is what it does
        {{"IC_RING", "Gold Ring", 0}, "ring", true},           // gold is what it is made of
        {{"IC_KEY", "Tower Key", 0}, "key", true},
        {{"IC_FOOD", "Wedge of Cheese", 0}, "herb", false},
        {{"IC_FOOD", "Bottle of Wine", 0}, "flower", false},
        {{"IC_RANDOM", "Random", 0}, "dagger", true},
        {{"IC_NONSUCH", "Thing", 0}, "misc", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Misfit(c.item, c.kind).empty(), c.fits) << c.item.name << " as a " << c.kind;
}

} // namespace
