#include "platform/font_builtin.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "tests/ui/window_fixture.h"
#include "ui/held_item.h"
#include "ui/windows.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace qv;
using qvtest::Item;
namespace gfx = plat::gfx;

class WindowTest : public qvtest::DialogTest {
protected:
    WindowTest() { qvtest::Blank_Player(); }
    // The calls of one drawn frame of a window.
    template <class F> std::vector<gfx::DrawCall> Frame(F draw) {
        gfx::ClearDrawLog();
        gfx::StartDrawLog();
        draw();
        gfx::StopDrawLog();
        return gfx::DrawLog();
    }
    static std::vector<gfx::DrawCall> Of(const std::vector<gfx::DrawCall>& calls, gfx::DrawKind kind) {
        std::vector<gfx::DrawCall> out;
        for (const auto& c : calls)
            if (c.kind == kind) out.push_back(c);
        return out;
    }
    static const gfx::DrawCall* Text(const std::vector<gfx::DrawCall>& calls, const std::string& text, int r, int g,
                                     int b) {
        for (const auto& c : calls)
            if (c.kind == gfx::DrawKind::Text && c.name == text && c.r == r && c.g == g && c.b == b) return &c;
        return nullptr;
    }
};

TEST_F(WindowTest, PackWindowOpensWithTenOutlineFramesFromTheCentre) {
    if (!ArtBuilt()) GTEST_SKIP() << "the built pictures are missing";
    TInventory::Create();
    const auto& w = *GUI_Inventory;
    // 315 x 440: the pointer region ends at the seventh column and ten rows fit.
    EXPECT_EQ(w.WIDE, 314);
    EXPECT_EQ(w.HIGH, 439);
    EXPECT_EQ(w.x + w.WIDE - 20, 15 + 7 * 42);
    for (int k = 0; k < 10; ++k) {
        const auto lines = Of(Frame(TInventory::Draw_Window), gfx::DrawKind::Line);
        ASSERT_EQ(lines.size(), 4u) << k;
        // k steps of (157 div 10, 219 div 10) out from (15 + 157, 30 + 219).
        EXPECT_EQ(lines[0].x, 172.0f - 15 * k) << k;
        EXPECT_EQ(lines[0].y, 249.0f - 21 * k) << k;
        EXPECT_EQ(lines[0].x2, 172.0f + 15 * k) << k;
    }
    Player->Gold = 0;
    Player_Inventory[1] = Item("Sword", IC_WEAPON);
    Player_Inventory[69] = Item("Cup", IC_MISC);
    const auto calls = Frame(TInventory::Draw_Window);
    const auto images = Of(calls, gfx::DrawKind::Image);
    ASSERT_FALSE(images.empty());
    EXPECT_EQ(images[0].name.find("Inventory_Window.png") != std::string_view::npos, true);
    EXPECT_EQ(images[0].x, 5.0f);
    EXPECT_EQ(images[0].y, 20.0f);
    const gfx::DrawCall* gold = Text(calls, "0", 255, 255, 255);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->x, static_cast<float>(15 + 274 - gfx::TextWidth("0") / 2));
    EXPECT_EQ(gold->y, 435.0f);
    // Six vertical and nine horizontal grid lines, none on the border (the shadow's
    // rings are black).
    std::vector<gfx::DrawCall> lines;
    for (const auto& c : Of(calls, gfx::DrawKind::Line))
        if (c.r == 5 && c.alpha == 0.5f) lines.push_back(c);
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[0].x, 57.0f);
    EXPECT_EQ(lines[5].x, 267.0f);
    EXPECT_EQ(lines[6].y, 72.0f);
    EXPECT_EQ(lines[14].y, 408.0f);
    EXPECT_EQ(lines[14].x2, 309.0f);
}

TEST_F(WindowTest, PackSlotUnderThePointer) {
    TInventory w;
    w.x = 15;
    w.y = 30;
    const struct {
        int x, y, slot;
    } rows[] = {{16, 31, 1}, {56, 71, 1}, {57, 31, 2}, {308, 31, 7}, {16, 72, 8}, {300, 440, 0}, {258, 440, 69}};
    for (const auto& r : rows) EXPECT_EQ(Pack_Slot_At(w, r.x, r.y), r.slot) << r.x << ", " << r.y;
}

