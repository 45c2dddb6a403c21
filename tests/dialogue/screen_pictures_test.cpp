// The screens' pictures, decoded once a run: each opening gets the same picture, another
// picture folder gets its own, a picture that is missing is looked for again, and the
// reset of the run forgets them all.
#include "dialogue/screen_pictures.h"
#include "platform/fs.h"
#include "platform/pixmap.h"
#include "shell/game_state.h"
#include "shell/startup_assets.h"
#include "tests/support/game_test.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;
namespace gfx = plat::gfx;

class ScreenPictures : public qvtest::GameTest {
protected:
    // A picture of w x h pixels of one colour at dir + name.
    static void Picture(const std::string& dir, const char* name, int w, int h, std::uint32_t argb) {
        const plat::PixmapPtr pm = plat::CreatePixmap(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) plat::WritePixel(*pm, x, y, argb);
        ASSERT_TRUE(plat::SavePixmapPNG(*pm, dir + name, 1));
    }
    qvtest::TempDir a_, b_;
};

TEST_F(ScreenPictures, KeptForTheRunByTheirPathUntilTheRunIsReset) {
    const std::string a = a_.Path() + "/", b = b_.Path() + "/";
    Picture(a, PIC_TRADE_MENU.file, 30, 20, 0xff102030);
    Picture(b, PIC_TRADE_MENU.file, 31, 21, 0xff405060);
    GFXpath = a;
    const gfx::ImagePtr first = Screen_Picture(PIC_TRADE_MENU);
    ASSERT_TRUE(first);
    EXPECT_EQ(gfx::ImageWidth(first), 30);
    EXPECT_EQ(Screen_Picture(PIC_TRADE_MENU), first) << "the next opening decodes nothing";

    GFXpath = b;
    const gfx::ImagePtr other = Screen_Picture(PIC_TRADE_MENU);
    ASSERT_TRUE(other);
    EXPECT_EQ(gfx::ImageWidth(other), 31) << "another folder's picture, not the one kept";

    // A picture not there yet is not remembered as missing.
    EXPECT_FALSE(Screen_Picture(PIC_INVENTORY_WINDOW));
    Picture(b, PIC_INVENTORY_WINDOW.file, 12, 12, 0xff00ff00);
    EXPECT_TRUE(Screen_Picture(PIC_INVENTORY_WINDOW));
    EXPECT_FALSE(Screen_Image(b + "7.png"));
    Picture(b, "7.png", 60, 60, 0xffffffff);
    EXPECT_EQ(gfx::ImageWidth(Screen_Image(b + "7.png")), 60);

    // The reset of what lasts the run lets go of them: a changed picture is read anew.
    Picture(a, PIC_TRADE_MENU.file, 32, 22, 0xff102030);
    GFXpath = a;
    EXPECT_EQ(Screen_Picture(PIC_TRADE_MENU), first);
    Reset_Run_State();
    const gfx::ImagePtr again = Screen_Picture(PIC_TRADE_MENU);
    ASSERT_TRUE(again);
    EXPECT_NE(again, first);
    EXPECT_EQ(gfx::ImageWidth(again), 32);
    GFXpath.clear();
}

} // namespace
