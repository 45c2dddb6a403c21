/*
 * Builds and draws the panel that describes an item beside the pointer. Slot_Tooltip asks
 * Tooltip_Slot which inventory slot lies under the pointer and passes its item to
 * Attach_Query_To_Mouse, which settles what the player may know, has Rows turn that into a list of
 * lines, sizes the box from the list and then draws it. The text comes first because the number of
 * rows fixes the height. Font, colour and alpha are shared drawing state, so each width must be
 * measured with the font that will draw the text.
 */
#include "ui/item_tooltip.h"

#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "platform/gfx.h"
#include "shell/framework/tw_framework.h"
#include "shell/name_tables.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "ui/held_item.h"
#include "ui/pack_window.h"
#include "ui/pointer.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

namespace gfx = plat::gfx;

namespace {

struct TColour {
    int r, g, b;
};
constexpr TColour WHITE{255, 255, 255};
constexpr TColour LABEL{140, 140, 255};
constexpr TColour GAIN{255, 220, 100};
constexpr TColour LOSS{255, 100, 100};
constexpr TColour POOL{255, 200, 100};
constexpr TColour CHARGE{110, 255, 110};
constexpr TColour VERB{100, 255, 100};

constexpr int SCREEN_W = 800;
constexpr int SCREEN_H = 600;
constexpr int MIN_WIDTH = 155;
constexpr int BASE_HEIGHT = 76;
constexpr int ROW_GROWTH = 14; // the box grows by 14 a row while rows lie 15 apart
constexpr int ROW_SPACING = 15;

// Attributes are numbered from 1 to 8; entry 0 is a blank that keeps the number usable as the
// index.
constexpr std::array<std::string_view, 9> ATTRIBUTE_NAME = {
    "", "Strength", "Dexterity", "Endurance", "Speed", "Intelligence", "Wisdom", "Perception", "Concentration",
};

// A skill's name, or nothing for a number that names no skill (item records come from
// files, so a number outside the table must not index it).
std::string Skill(int n) {
    if (n < 0 || n >= static_cast<int>(Skill_Name.size())) return "";
    return std::string(Skill_Name[static_cast<std::size_t>(n)]);
}

std::string Category_Text(const TItem& item) {
    switch (item.Item_Category) {
    case IC_QUIVER:
        return "Arrow";
    case IC_AMULET:
        return "Amulet";
    case IC_RING:
        return "Ring";
    case IC_POTION:
        return "Potion";
    case IC_REAGENT:
        return "Reagent";
    case IC_REACTANT:
        return "Reactant";
    case IC_MISC:
        return "Miscellaneous";
    case IC_LOCKPICK:
        return "Lockpick";
    case IC_GEM:
        return "Gem";
    case IC_FOOD:
        return "Consumable";
    case IC_GOLD:
        return "Gold";
    case IC_QUEST:
        return "Special";
    case IC_KEY:
        return "Key";
    default:
        // Categories without a word of their own are named by the skill the item requires, "n/a"
        // when it requires none.
        return item.Skill_Req == 0 ? "n/a" : Skill(item.Skill_Req);
    }
}

const char* Verb(int category) {
    switch (category) {
    case IC_SCROLL:
    case IC_NOTE:
        return "READ";
    case IC_POTION:
        return "DRINK";
    case IC_REAGENT:
    case IC_REACTANT:
        return "MIX";
    case IC_FOOD:
        return "CONSUME";
    default:
        return "USE";
    }
}

// A signed modifier with its word: "+2 ToHit", "-2 ToHit".
std::string Signed(int n, const char* word) {
    // A negative number brings its own minus sign, so Plus is needed just for gains. Callers skip
    // 0, and the word must begin with its own space.
    return (n > 0 ? Plus(n) : std::to_string(n)) + word;
}

// One row below the category row: a plain centred text, a label-value pair, or the weight
// pair whose value is placed as if " lbs" were not there.
struct TRow {
    enum Kind { PLAIN, PAIR, WEIGHT, RIGHT_CLICK } kind = PLAIN;
    std::string text; // the plain text, the label, or the verb
    std::string value;
    TColour colour = WHITE;
};

// Lists the rows under the category in the order they are drawn, top to bottom. Each entry counts
// toward the box height, even one whose text is empty. An unidentified item gets the weight, a "?"
// for its value and possibly nothing else, so there are at least two rows.
std::vector<TRow> Rows(const TItem& item, bool identified, bool price_row, int price) {
    std::vector<TRow> rows;
    auto plain = [&](std::string text, TColour colour) { rows.push_back({TRow::PLAIN, std::move(text), "", colour}); };
    auto pair = [&](std::string label, std::string value, TColour colour) {
        rows.push_back({TRow::PAIR, std::move(label), std::move(value), colour});
    };
    if (identified) {
        if (item.Item_Category == IC_WAND) plain("Charges: " + std::to_string(item.Charges), CHARGE);
        if (item.Description == "Lantern") plain("Turns Remaining: " + std::to_string(item.Charges), CHARGE);
        // A skill number that names no skill shows no row at all.
        if (item.Skill_Effected > 0 && item.Skill_Effected < static_cast<int>(Skill_Name.size())) {
            const std::string name = Skill(item.Skill_Effected);
            const int m = item.Skill_Mod;
            // A modifier of 0 still adds a row, with empty text, which shows as a blank line.
            plain(m > 0 ? name + " " + Plus(m) : m < 0 ? name + " " + std::to_string(m) : "", m < 0 ? LOSS : GAIN);
        }
        if (item.Attribute_Effected > 0) {
            const int a = item.Attribute_Effected;
            // Unlike the skill row, a number above 8 keeps its row with the name left empty; the
            // test keeps it from indexing past the table.
            const std::string name = a < static_cast<int>(ATTRIBUTE_NAME.size())
                                         ? std::string(ATTRIBUTE_NAME[static_cast<std::size_t>(a)])
                                         : "";
            const int m = item.Attribute_Mod;
            plain(m > 0   ? "[Attribute] " + name + " " + Plus(m)
                  : m < 0 ? "[Attribute] " + name + " " + std::to_string(m)
                          : "",
                  m < 0 ? LOSS : GAIN);
        }
        if (item.Base_Damage > 0) pair("Base Damage: ", std::to_string(item.Base_Damage), LABEL);
        if (item.Base_AR > 0) pair("Base Armor Rating: ", std::to_string(item.Base_AR), LABEL);
        if (item.Max_HP_Mod > 0) plain(Plus(item.Max_HP_Mod) + " Hit Points", POOL);
        if (item.Max_Mana_Mod > 0) plain(Plus(item.Max_Mana_Mod) + " Mana Points", POOL);
        if (item.ToHit_Mod != 0) plain(Signed(item.ToHit_Mod, " ToHit"), item.ToHit_Mod > 0 ? GAIN : LOSS);
        if (item.Damage_Mod != 0) plain(Signed(item.Damage_Mod, " Damage"), item.Damage_Mod > 0 ? GAIN : LOSS);
        if (item.AR_Mod != 0) plain(Signed(item.AR_Mod, " Armor Rating"), item.AR_Mod > 0 ? GAIN : LOSS);
        if (item.Resistance > 0) {
            constexpr std::array<const char*, 5> RESIST = {"", "Resist Elements +20%", "Resist Toxins +20%",
                                                           "Resist Magick +20%", "Resist Disease +20%"};
            // The table covers 1 to 4; a higher number must not index it and gives a blank row
            // instead.
            plain(item.Resistance < 5 ? RESIST[static_cast<std::size_t>(item.Resistance)] : "", {255, 0, 255});
        }
        if (item.Effect > 0) {
            plain(item.Effect == 3 ? "Poisoned" : item.Effect == 7 ? "Gravedigger's Light" : "", {0, 255, 255});
        }
    }
    rows.push_back({TRow::WEIGHT, "Weight: ", round(item.Weight), LABEL});
    pair("Value: ", identified ? std::to_string(item.Value) : "?", LABEL);
    if (identified && price_row) pair("Merchant's Price: ", std::to_string(price), {255, 180, 0});
    const int focus = Pointer.Focus;
    const bool usable = !item.Script.empty() || item.Item_Category == IC_REAGENT || item.Item_Category == IC_REACTANT;
    // The right-click hint needs an identified item that has a script or can be mixed, a pointer
    // over the pack or on a focus code from the quick slots up, and no trade window open.
    if (identified && (focus == FOCUS_PACK || focus >= FIRST_QUICK_SLOT) && Sys && Sys->WINDOW_TRADE == 0 && usable)
        rows.push_back({TRow::RIGHT_CLICK, Verb(item.Item_Category), "", VERB});
    return rows;
}

void Colour(TColour c) {
    gfx::SetColor(c.r, c.g, c.b);
}

// A label and its value centred as one line on c; the value in white.
void Draw_Pair(const std::string& label, const std::string& value, const std::string& shown_value, TColour colour,
               int c, int r) {
    // The label starts half the joint width left of c, and the value starts where the label ends.
    // With a label 60 wide, a value 40 wide and c at 400, the label starts at 350 and the value at
    // 400 - 20 + 30 = 410. Halving odd widths can move this by a pixel. Extra text in shown_value
    // is not measured and hangs out to the right.
    Colour(colour);
    gfx::DrawText(label, static_cast<float>(c - gfx::TextWidth(label + value) / 2), static_cast<float>(r));
    Colour(WHITE);
    gfx::DrawText(shown_value, static_cast<float>(c - gfx::TextWidth(value) / 2 + gfx::TextWidth(label) / 2),
                  static_cast<float>(r));
}

} // namespace

