// The art manifest: one picture a line,
//   file_name cell_w cell_h cell_count handle style [key=value ...]
// with '#' comments (a '#' that starts a word) and blank lines. Errors read "manifest:LINE: reason",
// every faulty line reported.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "tools/artgen/canvas.h"
#include "tools/common/keys.h"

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
    tools::Keys keys;

    // The drawing reads the keys when it needs them, and stops at a bad one with its line.
    [[noreturn]] void Fail(const std::string& reason) const;
    bool Has(const std::string& key) const { return keys.Has(key); }
    std::string Str(const std::string& key, const std::string& def = "") const { return keys.Text(key, def); }
    int Int(const std::string& key, int def) const;
    Rgba Colour(const std::string& key, Rgba def) const;
};

// What the manifest checks against: the known styles and the keys each accepts.
struct StyleKeys {
    std::string name;
    std::vector<std::string> keys;
};

// The pictures of a manifest; `source` names it in messages. Every faulty line is reported
// in `errors` and left out.
std::vector<Entry> ParseManifest(const std::string& text, const std::string& source,
                                 const std::vector<StyleKeys>& styles, tools::Errors& errors);

// Parses "#rrggbb" or a palette name; false when neither.
bool ParseColour(const std::string& text, Rgba& out);

} // namespace qv::art
