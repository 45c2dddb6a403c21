/*
 * Reads the manifest into a Catalogue: each good line becomes a picture, and a picture with a
 * recipe key has that file read at once into a section of names and groups. Faults do not stop the
 * run but gather in the caller's Errors, so the catalogue is complete only when none was added.
 * One table of taken identifiers serves pictures, names and groups, because they all become names
 * in one namespace of the generated header. Group spans are collected raw and put in order after
 * the last manifest line.
 */
#include "tools/catalogue/catalogue.h"

#include <algorithm>
#include <map>

#include "tools/catalogue/identifiers.h"
#include "tools/common/keys.h"
#include "tools/common/values.h"

namespace qv::catalogue {

namespace {

using tools::Errors;
using tools::Keys;
using tools::KeySet;
using tools::Record;

// The keys that the manifest and the catalogue files use today. The art tool knows what
// each one draws; the catalogue only refuses a key that no line uses, so that a slip of
// the pen is caught. A key the art tool learns is added here when a line first uses it.
const std::vector<std::string> kManifestKeys = {
    "beard", "body",      "col",    "col2",   "cols",    "cols_list", "cycle",  "dir",    "first",   "frames",
    "garb",  "hairstyle", "head",   "kinds",  "labels",  "mat",       "names",  "recipe", "shield",  "size",
    "title", "walk",      "weapon", "window", "section", "texts",     "attack", "giants", "goblins", "goblin_hoods",
};
// On catalogue lines, name and group are the catalogue's own: they draw nothing.
const std::vector<std::string> kLineKeys = {
    "berries", "col",  "col2",   "dir",   "embers", "end",  "feature", "from",   "half",
    "height",  "lean", "lilies", "lit",   "mat",    "n",    "open",    "orient", "rune",
    "side",    "size", "skull",  "state", "style",  "what", "name",    "group",
};

// Bounds that keep every number of a sheet within an int (the art tool's own bounds, and
// map objects of 16 bits).
constexpr int kMaxCellSide = 2048;
constexpr int kMaxCells = 4096;
constexpr int kMaxFirst = 65535;

// The style of the creature sheets, one for each sprite number, which the file name ends in.
constexpr const char* kCreatureStyle = "creature";
// The numbers of the item icons are their cells; every other catalogue file counts from 1.
constexpr const char* kIconStyle = "icons";

struct Taken {
    std::string place;
    bool group = false;
    std::string recipe; // for a group: its file
};

// Serves one manifest: call Manifest, which joins the group spans as its last step, then Take
// once, which moves the catalogue out. The caller's Errors must outlive it.
class Reader {
public:
    Reader(std::string dir, Errors& errors) : dir_(std::move(dir)), errors_(errors) {}

    void Manifest(const std::string& text, const std::string& path);
    Catalogue Take() { return std::move(cat_); }

private:
    void ReadPicture(const Record& r);
    void ReadSection(std::size_t picture, const std::string& text, const std::string& path);
    void ReadLine(const Record& r, catalogue::Section& s, int first, int last, std::map<int, std::string>& given);
    bool Claim(const Record& r, std::string_view key, const std::string& ident, bool group, const std::string& recipe);

