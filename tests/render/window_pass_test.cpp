// The windows over the heads-up display: the pack window, the trade screen's grids, then
// the equipment, statistics, container, spell book and mixer windows in that order, and the
// pick under the pointer that an open container takes away.
#include "tests/render/hud_fixture.h"

#include "creatures/entity_support.h"
#include "dialogue/merchant_stock.h"
#include "dialogue/trade_mode.h"
#include "magic/spell_windows.h"
#include "render/hud.h"
#include "ui/popup_outline.h"
#include "ui/windows.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace qv;
namespace gfx = plat::gfx;

// Checks what Trade_Grids and Window_Pass leave in the draw log and in the pick globals. A test
// sets the global window pointers and the trade flag, runs the passes, then finds the draws by the
// names it gave its pictures. Where both passes run, Trade_Grids goes first. The trade positions
// expected below follow from two grids of 7 x 10 cells, 42 pixels a cell, the merchant's 470
// pixels right of the player's.
class WindowPass : public qvtest::HudTest {
protected:
    // Keeps the icon sheet that the trade grid test replaces, so that the destructor can put it
    // back.
    WindowPass() : icons_(Item_Icons) {}
    // These are globals that outlive the test object: a merchant or picture left in them would
    // still be there for the next test in the process.
    ~WindowPass() override {
        Item_Icons = icons_;
        Merchant = nullptr;
        Trade_Menu = nullptr;
        Inventory_Window = nullptr;
    }
    // Every window open and past its opening outline, each showing a picture of its own
    // name.
    void Open_All() {
        GUI_Inventory = std::make_shared<TInventory>();
        GUI_Inventory->GFX = Picture("pack", 315, 440, 1);
        GUI_Inventory->PopUpLoop = POPUP_FRAMES;
        GUI_Paperdoll = std::make_shared<TPaperdoll>();
        GUI_Paperdoll->GFX = Picture("equipment", 220, 410, 1);
        GUI_Paperdoll->PopUpLoop = POPUP_FRAMES;
        GUI_Stats = std::make_shared<TStats>();
        GUI_Stats->Stats_Window = Picture("statistics", 300, 400, 1);
        GUI_Stats->PopUpLoop = POPUP_FRAMES;
        // The container and the mixer are given no PopUpLoop, yet are expected in the log after
        // one pass; the other four have theirs set to the end first.
        GUI_Container = std::make_shared<TContainer>();
        GUI_Container->Container_Window = Picture("container", 220, 110, 1);
        GUI_Spell = std::make_shared<TSpell_Selector>();
        GUI_Spell->Spell_Tablet = Picture("spell book", 300, 300, 1);
        GUI_Spell->PopUpLoop = POPUP_FRAMES;
        GUI_Mixer = std::make_shared<TMixer>();
        GUI_Mixer->Mixer_Window = Picture("mixer", 160, 190, 1);
    }
    // The windows and the trade panel in the order drawn, each by its first draw.
    static std::vector<std::string> Order() {
        std::vector<std::string> out;
        auto add = [&](const std::string& name) {
            // A window may log several images, so a name counts at its first sight only: pack,
            // trade, pack gives pack, trade.
            if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
        };
        for (const auto& d : gfx::DrawLog()) {
            // For a text draw the name holds the words written, so without this a text reading
            // "trade" would pass for the panel.
            if (d.kind != gfx::DrawKind::Image) continue;
            for (const char* name : {"pack", "trade", "equipment", "statistics", "container", "spell book", "mixer"})
                if (d.name == name) add(name);
        }
        return out;
    }
    plat::gfx::ImagePtr icons_;
};

TEST_F(WindowPass, WindowsStackInTheirFixedOrder) {
    Open_All();
    Sys->WINDOW_TRADE = 1;
    Merchant = std::make_shared<TMerchant>();
    Trade_Menu = Picture("trade", 150, 430, 1);
    Trade_Grids();
    Window_Pass();
    EXPECT_EQ(Order(), (std::vector<std::string>{"pack", "trade", "equipment", "statistics", "container", "spell book",
                                                 "mixer"}));

    // Each alone draws only itself.
    GUI_Inventory = nullptr;
    GUI_Paperdoll = nullptr;
    GUI_Container = nullptr;
    GUI_Spell = nullptr;
    // Merchant and Trade_Menu stay set, so the flag alone has to keep the trade panel out.
    Sys->WINDOW_TRADE = 0;
    // Otherwise the names from the first run would still be found by Order.
    gfx::ClearDrawLog();
    Trade_Grids();
    Window_Pass();
    EXPECT_EQ(Order(), (std::vector<std::string>{"statistics", "mixer"}));
}

