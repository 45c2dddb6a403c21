// Overlay_Update: the kind of each equipment layer from the worn items and the torch, and
// the sheet each kind reads, read only when a kind changes to one that is drawn. The
// sheets are blank pictures of the right size written to a scratch folder under the
// game's own file names, so the draw log and the loaded names tell them apart.
#include "tests/support/game_test.h"
#include "tests/support/temp_home.h"

#include "animation/effects.h"
#include "animation/overlay_layers.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "items/item.h"
#include "platform/gfx.h"
#include "platform/pixmap.h"
#include "shell/framework/tw_framework.h"
#include "shell/startup_assets.h"

#include <memory>
#include <string>

namespace {

using namespace qv;
namespace gfx = plat::gfx;

// Every sheet with its cell size and count, as the game reads it.
struct SheetFile {
    const char* file;
    int cell, cells;
};
constexpr SheetFile SHEETS[] = {
    {"ol_helm.png", 52, 216},   {"ol_coif.png", 52, 216},     {"ol_wizhat.png", 52, 216},
    {"OL_Boots.png", 52, 216},  {"OL_CLegs.png", 52, 216},    {"OL_PLegs.png", 52, 216},
    {"OL_LJerk.png", 52, 216},  {"OL_LHauberk.png", 52, 216}, {"OL_CJerk.png", 52, 216},
    {"OL_TPlate.png", 52, 216}, {"ol_bow.png", 52, 144},      {"ol_dagger.png", 52, 160},
    {"ol_sword.png", 78, 160},  {"ol_bludge.png", 78, 160},   {"ol_mace.png", 78, 160},
    {"ol_staff.png", 78, 160},  {"ol_spear.png", 78, 160},    {"ol_cleave.png", 78, 160},
    {"ol_torch.png", 52, 160},  {"ol_lantern.png", 52, 160},  {"ol_lantern_off.png", 52, 160},
    {"ol_shield.png", 52, 160}, {"ol_shield2.png", 52, 160},
};

class OverlayUpdate : public qvtest::GameTest {
protected:
    static void SetUpTestSuite() {
        folder_ = std::make_unique<qvtest::TempDir>();
        for (const SheetFile& s : SHEETS) {
            // Eight rows of facings, as many cells a row as a facing has frames.
            auto pm = plat::CreatePixmap(s.cell * s.cells / 8, s.cell * 8);
            ASSERT_TRUE(plat::SavePixmapPNG(*pm, *folder_ / s.file, 1)) << s.file;
        }
    }
    static void TearDownTestSuite() { folder_.reset(); }

    OverlayUpdate() {
        kept_path_ = GFXpath;
        GFXpath = folder_->Path() + "/";
        Player = std::make_shared<TEntity>();
    }
    ~OverlayUpdate() override { GFXpath = kept_path_; }

    static TItem& Put(int slot, const std::string& name) {
        auto item = std::make_shared<TItem>();
        item->Description = name;
        Player_Inventory[slot] = item;
        return *item;
    }
    static void Take_Off(int slot) { Player_Inventory[slot] = std::make_shared<TItem>(); }
    static void Torch(bool lit) {
        if (lit)
            SetBit(Player->Light, ENT_LIGHT_TORCH);
        else
            ClearBit(Player->Light, ENT_LIGHT_TORCH);
    }
    static std::string Loaded(const std::shared_ptr<gfx::Image>& sheet) {
        if (!sheet) return "";
        return sheet->name.substr(sheet->name.rfind('/') + 1);
    }

