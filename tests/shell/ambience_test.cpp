/*
 * Checks the looping background sound of a map and the short local sounds tied to tile codes,
 * mostly by measuring what the mixer puts out. Sounds are registered at different levels, so the
 * measured level tells which one is playing, and overlapping sounds show up as a sum. The ambience
 * tests set map, clock and volume fields on Sys and then load or adjust the loop. The local sounds
 * must first be loaded by tile code; after that they are triggered and released by kind.
 */
#include "platform/audio.h"
#include "shell/ambience.h"
#include "shell/system.h"
#include "tests/shell/sound_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;
using plat::audio::ChannelPlaying;

constexpr float FOREST = 0.1f, NIGHT = 0.2f, DESERT = 0.3f;

class Ambience : public qvtest::SoundTest {
protected:
    // Full volume, so the measured level equals the level of the file without scaling.
    Ambience() {
        Sound("sound/atmos_forest.wav", FOREST);
        Sound("sound/atmos_night.wav", NIGHT); // asked for as "ATMOS_Night.wav"
        Sound("sound/atmos_desert.wav", DESERT);
        Sys->GameOption[6] = 100;
    }
    static float Heard() { return qvtest::MixLevel().left; }
};

// Night runs from turn 750 up to and including 1389 of a day of 1440 turns: 2440 turns leave 1000,
// which is night. The night loop replaces the map's own only outdoors, and not for the exact
// desert name; indoors at turn 1000 the forest still plays.
TEST_F(Ambience, LoopFitsTheMapAndTheHour) {
    const struct {
        int outdoors;
        const char* atmos;
        int turns;
        float level; // 0: nothing plays
    } cases[] = {
        {1, "atmos_forest.wav", 749, FOREST},
        {1, "atmos_forest.wav", 750, NIGHT},
        {1, "atmos_forest.wav", 1389, NIGHT},
        {1, "atmos_forest.wav", 1390, FOREST},
        {1, "atmos_forest.wav", 1440 + 1000, NIGHT},
        {1, "atmos_desert.wav", 1000, DESERT},
        {1, "Atmos_Desert.wav", 1000, NIGHT}, // only the exact spelling is the desert
        {0, "atmos_forest.wav", 1000, FOREST},
        {0, "Atmos_Desert.wav", 100, DESERT}, // the file itself is found whatever its case
        {0, "", 100, 0},
        {1, "missing.wav", 100, 0},
    };
    // Sys is carried from row to row, so each load also has to replace what the row before left
    // playing. The last row leaves the 100 turns that the check of Cycle after the loop relies on.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.atmos) + " " + std::to_string(c.turns));
        Sys->Map_Outdoors = c.outdoors;
        Sys->AtmosSound = c.atmos;
        Sys->TGTurns = c.turns;
        Sys->Load_Atmosphere();
        EXPECT_NEAR(Heard(), c.level, 1e-3);
        EXPECT_EQ(Sys->Game_Atmosphere == nullptr, c.level == 0);
    }
    // Outdoors away from the desert the clock is brought up to date first.
    EXPECT_EQ(Sys->Cycle, 100);
}

TEST_F(Ambience, LoopRepeatsAndRestartsOnEveryLoad) {
    Sys->AtmosSound = "atmos_forest.wav";
    Sys->Load_Atmosphere();
    const auto first = Sys->Atmosphere_Channel;
    // Runs the mixer on far enough to end a one-shot sound, as the local sound tests show; only a
    // loop is still heard afterwards.
    qvtest::DrainMixer();
    EXPECT_NEAR(Heard(), FOREST, 1e-3); // looped

    // The same file is loaded again, yet a new channel is expected. Had the old one gone on beside
    // it, the level would be 0.2 instead of 0.1.
    Sys->Load_Atmosphere();
    EXPECT_NE(Sys->Atmosphere_Channel, first);
    EXPECT_FALSE(ChannelPlaying(first));
    EXPECT_NEAR(Heard(), FOREST, 1e-3); // one loop only

    // A map without a loadable loop stops the old one and stays silent.
    Sys->AtmosSound = "missing.wav";
    Sys->Load_Atmosphere();
    EXPECT_EQ(Sys->Atmosphere_Channel, nullptr);
    EXPECT_NEAR(Heard(), 0.0f, 1e-6);
}

TEST_F(Ambience, VolumeOptionCuesPausesAndResumes) {
    Sys->GameOption[6] = 0;
    Sys->AtmosSound = "atmos_forest.wav";
    Sys->Load_Atmosphere();
    ASSERT_NE(Sys->Atmosphere_Channel, nullptr); // cued, silent
    EXPECT_FALSE(ChannelPlaying(Sys->Atmosphere_Channel));

    // The option works as a percentage: 10 turns the forest level of 0.1 into 0.01, and 50 turns
    // it into 0.05. Raising it from 0 has to start the silent channel as well as scale it.
    Sys->GameOption[6] = 10;
    Sys->Adjust_Atmosphere_Volume();
    EXPECT_NEAR(Heard(), FOREST * 0.1f, 1e-3);

    Sys->GameOption[6] = 0;
    Sys->Adjust_Atmosphere_Volume();
    EXPECT_FALSE(ChannelPlaying(Sys->Atmosphere_Channel));
    Sys->GameOption[6] = 50;
    Sys->Adjust_Atmosphere_Volume();
    EXPECT_NEAR(Heard(), FOREST * 0.5f, 1e-3);

    // Pause and resume of all background sound take the ambience along.
    Sys->Pause_Sound();
    // The option still stands at 50 here, so the silence comes from the pause and not from the
    // volume.
    EXPECT_FALSE(ChannelPlaying(Sys->Atmosphere_Channel));
    Sys->Resume_Sound();
    EXPECT_TRUE(ChannelPlaying(Sys->Atmosphere_Channel));
}

