// The content check of scripts: every script of the item sheet, the maps and the story and
// book texts is read as the interpreter reads it, and each fault is told as FILE:LINE.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace qv::scriptcheck {

// What the names in scripts are held against. Sounds and pictures are found whatever the
// case of their letters (the game's files and archive are), so those sets hold small
// letters; items, effects and maps are matched exactly, as the commands match them.
struct ScriptNames {
    std::set<std::string> items;          // master item descriptions, and names scripts rename items to
    std::set<std::string> status_effects; // the names "effect" takes
    std::set<std::string> map_effects;    // the names "gfx" takes
    std::set<std::string> maps;           // map stems
    std::set<std::string> sounds;         // "x" for each sound/x.wav, small letters
    std::set<std::string> pictures;       // picture file names, small letters
    std::set<int> story_blocks;           // block numbers of "narrative.txt"
    std::set<int> book_blocks;            // block numbers of "books.txt"
};

// The 25 effects a map tile can show by name.
const std::set<std::string>& Map_Effect_Names();

// One script and where it stands.
struct ScriptSource {
    std::string file;
    int line = 0;
    std::string script;
};

// The faults of one script, each "FILE:LINE: reason": a word where a keyword must stand
// that is no keyword, a command without all of its arguments (or with one that is a
// keyword), an argument with capitals written outside parentheses, and an item, effect,
// map, sound, picture or text block that does not exist.
std::vector<std::string> Check_Script(const ScriptSource& source, const ScriptNames& names);

} // namespace qv::scriptcheck
