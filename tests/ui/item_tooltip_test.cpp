// The item tooltip: which rows an item shows and where, the box's size and place beside the
// pointer, and the identification it makes. Fonts are monospaced so that every width can be
// worked out by hand: GameFont 7 pixels a character, LabelFont 12.
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "platform/gfx.h"
#include "shell/name_tables.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "tests/ui/window_fixture.h"
#include "ui/held_item.h"
#include "ui/item_tooltip.h"
#include "ui/pack_window.h"
#include "ui/pointer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace qv;
using qvtest::Item;
namespace gfx = plat::gfx;

constexpr const char* MONO = "/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf";

// One drawn text: what, where, in which colour.
struct TText {
    std::string text;
    int x, y;
    int r, g, b;
    bool operator==(const TText&) const = default;
};
std::ostream& operator<<(std::ostream& os, const TText& t) {
    return os << '"' << t.text << "\" at (" << t.x << ", " << t.y << ") in (" << t.r << ", " << t.g << ", " << t.b
              << ")";
}

class Tooltip : public qvtest::DialogTest {
protected:
    Tooltip() {
        qvtest::Blank_Player();
        fonts_ = {GameFont, LabelFont};
        GameFont = gfx::LoadImageFont(MONO, 12, gfx::SMOOTHFONT);
        LabelFont = gfx::LoadImageFont(MONO, 20, gfx::SMOOTHFONT);
        Pointer.X = 100;
        Pointer.Y = 100;
        Pointer.Focus = FOCUS_CONTAINER_WINDOW;
    }
    ~Tooltip() override {
        GameFont = fonts_[0];
        LabelFont = fonts_[1];
    }
    void SetUp() override {
        gfx::SetImageFont(GameFont);
        ASSERT_EQ(gfx::TextWidth("abc"), 21);
        gfx::SetImageFont(LabelFont);
        ASSERT_EQ(gfx::TextWidth("abc"), 36);
    }
    // Draws one tooltip and keeps its calls.
    void Show(const TItemPtr& item, int showPrice = 0) {
        gfx::ClearDrawLog();
        gfx::StartDrawLog();
        Attach_Query_To_Mouse(item, showPrice);
        gfx::StopDrawLog();
        calls_ = gfx::DrawLog();
    }
    // The box: the first filled rectangle, as (x, y, W, H).
    std::tuple<int, int, int, int> Box() const {
        for (const auto& c : calls_)
            if (c.kind == gfx::DrawKind::Rect)
                return {static_cast<int>(c.x), static_cast<int>(c.y), static_cast<int>(c.x2), static_cast<int>(c.y2)};
        return {-1, -1, -1, -1};
    }
    std::vector<TText> Texts() const {
        std::vector<TText> out;
        for (const auto& c : calls_)
            if (c.kind == gfx::DrawKind::Text)
                out.push_back({std::string(c.name), static_cast<int>(c.x), static_cast<int>(c.y), c.r, c.g, c.b});
        return out;
    }
    // The texts below the title (its shadow and itself come first).
    std::vector<std::string> Row_Texts() const {
        std::vector<std::string> out;
        const auto all = Texts();
        for (std::size_t i = 2; i < all.size(); ++i) out.push_back(all[i].text);
        return out;
    }
    std::vector<gfx::DrawCall> calls_;
    std::vector<gfx::FontPtr> fonts_;
};

TEST_F(Tooltip, AnIdentifiedSwordIsLaidOutRowByRow) {
    auto sword = Item("Sword", IC_WEAPON);
    sword->Skill_Req = SK_SWORDS;
    sword->Base_Damage = 5;
    sword->Weight = 4.5;
    sword->Value = 30;
    Show(sword);
    // W = 155 + 14 (no text is wider); H = 76 + 14 for the base damage row; pointer at (100, 100).
    EXPECT_EQ(Box(), std::make_tuple(106, 106, 169, 90));
    // cx = 106 + 84 = 190. Pairs: label at cx - w(both) / 2, value at cx - w(value) / 2 + w(label) / 2.
    const std::vector<TText> expected = {
        {"Sword", 106 + 1 + (169 - 60) / 2, 113, 5, 5, 5},
        {"Sword", 106 + (169 - 60) / 2, 112, 255, 255, 255},
        {"Category: ", 190 - 112 / 2, 131, 140, 140, 255}, // "Category: Swords", 16 characters
        {"Swords", 190 - 42 / 2 + 70 / 2, 131, 255, 255, 255},
        {"Base Damage: ", 190 - 98 / 2, 146, 140, 140, 255},
        {"5", 190 - 7 / 2 + 91 / 2, 146, 255, 255, 255},
        // The weight pair is centred on cx - 10 and placed as "4.5" though it shows " lbs" too.
        {"Weight: ", 180 - 77 / 2, 161, 140, 140, 255},
        {"4.5 lbs", 180 - 21 / 2 + 56 / 2, 161, 255, 255, 255},
        {"Value: ", 190 - 63 / 2, 176, 140, 140, 255},
        {"30", 190 - 14 / 2 + 49 / 2, 176, 255, 255, 255},
    };
    EXPECT_EQ(Texts(), expected);
    // The box in its colour, then the shadow one pixel inside its size; GameFont and alpha 1 after.
    const auto& box = calls_.front();
    EXPECT_EQ(std::make_tuple(box.r, box.g, box.b, box.alpha), std::make_tuple(15, 15, 70, 0.9f));
    EXPECT_EQ(gfx::GetImageFont(), GameFont);
    EXPECT_EQ(gfx::GetAlpha(), 1.0f);
}

