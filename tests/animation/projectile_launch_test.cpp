// The launch of a projectile: its look by the shooter's kind and by its name (picture,
// speed, spin, glow, launch sound), the casters whose spell lands at once, the shooters
// that no look covers, and the arrival told to the shooter with the one it aimed at.
#include "tests/animation/creature_fixture.h"

#include "animation/line_plot.h"
#include "platform/gfx.h"
#include "platform/pixmap.h"
#include "shell/sound_effects.h"
#include "shell/startup_assets.h"
#include "tests/support/temp_home.h"

#include <string>
#include <tuple>

namespace {

using namespace qv;
using qvtest::CreatureTest;

const char* const PICTURES[] = {"proj_slime.png",  "proj_arrow.png",   "proj_mag1.png", "proj_mag2.png",
                                "proj_frost.png",  "proj_demon.png",   "proj_dart.png", "proj_spear.png",
                                "proj_poison.png", "proj_fireball.png"};

// The ten pictures in a folder of their own, each 6 x 10, read through GFXpath.
class LaunchTest : public CreatureTest {
protected:
    LaunchTest() : saved_path_(GFXpath) {
        const auto pm = plat::CreatePixmap(6, 10);
        for (const char* file : PICTURES) plat::SavePixmapPNG(*pm, dir_ / file);
        GFXpath = dir_.Path() + "/";
        shooter_ = Creature(0, 46, 100);
        shooter_->Attk_Entity = Player;
    }
    ~LaunchTest() override { GFXpath = saved_path_; }

    bool Heard(const std::string& name) const {
        for (const auto& s : SoundCache)
            if (s.file == name) return true;
        return false;
    }

    qvtest::TempDir dir_;
    std::string saved_path_;
    TEntityPtr shooter_;
};

TEST_F(LaunchTest, LookByKindThenByName) {
    const struct {
        int id;
        const char* name;
        const char* picture;
        int speed, rotation, glow;
        const char* sound; // "" none
    } cases[] = {
        {5, "", "proj_slime.png", 8, 0, 0, ""},
        {10, "", "proj_arrow.png", 12, 0, 0, ""},
        {15, "", "proj_mag1.png", 6, 0, LIGHT_BLUE, ""},
        {80, "", "proj_mag2.png", 8, 0, LIGHT_RED, ""},
        {84, "", "proj_mag2.png", 8, 0, LIGHT_RED, ""},
        {83, "", "proj_frost.png", 8, 10, LIGHT_BLUE, ""},
        {87, "", "proj_frost.png", 8, 10, LIGHT_BLUE, ""},
        // Kind 94 casts kind 84's fire spell and flies its bolt.
        {94, "", "proj_mag2.png", 8, 0, LIGHT_RED, ""},
        {0, "Demon", "proj_demon.png", 8, 30, 0, ""},
        {0, "Dart", "proj_dart.png", 8, 0, 0, ""},
        {0, "Arrow", "proj_arrow.png", 12, 0, 0, "proj_arrow"},
        {0, "Spear", "proj_spear.png", 7, 0, 0, ""},
        {0, "Frost", "proj_frost.png", 8, 10, 0, ""},
        {0, "Poison", "proj_poison.png", 8, 10, LIGHT_GREEN, ""},
        {0, "FireDart", "proj_mag2.png", 8, 0, LIGHT_RED, "proj_firedart"},
        {0, "Fireball", "proj_fireball.png", 8, 0, LIGHT_RED, "proj_fireball"},
        // A name takes picture and speed and keeps the kind's spin and glow where it gives none.
        {15, "Spear", "proj_spear.png", 7, 0, LIGHT_BLUE, ""},
        {83, "Dart", "proj_dart.png", 8, 10, LIGHT_BLUE, ""},
        {83, "Poison", "proj_poison.png", 8, 10, LIGHT_GREEN, ""},
        // Names are whole and case-sensitive.
        {10, "arrow", "proj_arrow.png", 12, 0, 0, ""},
    };
    for (const auto& c : cases) {
        Projectile_List.clear();
        SoundCache.clear();
        shooter_->ID = c.id;
        TLinePlot::Create(shooter_, Player->Tile, c.name);
        ASSERT_EQ(Projectile_List.size(), 1u) << c.id << " " << c.name;
        const TLinePlot& p = *Projectile_List[0];
        EXPECT_EQ(std::make_tuple(p.Speed, p.Rotation, p.Glow), std::make_tuple(c.speed, c.rotation, c.glow))
            << c.id << " " << c.name;
        ASSERT_TRUE(p.GFXObj) << c.picture;
        EXPECT_EQ(p.GFXObj->name, GFXpath + c.picture);
        EXPECT_EQ(std::make_pair(p.GFXObj->handle_x, p.GFXObj->handle_y), std::make_pair(3.0f, 5.0f));
        EXPECT_EQ(SoundCache.size(), *c.sound ? 1u : 0u) << c.name;
        if (*c.sound) {
            EXPECT_TRUE(Heard(c.sound)) << c.sound;
        }
    }
    // Every launch loads its picture afresh.
    Projectile_List.clear();
    TLinePlot::Create(shooter_, Player->Tile, "Dart");
    TLinePlot::Create(shooter_, Player->Tile, "Dart");
    EXPECT_NE(Projectile_List[0]->GFXObj, Projectile_List[1]->GFXObj);
}

TEST_F(LaunchTest, CastersAndUncoveredShootersLandAtOnce) {
    // Kinds 52 and 75 launch nothing and report the landing at once; so does a shooter
    // neither table gives a look, whose missile would never move.
    for (const auto& [id, name] : {std::pair{52, "Arrow"}, {75, ""}, {0, ""}, {1, ""}, {0, "Bolt"}}) {
        Projectile_List.clear();
        SoundCache.clear();
        Map_Tile[shooter_->Tile].Flag = 0;
        shooter_->Proj_Impact = 0;
        shooter_->ID = id;
        TLinePlot::Create(shooter_, Player->Tile, name);
        EXPECT_TRUE(Projectile_List.empty()) << id;
        EXPECT_EQ(shooter_->Proj_Impact, 1) << id;
        EXPECT_EQ(Map_Tile[shooter_->Tile].Flag, 0) << id;
        EXPECT_TRUE(SoundCache.empty()) << id;
        EXPECT_EQ(Take_Landed_Target(*shooter_), Player) << id;
    }
}

TEST_F(LaunchTest, ArrivalIsToldToTheShooterWithItsTarget) {
    // 208 pixels at 12 a pass: nothing is told until the 18th pass.
    shooter_->ID = 10;
    TLinePlot::Create(shooter_, Player->Tile, "");
    // The shooter turns to another before the landing; the hit stays the player's.
    shooter_->Attk_Entity.reset();
    for (int pass = 1; pass <= 17; ++pass) TLinePlot::Draw();
    EXPECT_EQ(shooter_->Proj_Impact, 0);
    EXPECT_EQ(Take_Landed_Target(*shooter_), nullptr);
    TLinePlot::Draw();
    EXPECT_EQ(shooter_->Proj_Impact, 1);
    EXPECT_TRUE(Projectile_List.empty());
    EXPECT_EQ(Take_Landed_Target(*shooter_), Player);
    EXPECT_EQ(Take_Landed_Target(*shooter_), nullptr); // taken once
}

} // namespace