int Attach_Query_To_Mouse(const TItemPtr& item_ptr, int showPrice) {
    if (!item_ptr || item_ptr->Description.empty() || Held_Item) return 0;
    TItem& item = *item_ptr;

    const int price = item.Cost(Player ? static_cast<float>(Player->NET_SKILL[SK_MERCANTILE]) : 0.0f);
    const bool identified = Player && Player->Ability_ID(item.Rarity) == 1;
    // This writes to the item itself, not to a copy, so pointing at an item is enough to change
    // it. Without a player nothing is identified.
    if (identified) item.Rarity = 1;

    // Developer help shows the real name of an unidentified item, but the category and the rows
    // below still follow what the player knows.
    const bool dev = Sys && Sys->DEVHELP == 1;
    std::string title = "Unknown";
    if (dev)
        title = item.Description;
    else if (identified)
        title = item.Item_Category == IC_WAND ? item.Description + " [" + std::to_string(item.Spell_Power) + "]"
                                              : item.Description;
    const std::string category = identified ? Category_Text(item) : "?";
    const std::vector<TRow> rows = Rows(item, identified, showPrice != 0, price);

    gfx::SetImageFont(LabelFont);
    const int title_w = gfx::TextWidth(title);
    gfx::SetImageFont(GameFont);
    // The title and the category can widen the box; the other rows are not measured and rely on
    // the minimum. A short title gives 155 + 14 = 169, a title 200 wide gives 214.
    const int W = std::max({MIN_WIDTH, gfx::TextWidth("Category: " + category), title_w}) + 14;
    // The weight and value rows are always there; every other row grows the box.
    const int H = BASE_HEIGHT + ROW_GROWTH * (static_cast<int>(rows.size()) - 2);

    const int X = Pointer.X, Y = Pointer.Y;
    // The box sits right of and below the pointer, and flips to the other side near the right or
    // bottom edge. With W at 169, a pointer at 600 puts it at 606, while one at 700 puts it at
    // 537, ending at 706. With H at 76, a pointer at height 550 puts the top at 472.
    const int x = X < SCREEN_W - W ? X + 6 : X - W + 6;
    const int y = Y < SCREEN_H - (H + 6) ? Y + 6 : Y - (H + 2);

    gfx::SetAlpha(0.9f);
    gfx::SetColor(15, 15, 70);
    gfx::DrawRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(W), static_cast<float>(H));
    GUI_SHADE(x, y, W - 1, H - 1);
    gfx::SetAlpha(1.0f);

    gfx::SetImageFont(LabelFont);
    // The dark copy, one pixel right and down, must be drawn before the white title so that it
    // lies beneath as a shadow.
    gfx::SetColor(5, 5, 5);
    gfx::DrawText(title, static_cast<float>(x + 1 + (W - title_w) / 2), static_cast<float>(y + 7));
    Colour(WHITE);
    gfx::DrawText(title, static_cast<float>(x + (W - title_w) / 2), static_cast<float>(y + 6));

    gfx::SetImageFont(GameFont);
    const int cx = x + W / 2;
    // Rows step by 15 but the box grows by 14, so each added row takes a pixel from the bottom
    // margin: two rows put the last at 55 in a box of 76, five put it at 100 in a box of 118.
    int r = y + 25;
    Draw_Pair("Category: ", category, category, LABEL, cx, r);
    for (const TRow& row : rows) {
        r += ROW_SPACING;
        switch (row.kind) {
        case TRow::PLAIN:
            Colour(row.colour);
            gfx::DrawText(row.text, static_cast<float>(cx - gfx::TextWidth(row.text) / 2), static_cast<float>(r));
            break;
        case TRow::PAIR:
            Draw_Pair(row.text, row.value, row.value, row.colour, cx, r);
            break;
        case TRow::WEIGHT:
            // The centre moves 10 pixels left to make room for " lbs", which Draw_Pair leaves out
            // of its centring.
            Draw_Pair(row.text, row.value, row.value + " lbs", row.colour, cx - 10, r);
            break;
        case TRow::RIGHT_CLICK: {
            // The measured text ends in a space that is not drawn, which leaves the gap before the
            // verb. With W at 169, t at 90 and a verb 35 wide, o is 22 and the verb starts at x +
            // 112.
            const int t = gfx::TextWidth("Right-click to ");
            const int o = (W - (t + gfx::TextWidth(row.text))) / 2;
            Colour(WHITE);
            gfx::DrawText("Right-click to", static_cast<float>(x + o), static_cast<float>(r));
            Colour(row.colour);
            gfx::DrawText(row.text, static_cast<float>(x + o + t), static_cast<float>(r));
            break;
        }
        }
    }
    if (dev)
        gfx::DrawText("Rarity:" + std::to_string(item.Rarity), static_cast<float>(X + 10), static_cast<float>(Y - 10));
    return 0;
}

int Tooltip_Slot() {
    const int focus = Pointer.Focus;
    // From 71 up, the focus code is itself the slot number; a pack cell has to be worked out from
    // the pointer's position.
    if (focus >= 71 && focus <= SLOT_LAST) return focus;
    if (focus == FOCUS_PACK && GUI_Inventory) return Pack_Slot_At(*GUI_Inventory, Pointer.X, Pointer.Y);
    return 0;
}

void Slot_Tooltip() {
    // Slot 0 means none, and the size test guards the index should the inventory be shorter. An
    // empty slot is turned away by Attach_Query_To_Mouse.
    const int slot = Tooltip_Slot();
    if (slot > 0 && slot < static_cast<int>(Player_Inventory.size()))
        Attach_Query_To_Mouse(Player_Inventory[static_cast<std::size_t>(slot)], 0);
}

} // namespace qv
