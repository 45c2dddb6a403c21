// The scripts of the game's content and the names they may use, read from the sources in
// content/: the item sheet, the authored maps (their object and creature records), the
// story and book texts (the parts between "|" marks), and the first words of the sound and art manifests.
#pragma once

#include "tools/scriptcheck/script_check.h"

#include <string>
#include <vector>

namespace qv::scriptcheck {

struct ContentScripts {
    std::vector<ScriptSource> scripts;
    ScriptNames names;               // all but the status effects, which the game's own table gives
    std::vector<std::string> errors; // sources that could not be read, as FILE:LINE: reason
};

// Reads everything below `source_dir` (the project folder); file names in messages are
// relative to it.
ContentScripts Read_Content_Scripts(const std::string& source_dir);

// The scripts of one story or book file, and its block numbers: each text line's embedded
// script, at that line.
void Read_Text_Scripts(const std::string& text, const std::string& file, std::vector<ScriptSource>& scripts,
                       std::set<int>& blocks);

// The scripts of an item sheet (its last field), at their lines, and the item names.
void Read_Sheet_Scripts(const std::string& text, const std::string& file, std::vector<ScriptSource>& scripts,
                        std::set<std::string>& items);

} // namespace qv::scriptcheck