    std::string dir_;
    Errors& errors_;
    Catalogue cat_;
    std::map<std::string, Taken, std::less<>> taken_;
    // Sprite number to the manifest line that took it. A second sheet for the same number would
    // give the generated switch a duplicate case.
    std::map<int, std::string> sprite_sheets_;
};

std::string Place(const Record& r) {
    return r.file + ":" + std::to_string(r.line);
}

// Accepts only visible ASCII without slashes and refuses ".." anywhere, even inside "a..b.png", so
// that the name stays within the manifest's folder.
bool PlainFileName(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos) return false;
    for (char c : name)
        if (static_cast<unsigned char>(c) < 33 || static_cast<unsigned char>(c) > 126 || c == '/' || c == '\\')
            return false;
    return true;
}

// "12" or "12-20".
bool ParseNumbers(const std::string& word, int& a, int& b) {
    // The search starts at the second character so that a leading '-' stays with its number: "-5"
    // goes to ParseInt whole, while "12-20" splits into 12 and 20. A backward range such as
    // "20-12" fails, so on success a <= b holds.
    const std::size_t dash = word.find('-', 1);
    if (dash == std::string::npos) return tools::ParseInt(word, a) && tools::ParseInt(word, b);
    return tools::ParseInt(word.substr(0, dash), a) && tools::ParseInt(word.substr(dash + 1), b) && a <= b;
}

void Reader::Manifest(const std::string& text, const std::string& path) {
    for (const Record& r : tools::ReadRecords(text, path)) ReadPicture(r);
    for (Section& s : cat_.sections) {
        for (Group& g : s.groups) {
            // Spans arrive in line order, but the loop compares each one only with the last joined
            // span, so they must be sorted first. Spans 12-20, 8-8 and 5-7 become 5-8 and 12-20.
            std::sort(g.spans.begin(), g.spans.end());
            std::vector<std::pair<int, int>> joined;
            for (const auto& span : g.spans) {
                // The + 1 joins neighbours as well as overlaps, as 8 <= 7 + 1. The larger end is
                // kept because a span may lie inside the one before.
                if (!joined.empty() && span.first <= joined.back().second + 1)
                    joined.back().second = std::max(joined.back().second, span.second);
                else
                    joined.push_back(span);
            }
            g.spans = std::move(joined);
        }
    }
}

void Reader::ReadPicture(const Record& r) {
    if (r.words.size() < 6) {
        r.Error(errors_, "expected: file_name cell_w cell_h cell_count handle style [key=value ...]");
        return;
    }
    catalogue::Picture p;
    p.file = r.words[0];
    const std::string& style = r.words[5];
    // Faults are counted from here, so that several checks can report on one line before it is
    // refused as a whole.
    const std::size_t at = errors_.Count();
    // The size test must come before substr, which would throw if a shorter name made its start
    // wrap round. Five characters leave one before ".png".
    if (!PlainFileName(p.file) || p.file.size() < 5 || p.file.substr(p.file.size() - 4) != ".png")
        r.Error(errors_, "file name \"" + p.file + "\" must be a plain name ending in .png");
    if (!tools::ParseInt(r.words[1], p.cell_w) || !tools::ParseInt(r.words[2], p.cell_h) ||
        !tools::ParseInt(r.words[3], p.cells) || p.cell_w < 1 || p.cell_h < 1 || p.cells < 1 ||
        p.cell_w > kMaxCellSide || p.cell_h > kMaxCellSide || p.cells > kMaxCells)
        r.Error(errors_, "cell width and height must be whole numbers from 1 to " + std::to_string(kMaxCellSide) +
                             ", the count from 1 to " + std::to_string(kMaxCells));
    if (r.words[4] == "mid")
        p.mid_handle = true;
    else if (r.words[4] != "0")
        r.Error(errors_, "handle must be 0 or mid, not \"" + r.words[4] + "\"");
    const Keys keys = Keys::Read(r, 6, KeySet().Allow(kManifestKeys), errors_);
    p.recipe = keys.Text("recipe");
    if (!p.recipe.empty()) p.first = keys.Int("first", style == kIconStyle ? 0 : 1, errors_);
    if (p.first < 0 || p.first > kMaxFirst) r.Error(errors_, "first: must be 0 to " + std::to_string(kMaxFirst));
    p.ident = PictureIdentifier(p.file);
    // The identifier is claimed even when the line already has faults, so that a later repeat of
    // it is still reported.
    if (!Claim(r, "file", p.ident, false, "")) return;
    if (style == kCreatureStyle) {
        p.creature_sheet = TrailingNumber(p.file);
        if (p.creature_sheet < 0) {
            r.Error(errors_, "a creature sheet's file name ends in its sprite number");
        } else if (auto [it, fresh] = sprite_sheets_.emplace(p.creature_sheet, Place(r)); !fresh) {
            r.Error(errors_,
                    "sprite number " + std::to_string(p.creature_sheet) + " already has a sheet at " + it->second);
        }
    }
    if (errors_.Count() != at) return;
    cat_.pictures.push_back(p);
    // Has is asked rather than the text, so that an empty recipe value reaches the name check,
    // which refuses it, and does not pass for no recipe.
    if (keys.Has("recipe")) {
        if (!PlainFileName(p.recipe)) {
            r.Error(errors_, "recipe: \"" + p.recipe + "\" must be a plain file name beside the manifest");
            return;
        }
        const std::string path = dir_ + p.recipe;
        std::string text;
        if (!tools::ReadTextFile(path, text)) {
            r.Error(errors_, "recipe: " + path + " cannot be read");
            return;
        }
        ReadSection(cat_.pictures.size() - 1, text, path);
    }
}

void Reader::ReadSection(std::size_t picture, const std::string& text, const std::string& path) {
    catalogue::Section s;
    s.recipe = cat_.pictures[picture].recipe;
    s.picture = picture;
    const int first = cat_.pictures[picture].first;
    // With first 1 and 40 cells the numbers run from 1 to 40; with first 0, from 0 to 39.
    const int last = first + cat_.pictures[picture].cells - 1;
    // The line that first gave each number. The map is new for each section, so two files may use
    // the same numbers.
    std::map<int, std::string> given;
    for (const Record& r : tools::ReadRecords(text, path)) ReadLine(r, s, first, last, given);
    cat_.sections.push_back(std::move(s));
}

void Reader::ReadLine(const Record& r, catalogue::Section& s, int first, int last, std::map<int, std::string>& given) {
    if (r.words.size() < 2) {
        r.Error(errors_, "expected: NUMBER kind [key=value ...]");
        return;
    }
    int a = 0, b = 0;
    // True only while a and b can be stored. When it is false the keys are still checked and
    // identifiers claimed, so one run reports those faults too.
    bool numbers = ParseNumbers(r.words[0], a, b);
    if (!numbers) {
        r.Error(errors_, "\"" + r.words[0] + "\" is not a number or a range FIRST-LAST");
    } else if (a < first || b > last) {
        r.Error(errors_, "numbers must lie from " + std::to_string(first) + " to " + std::to_string(last) +
                             ", the cells of " + cat_.pictures[s.picture].file);
        numbers = false;
    } else {
        // The check above bounds this loop by the picture's cell count. A repeated number keeps
        // its first place, which the message quotes.
        for (int n = a; n <= b; ++n)
            if (auto [it, fresh] = given.emplace(n, Place(r)); !fresh)
                r.Error(errors_, "number " + std::to_string(n) + " is already given at " + it->second);
    }
    const Keys keys = Keys::Read(r, 2, KeySet().Allow(kLineKeys), errors_);
    if (const std::string* name = keys.Find("name")) {
        if (numbers && a != b)
            r.Error(errors_, "name: names one number; a range takes group=");
        else if (Claim(r, "name", *name, false, s.recipe) && numbers)
            s.names.push_back({*name, a, Place(r)});
    }
    if (const std::string* list = keys.Find("group")) {
        for (const std::string& ident : tools::SplitList(*list)) {
            // Claim stands first so that it runs, and takes the identifier, even when the numbers
            // are unusable.
            if (!Claim(r, "group", ident, true, s.recipe) || !numbers) continue;
            auto g = std::find_if(s.groups.begin(), s.groups.end(), [&](const Group& x) { return x.ident == ident; });
            // The insertion can move the groups in memory, so g must come from its result.
            if (g == s.groups.end()) g = s.groups.insert(s.groups.end(), Group{ident, {}, Place(r)});
            g->spans.emplace_back(a, b);
        }
    }
}

// Takes an identifier for a picture, a name or a group; false (with the error) when it is
// malformed or already somebody else's. A group may be given again on other lines of its file.
bool Reader::Claim(const Record& r, std::string_view key, const std::string& ident, bool group,
                   const std::string& recipe) {
    const std::string what(key);
    // Picture identifiers begin with the very prefix that NameFault refuses in names and groups,
    // so they skip it.
    if (key != "file") {
        if (const std::string fault = NameFault(ident); !fault.empty()) {
            r.Error(errors_, what + ": \"" + ident + "\" " + fault);
            return false;
        }
    }
    // When the identifier is taken, emplace changes nothing and returns the first owner, whose
    // place the messages below quote.
    auto [it, fresh] = taken_.emplace(ident, Taken{Place(r), group, recipe});
    if (fresh) return true;
    if (group && it->second.group && it->second.recipe == recipe) return true;
    // Two different files can meet here: "a-b.png" and "a_b.png" both give PIC_A_B.
    if (key == "file")
        r.Error(errors_,
                "file " + r.words[0] + " gives the identifier " + ident + ", already given at " + it->second.place);
    else if (group && it->second.group)
        r.Error(errors_, what + ": " + ident + " is a group of another file, given at " + it->second.place);
    else
        r.Error(errors_, what + ": " + ident + " is already given at " + it->second.place);
    return false;
}

} // namespace

Catalogue ReadCatalogue(const std::string& path, tools::Errors& errors) {
    std::string text;
    if (!tools::ReadTextFile(path, text)) {
        errors.Add(path + ": cannot be read");
        return {};
    }
    // "content/art/manifest" gives "content/art/", with the slash that joins it to a recipe name;
    // a path without a slash gives "".
    const std::size_t slash = path.rfind('/');
    Reader reader(slash == std::string::npos ? std::string() : path.substr(0, slash + 1), errors);
    reader.Manifest(text, path);
    return reader.Take();
}

} // namespace qv::catalogue
