#include "tools/artgen/recipe.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace qv::art {

namespace {

// Keys of the content catalogue (tools/catalogue), which names numbers for the game: they
// draw nothing, so every kind takes them and the drawing never sees them.
bool IsCatalogueKey(const std::string& key) {
    return key == "name" || key == "group";
}

} // namespace

Recipe Recipe::Load(const std::string& dir, const std::string& name, const std::vector<KindKeys>& kinds, int first,
                    int last) {
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos)
        throw ArtError("recipe name \"" + name + "\" must be a plain file name beside the manifest");
    std::ifstream in(dir + "/" + name, std::ios::binary);
    if (!in) throw ArtError(name + ": cannot be read");
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();

    Recipe r;
    r.first_ = first;
    r.index_.assign(static_cast<std::size_t>(last - first + 1), -1);
    std::istringstream lines(text);
    std::string line;
    int lineno = 0;
    while (std::getline(lines, line)) {
        ++lineno;
        std::vector<std::string> w = SplitWords(StripComment(line));
        if (w.empty()) continue;
        RecipeLine rl;
        rl.source = name;
        rl.line = lineno;
        if (w.size() < 2) rl.Fail("expected: NUMBER kind [key=value ...]");
        std::string num = w[0];
        auto dash = num.find('-', 1);
        std::string a = dash == std::string::npos ? num : num.substr(0, dash);
        std::string b = dash == std::string::npos ? num : num.substr(dash + 1);
        if (!ParseInt(a, rl.first) || !ParseInt(b, rl.last) || rl.last < rl.first)
            rl.Fail("\"" + num + "\" is not a number or a range FIRST-LAST");
        if (rl.first < first || rl.last > last)
            rl.Fail("numbers must lie from " + std::to_string(first) + " to " + std::to_string(last));
        rl.kind = w[1];
        auto k = std::find_if(kinds.begin(), kinds.end(), [&](const KindKeys& kk) { return kk.name == rl.kind; });
        if (k == kinds.end()) rl.Fail("unknown kind \"" + rl.kind + "\"");
        for (std::size_t i = 2; i < w.size(); ++i) {
            auto eq = w[i].find('=');
            if (eq == std::string::npos || eq == 0) rl.Fail("expected key=value, not \"" + w[i] + "\"");
            std::string key = w[i].substr(0, eq);
            if (IsCatalogueKey(key)) continue;
            if (std::find(k->keys.begin(), k->keys.end(), key) == k->keys.end())
                rl.Fail("kind " + rl.kind + " has no key \"" + key + "\"");
            if (!rl.keys.emplace(key, w[i].substr(eq + 1)).second) rl.Fail("key " + key + " is given twice");
        }
        for (int n = rl.first; n <= rl.last; ++n) {
            int& slot = r.index_[static_cast<std::size_t>(n - first)];
            if (slot >= 0) rl.Fail("number " + std::to_string(n) + " is already given");
            slot = static_cast<int>(r.lines_.size());
        }
        r.lines_.push_back(std::move(rl));
    }
    for (int n = first; n <= last; ++n)
        if (r.index_[static_cast<std::size_t>(n - first)] < 0)
            throw ArtError(name + ": number " + std::to_string(n) + " has no line");
    return r;
}

const RecipeLine& Recipe::At(int n) const {
    return lines_[static_cast<std::size_t>(index_[static_cast<std::size_t>(n - first_)])];
}

} // namespace qv::art