TEST_F(WindowTest, EquipmentWindowGlidesToThePackWindowsSide) {
    TPaperdoll::Create(15, 20);
    for (int k = 0; k < 10; ++k) TPaperdoll::Draw_Window();
    GUI_Inventory = std::make_shared<TInventory>();
    std::vector<int> xs;
    for (int k = 0; k < 13; ++k) {
        const auto images = Of(Frame(TPaperdoll::Draw_Window), gfx::DrawKind::Image);
        xs.push_back(static_cast<int>(GUI_Paperdoll->x));
    }
    EXPECT_EQ(xs, (std::vector<int>{139, 213, 258, 284, 300, 310, 316, 319, 321, 323, 323, 324, 324}));
    EXPECT_LT(GUI_Paperdoll->x, 325.0f);
    // The trade screen's place wins over the pack window's.
    Sys->WINDOW_TRADE = 1;
    for (int k = 0; k < 60; ++k) TPaperdoll::Draw_Window();
    EXPECT_NEAR(GUI_Paperdoll->x, 35.0f, 0.001f);
    EXPECT_NEAR(GUI_Paperdoll->y, 40.0f, 0.001f);
    // Opened while the pack window is open it stands at (325, 50) whatever it was given.
    TPaperdoll::Create(15, 20);
    EXPECT_EQ(GUI_Paperdoll->x, 325.0f);
    EXPECT_EQ(GUI_Paperdoll->y, 50.0f);
}

// The coloured lines of a frame: the slot outlines, not the black rings of the shadow.
std::vector<gfx::DrawCall> Outlines(const std::vector<gfx::DrawCall>& calls) {
    std::vector<gfx::DrawCall> out;
    for (const auto& c : calls)
        if (c.kind == gfx::DrawKind::Line && (c.r > 0 || c.g > 0)) out.push_back(c);
    return out;
}

TEST_F(WindowTest, EquipmentWindowOutlinesTheSlotsThatTakeTheHeldItem) {
    TPaperdoll::Create(15, 20);
    for (int k = 0; k < 10; ++k) TPaperdoll::Draw_Window();
    GUI_Paperdoll->x = 15;
    GUI_Paperdoll->y = 20;
    const auto outlined = [&](const TItemPtr& held) {
        Held_Item = held;
        std::vector<std::pair<int, int>> corners; // (x, y) and colour of each outline
        const auto lines = Outlines(Frame(TPaperdoll::Draw_Window));
        for (std::size_t i = 0; i + 3 < lines.size(); i += 4)
            corners.push_back({static_cast<int>(lines[i].x) - 15, static_cast<int>(lines[i].y) - 20});
        return std::pair{corners, lines.empty() ? -1 : lines[0].g};
    };
    auto [weapon, wg] = outlined(Item("Sword", IC_WEAPON));
    EXPECT_EQ(weapon, (std::vector<std::pair<int, int>>{{28, 168}, {18, 276}})); // 76 and 84
    EXPECT_EQ(wg, 255);                                                          // no skill needed: green
    auto ring = outlined(Item("Ring", IC_RING)).first;
    EXPECT_EQ(ring, (std::vector<std::pair<int, int>>{{18, 232}, {160, 232}})); // 80 and 81
    EXPECT_TRUE(outlined(Item("Potion", IC_POTION)).first.empty());
    auto bow = Item("Short Bow", IC_WEAPON);
    bow->Skill_Req = 20;
    const auto amber = Frame([&] {
        Held_Item = bow;
        TPaperdoll::Draw_Window();
    });
    const auto amber_lines = Outlines(amber);
    ASSERT_FALSE(amber_lines.empty());
    EXPECT_EQ(amber_lines[0].r, 255);
    EXPECT_EQ(amber_lines[0].g, 200);
    auto unknown = Item("Sword", IC_WEAPON);
    unknown->Rarity = 5;
    EXPECT_TRUE(outlined(unknown).first.empty());
}

TEST_F(WindowTest, EquipmentWindowBlocksTheShieldHandAndWarnsOfMissingSkill) {
    TPaperdoll::Create(15, 20);
    for (int k = 0; k < 10; ++k) TPaperdoll::Draw_Window();
    GUI_Paperdoll->x = 15;
    GUI_Paperdoll->y = 20;
    auto bow = Item("Short Bow", IC_WEAPON);
    bow->Skill_Req = 20;
    Player_Inventory[76] = bow;
    Player->Light = 2;
    const auto calls = Frame(TPaperdoll::Draw_Window);
    int blocks = 0;
    for (const auto& c : Of(calls, gfx::DrawKind::Rect))
        if (c.r == 255 && c.g == 0 && c.x == 175.0f && c.y == 296.0f && c.x2 == 40.0f) ++blocks;
    EXPECT_EQ(blocks, 2); // the bow and the torch each draw it
    bool warned = false;
    for (const auto& c : Of(calls, gfx::DrawKind::Image))
        if (c.name.find("Warning_Frame") != std::string_view::npos) warned = c.x == 15 + 28 - 7 && c.y == 20 + 168 - 7;
    EXPECT_EQ(warned, ArtBuilt());
}

