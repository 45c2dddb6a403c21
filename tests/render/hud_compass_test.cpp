// The compass marks around the map view, drawn in the game's own pictures with the panels and
// the day dial after them: every mark's cell stays whole in sight, pixel for pixel as it is
// drawn alone, by day outdoors under the dial and indoors without it.
#include "render/hud.h"
#include "render/later_passes.h"
#include "shell/startup_assets.h"
#include "tests/render/render_fixture.h"
#include "tests/support/content_skip.h"
#include "tests/support/golden_picture.h"

#include <filesystem>

namespace {

using namespace qv;
namespace gfx = plat::gfx;

class HudCompass : public qvtest::RenderTest {
protected:
    HudCompass() : saved_{Compass, SOL1, SOL2, SunMoon, phasedial} {}
    ~HudCompass() override {
        Compass = saved_[0];
        SOL1 = saved_[1];
        SOL2 = saved_[2];
        SunMoon = saved_[3];
        phasedial = saved_[4];
    }
    static gfx::ImagePtr Art(const std::string& file, int frames = 1) {
        const std::string path = std::string(QV_BINARY_DIR) + "/content/art/" + file;
        return frames > 1 ? gfx::LoadAnimImage(path, 20, 20, 0, frames) : gfx::LoadImage(path);
    }
    std::vector<gfx::ImagePtr> saved_;
};

TEST_F(HudCompass, EveryMarkStaysWholeInSightOfThePanelsAndTheDial) {
    const std::string dir = std::string(QV_BINARY_DIR) + "/content/art/";
    QV_SKIP_WITHOUT_CONTENT(std::filesystem::is_regular_file(dir + "CompassTiles.png")) << "art not built";
    Compass = Art("CompassTiles.png", 8);
    SOL1 = Art("SOL1.png");
    SOL2 = Art("SOL2.png");
    SunMoon = Art("sunmoon.png");
    phasedial = Art("phasedial.png");
    ASSERT_TRUE(Compass && SOL1 && SOL2 && SunMoon && phasedial);
    gfx::MidHandleImage(SunMoon);
    gfx::SetImageHandle(phasedial, 47, 0);
    gfx::SetRasterEnabled(true);
    Sys->GameOption[3] = 1;
    Sys->GameOption[4] = 1;
    for (const int outdoors : {1, 0}) {
        Sys->Map_Outdoors = outdoors;
        Sys->DayPhase = 90;
        // The marks alone, then the whole frame: the marks' cells must not change.
        gfx::SetClsColor(0, 0, 0);
        gfx::Cls();
        gfx::ClearDrawLog();
        Compass_Letters();
        std::vector<gfx::DrawCall> marks;
        for (const auto& d : gfx::DrawLog())
            if (d.kind == gfx::DrawKind::Image) marks.push_back(d);
        ASSERT_EQ(marks.size(), 8u);
        const plat::PixmapPtr alone = qvtest::GrabFrame();
        ASSERT_TRUE(alone);
        gfx::SetViewport(0, 0, 800, 600);
        HUD_Frame();
        const plat::PixmapPtr whole = qvtest::GrabFrame();
        ASSERT_TRUE(whole);
        // For anyone to look at.
        const std::string shots = std::string(QV_BINARY_DIR) + "/screens";
        std::filesystem::create_directories(shots);
        plat::SavePixmapPNG(*whole, shots + (outdoors ? "/compass_outdoors.png" : "/compass_indoors.png"));
        for (const auto& m : marks) {
            const int x0 = static_cast<int>(m.x), y0 = static_cast<int>(m.y);
            EXPECT_TRUE(x0 >= 0 && y0 >= 0 && x0 + 20 <= 570 && y0 + 20 <= 448)
                << "cell " << m.frame << " at " << x0 << ", " << y0 << (outdoors ? " outdoors" : " indoors");
            int hidden = 0, drawn = 0;
            for (int y = std::max(y0, 0); y < std::min(y0 + 20, 600); ++y)
                for (int x = std::max(x0, 0); x < std::min(x0 + 20, 800); ++x) {
                    drawn += alone->At(x, y) != alone->At(0, 599);
                    hidden += alone->At(x, y) != whole->At(x, y);
                }
            EXPECT_GT(drawn, 20) << "cell " << m.frame << ": the mark shows something";
            EXPECT_EQ(hidden, 0) << "cell " << m.frame << " at " << x0 << ", " << y0
                                 << (outdoors ? " outdoors" : " indoors") << ": pixels covered";
        }
        // The top centre's mark: below the dial outdoors, at the top edge indoors.
        EXPECT_EQ(static_cast<int>(marks[0].y), outdoors ? 33 : 0);
    }
}

} // namespace