    static inline std::unique_ptr<qvtest::TempDir> folder_;
    std::string kept_path_;
};

// The six places, so that a case can name the one it sets and check that the others stay bare.
struct Place {
    int slot;
    int* kind;
    std::shared_ptr<gfx::Image>* sheet;
};
const Place HEAD{SLOT_HELM, &COL_Helm, &OL_Helm};
const Place FEET{SLOT_BOOTS, &COL_Boots, &OL_Boots};
const Place LEGS{SLOT_LEGS, &COL_Legs, &OL_Legs};
const Place TORSO{SLOT_TORSO, &COL_Torso, &OL_Torso};
const Place HAND{SLOT_WEAPON, &COL_Weapon, &OL_Weapon};
const Place OFF{SLOT_OFF_HAND, &COL_Shield, &OL_Shield};
const Place ALL[] = {HEAD, FEET, LEGS, TORSO, HAND, OFF};

TEST_F(OverlayUpdate, KindAndSheetOfEveryPlaceAndItem) {
    const struct {
        Place place;
        const char* name;
        int base_ar, skill, icon, charges;
        bool torch;
        int kind;
        const char* sheet; // "" for none read
    } cases[] = {
        // Nothing worn, torch out.
        {OFF, "", 0, 0, 0, 0, false, 0, ""},
        // Head: armour above 2 is a helm; "Coif" and then "Wizard's Hat" in the name win,
        // letter case as written.
        {HEAD, "Iron Half-Helm", 3, 5, 57, 0, false, 1, "ol_helm.png"},
        {HEAD, "Iron Skullcap", 2, 5, 63, 0, false, 0, ""},
        {HEAD, "Chainmail Coif", 2, 5, 58, 0, false, 2, "ol_coif.png"},
        {HEAD, "Steel Chainmail Coif", 3, 5, 58, 0, false, 2, "ol_coif.png"},
        {HEAD, "chainmail coif", 2, 5, 58, 0, false, 0, ""},
        {HEAD, "Grand Master Wizard's Hat", 0, 0, 59, 0, false, 3, "ol_wizhat.png"},
        {HEAD, "Steel wizard's hat", 3, 0, 59, 0, false, 1, "ol_helm.png"},
        {HEAD, "Wizard's Hat with a Coif", 1, 0, 59, 0, false, 3, "ol_wizhat.png"},
        // Feet: Heavy Armor boots only.
        {FEET, "Chainmail Boots", 2, SK_HEAVY_ARMOR, 96, 0, false, 1, "OL_Boots.png"},
        {FEET, "Leather Boots", 1, SK_LIGHT_ARMOR, 95, 0, false, 0, ""},
        {FEET, "Heavy Boots", 9, SK_SHIELDS, 96, 0, false, 0, ""},
        // Weapon hand: the skill, then the names in their order.
        {HAND, "Short Bow", 0, SK_BOW, 40, 0, false, 1, "ol_bow.png"},
        {HAND, "Iron Dagger", 0, SK_SHORT_BLADED, 0, 0, false, 2, "ol_dagger.png"},
        {HAND, "Long Sword", 0, SK_SWORDS, 7, 0, false, 3, "ol_sword.png"},
        {HAND, "Iron Warhammer", 0, SK_BLUDGEONING, 30, 0, false, 4, "ol_bludge.png"},
        {HAND, "Skullsplitter", 0, SK_BLUDGEONING, 30, 0, false, 4, "ol_bludge.png"},
        {HAND, "Iron Hand Axe", 0, SK_CLEAVING, 20, 0, false, 8, "ol_cleave.png"},
        {HAND, "Machete", 0, SK_CLEAVING, 5, 0, false, 3, "ol_sword.png"},
        {HAND, "Iron Mace", 0, SK_BLUDGEONING, 25, 0, false, 5, "ol_mace.png"},
        {HAND, "Wooden Cudgel", 0, SK_BLUDGEONING, 26, 0, false, 5, "ol_mace.png"},
        {HAND, "Skullcrusher", 0, SK_SWORDS, 26, 0, false, 5, "ol_mace.png"},
        {HAND, "Birch Quarterstaff", 0, SK_BLUDGEONING, 33, 0, false, 6, "ol_staff.png"},
        {HAND, "Iron Spear", 0, SK_THROWN, 35, 0, false, 7, "ol_spear.png"},
        {HAND, "Harpoon", 0, SK_THROWN, 36, 0, false, 7, "ol_spear.png"},
        {HAND, "iron spear", 0, SK_THROWN, 35, 0, false, 0, ""},
        {HAND, "Iron Throwing Dart", 0, SK_THROWN, 3, 0, false, 0, ""},
        {HAND, "Stone", 0, SK_THROWN, 180, 0, false, 0, ""},
        {HAND, "Spiked Gauntlet", 0, SK_UNARMED_COMBAT, 92, 0, false, 0, ""},
        {HAND, "Machete Spear", 0, SK_BOW, 5, 0, false, 3, "ol_sword.png"},
        // Off hand: shields by armour, then the lit torch, then a lantern by its oil.
        {OFF, "Large Steel Shield", 3, SK_SHIELDS, 72, 0, false, 4, "ol_shield.png"},
        {OFF, "Cracked Shield", 0, SK_SHIELDS, 75, 0, false, 4, "ol_shield.png"},
        {OFF, "Tower Shield", 4, SK_SHIELDS, 73, 0, false, 5, "ol_shield2.png"},
        {OFF, "Tower Shield", 4, SK_SHIELDS, 73, 0, true, 1, "ol_torch.png"},
        {OFF, "", 0, 0, 0, 0, true, 1, "ol_torch.png"},
        {OFF, "Lantern", 0, 0, 112, 0, false, 3, "ol_lantern_off.png"},
        {OFF, "Lantern", 0, 0, 112, 0, true, 3, "ol_lantern_off.png"},
        {OFF, "Lantern", 0, 0, 112, -4, false, 3, "ol_lantern_off.png"},
        {OFF, "Lantern", 0, 0, 112, 1, false, 2, "ol_lantern.png"},
        {OFF, "Lantern", 0, 0, 112, 250, true, 2, "ol_lantern.png"},
        {OFF, "lantern", 0, 0, 112, 5, false, 4, "ol_shield.png"},
        {OFF, "Old Lantern", 0, 0, 112, 5, true, 1, "ol_torch.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.torch ? " with the torch lit" : ""));
        Reset_Overlay_State();
        for (const Place& p : ALL) Take_Off(p.slot);
        TItem& item = Put(c.place.slot, c.name);
        item.Base_AR = c.base_ar;
        item.Skill_Req = c.skill;
        item.Icon = c.icon;
        item.Charges = c.charges;
        Torch(c.torch);

        Overlay_Update();

        EXPECT_EQ(*c.place.kind, c.kind);
        EXPECT_EQ(Loaded(*c.place.sheet), c.sheet);
        for (const Place& p : ALL)
            if (p.kind != c.place.kind) {
                EXPECT_EQ(*p.kind, 0) << "slot " << p.slot;
            }
    }
}

// Legs and torso go by the icon alone: every icon number, with the looks the rules give.
TEST_F(OverlayUpdate, LegsAndTorsoByEveryIcon) {
    auto legs_kind = [](int icon) {
        if (icon == 56 || icon == 78) return 1;
        return icon == 77 ? 2 : 0;
    };
    auto torso_kind = [](int icon) {
        switch (icon) {
        case 78:
        case 80:
        case 82:
        case 86:
        case 87:
            return 1;
        case 81:
        case 83:
            return 2;
        case 64:
        case 79:
        case 84:
        case 85:
            return 3;
        case 88:
        case 89:
            return 4;
        default:
            return 0;
        }
    };
    const char* const LEGS_FILES[] = {"", "OL_CLegs.png", "OL_PLegs.png"};
    const char* const TORSO_FILES[] = {"", "OL_LJerk.png", "OL_LHauberk.png", "OL_CJerk.png", "OL_TPlate.png"};
    for (int icon = 0; icon < 240; ++icon) {
        SCOPED_TRACE("icon " + std::to_string(icon));
        Reset_Overlay_State();
        Put(SLOT_LEGS, "Leggings").Icon = icon;
        Put(SLOT_TORSO, "Armour").Icon = icon;
        Overlay_Update();
        EXPECT_EQ(COL_Legs, legs_kind(icon));
        EXPECT_EQ(COL_Torso, torso_kind(icon));
        EXPECT_EQ(Loaded(OL_Legs), LEGS_FILES[legs_kind(icon)]);
        EXPECT_EQ(Loaded(OL_Torso), TORSO_FILES[torso_kind(icon)]);
    }
}

// The sheets' cells and handles: a 52-pixel cell by its left edge and middle row, a 78-pixel
// cell 13 pixels further left and 26 higher, so both centre on the body's cell and share its
// bottom row.
TEST_F(OverlayUpdate, SheetsAreCutAndPlacedOnTheBody) {
    Put(SLOT_HELM, "Iron Half-Helm").Base_AR = 3;
    Put(SLOT_WEAPON, "Long Sword").Skill_Req = SK_SWORDS;
    Put(SLOT_OFF_HAND, "Tower Shield").Base_AR = 4;
    Overlay_Update();
    ASSERT_TRUE(OL_Helm && OL_Weapon && OL_Shield);
    const struct {
        const std::shared_ptr<gfx::Image>& sheet;
        int cell, cells;
        float hx, hy;
    } expected[] = {{OL_Helm, 52, 216, 0, 26}, {OL_Weapon, 78, 160, 13, 52}, {OL_Shield, 52, 160, 0, 26}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.sheet->name);
        EXPECT_EQ(e.sheet->width, e.cell);
        EXPECT_EQ(e.sheet->height, e.cell);
        EXPECT_EQ(e.sheet->frames, e.cells);
        EXPECT_EQ(e.sheet->handle_x, e.hx);
        EXPECT_EQ(e.sheet->handle_y, e.hy);
    }
    Put(SLOT_WEAPON, "Short Bow").Skill_Req = SK_BOW;
    Overlay_Update();
    EXPECT_EQ(OL_Weapon->frames, 144);
    EXPECT_EQ(OL_Weapon->handle_x, 0);
    EXPECT_EQ(OL_Weapon->handle_y, 26);
}

// A sheet is read only when its kind changes to one that is drawn; a bare place keeps its
// last sheet, and the same piece put back on reads it again.
TEST_F(OverlayUpdate, SheetsAreReadOnlyWhenAKindChanges) {
    Overlay_Update();
    for (const Place& p : ALL) {
        EXPECT_EQ(*p.kind, 0);
        EXPECT_FALSE(*p.sheet) << "slot " << p.slot;
    }

    Put(SLOT_HELM, "Iron Half-Helm").Base_AR = 3;
    Put(SLOT_OFF_HAND, "Lantern").Charges = 1;
    Overlay_Update();
    const auto helm = OL_Helm, lantern = OL_Shield;
    ASSERT_TRUE(helm && lantern);
    Overlay_Update();
    EXPECT_EQ(OL_Helm, helm);
    EXPECT_EQ(OL_Shield, lantern);

    // Taken off: the layer goes, the sheet stays.
    Take_Off(SLOT_HELM);
    Overlay_Update();
    EXPECT_EQ(COL_Helm, 0);
    EXPECT_EQ(OL_Helm, helm);
    // Put back on: read again.
    Put(SLOT_HELM, "Iron Half-Helm").Base_AR = 3;
    Overlay_Update();
    EXPECT_EQ(COL_Helm, 1);
    EXPECT_NE(OL_Helm, helm);
    EXPECT_EQ(Loaded(OL_Helm), "ol_helm.png");

    // The lantern's oil runs out: the dark lantern's sheet in place of the lit one.
    Slot_Ptr(SLOT_OFF_HAND)->Charges = 0;
    Overlay_Update();
    EXPECT_EQ(COL_Shield, 3);
    EXPECT_EQ(Loaded(OL_Shield), "ol_lantern_off.png");

    // A change of the items without a call changes nothing drawn.
    Take_Off(SLOT_OFF_HAND);
    EXPECT_EQ(COL_Shield, 3);
    EXPECT_EQ(Loaded(OL_Shield), "ol_lantern_off.png");
}

// A sheet that cannot be read leaves its place without a sheet rather than showing the
// sheet of the kind worn before.
TEST_F(OverlayUpdate, AnUnreadableSheetLeavesThePlaceEmpty) {
    Put(SLOT_HELM, "Iron Half-Helm").Base_AR = 3;
    Overlay_Update();
    ASSERT_TRUE(OL_Helm);
    qvtest::TempDir empty;
    qvtest::WriteFile(empty / "ol_coif.png", "not a picture");
    GFXpath = empty.Path() + "/";
    Put(SLOT_HELM, "Chainmail Coif");
    Put(SLOT_WEAPON, "Long Sword").Skill_Req = SK_SWORDS;
    Overlay_Update();
    EXPECT_EQ(COL_Helm, 2);
    EXPECT_FALSE(OL_Helm);
    EXPECT_EQ(COL_Weapon, 3);
    EXPECT_FALSE(OL_Weapon);
}

// Without a player (before a game is set up) the torch counts as out.
TEST_F(OverlayUpdate, NoPlayerMeansNoTorch) {
    Player = nullptr;
    Overlay_Update();
    EXPECT_EQ(COL_Shield, 0);
    Put(SLOT_OFF_HAND, "Cracked Shield");
    Overlay_Update();
    EXPECT_EQ(COL_Shield, 4);
}

} // namespace