TEST_F(WindowPass, OnlyAnOpenContainerTakesThePickAway) {
    const auto creature = std::make_shared<TEntity>();
    const struct {
        const char* what;
        bool container, others;
        bool pick_stands;
    } cases[] = {
        {"no window", false, false, true},
        {"equipment, statistics, spell book and mixer", false, true, true},
        {"a container", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GUI_Container = c.container ? std::make_shared<TContainer>() : nullptr;
        GUI_Paperdoll = c.others ? std::make_shared<TPaperdoll>() : nullptr;
        GUI_Stats = c.others ? std::make_shared<TStats>() : nullptr;
        GUI_Spell = c.others ? std::make_shared<TSpell_Selector>() : nullptr;
        GUI_Mixer = c.others ? std::make_shared<TMixer>() : nullptr;
        // Set again for each case, because a pass with a container open clears the tile and the
        // entity.
        HL_Tile = 1234;
        HL_Layer = HL_LAYER_OBJECT;
        HL_Entity = creature;
        Window_Pass();
        EXPECT_EQ(HL_Tile, c.pick_stands ? 1234 : 0);
        EXPECT_EQ(HL_Entity, c.pick_stands ? creature : nullptr);
        // The layer keeps its value even when the pick is taken away, so it can't be used to tell
        // whether there is a pick.
        EXPECT_EQ(HL_Layer, HL_LAYER_OBJECT);
    }
}

TEST_F(WindowPass, TradeGridsLinesGoldAndIcons) {
    Sys->WINDOW_TRADE = 1;
    Merchant = std::make_shared<TMerchant>();
    Merchant->Gold = 1234; // 28 pixels: h = 14
    Player->Gold = 567;    // 21 pixels: h = 10
    Inventory_Window = Picture("grid_frame", 315, 440, 1);
    Item_Icons = Picture("icons", 42, 42, 10);
    Player_Inventory.assign(PLAYER_INVENTORY_ENTRIES, nullptr);
    // Each slot gets an item of its own; one item shared by all would give every slot the same
    // description and icon.
    for (auto& item : Player_Inventory) item = std::make_shared<TItem>();
    // The grid starts at index 1: index n lies in column (n - 1) % 7 and row (n - 1) / 7, so index
    // 0 has no cell.
    Player_Inventory[0]->Description = "never shown";
    Player_Inventory[1]->Description = "first";
    Player_Inventory[70]->Description = "over the gold";
    Player_Inventory[71]->Description = "worn, not in the grid";
    Player_Inventory[2]->Icon = 3; // no description: an empty slot
    Merchant->item[0] = std::make_shared<TItem>();
    // Drawn although it has no description: a merchant's slot is filled by having an item at all.
    // Index 0 is left out here too.
    Merchant->item[8] = std::make_shared<TItem>();
    GUI_Paperdoll = std::make_shared<TPaperdoll>();
    Trade_Grids();

    const auto frames = Named("grid_frame");
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(std::make_tuple(frames[0].x, frames[0].y, frames[1].x, frames[1].y),
              std::make_tuple(5.0f, 20.0f, 475.0f, 20.0f));
    const auto texts = Of(gfx::DrawKind::Text);
    ASSERT_EQ(texts.size(), 4u);
    // In draw order: both dark shadows first, then both bright texts one pixel up and left. The
    // shadow starts at the centre less h: 290 - 10 = 280 and 760 - 14 = 746.
    const struct {
        const char* text;
        float x, y;
        int r;
    } gold[] = {{"567", 280, 435, 5}, {"1234", 746, 435, 5}, {"567", 279, 434, 255}, {"1234", 745, 434, 255}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(texts[i].name, gold[i].text);
        EXPECT_EQ(std::make_tuple(texts[i].x, texts[i].y, texts[i].r),
                  std::make_tuple(gold[i].x, gold[i].y, gold[i].r));
    }
    // Six inner uprights and nine inner rows a grid, faint and dark.
    std::vector<float> uprights, rows;
    for (const auto& l : Of(gfx::DrawKind::Line)) {
        EXPECT_EQ(l.alpha, 0.5f);
        EXPECT_EQ(l.r, 5);
        if (l.x == l.x2) {
            uprights.push_back(l.x);
            EXPECT_EQ(std::make_tuple(l.y, l.y2), std::make_tuple(31.0f, 448.0f));
        } else {
            rows.push_back(l.y);
            // A row line spans the whole grid: 7 x 42 = 294.
            EXPECT_EQ(l.x2 - l.x, 294.0f);
        }
    }
    EXPECT_EQ(uprights, (std::vector<float>{57, 99, 141, 183, 225, 267, 527, 569, 611, 653, 695, 737}));
    // Each height comes twice, once for each grid, as both grids share their rows.
    EXPECT_EQ(rows, (std::vector<float>{72, 72, 114, 114, 156, 156, 198, 198, 240, 240, 282, 282, 324, 324, 366, 366,
                                        408, 408}));
    // The player's items faint under the equipment window, the merchant's in full.
    const auto icons = Named("icons");
    // Slots are walked once for both sides, so the merchant's icon falls between the player's two.
    // Index 70 is column 6, row 9: 36 + 6 x 42 = 288 and 51 + 9 x 42 = 429. The merchant's index 8
    // is column 0, row 1: 36 + 470 = 506 and 51 + 42 = 93.
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_EQ(std::make_tuple(icons[0].x, icons[0].y, icons[0].alpha), std::make_tuple(36.0f, 51.0f, 0.3f));
    EXPECT_EQ(std::make_tuple(icons[1].x, icons[1].y, icons[1].alpha), std::make_tuple(506.0f, 93.0f, 1.0f));
    EXPECT_EQ(std::make_tuple(icons[2].x, icons[2].y, icons[2].alpha), std::make_tuple(288.0f, 429.0f, 0.3f));
    // The last icon was drawn at 0.3, so the alpha has to be put back or whatever is drawn next
    // would be faint too.
    EXPECT_EQ(gfx::GetAlpha(), 1.0f);
}

TEST_F(WindowPass, NothingOpenDrawsNothing) {
    Trade_Grids();
    Window_Pass();
    // Looks at the whole log, so a stray line or text fails as well as a picture.
    EXPECT_TRUE(gfx::DrawLog().empty());
}

} // namespace
