#include "tools/artgen/manifest.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "tools/artgen/palette.h"

namespace qv::art {

namespace {

struct NamedColour {
    const char* name;
    Rgba col;
};

constexpr NamedColour kNamed[] = {
    {"red", Col(178, 40, 36)},
    {"darkred", Col(110, 20, 22)},
    {"orange", Col(220, 120, 40)},
    {"yellow", Col(226, 200, 70)},
    {"green", Col(62, 140, 58)},
    {"darkgreen", Col(34, 84, 38)},
    {"lime", Col(140, 200, 70)},
    {"teal", Col(40, 140, 130)},
    {"cyan", Col(90, 190, 210)},
    {"blue", Col(52, 88, 180)},
    {"darkblue", Col(30, 44, 110)},
    {"purple", Col(120, 60, 150)},
    {"violet", Col(170, 110, 200)},
    {"pink", Col(220, 130, 160)},
    {"white", Col(236, 232, 224)},
    {"grey", Col(128, 126, 122)},
    {"black", Col(36, 34, 36)},
    {"brown", Col(120, 80, 46)},
    {"tan", Col(190, 150, 100)},
    {"gold", pal::kGold},
    {"silver", Col(190, 196, 204)},
    {"iron", pal::kIron},
    {"steel", pal::kSteel},
    {"bronze", pal::kBronze},
    {"copper", Col(186, 104, 62)},
    {"wood", pal::kWood},
    {"darkwood", pal::kWoodDark},
    {"lightwood", pal::kWoodLight},
    {"leather", pal::kLeather},
    {"cloth", pal::kCloth},
    {"bone", pal::kBone},
    {"stone", pal::kStone},
    {"darkstone", pal::kStoneDark},
    {"lightstone", pal::kStoneLight},
    {"marble", pal::kMarble},
    {"brick", pal::kBrick},
    {"plaster", pal::kPlaster},
    {"dirt", pal::kDirt},
    {"mud", pal::kMud},
    {"grass", pal::kGrass},
    {"sand", pal::kSand},
    {"snow", pal::kSnow},
    {"leaf", pal::kLeaf},
    {"blood", pal::kBlood},
    {"ember", pal::kEmber},
    {"amber", Col(210, 140, 40)},
    {"emerald", Col(40, 170, 90)},
    {"ruby", Col(200, 30, 50)},
    {"sapphire", Col(40, 80, 200)},
    {"amethyst", Col(150, 80, 190)},
    {"topaz", Col(230, 170, 60)},
    {"diamond", Col(220, 236, 246)},
    {"jade", Col(100, 170, 120)},
    {"obsidian", Col(44, 40, 52)},
    {"olive", Col(120, 120, 50)},
    {"rust", Col(150, 80, 40)},
    {"ivory", Col(236, 226, 200)},
};

} // namespace

void Entry::Fail(const std::string& reason) const {
    throw ArtError(source + ":" + std::to_string(line) + ": " + reason);
}

std::string Entry::Str(const std::string& key, const std::string& def) const {
    auto it = keys.find(key);
    return it == keys.end() ? def : it->second;
}

int Entry::Int(const std::string& key, int def) const {
    auto it = keys.find(key);
    if (it == keys.end()) return def;
    int v = 0;
    if (!ParseInt(it->second, v)) Fail("key " + key + " needs a whole number, not \"" + it->second + "\"");
    return v;
}

Rgba Entry::Colour(const std::string& key, Rgba def) const {
    auto it = keys.find(key);
    if (it == keys.end()) return def;
    Rgba c;
    if (!ParseColour(it->second, c))
        Fail("key " + key + " needs a colour (#rrggbb or a name), not \"" + it->second + "\"");
    return c;
}

bool ParseInt(const std::string& text, int& out) {
    if (text.empty()) return false;
    const char* b = text.data();
    const char* e = b + text.size();
    auto [p, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && p == e;
}

bool ParseColour(const std::string& text, Rgba& out) {
    if (text.size() == 7 && text[0] == '#') {
        unsigned v = 0;
        auto [p, ec] = std::from_chars(text.data() + 1, text.data() + 7, v, 16);
        if (ec != std::errc() || p != text.data() + 7) return false;
        out = Col(static_cast<float>((v >> 16) & 255), static_cast<float>((v >> 8) & 255), static_cast<float>(v & 255));
        return true;
    }
    for (const NamedColour& n : kNamed)
        if (text == n.name) {
            out = n.col;
            return true;
        }
    return false;
}

std::string StripComment(const std::string& line) {
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    return line;
}

std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::string cur;
    for (char ch : line) {
        if (ch == ' ' || ch == '\t' || ch == '\r') {
            if (!cur.empty()) words.push_back(cur);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    if (!cur.empty()) words.push_back(cur);
    return words;
}

std::vector<Entry> ParseManifest(const std::string& text, const std::vector<StyleKeys>& styles) {
    std::vector<Entry> out;
    std::set<std::string> files;
    std::size_t pos = 0;
    int lineno = 0;
    while (pos <= text.size()) {
        std::size_t nl = text.find('\n', pos);
        std::string line = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        pos = nl == std::string::npos ? text.size() + 1 : nl + 1;
        ++lineno;
        std::vector<std::string> w = SplitWords(StripComment(line));
        if (w.empty()) continue;
        Entry e;
        e.line = lineno;
        if (w.size() < 6) e.Fail("expected: file_name cell_w cell_h cell_count handle style [key=value ...]");
        e.file = w[0];
        for (char ch : e.file)
            if (static_cast<unsigned char>(ch) < 33 || static_cast<unsigned char>(ch) > 126 || ch == '/' || ch == '\\')
                e.Fail("file name \"" + e.file + "\" must be plain printable ASCII without folders");
        if (e.file.size() < 5 || e.file.substr(e.file.size() - 4) != ".png") e.Fail("file name must end in .png");
        if (!files.insert(e.file).second) e.Fail("file " + e.file + " is listed twice");
        if (!ParseInt(w[1], e.cell_w) || !ParseInt(w[2], e.cell_h) || !ParseInt(w[3], e.count))
            e.Fail("cell width, height and count must be whole numbers");
        if (e.cell_w < 1 || e.cell_h < 1 || e.count < 1 || e.cell_w > 2048 || e.cell_h > 2048 || e.count > 4096)
            e.Fail("cell width and height must be 1 to 2048 and the count 1 to 4096");
        if (w[4] == "mid")
            e.mid_handle = true;
        else if (w[4] != "0")
            e.Fail("handle must be 0 or mid, not \"" + w[4] + "\"");
        e.style = w[5];
        auto st = std::find_if(styles.begin(), styles.end(), [&](const StyleKeys& s) { return s.name == e.style; });
        if (st == styles.end()) e.Fail("unknown style \"" + e.style + "\"");
        for (std::size_t i = 6; i < w.size(); ++i) {
            auto eq = w[i].find('=');
            if (eq == std::string::npos || eq == 0) e.Fail("expected key=value, not \"" + w[i] + "\"");
            std::string key = w[i].substr(0, eq), value = w[i].substr(eq + 1);
            bool known =
                key == "cols" || key == "seed" || std::find(st->keys.begin(), st->keys.end(), key) != st->keys.end();
            if (!known) e.Fail("style " + e.style + " has no key \"" + key + "\"");
            if (!e.keys.emplace(key, value).second) e.Fail("key " + key + " is given twice");
        }
        int cols = e.Int("cols", 1);
        if (cols < 1 || cols > e.count) e.Fail("cols must be 1 to the cell count");
        e.Int("seed", 0);
        out.push_back(std::move(e));
    }
    return out;
}

} // namespace qv::art
