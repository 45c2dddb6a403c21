// The art manifest: one picture a line,
//   file_name cell_w cell_h cell_count handle style [key=value ...]
// with '#' comments (a '#' that starts a word) and blank lines. Errors read "manifest:LINE: reason".
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/artgen/canvas.h"

namespace qv::art {

class ArtError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Entry {
    std::string source = "manifest"; // name used in messages
    int line = 0;
    std::string file;
    int cell_w = 0, cell_h = 0, count = 0;
    bool mid_handle = false;
    std::string style;
    std::map<std::string, std::string> keys;

    [[noreturn]] void Fail(const std::string& reason) const;
    bool Has(const std::string& key) const { return keys.count(key) != 0; }
    std::string Str(const std::string& key, const std::string& def = "") const;
    int Int(const std::string& key, int def) const;
    Rgba Colour(const std::string& key, Rgba def) const;
};

// What the manifest checks against: the known styles and the keys each accepts.
struct StyleKeys {
    std::string name;
    std::vector<std::string> keys;
};

std::vector<Entry> ParseManifest(const std::string& text, const std::vector<StyleKeys>& styles);

// Parses "#rrggbb" or a palette name; false when neither.
bool ParseColour(const std::string& text, Rgba& out);
// Parses a whole decimal integer (optional minus sign); false on anything else.
bool ParseInt(const std::string& text, int& out);
// Cuts a comment off a line: '#' at the start of a word begins one ("col=#aa0000" is a value).
std::string StripComment(const std::string& line);
// Splits a line at blanks and tabs.
std::vector<std::string> SplitWords(const std::string& line);

} // namespace qv::art