TEST_F(Tooltip, IdentificationFollowsTheAbilityAndLasts) {
    // Knowledge = Lore + INT / 5 + WIS / 10 + 25 must beat the rarity's threshold: 19, 25,
    // 30, 35, 45 for rarities 1 to 5, and 0 for any other rarity.
    const struct {
        int lore, rarity;
        bool identified;
    } cases[] = {
        {0, 0, true},  {0, 1, true},   {0, 2, false}, {1, 2, true}, {5, 3, false}, {6, 3, true},  {10, 4, false},
        {11, 4, true}, {20, 5, false}, {21, 5, true}, {0, 8, true}, {0, 9, true},  {0, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "lore " << c.lore << ", rarity " << c.rarity);
        Player->NET_SKILL[SK_LORE] = c.lore;
        auto ring = Item("Ring of Ice", IC_RING);
        ring->Rarity = c.rarity;
        ring->Weight = 0.1;
        ring->Value = 250;
        ring->AR_Mod = 1;
        Show(ring, 1);
        EXPECT_EQ(ring->Rarity, c.identified ? 1 : c.rarity);
        if (c.identified) {
            EXPECT_EQ(Texts()[1].text, "Ring of Ice");
            EXPECT_EQ(Row_Texts(), (std::vector<std::string>{
                                       "Category: ", "Ring", "+1 Armor Rating", "Weight: ", "0.1 lbs", "Value: ", "250",
                                       "Merchant's Price: ", "500"})); // twice the value without Mercantile
        } else {
            // Only the name "Unknown", "?" and the weight: no modifier, no price.
            EXPECT_EQ(Texts()[1].text, "Unknown");
            EXPECT_EQ(Row_Texts(),
                      (std::vector<std::string>{"Category: ", "?", "Weight: ", "0.1 lbs", "Value: ", "?"}));
            EXPECT_EQ(std::get<3>(Box()), 76);
        }
    }
}

TEST_F(Tooltip, DeveloperModeNamesTheItemAndItsRarity) {
    Sys->DEVHELP = 1;
    auto wand = Item("Wand of Sparks", IC_WAND);
    wand->Rarity = 5; // beyond a player of no lore
    wand->Spell_Power = 3;
    Show(wand);
    const auto texts = Texts();
    EXPECT_EQ(texts[1].text, "Wand of Sparks");
    EXPECT_EQ(texts.back(), (TText{"Rarity:5", 110, 90, 255, 255, 255}));
    EXPECT_EQ(wand->Rarity, 5);

    // Identified, the title stays bare in developer mode; outside it carries the power.
    wand->Rarity = 1;
    Show(wand);
    EXPECT_EQ(Texts()[1].text, "Wand of Sparks");
    Sys->DEVHELP = 0;
    Show(wand);
    EXPECT_EQ(Texts()[1].text, "Wand of Sparks [3]");
}