TEST(WeightBar, RatioAndFrame) {
    EXPECT_EQ(Weight_Ratio(0, 0), 1.0f); // not a number: a full load
    EXPECT_EQ(Weight_Ratio(5, 0), 1.0f);
    EXPECT_EQ(Weight_Ratio(300, 100), 1.0f);
    EXPECT_EQ(Weight_Ratio(25, 100), 0.25f);
    const struct {
        float r;
        int frame;
    } rows[] = {{0.0f, 3}, {0.89f, 3}, {std::nextafter(0.89f, 1.0f), 1}, {0.99f, 1}, {std::nextafter(0.99f, 1.0f), 0},
                {1.0f, 0}};
    for (const auto& r : rows) EXPECT_EQ(Weight_Bar_Frame(r.r), r.frame) << r.r;
}

TEST(StatsEase, FallingReachesRisingStopsTwoShort) {
    const auto run = [](int c, int t, int n) {
        std::vector<int> out{c};
        for (int i = 1; i < n; ++i) out.push_back(c = Stats_Ease(c, t));
        return out;
    };
    EXPECT_EQ(run(330, 15, 12), (std::vector<int>{330, 203, 127, 82, 55, 38, 28, 22, 19, 17, 16, 15}));
    EXPECT_EQ(run(15, 330, 13), (std::vector<int>{15, 141, 216, 261, 288, 304, 314, 320, 324, 326, 327, 328, 328}));
    EXPECT_EQ(run(20, 40, 20).back(), 38);
}

class StatsTest : public WindowTest {
protected:
    // A built character: a fighter of some gear, and seven known skills.
    StatsTest() {
        Player->Name = "Odo";
        Player->Current_Level = 3;
        Player->Level_Title = "Squire";
        for (int a = 1; a <= 8; ++a) Player->ATTRIBUTE[a] = Player->NET_ATT[a] = 10 + a;
        Player->NET_ATT[1] = 15; // raised by gear
        Player->NET_ATT[6] = 12; // lowered by an effect
        Player->NET_ELM_RESIST = 7;
        Player->FLAG_BONUS_R1 = 1;
        Player->NET_TOX_RESIST = 3;
        Player->NET_ToHit = 42;
        Player->Base_Damage = 6;
        Player->Bonus_Damage = 2;
        Player->NET_AR = 9;
        Player->DamageRed = 1;
    }
    std::vector<gfx::DrawCall> Open_And_Draw() {
        TStats::Create();
        for (int k = 0; k < 10; ++k) TStats::Draw_Window();
        return Frame(TStats::Draw_Window);
    }
    // The left edge of a number centred on c in the built-in font.
    static float Centred(const std::string& text, int c) {
        gfx::SetImageFont(nullptr);
        return static_cast<float>(c - gfx::TextWidth(text) / 2);
    }
};

TEST_F(StatsTest, FiguresOfABuiltCharacter) {
    const auto calls = Open_And_Draw();
    ASSERT_EQ(GUI_Stats->x, 15);
    ASSERT_EQ(GUI_Stats->y, 20);
    const struct {
        std::string text;
        int r, g, b;
        int x, y; // where it stands, relative to the window
    } rows[] = {
        {"15", 120, 160, 255, 99, 65},   // Strength, raised
        {"12", 255, 255, 255, 99, 86},   // Dexterity, as it is
        {"12", 255, 120, 120, 223, 86},  // Wisdom, lowered
        {"18", 255, 255, 255, 223, 128}, // Concentration
        {"7", 120, 160, 255, 212, 190},  // elemental resistance with its bonus
        {"3", 255, 255, 255, 212, 209},  {"42", 255, 255, 255, 110, 190}, {"6", 255, 255, 255, 110, 209},
        {"2", 255, 255, 255, 138, 209},  {"9", 255, 255, 255, 110, 227},  {"1", 255, 255, 255, 110, 246},
    };
    for (const auto& r : rows) {
        const gfx::DrawCall* c = Text(calls, r.text, r.r, r.g, r.b);
        ASSERT_NE(c, nullptr) << r.text << " at " << r.x << ", " << r.y;
        bool found = false;
        for (const auto& d : calls)
            found |= d.kind == gfx::DrawKind::Text && d.name == r.text && d.r == r.r && d.g == r.g && d.b == r.b &&
                     d.x == 15 + Centred(r.text, r.x) && d.y == static_cast<float>(20 + r.y);
        EXPECT_TRUE(found) << r.text << " at " << r.x << ", " << r.y;
    }
    // The shadow of an attribute: one pixel right and lower, in (10, 10, 10).
    const gfx::DrawCall* shadow = Text(calls, "15", 10, 10, 10);
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->x, 15 + Centred("15", 100));
    EXPECT_EQ(shadow->y, 86.0f);
    // A character without axiom or class: the name followed by " the ".
    EXPECT_NE(Text(calls, "Odo the ", 255, 255, 255), nullptr);
    EXPECT_NE(Text(calls, "Level: 3 (Squire)", 255, 255, 255), nullptr);
}

