// Experience points, the level and title they earn, the announcement of a level-up, and
// the title that an axiom and a class give together.
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "script/script.h"
#include "shell/sound_effects.h"
#include "shell/system.h"
#include "ui/message_log.h"
#include "ui/windows.h"

#include <array>
#include <string_view>

namespace qv {

namespace {

struct LevelRow {
    int points;
    std::string_view title;
};

// The points at which each level begins, levels 1 to 21.
constexpr std::array<LevelRow, TOP_LEVEL + 1> LEVELS = {{
    {0, ""},
    {0, "Layman"},
    {1000, "Greenhorn"},
    {2000, "Neophyte"},
    {3500, "Initiate"},
    {5000, "Apprentice"},
    {7000, "Senior Apprentice"},
    {11000, "Yeoman"},
    {15000, "Artisan Initiate"},
    {20000, "Artisan"},
    {30000, "Senior Artisan"},
    {40000, "Journeyman"},
    {50000, "Senior Journeyman"},
    {60000, "Headmaster Journeyman"},
    {70000, "Adept"},
    {80000, "Adept Authority"},
    {90000, "Expert"},
    {100000, "Specialist"},
    {120000, "Master"},
    {140000, "Grandmaster"},
    {160000, "Archmaster"},
    {180000, "Supreme Archmaster"},
}};

constexpr std::array<std::string_view, 5> AXIOMS = {"Atheistic", "Druidic", "Virtuous", "Nefarious", "Agnostic"};
constexpr std::array<std::string_view, 5> CLASSES = {"Fighter", "Rogue", "Healer", "Magick User", "Ranger"};
constexpr std::array<std::array<std::string_view, 5>, 5> CLASS_TITLES = {{
    {"Mercenary", "Bard", "Sawbones", "Illusionist", "Naturalist"},
    {"Preserver", "Shadowlark", "True Druid", "Conjuror", "Guardian"},
    {"Paladin", "Rebel", "Cleric", "Mage", "Shepherd"},
    {"Berserker", "Assassin", "Warlock", "Necromancer", "Blighter"},
    {"Barbarian", "Thief", "Theurgist", "Mystic", "Vanquisher"},
}};

constexpr int FLARE_LEVEL_UP = 8;

template <typename Table> int IndexOf(const Table& table, std::string_view text) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i] == text) return static_cast<int>(i);
    }
    return -1;
}

} // namespace

int TEntity::Experience_Levels(int level) {
    return level >= 1 && level <= TOP_LEVEL ? LEVELS[level].points : 0;
}

int TEntity::Level() {
    // The highest level whose points are reached. The table ends with level 21, and so
    // does the level: points beyond its end keep the top level and its title.
    int level = 1;
    for (int l = TOP_LEVEL; l >= 1; --l) {
        if (Current_XP >= LEVELS[l].points) {
            level = l;
            break;
        }
    }
    Level_Title = LEVELS[level].title;
    return level;
}

int TEntity::Gain_Experience(int amount) {
    Current_XP = Add(Current_XP, amount);
    Add_Message(Plus(amount) + " experience points.", MSG_INFO);
    const int earned = Level();
    if (Current_Level < earned && Sys && Sys->Level_Notify == 0) {
        SFX("SFX_Level");
        Add_Message("LEVEL UP! Click the flashing level icon to advance your level.", MSG_STORY);
        LowAlphaFlare[FLARE_LEVEL_UP] = 1.0f;
        Sys->Level_Notify = 1;
    }
    return 0;
}

std::string TEntity::Class_Title() const {
    if (Sys && Sys->Quest[STORY_COUNTER] == STORY_DESTROYER) return "Destroyer";
    const int a = IndexOf(AXIOMS, Axiom);
    const int c = IndexOf(CLASSES, Class);
    if (a < 0 || c < 0) return "";
    return std::string(CLASS_TITLES[a][c]);
}

} // namespace qv
