/*
 * Turns the manifest text into checked entries, and later hands their keys and colours to the
 * drawing code. ParseManifest adds its complaints to the shared error list and goes on to the next
 * record, so one run can report many faults; the getters of Entry throw ArtError instead, which
 * ends the picture being drawn. A record becomes an entry only if the error count has not moved
 * while it was checked. ParseColour serves the colour lookups, trying a hex value before the table
 * of names.
 */
#include "tools/artgen/manifest.h"

#include <algorithm>
#include <set>

#include "tools/artgen/palette.h"

namespace qv::art {

namespace {

struct NamedColour {
    const char* name;
    Rgba col;
};

// Names match by exact spelling, so "Red" finds nothing. The scan stops at the first match, so a
// second row with the same name would never be reached.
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
    throw ArtError(tools::LineMessage(source, line, reason));
}

int Entry::Int(const std::string& key, int def) const {
    // A throwaway list catches the key reader's complaint; its first message becomes the exception
    // as it stands.
    tools::Errors errors;
    int v = keys.Int(key, def, errors);
    if (!errors.Empty()) throw ArtError(errors.List().front());
    return v;
}

Rgba Entry::Colour(const std::string& key, Rgba def) const {
    const std::string* text = keys.Find(key);
    // The default covers an absent key only; a key that is present but unreadable throws.
    if (!text) return def;
    Rgba c;
    if (!ParseColour(*text, c)) Fail("key " + key + " needs a colour (#rrggbb or a name), not \"" + *text + "\"");
    return c;
}

// When it returns false, out is left as it was.
bool ParseColour(const std::string& text, Rgba& out) {
    tools::Rgb rgb;
    if (tools::ParseHexColour(text, rgb)) {
        out = Col(static_cast<float>(rgb.r), static_cast<float>(rgb.g), static_cast<float>(rgb.b));
        return true;
    }
    for (const NamedColour& n : kNamed)
        if (text == n.name) {
            out = n.col;
            return true;
        }
    return false;
}

std::vector<Entry> ParseManifest(const std::string& text, const std::string& source,
                                 const std::vector<StyleKeys>& styles, tools::Errors& errors) {
    std::vector<Entry> out;
    std::set<std::string> files;
    for (const tools::Record& r : tools::ReadRecords(text, source)) {
        const std::vector<std::string>& w = r.words;
        // The count may already include faults of earlier records, so the end of the loop compares
        // with this mark instead of testing for zero.
        const std::size_t before = errors.Count();
        auto fail = [&](const std::string& reason) { r.Error(errors, reason); };
        if (w.size() < 6) {
            fail("expected: file_name cell_w cell_h cell_count handle style [key=value ...]");
            continue;
        }
        Entry e;
        e.source = source;
        e.line = r.line;
        e.file = w[0];
        bool plain = std::all_of(e.file.begin(), e.file.end(), [](char ch) {
            auto u = static_cast<unsigned char>(ch);
            return u >= 33 && u <= 126 && ch != '/' && ch != '\\';
        });
        if (!plain) fail("file name \"" + e.file + "\" must be plain printable ASCII without folders");
        // The length test comes first because size() - 4 would wrap round on a shorter name and
        // make substr throw. Five is one character plus the ending: "a.png" passes, ".png" does
        // not.
        if (e.file.size() < 5 || e.file.substr(e.file.size() - 4) != ".png") fail("file name must end in .png");
        // The name is remembered even if this record proves faulty, so a later repeat is still
        // reported.
        if (!files.insert(e.file).second) fail("file " + e.file + " is listed twice");
        bool cells =
            tools::ParseInt(w[1], e.cell_w) && tools::ParseInt(w[2], e.cell_h) && tools::ParseInt(w[3], e.count);
        if (!cells) {
            fail("cell width, height and count must be whole numbers");
        } else if (e.cell_w < 1 || e.cell_h < 1 || e.count < 1 || e.cell_w > 2048 || e.cell_h > 2048 ||
                   e.count > 4096) {
            fail("cell width and height must be 1 to 2048 and the count 1 to 4096");
            // Keeps the cols check below from comparing with a count that is out of range.
            cells = false;
        }
        if (w[4] == "mid")
            e.mid_handle = true;
        else if (w[4] != "0")
            fail("handle must be 0 or mid, not \"" + w[4] + "\"");
        e.style = w[5];
        auto st = std::find_if(styles.begin(), styles.end(), [&](const StyleKeys& s) { return s.name == e.style; });
        // Without a style there is no key list to check against, so the rest of the record is
        // skipped.
        if (st == styles.end()) {
            fail("unknown style \"" + e.style + "\"");
            continue;
        }
        tools::KeySet keys(e.style);
        keys.Allow("cols").Allow("seed").Allow(st->keys);
        e.keys = tools::Keys::Read(r, 6, keys, errors);
        std::size_t good_keys = errors.Count();
        int cols = e.keys.Int("cols", 1, errors);
        // Runs only if the count is good and cols was read without a fault, which saves a second
        // message about the same slip. With a count of 10, cols=10 passes and cols=11 fails.
        if (cells && errors.Count() == good_keys && (cols < 1 || cols > e.count))
            fail("cols must be 1 to the cell count");
        // The value is dropped: reading it here reports a bad seed before drawing begins.
        e.keys.Int("seed", 0, errors);
        if (errors.Count() == before) out.push_back(std::move(e));
    }
    return out;
}

} // namespace qv::art