// The sheet as a player sees it: the fighter's figures rasterised in the built-in font's
// 8 x 16 cells, each digit's ink in the figure's colour at its place (and the attribute's
// shadow one pixel right and lower), over the real background picture.
TEST_F(StatsTest, FiguresShowInTheBuiltInFontOnTheRasterisedSheet) {
    if (!ArtBuilt()) GTEST_SKIP() << "the built pictures are missing";
    Player->SKILL[2] = 3;
    Player->NET_SKILL[2] = 5; // a raised skill: the first row
    TStats::Create();
    for (int k = 0; k < 10; ++k) TStats::Draw_Window();
    gfx::SetRasterEnabled(true);
    gfx::Cls();
    TStats::Draw_Window();
    const auto frame = gfx::GrabPixmap(0, 0, 800, 600);
    ASSERT_NE(frame, nullptr);
    const struct {
        std::string text;
        int r, g, b;
        int left, top; // the first cell's corner on the screen, worked out from the centre
    } rows[] = {
        {"15", 120, 160, 255, 15 + 99 - 8, 20 + 65},  // Strength, raised
        {"12", 255, 255, 255, 15 + 99 - 8, 20 + 86},  // Dexterity
        {"13", 255, 255, 255, 15 + 99 - 8, 20 + 107}, // Endurance
        {"14", 255, 255, 255, 15 + 99 - 8, 20 + 128}, // Speed
        {"15", 255, 255, 255, 15 + 223 - 8, 20 + 65}, // Intelligence
        {"12", 255, 120, 120, 15 + 223 - 8, 20 + 86}, // Wisdom, lowered
        {"17", 255, 255, 255, 15 + 223 - 8, 20 + 107}, {"18", 255, 255, 255, 15 + 223 - 8, 20 + 128},
        {"7", 120, 160, 255, 15 + 212 - 4, 20 + 190}, // elemental resistance with its bonus
        {"3", 255, 255, 255, 15 + 212 - 4, 20 + 209},  {"0", 255, 255, 255, 15 + 212 - 4, 20 + 227},
        {"0", 255, 255, 255, 15 + 212 - 4, 20 + 246},  {"42", 255, 255, 255, 15 + 110 - 8, 20 + 190}, // to-hit
        {"6", 255, 255, 255, 15 + 110 - 4, 20 + 209},                                                 // base damage
        {"2", 255, 255, 255, 15 + 138 - 4, 20 + 209},                                                 // bonus damage
        {"9", 255, 255, 255, 15 + 110 - 4, 20 + 227},                                                 // armour
        {"1", 255, 255, 255, 15 + 110 - 4, 20 + 246}, // damage reduction
        {"5", 140, 160, 255, 15 + 193 - 4, 20 + 297}, // the raised skill's value
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text + " at " + std::to_string(row.left) + ", " + std::to_string(row.top));
        int ink = 0, bare = 0;
        for (std::size_t i = 0; i < row.text.size(); ++i) {
            const auto& glyph = gfx::detail::kBuiltinGlyphRows[static_cast<unsigned char>(row.text[i])];
            for (int gy = 0; gy < 16; ++gy)
                for (int gx = 0; gx < 8; ++gx) {
                    const std::uint32_t px =
                        frame->At(row.left + 8 * static_cast<int>(i) + gx, row.top + gy) & 0xFFFFFF;
                    const std::uint32_t want = (std::uint32_t(row.r) << 16) | (row.g << 8) | row.b;
                    if (glyph[gy] & (0x80 >> gx)) {
                        EXPECT_EQ(px, want) << "ink at " << gx << ", " << gy << " of cell " << i;
                        ++ink;
                    } else if (px != want) {
                        ++bare;
                    }
                }
        }
        EXPECT_GT(ink, 10);
        EXPECT_GT(bare, ink) << "the cells are not filled in the figure's colour";
    }
    // Strength's shadow shows in (10, 10, 10) where its ink one pixel down and right falls
    // outside the value's own ink.
    const auto& one = gfx::detail::kBuiltinGlyphRows[static_cast<unsigned char>('1')];
    int shadow = 0;
    for (int gy = 0; gy < 15; ++gy)
        for (int gx = 0; gx < 7; ++gx)
            if ((one[gy] & (0x80 >> gx)) && !(one[gy + 1] & (0x80 >> (gx + 1)))) {
                EXPECT_EQ(frame->At(15 + 99 - 8 + gx + 1, 20 + 65 + gy + 1) & 0xFFFFFF, 0x0A0A0Au) << gx << "," << gy;
                ++shadow;
            }
    EXPECT_GT(shadow, 3);
    gfx::SetRasterEnabled(false);
}

