// How an item is drawn: icon, stack corner and count, and the glow of magic items, read
// back from the draw log with the drawing state of each call.
#include "items/item.h"
#include "platform/gfx.h"
#include "platform/pixmap.h"
#include "shell/startup_assets.h"
#include "tests/support/game_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace qv;
namespace gfx = plat::gfx;

const char* const FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The part of a logged draw call that most tests compare. Colour and alpha are left out; the glow
// test reads those from the log directly.
struct Call {
    std::string name;
    int frame;
    float x, y;
    gfx::Blend blend;
    bool operator==(const Call&) const = default;
};

// Lets a failed comparison print calls in short form, such as "magitemglow.png#0@100,200 light"; a
// blend other than LIGHTBLEND is not shown.
std::ostream& operator<<(std::ostream& os, const Call& c) {
    return os << c.name << "#" << c.frame << "@" << c.x << "," << c.y << (c.blend == gfx::LIGHTBLEND ? " light" : "");
}

class ItemIconTest : public qvtest::GameTest {
protected:
    ItemIconTest() {
        // 16 columns by 15 rows of 42-pixel cells make 240 frames, so valid icon numbers run from
        // 0 to 239.
        Item_Icons = gfx::AnimImageFromPixmap(plat::CreatePixmap(42 * 16, 42 * 15), 42, 42, 0, 240,
                                              gfx::DEFAULT_IMAGE_FLAGS, "items_mastersheet.png");
        gfx::MidHandleImage(Item_Icons);
        combcorn = gfx::ImageFromPixmap(plat::CreatePixmap(6, 6), gfx::DEFAULT_IMAGE_FLAGS, "combcorn.png");
        MagFrame = gfx::ImageFromPixmap(plat::CreatePixmap(42, 42), gfx::DEFAULT_IMAGE_FLAGS, "magitemglow.png");
        gfx::MidHandleImage(MagFrame);
        SmallFont = gfx::LoadImageFont(FONT, 10);
        // State and log are reset after the images are loaded, so each test starts from the
        // default drawing state and an empty log.
        gfx::ResetDrawState();
        gfx::ClearDrawLog();
        gfx::StartDrawLog();
    }
    // The images and the font are globals that outlive the fixture, so they are cleared along with
    // the log and the drawing state to keep one test from affecting the next.
    ~ItemIconTest() override {
        gfx::StopDrawLog();
        gfx::ClearDrawLog();
        gfx::ResetDrawState();
        gfx::SetImageFont(nullptr);
        Item_Icons = combcorn = MagFrame = nullptr;
        SmallFont = nullptr;
    }

    // Clears the log first, so repeated calls in one test each return just their own draws. The
    // entries are copied, so a result stays usable after the next clear.
    std::vector<Call> Draw(const TItem& item, int x = 100, int y = 200) {
        gfx::ClearDrawLog();
        EXPECT_EQ(item.DrawIcon(x, y), 0);
        std::vector<Call> out;
        for (const gfx::DrawCall& c : gfx::DrawLog()) out.push_back({std::string(c.name), c.frame, c.x, c.y, c.blend});
        return out;
    }
};

const Call ICON{"items_mastersheet.png", 37, 100, 200, gfx::ALPHABLEND};
// The icon is centred on (100, 200) and spans 21 pixels each way. The 6-pixel corner image has no
// middle handle, so 100 + 21 - 6 = 115 and 200 - 21 = 179 put it flush with the top right.
const Call CORNER{"combcorn.png", 0, 115, 179, gfx::ALPHABLEND};
const Call GLOW{"magitemglow.png", 0, 100, 200, gfx::LIGHTBLEND};
// A text is logged under its own characters, so the count serves as the call's name.
Call Count(const std::string& n) {
    return {n, 0, 83, 207, gfx::ALPHABLEND};
}

// Apart from the icon number everything stays at its default, so this item draws one call and any
// further call comes from what a test sets.
TItem Icon37() {
    TItem item;
    item.Icon = 37;
    return item;
}

TEST_F(ItemIconTest, StacksShowTheCornerAndACountAboveOne) {
    TItem plain = Icon37();
    plain.Quantity = 5; // does not stack: the number means nothing
    EXPECT_EQ(Draw(plain), (std::vector<Call>{ICON}));

    TItem stack = Icon37();
    stack.Combinable = 1;
    // Quantities 0 and 1 still show the corner, since that depends on Combinable; the number needs
    // at least 2.
    for (int q : {0, 1}) {
        stack.Quantity = q;
        EXPECT_EQ(Draw(stack), (std::vector<Call>{ICON, CORNER})) << q;
    }
    // A font other than SmallFont, to show that drawing a count switches the current font and does
    // not put the caller's back. It is set again after each round for the same reason.
    const auto other_font = gfx::LoadImageFont(FONT, 14);
    gfx::SetImageFont(other_font);
    for (int q : {2, 12}) {
        stack.Quantity = q;
        EXPECT_EQ(Draw(stack), (std::vector<Call>{ICON, CORNER, Count(std::to_string(q))})) << q;
        EXPECT_EQ(gfx::GetImageFont(), SmallFont);
        gfx::SetImageFont(other_font);
    }
    // No count drawn: the caller's font stays.
    stack.Quantity = 1;
    Draw(stack);
    EXPECT_EQ(gfx::GetImageFont(), other_font);
}

