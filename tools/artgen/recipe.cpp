/*
 * Turns a recipe file into a table that finds the line for a number without searching. Load reads
 * each record into a RecipeLine, enters its position in index_ under every number it covers, and
 * then looks through the index for gaps; At follows the same index back to the line. Faults in the
 * records are gathered and thrown together at the end, whereas a bad name or an unreadable file
 * throws at once.
 */
#include "tools/artgen/recipe.h"

#include <algorithm>

#include "tools/common/records.h"

namespace qv::art {

namespace {

// Keys of the content catalogue (tools/catalogue), which names numbers for the game: they
// draw nothing, so every kind takes them and no drawing asks for them.
const std::vector<std::string> CATALOGUE_KEYS = {"name", "group"};

// "number 7 has no line" or "numbers 7-9 have no line".
std::string Missing(const std::string& name, int a, int b) {
    if (a == b) return name + ": number " + std::to_string(a) + " has no line";
    return name + ": numbers " + std::to_string(a) + "-" + std::to_string(b) + " have no line";
}

} // namespace

Recipe Recipe::Load(const std::string& dir, const std::string& name, const std::vector<KindKeys>& kinds, int first,
                    int last) {
    // The name is joined to dir below, so a slash or ".." is refused before it can lead out of
    // that directory.
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos)
        throw ArtError("recipe name \"" + name + "\" must be a plain file name beside the manifest");
    std::string text;
    if (!tools::ReadTextFile(dir + "/" + name, text)) throw ArtError(name + ": cannot be read");

    Recipe r;
    r.first_ = first;
    // One slot per number, both ends included; -1 marks a number that no line has claimed yet.
    r.index_.assign(static_cast<std::size_t>(last - first + 1), -1);
    tools::Errors errors;
    for (const tools::Record& rec : tools::ReadRecords(text, name)) {
        const std::vector<std::string>& w = rec.words;
        RecipeLine rl;
        rl.source = name;
        rl.line = rec.line;
        if (w.size() < 2) {
            rec.Error(errors, "expected: NUMBER kind [key=value ...]");
            continue;
        }
        const std::string& num = w[0];
        // The search starts at the second character so that a leading minus counts as a sign:
        // "-3-5" splits into -3 and 5.
        auto dash = num.find('-', 1);
        std::string a = dash == std::string::npos ? num : num.substr(0, dash);
        std::string b = dash == std::string::npos ? num : num.substr(dash + 1);
        if (!tools::ParseInt(a, rl.first) || !tools::ParseInt(b, rl.last) || rl.last < rl.first) {
            rec.Error(errors, "\"" + num + "\" is not a number or a range FIRST-LAST");
            continue;
        }
        if (rl.first < first || rl.last > last) {
            rec.Error(errors, "numbers must lie from " + std::to_string(first) + " to " + std::to_string(last));
            continue;
        }
        // The numbers count as given even when the rest of the line is wrong, so that one
        // fault is not reported again as missing numbers.
        bool clash = false;
        for (int n = rl.first; n <= rl.last; ++n) {
            int& slot = r.index_[static_cast<std::size_t>(n - first)];
            if (slot >= 0 && !clash) rec.Error(errors, "number " + std::to_string(n) + " is already given");
            clash |= slot >= 0;
            // The slot takes the position this line will have once it is pushed below, so from
            // here on the line must be pushed, even with an unknown kind. On a clash the earlier
            // line keeps the number.
            if (slot < 0) slot = static_cast<int>(r.lines_.size());
        }
        rl.kind = w[1];
        auto k = std::find_if(kinds.begin(), kinds.end(), [&](const KindKeys& kk) { return kk.name == rl.kind; });
        if (k == kinds.end())
            rec.Error(errors, "unknown kind \"" + rl.kind + "\"");
        else
            rl.keys = tools::Keys::Read(rec, 2, tools::KeySet(rl.kind).Allow(k->keys).Allow(CATALOGUE_KEYS), errors);
        r.lines_.push_back(std::move(rl));
    }
    for (int n = first; n <= last; ++n) {
        if (r.index_[static_cast<std::size_t>(n - first)] >= 0) continue;
        int m = n;
        while (m < last && r.index_[static_cast<std::size_t>(m + 1 - first)] < 0) ++m;
        errors.Add(Missing(name, n, m));
        // Skips the run just reported: if 7, 8 and 9 are unclaimed, one message covers 7-9 and the
        // scan resumes at 10.
        n = m;
    }
    if (!errors.Empty()) throw ArtError(errors.Joined());
    return r;
}

// There is no range check: n must lie within the first and last given to Load.
const RecipeLine& Recipe::At(int n) const {
    return lines_[static_cast<std::size_t>(index_[static_cast<std::size_t>(n - first_)])];
}

} // namespace qv::art
