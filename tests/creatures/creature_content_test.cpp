// The game's own creature sheet, checked against the rest of the content: its shape, a
// sprite sheet in the art manifest for every kind (a missing one ends the game when the
// kind appears), and every sound it names in the sound manifest.
#include "content/catalogue.h"
#include "creatures/entity_factory.h"
#include "items/master_item.h"
#include "shell/framework/tw_framework.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>

namespace qvtest {
namespace {

std::string Source(const std::string& rel) {
    return ReadFileText(std::string(QV_SOURCE_DIR) + "/" + rel);
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

struct Sheet {
    std::vector<std::vector<std::string>> rows; // cells 1 to 34 at 1 to 34
};

Sheet Read_Sheet() {
    const std::string text = Source("content/embedded/entities.csv");
    Sheet s;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        EXPECT_NE(end, std::string::npos) << "every line ends in CR LF";
        if (end == std::string::npos) break;
        s.rows.push_back(qv::Split_Sheet_Line(text.substr(at, end - at)));
        at = end + 2;
    }
    return s;
}

// First word of every manifest line, mapped to the rest of its words.
std::map<std::string, std::vector<std::string>> Manifest(const std::string& rel, bool lower) {
    std::map<std::string, std::vector<std::string>> out;
    std::istringstream in(Source(rel));
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string x; words >> x;) w.push_back(x);
        if (w.empty() || w[0][0] == '#' || w[0][0] == '+') continue;
        out[lower ? Lower(w[0]) : w[0]] = w;
    }
    return out;
}

TEST(CreatureContentTest, SheetShape) {
    const Sheet s = Read_Sheet();
    ASSERT_EQ(s.rows.size(), 70u); // the header and 69 kinds
    EXPECT_EQ(s.rows[0][2], "ID");
    std::set<int> ids;
    for (const auto& row : s.rows) {
        ASSERT_EQ(row.size(), 35u) << row[1];
        if (&row == &s.rows[0]) continue;
        ids.insert(qv::ToInt(row[2]));
        EXPECT_TRUE(row[5] == "15" || row[5] == "2") << row[1];
        EXPECT_TRUE((row[4] == "8" && row[5] == "15") || (row[4] == "1" && row[5] == "2")) << row[1];
        // The walk animation is timed for these speeds and rates only.
        static const std::set<std::string> speeds = {"0.35", "0.5", "0.55", "0.75", "1", "1.5"};
        EXPECT_TRUE(speeds.count(row[17])) << row[1] << " walks at " << row[17];
        EXPECT_TRUE(qv::ToInt(row[18]) >= 4 && qv::ToInt(row[18]) <= 7) << row[1];
    }
    std::set<int> wanted;
    for (int i = 1; i <= 23; ++i) wanted.insert(i);
    for (int i = 51; i <= 96; ++i) wanted.insert(i);
    EXPECT_EQ(ids, wanted);
}

TEST(CreatureContentTest, EveryKindsSpriteSheetIsInTheArtManifest) {
    const Sheet s = Read_Sheet();
    std::map<int, std::string> layout_of;
    for (std::size_t r = 1; r < s.rows.size(); ++r) {
        const auto& row = s.rows[r];
        const int gfx = qv::ToInt(row[9]);
        if (gfx == 0) continue;
        const int w = qv::ToInt(row[6]) + 52, h = qv::ToInt(row[7]) + 52;
        const int cells = qv::ToInt(row[4]) * qv::ToInt(row[5]);
        const std::string layout = std::to_string(w) + " " + std::to_string(h) + " " + std::to_string(cells);
        // Kinds that share a sheet must agree on its cells, or one of them draws cells it lacks.
        const auto [it, fresh] = layout_of.emplace(gfx, layout);
        EXPECT_EQ(it->second, layout) << "sheet " << gfx << " of kind " << row[2];
        // The catalogue's creature sheets are the manifest's, by the number their file ends in.
        const qv::CataloguePicture* sheet = qv::CreatureSheet(gfx);
        ASSERT_TRUE(sheet) << "sheet " << gfx << " (kind " << row[2] << ") is not in content/art/manifest";
        EXPECT_EQ(std::string(sheet->file), "MO" + std::to_string(gfx) + ".png");
        EXPECT_EQ(std::to_string(sheet->cell_w) + " " + std::to_string(sheet->cell_h) + " " +
                      std::to_string(sheet->cells),
                  layout)
            << sheet->file;
        (void)fresh;
    }
}

TEST(CreatureContentTest, EverySoundOfTheSheetIsInTheSoundManifest) {
    const Sheet s = Read_Sheet();
    const auto sounds = Manifest("content/sound/manifest", true);
    for (std::size_t r = 1; r < s.rows.size(); ++r) {
        for (int c : {28, 29, 30, 31, 32, 34}) {
            const std::string& name = s.rows[r][c];
            if (name.empty() || name == "*") continue;
            EXPECT_TRUE(sounds.count(Lower("sound/" + name + ".wav"))) << name << " of kind " << s.rows[r][2];
        }
    }
}

} // namespace
} // namespace qvtest