// Codes 30 to 38 give kinds 1 to 9, which is the code minus 29, so 33 is kind 4. Every other code
// tested gives kind 0 and an empty file name. The smallest int is included because subtracting 29
// from it before a range check would overflow.
TEST(Emitters, KindAndFileByTileCode) {
    const struct {
        int code;
        int kind;
        const char* file;
    } cases[] = {
        {29, 0, ""},
        {30, 1, "sound/local_tavern.wav"},
        {31, 2, "sound/local_temple.wav"},
        {32, 3, "sound/local_gap_rumble.wav"},
        {33, 4, "sound/local_river.wav"},
        {34, 5, "sound/local_magick.wav"},
        {35, 6, "sound/local_blacksmith.wav"},
        {36, 7, "sound/local_swamp.wav"},
        {37, 8, "sound/local_town.wav"},
        {38, 9, "sound/local_waterfall.wav"},
        {39, 0, ""},
        {13, 0, ""},
        {-2147483647 - 1, 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Emitter_Kind(c.code), c.kind) << c.code;
        EXPECT_EQ(Local_Sound_File(Emitter_Kind(c.code)), c.file) << c.code;
    }
}

class LocalSounds : public qvtest::SoundTest {
protected:
    // Loading goes by tile code, while the tests index by kind: 31 fills slot 2, 33 fills slot 4,
    // and 34 leaves slot 5 null.
    LocalSounds() {
        Sound("sound/local_temple.wav", 0.1f, 441);
        Sound("sound/local_river.wav", 0.2f, 441);
        Load_Local_Sound(*Sys, 31);
        Load_Local_Sound(*Sys, 33);
        Load_Local_Sound(*Sys, 34); // local_magick.wav is missing
    }
    static float Heard() { return qvtest::MixLevel().left; }
};

TEST_F(LocalSounds, MapLoaderLoadsEachKindOnce) {
    ASSERT_NE(Sys->LocalSound[2], nullptr);
    ASSERT_NE(Sys->LocalSound[4], nullptr);
    EXPECT_EQ(Sys->LocalSound[5], nullptr);
    const auto temple = Sys->LocalSound[2];
    // Loading a kind again must keep the sound already held, so the pointer stays the same. Code
    // 12 belongs to no kind and changes nothing.
    Load_Local_Sound(*Sys, 31);
    Load_Local_Sound(*Sys, 12);
    EXPECT_EQ(Sys->LocalSound[2], temple);
    EXPECT_FALSE(temple->loop);
}

TEST_F(LocalSounds, TriggerCleansUpFinishedKindsAndStartsAtFullVolume) {
    Sys->TriggerLocalSound(2);
    const auto temple = Sys->LocalSound_Channel[2];
    EXPECT_NEAR(Heard(), 0.1f, 1e-3);
    qvtest::DrainMixer(); // kind 2 has finished
    // A finished sound leaves its channel pointer in place until a later trigger clears it.
    // Without this check, the null expected after the next trigger would prove nothing.
    ASSERT_EQ(Sys->LocalSound_Channel[2], temple);

    Sys->TriggerLocalSound(4);
    EXPECT_EQ(Sys->LocalSound_Channel[2], nullptr);
    EXPECT_TRUE(ChannelPlaying(Sys->LocalSound_Channel[4]));
    EXPECT_NEAR(Heard(), 0.2f, 1e-3);

    // A restart while the kind still plays leaves the old sound to its end.
    Sys->TriggerLocalSound(4);
    // Two river sounds overlap, 0.2 + 0.2.
    EXPECT_NEAR(Heard(), 0.4f, 1e-3);

    // A kind whose file is missing, or no kind at all, plays nothing.
    qvtest::DrainMixer();
    // Both river sounds have ended by now. None of these four calls starts anything, yet the
    // finished channel of kind 4 is cleared along the way. The values -3 and 77 must be turned
    // away before they are used as an index.
    Sys->TriggerLocalSound(5);
    Sys->TriggerLocalSound(0);
    Sys->TriggerLocalSound(-3);
    Sys->TriggerLocalSound(77);
    EXPECT_EQ(Sys->LocalSound_Channel[5], nullptr);
    EXPECT_EQ(Sys->LocalSound_Channel[4], nullptr);
    EXPECT_NEAR(Heard(), 0.0f, 1e-6);
}

TEST_F(LocalSounds, ReleaseForgetsOnlyTheKindsWithAChannel) {
    Sys->TriggerLocalSound(4);
    // The river is still playing at this point, so the release has to silence it as well as drop
    // its channel and its sound.
    Release_Local_Sounds(*Sys);
    EXPECT_EQ(Sys->LocalSound_Channel[4], nullptr);
    EXPECT_EQ(Sys->LocalSound[4], nullptr);
    EXPECT_NE(Sys->LocalSound[2], nullptr); // never started: kept for the next map
    EXPECT_NEAR(Heard(), 0.0f, 1e-6);
}

} // namespace
