// The spell book writes the Portal spell's row as "Portal (" + the anchored map's name + ")"
// from 54 pixels into the book, and the row's mana cost centred on 240, in the game's own
// 12-pixel face: every shipped map's name, at every casting level's cost, ends before the
// cost begins, and so before the scroll bar and the book's edge.
#include "platform/gfx.h"
#include "tests/support/content_skip.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace gfx = plat::gfx;

constexpr int NAME_X = 54; // the row's text, one pixel left of its shadow at 55
constexpr int COST_X = 240;
constexpr int SHADOW = 1; // the shadow reaches one pixel further right
constexpr int GAP = 3;    // a space between the name and the cost

std::string Map_Name(const std::string& tmx) {
    const std::string key = "<property name=\"Map_Name\" value=\"";
    const auto at = tmx.find(key);
    if (at == std::string::npos) return "";
    const auto from = at + key.size();
    return tmx.substr(from, tmx.find('"', from) - from);
}

TEST(PortalRow, EveryMapNameEndsBeforeTheManaCost) {
    const std::string font = std::string(QV_BINARY_DIR) + "/content/fonts/f1.ttf";
    QV_SKIP_WITHOUT_CONTENT(std::filesystem::is_regular_file(font)) << "fonts not built";
    const gfx::FontPtr face = gfx::LoadImageFont(font, 12, gfx::SMOOTHFONT);
    ASSERT_NE(face, nullptr);
    gfx::SetImageFont(face);
    // The cost of Portal at levels 1 to 6: difficulty 5, twice the level times it.
    int cost_left = COST_X;
    for (int level = 1; level <= 6; ++level) {
        const std::string cost = std::to_string(2 * 5 * level);
        cost_left = std::min(cost_left, COST_X - gfx::TextWidth(cost) / 2);
    }
    int maps = 0;
    for (const auto& file : std::filesystem::directory_iterator(std::string(QV_SOURCE_DIR) + "/content/maps")) {
        if (file.path().extension() != ".tmx") continue;
        const std::string name = Map_Name(qvtest::ReadFileText(file.path().string()));
        ASSERT_FALSE(name.empty()) << file.path();
        ++maps;
        const int right = NAME_X + gfx::TextWidth("Portal (" + name + ")") + SHADOW;
        EXPECT_LE(right + GAP, cost_left) << file.path().filename().string() << " \"" << name << "\" ends at " << right
                                          << ", the cost begins at " << cost_left;
    }
    EXPECT_GE(maps, 18);
    EXPECT_LE(NAME_X + gfx::TextWidth("Portal (Anchor not set)") + SHADOW + GAP, cost_left);
    gfx::SetImageFont(nullptr);
}

} // namespace
