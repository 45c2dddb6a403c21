// The player with a sword, a shield and a helm, drawn with the game's own pictures: the
// layers come from Overlay_Update and the figure step draws them over the body in the
// order of the facing, at the cells of the body frame. The frames of a swing in every
// facing are kept as a golden picture, so that a change of the art or of the placing
// shows.
#include "tests/render/figure_fixture.h"
#include "tests/support/golden_picture.h"

#include "animation/effects.h"
#include "animation/screen_fx.h"
#include "platform/fs.h"
#include "platform/pixmap.h"
#include "render/player_figure.h"
#include "tests/support/content_skip.h"
#include "turns/use_item.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace qv;
namespace gfx = plat::gfx;

const std::string ART_DIR = QV_BINARY_DIR "/content/art/";

class EquippedFigure : public qvtest::FigureTest {
protected:
    EquippedFigure() {
        kept_path_ = GFXpath;
        GFXpath = ART_DIR;
        Map_Tile[Player->Tile].Shader = Packed(255, 255, 255);
    }
    ~EquippedFigure() override { GFXpath = kept_path_; }

    static bool Built() { return plat::fs::FileType(ART_DIR + "player.png") == plat::fs::FILETYPE_FILE; }

    // The body as start-up loads it, and the three pieces worn.
    static void Dress() {
        Player_GFX = gfx::LoadAnimImage(ART_DIR + "player.png", 52, 52, 0, 216);
        ASSERT_TRUE(Player_GFX);
        gfx::SetImageHandle(Player_GFX, 0, 26);
        Wear(SLOT_HELM, "Iron Half-Helm").Base_AR = 3;
        Wear(SLOT_WEAPON, "Long Sword").Skill_Req = SK_SWORDS;
        TItem& shield = Wear(SLOT_OFF_HAND, "Large Steel Shield");
        shield.Base_AR = 3;
        shield.Skill_Req = SK_SHIELDS;
        Overlay_Update();
    }
    static TItem& Wear(int slot, const std::string& name) {
        auto item = std::make_shared<TItem>();
        item->Description = name;
        Player_Inventory[slot] = item;
        return *item;
    }

    // The pictures drawn by the figure's step, by file name, with their cells and places.
    static std::vector<std::tuple<std::string, int, float, float>> Figure_Draws() {
        plat::gfx::ClearDrawLog();
        Cell_Player_Figure(Cell_At(8, 18, 0, 0));
        std::vector<std::tuple<std::string, int, float, float>> out;
        for (const auto& d : Images()) {
            const std::string name(d.name);
            out.emplace_back(name.substr(name.rfind('/') + 1), d.frame, d.x, d.y);
        }
        return out;
    }

    std::string kept_path_;
};

TEST_F(EquippedFigure, SwordShieldAndHelmAreDrawnOverTheBody) {
    QV_SKIP_WITHOUT_CONTENT(Built()) << "pictures not built in " << ART_DIR;
    Dress();
    ASSERT_EQ(COL_Helm, 1);
    ASSERT_EQ(COL_Weapon, 3);
    ASSERT_EQ(COL_Shield, 4);
    // Standing, ready and the five frames of the swing; facing north to south-east the
    // shield lies under the sword, facing south to north-west over it.
    for (int facing = 1; facing <= 8; ++facing)
        for (int frame : {11, 12, 13, 14, 15, 16, 17}) {
            SCOPED_TRACE("facing " + std::to_string(facing) + " frame " + std::to_string(frame));
            Player->Facing = facing;
            Player->Frame = frame;
            const int body = frame + 27 * (facing - 1), hand = frame + 20 * (facing - 1);
            std::vector<std::tuple<std::string, int, float, float>> expected = {
                {"player.png", body, 260.0f, 234.0f},
                {"ol_helm.png", body, 260.0f, 234.0f},
            };
            if (facing <= 4) {
                expected.emplace_back("ol_shield.png", hand, 260.0f, 234.0f);
                expected.emplace_back("ol_sword.png", hand, 260.0f, 234.0f);
            } else {
                expected.emplace_back("ol_sword.png", hand, 260.0f, 234.0f);
                expected.emplace_back("ol_shield.png", hand, 260.0f, 234.0f);
            }
            EXPECT_EQ(Figure_Draws(), expected);
        }
}

// Every facing a row, standing then the ready stance and the swing; the pixels drawn by the
// real rasteriser from the built pictures.
TEST_F(EquippedFigure, TheSwingInEveryFacingAsTheStoredPicture) {
    QV_SKIP_WITHOUT_CONTENT(Built()) << "pictures not built in " << ART_DIR;
    Dress();
    gfx::SetRasterEnabled(true);
    constexpr int FRAMES[] = {11, 12, 13, 14, 15, 16, 17};
    // The sword's 78-pixel cell reaches 13 pixels left of the body's and 26 above it.
    constexpr int CELL = 78, LEFT = 260 - 13, TOP = 234 - 26 - 26;
    auto strip = plat::CreatePixmap(CELL * static_cast<int>(std::size(FRAMES)), CELL * 8);
    for (int facing = 1; facing <= 8; ++facing)
        for (std::size_t i = 0; i < std::size(FRAMES); ++i) {
            Player->Facing = facing;
            Player->Frame = FRAMES[i];
            gfx::Cls();
            Cell_Player_Figure(Cell_At(8, 18, 0, 0));
            auto cell = gfx::GrabPixmap(LEFT, TOP, CELL, CELL);
            ASSERT_TRUE(cell);
            for (int y = 0; y < CELL; ++y)
                for (int x = 0; x < CELL; ++x)
                    plat::WritePixel(*strip, static_cast<int>(i) * CELL + x, (facing - 1) * CELL + y,
                                     plat::ReadPixel(*cell, x, y));
        }
    EXPECT_TRUE(qvtest::MatchesGolden("player_sword_shield_helm", *strip));
}

// The torch lit and put out: the frame that each presents shows the off hand as it now is,
// and a thrown weapon used up leaves the weapon hand bare.
TEST_F(EquippedFigure, TheCallersReachTheLayers) {
    QV_SKIP_WITHOUT_CONTENT(Built()) << "pictures not built in " << ART_DIR;
    Dress();
    auto drawn = [](const char* file) {
        for (const auto& d : Images())
            if (std::string(d.name).ends_with(file)) return true;
        return false;
    };
    plat::gfx::ClearDrawLog();
    Player->TorchOn();
    EXPECT_EQ(COL_Shield, OFF_TORCH);
    EXPECT_TRUE(drawn("/ol_torch.png"));
    EXPECT_FALSE(drawn("/ol_shield.png"));
    plat::gfx::ClearDrawLog();
    Player->TorchOff();
    EXPECT_EQ(COL_Shield, OFF_SHIELD);
    EXPECT_TRUE(drawn("/ol_shield.png"));
    EXPECT_FALSE(drawn("/ol_torch.png"));
    TScreenFX::List.clear();

    TItem& spear = Wear(SLOT_WEAPON, "Iron Spear");
    spear.Skill_Req = SK_THROWN;
    spear.Quantity = 1;
    Overlay_Update();
    ASSERT_EQ(COL_Weapon, HAND_SPEAR);
    Reduce_Quantity(SLOT_WEAPON);
    EXPECT_EQ(COL_Weapon, 0);
}

} // namespace
