// The set-up of a new game for the character in Player.
#pragma once

#include <string>

namespace qv {

// Turns the character the editor made into a running game: the one reset of the game
// state (the character and its pack kept), the story tables cleared, the first map "35"
// loaded, the clocks and every tick stamp restarted, a new log, the awakening sequence
// (not under FastLaunch), the eight welcome lines, the class items in the chest of tile
// 17332, "Bless" for a Virtuous character, no game window open, and the first turn.
// Needs Sys and Player. Returns 0.
int INIT_NEW_GAME();

// The map every new game starts on.
inline constexpr const char* FIRST_MAP = "35";
// The tile of the first map's chest that holds the class items, and its two slots.
inline constexpr int CLASS_CHEST_TILE = 17332;
inline constexpr int CLASS_CHEST_SLOT_1 = 5;
inline constexpr int CLASS_CHEST_SLOT_2 = 6;

// The welcome line: the game's full title, its maker and the maker's copyright notice.
extern const std::string WELCOME_LINE;

// The items a class finds in the chest: the name forged into each of the two slots ("" for
// none) and the quantity or known flag the set-up gives them.
struct ClassChest {
    const char* Class;
    const char* Slot5;
    const char* Slot6;
};

// Every name the set-up forges (the class chest and nothing else), for the content check.
const ClassChest* Class_Chest_Table(int& count);

} // namespace qv
