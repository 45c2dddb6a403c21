#include "creatures/entity.h"
#include "platform/audio.h"
#include "platform/fs.h"
#include "platform/sys.h"
#include "shell/sound_effects.h"
#include "tests/shell/sound_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace qv;
using qvtest::MixLevel;

constexpr float LEVEL = 0.5f;

class SoundEffects : public qvtest::SoundTest {
protected:
    SoundEffects() {
        Sound("sound/SFX_Stash.wav", LEVEL);
        Sound("sound/SFX_negative.wav", LEVEL);
    }
};

TEST_F(SoundEffects, NameIsLoadedOnceAndPlayedFromTheCache) {
    PREPSFX("SFX_Stash");
    PREPSFX("SFX_Stash");
    ASSERT_EQ(SoundCache.size(), 1u);
    ASSERT_NE(SoundCache[0].wav, nullptr);
    EXPECT_EQ(SoundCache[0].file, "SFX_Stash");
    EXPECT_NEAR(MixLevel().left, 0.0f, 1e-6); // preparing plays nothing

    // Gone from the disk: a hit must not need the file again.
    plat::fs::DeleteFile("sound/SFX_Stash.wav");
    SFX("SFX_Stash");
    EXPECT_EQ(SoundCache.size(), 1u);
    const auto l = MixLevel();
    EXPECT_NEAR(l.left, LEVEL, 1e-3);
    EXPECT_NEAR(l.right, LEVEL, 1e-3);
}

TEST_F(SoundEffects, SpellingsAreEntriesOfTheirOwnOverOneFile) {
    // The file on disk is "SFX_negative.wav"; all three spellings find it.
    SFX("SFX_Negative");
    SFX("sfx_negative");
    SFX("SFX_negative");
    SFX("sfx_negative");
    ASSERT_EQ(SoundCache.size(), 3u);
    EXPECT_EQ(SoundCache[0].file, "SFX_Negative");
    EXPECT_EQ(SoundCache[1].file, "sfx_negative");
    EXPECT_EQ(SoundCache[2].file, "SFX_negative");
    for (const auto& e : SoundCache) EXPECT_NE(e.wav, nullptr) << e.file;
    EXPECT_NE(SoundCache[0].wav, SoundCache[1].wav); // each its own loaded copy
    // Four requests in one frame sound together, each on its own channel (clamped at 1).
    EXPECT_NEAR(MixLevel().left, 1.0f, 1e-3);
    qvtest::DrainMixer();
    SFX("sfx_negative");
    EXPECT_NEAR(MixLevel().left, LEVEL, 1e-3);
}

TEST_F(SoundEffects, MissingFileIsSilentAndNotTriedAgain) {
    SFX("SFX_Nowhere");
    ASSERT_EQ(SoundCache.size(), 1u);
    EXPECT_EQ(SoundCache[0].wav, nullptr);
    EXPECT_NEAR(MixLevel().left, 0.0f, 1e-6);

    Sound("sound/SFX_Nowhere.wav", LEVEL);
    SFX("SFX_Nowhere");
    ADVANCED_SFX("SFX_Nowhere", Player->Tile);
    PREPSFX("SFX_Nowhere");
    EXPECT_EQ(SoundCache.size(), 1u);
    EXPECT_EQ(SoundCache[0].wav, nullptr);
    EXPECT_NEAR(MixLevel().left, 0.0f, 1e-6);
}

// What the mixer's balance makes of a volume and a pan.
qvtest::Level Expected(float volume, float pan) {
    return {LEVEL * volume * std::min(1.0f, 1.0f - pan), LEVEL * volume * std::min(1.0f, 1.0f + pan)};
}

TEST_F(SoundEffects, PlacedSoundFadesWithDistanceAndPansToItsSide) {
    // The player stands at column 50, row 100 (tile 10050).
    const struct {
        int tile;
        float volume; // 0: out of reach
        float pan;
    } cases[] = {
        {10050, 1.0f, 0.0f}, {10054, 0.5f, 0.56f},     {10043, 0.125f, -0.98f},  {10058, 0, 0},
        {10250, 1.0f, 0.0f}, {10350, 0.875f, 0.0f},    {11050, 0.5f, 0.0f},      {11950, 0.125f, 0.0f},
        {12050, 0, 0},       {11054, 0.29289f, 0.56f}, {9046, 0.29289f, -0.56f}, {8150, 0.125f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tile);
        SoundCache.clear();
        plat::sys::ScriptedRandom rnd({150}); // rate 1.0
        ADVANCED_SFX("SFX_Stash", c.tile);
        const auto got = MixLevel();
        if (c.volume == 0) {
            EXPECT_TRUE(SoundCache.empty()); // out of reach: not even loaded
            EXPECT_NEAR(got.left + got.right, 0.0f, 1e-6);
        } else {
            const auto want = Expected(c.volume, c.pan);
            EXPECT_NEAR(got.left, want.left, 2e-3);
            EXPECT_NEAR(got.right, want.right, 2e-3);
            EXPECT_EQ(SoundCache.size(), 1u);
        }
        qvtest::DrainMixer();
    }
}

TEST_F(SoundEffects, PlacedSoundDrawsItsPitchOnlyWhenHeard) {
    // Neither an empty name nor a tile out of reach takes a number from the generator.
    plat::sys::SeedRnd(7);
    const double first = plat::sys::Rnd(0.3);
    plat::sys::SeedRnd(7);
    ADVANCED_SFX("", Player->Tile);
    ADVANCED_SFX("SFX_Stash", 10058);
    EXPECT_EQ(plat::sys::Rnd(0.3), first);
    EXPECT_TRUE(SoundCache.empty());

    // The fraction drawn sets the pitch: 0 gives 0.85, so the sound lasts 1 / 0.85 as long.
    plat::sys::ScriptedRandom rnd({0});
    ADVANCED_SFX("SFX_Stash", Player->Tile);
    std::vector<float> out(2 * 4000);
    plat::audio::MixFrames(out.data(), 4000);
    int sounding = 0;
    for (int f = 0; f < 4000; ++f) sounding += out[2 * f] != 0.0f;
    EXPECT_NEAR(sounding, 2205 / 0.85, 2);
}

TEST_F(SoundEffects, PlacedSoundWithoutPlayerOrOffTheMapIsHandled) {
    ADVANCED_SFX("SFX_Stash", -2147483647 - 1);
    ADVANCED_SFX("SFX_Stash", 2147483647);
    EXPECT_TRUE(SoundCache.empty());
    Player.reset();
    ADVANCED_SFX("SFX_Stash", 10050);
    EXPECT_TRUE(SoundCache.empty());
}

} // namespace