TEST_F(Tooltip, EachOptionalRowShowsWhenItsFieldSaysSo) {
    using Set = std::function<void(TItem&)>;
    const std::string swords(Skill_Name[SK_SWORDS]);
    const struct {
        const char* what;
        Set set;
        std::vector<TText> rows; // the rows between the category and the weight: text and colour (x, y unchecked)
    } cases[] = {
        {"nothing", [](TItem&) {}, {}},
        {"a wand", [](TItem& i) { i.Item_Category = IC_WAND, i.Charges = 7; }, {{"Charges: 7", 0, 0, 110, 255, 110}}},
        {"the lantern",
         [](TItem& i) { i.Description = "Lantern", i.Charges = 500; },
         {{"Turns Remaining: 500", 0, 0, 110, 255, 110}}},
        {"a lantern in lower case", [](TItem& i) { i.Description = "lantern", i.Charges = 500; }, {}},
        {"a skill gain",
         [](TItem& i) { i.Skill_Effected = SK_SWORDS, i.Skill_Mod = 2; },
         {{swords + " +2", 0, 0, 255, 220, 100}}},
        {"a skill loss",
         [](TItem& i) { i.Skill_Effected = SK_SWORDS, i.Skill_Mod = -3; },
         {{swords + " -3", 0, 0, 255, 100, 100}}},
        {"a skill without a change", [](TItem& i) { i.Skill_Effected = SK_SWORDS; }, {{"", 0, 0, 255, 220, 100}}},
        {"a change without a skill", [](TItem& i) { i.Skill_Mod = 4; }, {}},
        {"a skill number beyond the table", [](TItem& i) { i.Skill_Effected = 25, i.Skill_Mod = 4; }, {}},
        {"an attribute gain",
         [](TItem& i) { i.Attribute_Effected = ATT_CONC, i.Attribute_Mod = 2; },
         {{"[Attribute] Concentration +2", 0, 0, 255, 220, 100}}},
        {"an attribute loss",
         [](TItem& i) { i.Attribute_Effected = ATT_STR, i.Attribute_Mod = -1; },
         {{"[Attribute] Strength -1", 0, 0, 255, 100, 100}}},
        {"an attribute beyond the table",
         [](TItem& i) { i.Attribute_Effected = 9, i.Attribute_Mod = 1; },
         {{"[Attribute]  +1", 0, 0, 255, 220, 100}}},
        {"base armour",
         [](TItem& i) { i.Base_AR = 3; },
         {{"Base Armor Rating: ", 0, 0, 140, 140, 255}, {"3", 0, 0, 255, 255, 255}}},
        {"pools",
         [](TItem& i) { i.Max_HP_Mod = 10, i.Max_Mana_Mod = 5; },
         {{"+10 Hit Points", 0, 0, 255, 200, 100}, {"+5 Mana Points", 0, 0, 255, 200, 100}}},
        {"negative pools show nothing", [](TItem& i) { i.Max_HP_Mod = -10, i.Max_Mana_Mod = -5; }, {}},
        {"to-hit up and damage and armour down",
         [](TItem& i) { i.ToHit_Mod = 2, i.Damage_Mod = -1, i.AR_Mod = -2; },
         {{"+2 ToHit", 0, 0, 255, 220, 100},
          {"-1 Damage", 0, 0, 255, 100, 100},
          {"-2 Armor Rating", 0, 0, 255, 100, 100}}},
        {"to-hit down", [](TItem& i) { i.ToHit_Mod = -2; }, {{"-2 ToHit", 0, 0, 255, 100, 100}}},
        {"each resistance", [](TItem& i) { i.Resistance = 4; }, {{"Resist Disease +20%", 0, 0, 255, 0, 255}}},
        {"a resistance beyond the table", [](TItem& i) { i.Resistance = 5; }, {{"", 0, 0, 255, 0, 255}}},
        {"poison", [](TItem& i) { i.Effect = 3; }, {{"Poisoned", 0, 0, 0, 255, 255}}},
        {"the gravedigger's light", [](TItem& i) { i.Effect = 7; }, {{"Gravedigger's Light", 0, 0, 0, 255, 255}}},
        {"an effect without a text", [](TItem& i) { i.Effect = 4; }, {{"", 0, 0, 0, 255, 255}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto item = Item("Trinket", IC_MISC);
        c.set(*item);
        Show(item);
        // Title twice, the category pair, the rows, then the weight and value pairs.
        auto texts = Texts();
        ASSERT_GE(texts.size(), 8u);
        std::vector<TText> rows(texts.begin() + 4, texts.end() - 4);
        for (auto& r : rows) r.x = r.y = 0;
        EXPECT_EQ(rows, c.rows);
        // Each row is one line of 15 below the last, and the box grows 14 for it.
        const int lines = static_cast<int>(c.rows.size()) - (c.what == std::string("base armour") ? 1 : 0);
        EXPECT_EQ(std::get<3>(Box()), 76 + 14 * lines);
        EXPECT_EQ(texts[texts.size() - 4].y, 106 + 40 + 15 * lines);
    }
    // A resistance row for each of the four.
    const char* resist[] = {"Resist Elements +20%", "Resist Toxins +20%", "Resist Magick +20%", "Resist Disease +20%"};
    for (int r = 1; r <= 4; ++r) {
        auto item = Item("Charm", IC_AMULET);
        item->Resistance = r;
        Show(item);
        EXPECT_EQ(Texts()[4].text, resist[r - 1]);
    }
}

TEST_F(Tooltip, CategoryTextsByCategory) {
    const std::string swords(Skill_Name[SK_SWORDS]);
    const struct {
        int category, skill;
        std::string text;
    } cases[] = {
        {IC_WEAPON, SK_SWORDS, swords},
        {IC_WEAPON, 0, "n/a"},
        {IC_QUIVER, 0, "Arrow"},
        {IC_HELM, SK_HEAVY_ARMOR, "Heavy Armor"},
        {IC_TORSO, SK_LIGHT_ARMOR, "Light Armor"},
        {IC_SHIELD, SK_SHIELDS, "Shields"},
        {IC_AMULET, 0, "Amulet"},
        {IC_RING, 0, "Ring"},
        {IC_SCROLL, SK_ELEMENTAL, "Elemental"},
        {IC_WAND, 0, "n/a"},
        {IC_POTION, 0, "Potion"},
        {IC_REAGENT, 0, "Reagent"},
        {IC_REACTANT, 0, "Reactant"},
        {IC_MISC, 0, "Miscellaneous"},
        {IC_LOCKPICK, 0, "Lockpick"},
        {IC_GEM, 0, "Gem"},
        {IC_TORCH, 0, "n/a"},
        {IC_FOOD, 0, "Consumable"},
        {IC_GOLD, 0, "Gold"},
        {IC_NOTE, 0, "n/a"},
        {IC_QUEST, 0, "Special"},
        {IC_KEY, 0, "Key"},
        {IC_POTION, SK_SWORDS, "Potion"}, // the named categories ignore the skill
        {IC_WEAPON, 25, ""},              // a skill beyond the table names nothing
        {IC_WEAPON, -1, ""},
        {40, 0, "n/a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "category " << c.category << ", skill " << c.skill);
        auto item = Item("Thing", c.category);
        item->Skill_Req = c.skill;
        Show(item);
        EXPECT_EQ(Texts()[3].text, c.text);
    }
}

TEST_F(Tooltip, TheRightClickRowOnlyInThePackAndQuickSlots) {
    const struct {
        int category;
        const char* script;
        int focus, trade;
        const char* verb; // null: no row
    } cases[] = {
        {IC_POTION, "heal 10", FOCUS_PACK, 0, "DRINK"},
        {IC_POTION, "heal 10", 85, 0, "DRINK"},
        {IC_POTION, "heal 10", 92, 0, "DRINK"},
        {IC_POTION, "heal 10", 84, 0, nullptr},
        {IC_POTION, "heal 10", 71, 0, nullptr},
        {IC_POTION, "heal 10", FOCUS_CONTAINER_WINDOW, 0, nullptr},
        {IC_POTION, "heal 10", FOCUS_MIXER_WINDOW, 0, nullptr},
        {IC_POTION, "heal 10", FOCUS_PACK, 1, nullptr},
        {IC_POTION, "", FOCUS_PACK, 0, nullptr},
        {IC_REAGENT, "", FOCUS_PACK, 0, "MIX"},
        {IC_REACTANT, "", 86, 0, "MIX"},
        {IC_SCROLL, "x", FOCUS_PACK, 0, "READ"},
        {IC_NOTE, "x", FOCUS_PACK, 0, "READ"},
        {IC_FOOD, "x", FOCUS_PACK, 0, "CONSUME"},
        {IC_KEY, "x", FOCUS_PACK, 0, "USE"},
        {IC_GEM, "x", FOCUS_PACK, 0, "USE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "category " << c.category << ", focus " << c.focus);
        auto item = Item("Flask", c.category);
        item->Script = c.script;
        Pointer.Focus = c.focus;
        Sys->WINDOW_TRADE = c.trade;
        Show(item);
        const auto texts = Texts();
        const bool row = texts[texts.size() - 2].text == "Right-click to";
        EXPECT_EQ(row, c.verb != nullptr);
        const int W = 169;
        EXPECT_EQ(Box(), std::make_tuple(106, 106, W, row ? 90 : 76));
        if (!row || !c.verb) continue;
        // o = (W - (w("Right-click to ") + w(verb))) / 2; the verb right after the space.
        const int verb_w = 7 * static_cast<int>(std::string(c.verb).size());
        const int o = (W - (105 + verb_w)) / 2;
        // After the weight (146) and value (161) rows.
        EXPECT_EQ(texts[texts.size() - 2], (TText{"Right-click to", 106 + o, 176, 255, 255, 255}));
        EXPECT_EQ(texts.back(), (TText{c.verb, 106 + o + 105, 176, 100, 255, 100}));
    }
}

TEST_F(Tooltip, TheBoxTurnsAtTheScreenEdges) {
    auto item = Item("Cup", IC_GEM); // W 169, H 76
    const struct {
        int X, Y, x, y;
    } cases[] = {
        {630, 100, 636, 106},                       // X < 800 - W: to the right
        {631, 100, 468, 106},                       // else its right edge at X + 6
        {790, 100, 627, 106}, {100, 517, 106, 523}, // Y < 600 - (H + 6): below
        {100, 518, 106, 440},                       // else its bottom edge at Y - 2
        {100, 590, 106, 512}, {790, 590, 627, 512},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pointer at " << c.X << ", " << c.Y);
        Pointer.X = c.X;
        Pointer.Y = c.Y;
        Show(item);
        EXPECT_EQ(Box(), std::make_tuple(c.x, c.y, 169, 76));
    }
}

TEST_F(Tooltip, OnlyTheTitleAndTheCategoryWidenTheBox) {
    // A title of 14 characters in LabelFont: 168 pixels, so W = 182.
    auto item = Item("Amulet of Lore", IC_AMULET);
    item->Value = 1'000'000'000;
    Show(item, 1);
    EXPECT_EQ(std::get<2>(Box()), 182);
    // A category text of "Category: " + 20 characters: 210 pixels, so W = 224.
    item = Item("Axe", IC_WEAPON);
    item->Skill_Req = SK_BLUDGEONING; // "Bludgeoning Weapons", 19 characters
    Show(item);
    EXPECT_EQ(std::get<2>(Box()), 7 * 29 + 14);
    // Long rows run over the edges.
    item = Item("Axe", IC_WEAPON);
    item->Attribute_Effected = ATT_CONC;
    item->Attribute_Mod = 1000;
    Show(item, 1);
    EXPECT_EQ(std::get<2>(Box()), 169);
}

TEST_F(Tooltip, NothingForNoItemAnEmptySlotOrAFullHand) {
    auto item = Item("Cup", IC_MISC);
    item->Rarity = 9;
    Show(nullptr);
    EXPECT_TRUE(calls_.empty());
    Show(std::make_shared<TItem>());
    EXPECT_TRUE(calls_.empty());
    Held_Item = Item("Stone", IC_MISC);
    Show(item);
    EXPECT_TRUE(calls_.empty());
    EXPECT_EQ(item->Rarity, 9);
}

TEST_F(Tooltip, TheMainLoopDescribesTheSlotUnderThePointer) {
    TInventory::Create();
    const struct {
        int focus, X, Y, slot;
    } cases[] = {
        {71, 0, 0, 71},
        {84, 0, 0, 84},
        {85, 0, 0, 85},
        {92, 0, 0, 92},
        {FOCUS_PACK, 15, 30, 1},
        {FOCUS_PACK, 56, 30, 1},
        {FOCUS_PACK, 57, 71, 2},
        {FOCUS_PACK, 57, 72, 9},
        {FOCUS_PACK, 266, 449, 69},
        {FOCUS_PACK, 267, 408, 0}, // the gold cell
        {FOCUS_MAP, 100, 100, 0},
        {FOCUS_CONTAINER_WINDOW, 400, 100, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "focus " << c.focus << " at " << c.X << ", " << c.Y);
        Pointer.Focus = c.focus;
        Pointer.X = c.X;
        Pointer.Y = c.Y;
        EXPECT_EQ(Tooltip_Slot(), c.slot);
    }
    Player_Inventory[9] = Item("Cup", IC_MISC);
    Pointer.Focus = FOCUS_PACK;
    Pointer.X = 57;
    Pointer.Y = 72;
    gfx::ClearDrawLog();
    gfx::StartDrawLog();
    Slot_Tooltip();
    gfx::StopDrawLog();
    calls_ = gfx::DrawLog();
    EXPECT_EQ(Texts()[1].text, "Cup");
}

} // namespace