TEST_F(ItemIconTest, OnlyARaisedBonusOrASpellNameGlows) {
    // Pointers to members let one loop raise each field in turn on a fresh item, so every field is
    // shown to cause the glow by itself.
    int TItem::*bonus[] = {
        &TItem::Attribute_Effected, &TItem::Skill_Effected, &TItem::Max_HP_Mod, &TItem::Max_Mana_Mod, &TItem::ToHit_Mod,
        &TItem::Damage_Mod,         &TItem::AR_Mod,         &TItem::Resistance, &TItem::Effect};
    for (auto field : bonus) {
        TItem item = Icon37();
        item.*field = 1;
        EXPECT_EQ(Draw(item), (std::vector<Call>{ICON, GLOW}));
        // A negative bonus gives no glow, so the condition is above zero and not merely non-zero.
        item.*field = -2;
        EXPECT_EQ(Draw(item), (std::vector<Call>{ICON}));
    }
    // Bonus sizes without a target, base values, scripts and charges never glow.
    TItem plain = Icon37();
    plain.Attribute_Mod = 3;
    plain.Skill_Mod = 3;
    plain.Base_Damage = 9;
    plain.Base_AR = 9;
    plain.Spell_Power = 5;
    plain.Charges = 500;
    plain.Rarity = 4;
    plain.Script = "Heal 15 0";
    EXPECT_EQ(Draw(plain), (std::vector<Call>{ICON}));

    // The two spell lists split as a string comparison with "0" would: the empty string, "/" and a
    // leading space sort before it and "0" equals it.
    for (const char* spell : {"", "0", "/", " Fire"}) {
        TItem item = Icon37();
        item.Spell = spell;
        EXPECT_EQ(Draw(item), (std::vector<Call>{ICON})) << '"' << spell << '"';
    }
    // "00" is longer than "0" and so sorts after it, and the byte E9 counts as large only when
    // characters compare as unsigned.
    for (const char* spell : {"00", "1", "Fireball", "a", "\xE9"}) {
        TItem item = Icon37();
        item.Spell = spell;
        EXPECT_EQ(Draw(item), (std::vector<Call>{ICON, GLOW})) << '"' << spell << '"';
    }
}

TEST_F(ItemIconTest, GlowComesLastInTheCallersColourAndLeavesAlphaBlending) {
    TItem item = Icon37();
    item.Combinable = 1;
    item.Quantity = 5;
    item.Effect = 3;
    gfx::SetColor(200, 180, 160);
    gfx::SetAlpha(0.5f);
    // The caller starts in LIGHTBLEND, so the ALPHABLEND found afterwards shows that the blend
    // mode is changed and not restored, unlike colour and alpha.
    gfx::SetBlend(gfx::LIGHTBLEND);
    gfx::ClearDrawLog();
    item.DrawIcon(100, 200);
    const auto& log = gfx::DrawLog();
    // Icon, corner, count, glow: index 2 is the number and index 3 the glow drawn over everything.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[2].name, "5");
    EXPECT_EQ(log[3].name, "magitemglow.png");
    EXPECT_EQ(log[3].blend, gfx::LIGHTBLEND);
    for (const auto& c : log) {
        EXPECT_EQ(c.r, 200);
        EXPECT_EQ(c.g, 180);
        EXPECT_EQ(c.b, 160);
        EXPECT_FLOAT_EQ(c.alpha, 0.5f);
    }
    EXPECT_EQ(gfx::GetBlend(), gfx::ALPHABLEND);
    int r = 0, g = 0, b = 0;
    gfx::GetColor(r, g, b);
    EXPECT_EQ(r, 200);
    EXPECT_FLOAT_EQ(gfx::GetAlpha(), 0.5f);
}

TEST_F(ItemIconTest, AnEmptyItemIsDrawnByItsIconAndAnIconOffTheSheetIsSafe) {
    TItem empty;
    // A default item has icon 0 and is still drawn; DrawIcon does not skip empty items.
    EXPECT_EQ(Draw(empty), (std::vector<Call>{{"items_mastersheet.png", 0, 100, 200, gfx::ALPHABLEND}}));
    // A frame number from a damaged file: the sheet has no such cell, so nothing shows.
    gfx::SetRasterEnabled(true);
    // -1 and 240 lie just outside the frames 0 to 239; 1 << 30 times the cell size of 42 would not
    // fit in a 32-bit int. DrawIcon still returns 0 for each.
    for (int icon : {-1, 240, 1 << 30}) {
        TItem off = Icon37();
        off.Icon = icon;
        EXPECT_EQ(off.DrawIcon(100, 200), 0);
    }
}

} // namespace
