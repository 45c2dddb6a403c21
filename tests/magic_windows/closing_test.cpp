#include "persistence/game_windows.h"
#include "platform/gfx.h"
#include "platform/pixmap.h"
#include "shell/startup_assets.h"
#include "tests/magic_windows/book_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;
using qvtest::Item;
using qvtest::Log;
namespace gfx = plat::gfx;

class WindowsClosing : public qvtest::MagicWindowTest {};

// Clearing, loading and ending a game close both windows by their own closing: the
// mixer's ingredients come back to the pack with their lines, the book's press is spent.
TEST_F(WindowsClosing, TheGamesClosingGivesTheMixersItemsBack) {
    QV_SKIP_WITHOUT_CONTENT(ArtBuilt()) << "the built pictures are missing";
    TSpell_Selector::Create();
    TMixer::Create();
    ASSERT_TRUE(GUI_Spell && GUI_Mixer);
    GUI_Mixer->Mixer_Slot[1] = Item("Empty Flask", IC_MISC);
    GUI_Mixer->Mixer_Slot[3] = Item("Sulfur", IC_REACTANT);
    Message_List.clear();
    Pointer.M1 = MOUSE_HIT;
    Close_Game_Windows();
    EXPECT_EQ(GUI_Spell, nullptr);
    EXPECT_EQ(GUI_Mixer, nullptr);
    EXPECT_EQ(Pointer.M1, MOUSE_UP);
    EXPECT_EQ(Log(), (std::vector<std::string>{"Empty Flask returned to inventory.", "Sulfur returned to inventory."}));
    EXPECT_EQ(Player_Inventory[1]->Description, "Empty Flask");
    EXPECT_EQ(Player_Inventory[2]->Description, "Sulfur");
}

// The mixer's picture at its corner, the icons centred on their slots, and on the screen
// the wells dark where the slots take the pointer.
TEST_F(WindowsClosing, TheMixerDrawsItsSlotsWhereTheyTakeThePointer) {
    QV_SKIP_WITHOUT_CONTENT(ArtBuilt()) << "the built pictures are missing";
    TMixer::Create();
    ASSERT_NE(GUI_Mixer, nullptr);
    EXPECT_EQ(GUI_Mixer->width, 159);
    EXPECT_EQ(GUI_Mixer->height, 189);
    gfx::ClearDrawLog();
    gfx::StartDrawLog();
    TMixer::Draw_Window();
    gfx::StopDrawLog();
    ASSERT_FALSE(gfx::DrawLog().empty());
    EXPECT_EQ(gfx::DrawLog()[0].kind, gfx::DrawKind::Image);
    EXPECT_FLOAT_EQ(gfx::DrawLog()[0].x, 320.0f);
    EXPECT_FLOAT_EQ(gfx::DrawLog()[0].y, 160.0f);

    gfx::SetRasterEnabled(true);
    gfx::Cls();
    TMixer::Draw_Window();
    const auto frame = gfx::GrabPixmap(0, 0, 800, 600);
    ASSERT_NE(frame, nullptr);
    plat::SavePixmapPNG(*frame, QV_BINARY_DIR "/tests/mixer_frame.png", 1);
    const auto brightness = [&](int dx, int dy) {
        const auto p = plat::ReadPixel(*frame, 320 + dx, 160 + dy);
        return static_cast<int>(((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255));
    };
    for (auto [dx, dy] : {std::pair{80, 55}, std::pair{52, 108}, std::pair{108, 108}})
        EXPECT_LT(brightness(dx, dy), 90) << dx << ", " << dy; // the wells
    EXPECT_GT(brightness(20, 175), 120);                       // the Mix button's face
    EXPECT_GT(brightness(12, 12), 100);                        // the drag grip
}

// Without its pictures neither window opens; each says so once.
TEST_F(WindowsClosing, AWindowWithoutItsPictureDoesNotOpen) {
    const std::string kept = GFXpath;
    GFXpath = "no_such_folder/";
    TSpell_Selector::Create();
    TMixer::Create();
    GFXpath = kept;
    EXPECT_EQ(GUI_Spell, nullptr);
    EXPECT_EQ(GUI_Mixer, nullptr);
    EXPECT_EQ(Log(), (std::vector<std::string>{"ERROR: the spell book's pictures could not be loaded.",
                                               "ERROR: the alchemy window's picture could not be loaded."}));
}

} // namespace