TEST_F(StatsTest, SkillRowsAndTheScrollBar) {
    for (int s = 1; s <= 9; ++s) Player->SKILL[s] = Player->NET_SKILL[s] = 5;
    Player->NET_SKILL[2] = 8; // raised
    const auto calls = Open_And_Draw();
    EXPECT_EQ(GUI_Stats->Total_Known_Skills, 9);
    // The knob: 99 / 2 pixels high.
    bool knob = false;
    for (const auto& c : Of(calls, gfx::DrawKind::Rect)) knob |= c.x == 15 + 206 && c.y2 == 49.5f;
    EXPECT_TRUE(knob);
    EXPECT_NE(Text(calls, "8", 140, 160, 255), nullptr);
    // Down, down again (held at 1), then up.
    const auto click = [&](int focus) {
        qvtest::Point(0, 0, focus, true);
        TStats::Draw_Window();
        return GUI_Stats->Skills_Scroll;
    };
    EXPECT_EQ(click(FOCUS_SKILLS_DOWN), 1);
    EXPECT_EQ(click(FOCUS_SKILLS_DOWN), 1);
    EXPECT_EQ(click(FOCUS_SKILLS_UP), 0);
    EXPECT_EQ(click(FOCUS_SKILLS_UP), 0);
}

TEST_F(StatsTest, EightSkillsNeedNoScrollBar) {
    for (int s = 1; s <= 8; ++s) Player->NET_SKILL[s] = 1;
    Open_And_Draw();
    qvtest::Point(0, 0, FOCUS_SKILLS_DOWN, true);
    TStats::Draw_Window();
    EXPECT_EQ(GUI_Stats->Skills_Scroll, 0);
}

TEST_F(StatsTest, PlacesByTheWindowsOpen) {
    const struct {
        bool pack, doll;
        int x, y;
    } rows[] = {{false, false, 15, 20}, {true, false, 330, 20}, {false, true, 260, 20}, {true, true, 550, 40}};
    for (const auto& r : rows) {
        GUI_Inventory = r.pack ? std::make_shared<TInventory>() : nullptr;
        GUI_Paperdoll = r.doll ? std::make_shared<TPaperdoll>() : nullptr;
        TStats::Create();
        EXPECT_EQ(GUI_Stats->x, r.x);
        EXPECT_EQ(GUI_Stats->y, r.y);
    }
}

TEST_F(StatsTest, APortraitNumberOutOfRangeShowsNone) {
    if (!ArtBuilt()) GTEST_SKIP() << "the built pictures are missing";
    for (int n : {-1, 8, 1000}) {
        Player->Portrait = n;
        TStats::Create();
        EXPECT_EQ(GUI_Stats->Player_Port, nullptr) << n;
        for (int k = 0; k < 11; ++k) TStats::Draw_Window(); // and the window still draws
    }
    Player->Portrait = 3;
    const auto calls = Open_And_Draw();
    bool shown = false;
    for (const auto& c : Of(calls, gfx::DrawKind::Image))
        shown |= c.name.find("3.png") != std::string_view::npos && c.x == 27 && c.y == 30 && c.scale_x == 0.717f;
    EXPECT_TRUE(shown);
    // The custom portrait without a picture of its own falls back to the first.
    Player->Portrait = 7;
    TStats::Create();
    EXPECT_NE(GUI_Stats->Player_Port, nullptr);
}

} // namespace
