// The save folder: everything the game writes lives below it. It holds the launch
// configuration, the ten save slots and the working cache of the running game (the state
// of every map visited in this game, the merchants' stocks, and the game files while a
// game is saved or loaded).
#pragma once

#include <string>

namespace qv {

// The save folder: the user's documents folder + "/Quarneth Vorn 1 Saved Games/", every
// backslash turned into "/"; set once by the start-up, always ending in "/". Empty before.
extern std::string SavePath;

inline constexpr const char* SAVE_FOLDER_NAME = "Quarneth Vorn 1 Saved Games";
inline constexpr int SAVE_SLOTS = 10;
// The game state file whose presence marks a slot as used.
inline constexpr const char* SAVE_NAME_FILE = "savename";

// The save folder for a documents folder given without a closing "/" ("" for none puts
// it at the root of the file system).
std::string Save_Folder_Path(const std::string& documents);

// Slot n (1 to 10): SavePath + "slot" + n, without a closing "/".
std::string SaveSlot(int n);
// The working cache: SavePath + "tmp", without a closing "/".
std::string MapStateCache();
// Whether slot n holds a saved game: its listing has an entry named exactly "savename".
bool SaveSlot_Used(int n);

// Sets SavePath from the documents folder and makes sure of the tree: a missing save
// folder is created with its ten slot folders, an existing one gains the slot folders it
// lacks, and a missing cache folder is created (its success is tested when the cache is
// first emptied). A folder that cannot be made is reported in a notification and ends
// the program with status 1.
void Make_Save_Folder();

// Empties the working cache by deleting the folder and making it again, waiting 100 ms
// after each. Returns only when the cache exists and is empty; otherwise ends the program
// with the runtime error "ERROR 101: ..." (it could not be listed or deleted) or
// "ERROR 102: ..." (it could not be made again).
void Clear_TMP_Cache();

} // namespace qv
