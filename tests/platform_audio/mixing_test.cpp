// What the mixer makes of volume, pan, rate, stereo sounds and loops.
#include "tests/platform_audio/audio_fixtures.h"

#include <atomic>
#include <gtest/gtest.h>
#include <limits>
#include <thread>

namespace au = plat::audio;
using qvtest::audio::FramesUntilSilent;
using qvtest::audio::MakeSound;
using qvtest::audio::Mix;
using qvtest::audio::Ramp;

namespace {

// A mono sound with the same value in every frame, so the output level shows the gain alone,
// wherever the mixer is in the sound.
au::SoundPtr Constant(float v, int frames = 1000) {
    return MakeSound(std::vector<float>(frames, v));
}

TEST(AudioMixing, VolumeScalesAndIsClamped) {
    struct Case {
        float volume, level;
    };
    // The level is 0.5 times the volume held to 0..1: 0.25 gives 0.125, 5.0 counts as 1 and gives
    // 0.5, and -1.0 counts as 0.
    for (const Case c : {Case{0.25f, 0.125f}, {1.0f, 0.5f}, {0.0f, 0.0f}, {5.0f, 0.5f}, {-1.0f, 0.0f}}) {
        SCOPED_TRACE(c.volume);
        // Cued first, so that the volume is in place before the first frame is mixed.
        auto ch = au::CueSound(Constant(0.5f));
        au::SetChannelVolume(ch, c.volume);
        au::ResumeChannel(ch);
        const auto out = Mix(1);
        EXPECT_FLOAT_EQ(out[0], c.level);
        EXPECT_FLOAT_EQ(out[1], c.level);
        au::StopChannel(ch);
    }
}

TEST(AudioMixing, PanIsEqualAtTheCentreSilentOnTheFarSideAndClamped) {
    struct Case {
        float pan, left, right;
    };
    // Pan only lowers the far side and never raises the near one. At 0.5 the left is scaled by 1 -
    // 0.5, giving 0.25, while the right stays at 0.5. Values beyond -1 and 1 act as those ends.
    for (const Case c : {Case{0.0f, 0.5f, 0.5f},
                         {-1.0f, 0.5f, 0.0f},
                         {1.0f, 0.0f, 0.5f},
                         {0.5f, 0.25f, 0.5f},
                         {-0.5f, 0.5f, 0.25f},
                         {5.0f, 0.0f, 0.5f},
                         {-5.0f, 0.5f, 0.0f}}) {
        SCOPED_TRACE(c.pan);
        auto ch = au::PlaySound(Constant(0.5f));
        au::SetChannelPan(ch, c.pan);
        const auto out = Mix(1);
        EXPECT_FLOAT_EQ(out[0], c.left);
        EXPECT_FLOAT_EQ(out[1], c.right);
        au::StopChannel(ch);
    }
}

// A sound started with its settings in one step: each clamped as its setter clamps it,
// a NaN left at the default.
TEST(AudioMixing, ASoundStartedWithItsSettingsPlaysAsTheSettersWouldHaveIt) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float volume, pan, rate;
        float left, right;
        int frames; // until it ends
    };
    // In the second row volume 0.5 brings the level to 0.25, pan 0.5 halves the left again to
    // 0.125, and rate 2 ends the 1000 frames after 500. The row with volume -1 is silent yet still
    // lasts 1000 frames, so a muted channel keeps moving. The NaN row expects volume 1, pan 0 and
    // rate 1.
    for (const Case c : {Case{0.5f, 0.0f, 1.0f, 0.25f, 0.25f, 1000},
                         {0.5f, 0.5f, 2.0f, 0.125f, 0.25f, 500},
                         {5.0f, -5.0f, 0.5f, 0.5f, 0.0f, 2000},
                         {-1.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1000},
                         {nan, nan, nan, 0.5f, 0.5f, 1000}}) {
        SCOPED_TRACE(testing::Message() << c.volume << " " << c.pan << " " << c.rate);
        auto ch = au::PlaySoundWith(Constant(0.5f), c.volume, c.pan, c.rate);
        ASSERT_TRUE(au::ChannelPlaying(ch));
        const auto out = Mix(1);
        EXPECT_FLOAT_EQ(out[0], c.left);
        EXPECT_FLOAT_EQ(out[1], c.right);
        // The frame mixed above is already used up, so it is added back. The limit of 5000 lies
        // well above the longest case, 2000.
        EXPECT_EQ(1 + FramesUntilSilent(ch, 5000), c.frames);
    }
    EXPECT_FALSE(au::ChannelPlaying(au::PlaySoundWith(nullptr, 1.0f, 0.0f, 1.0f)));
}

TEST(AudioMixing, StereoSoundKeepsItsSidesApart) {
    // Four samples at two channels make two frames.
    auto ch = au::PlaySound(MakeSound({0.25f, -0.5f, 0.25f, -0.5f}, 2));
    au::SetChannelPan(ch, 0.5f);
    const auto out = Mix(1);
    // Pan halves the left from 0.25 to 0.125 and leaves the right at -0.5. None of the left is
    // moved across to the right.
    EXPECT_FLOAT_EQ(out[0], 0.125f);
    EXPECT_FLOAT_EQ(out[1], -0.5f);
    // One of the two frames is already mixed.
    EXPECT_EQ(FramesUntilSilent(ch, 10), 1);
}

// The length in mixed frames follows the channel's rate times the sound's own rate.
TEST(AudioMixing, RateChangesTheLength) {
    struct Case {
        int sound_rate;
        float rate;
        int frames;
    };
    // The expected length is 1000 * MIX_RATE / (sound_rate * rate). At half the mix rate and
    // channel rate 2 the factors cancel out to 1000, and 88200 halves the length because it is
    // twice the mix rate.
    for (const Case c : {Case{au::MIX_RATE, 1.0f, 1000},
                         {au::MIX_RATE, 2.0f, 500},
                         {au::MIX_RATE, 0.5f, 2000},
                         {au::MIX_RATE / 2, 1.0f, 2000},
                         {au::MIX_RATE / 2, 2.0f, 1000},
                         {88200, 1.0f, 500}}) {
        SCOPED_TRACE(testing::Message() << c.sound_rate << " x " << c.rate);
        auto ch = au::CueSound(MakeSound(std::vector<float>(1000, 0.5f), 1, c.sound_rate));
        au::SetChannelRate(ch, c.rate);
        au::ResumeChannel(ch);
        EXPECT_EQ(FramesUntilSilent(ch, 5000), c.frames);
    }
}

TEST(AudioMixing, SlowRateInterpolatesBetweenFrames) {
    auto ch = au::CueSound(Ramp(100));
    au::SetChannelRate(ch, 0.5f);
    au::ResumeChannel(ch);
    // The position moves by half a frame each time: 0, 0.5, 1, 1.5. The odd outputs lie midway
    // between two ramp values, such as 0.005 between 0 and 0.01.
    const auto out = Mix(4);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    EXPECT_FLOAT_EQ(out[2], 0.005f);
    EXPECT_FLOAT_EQ(out[4], 0.01f);
    EXPECT_FLOAT_EQ(out[6], 0.015f);
    au::StopChannel(ch);
}

TEST(AudioMixing, LoopWrapsSeamlesslyToItsStart) {
    auto ch = au::PlaySound(Ramp(100, true));
    const auto out = Mix(250);
    EXPECT_TRUE(au::ChannelPlaying(ch));
    // 250 frames cover two whole loops and half a third. Frames 99, 100 and 199, 200 sit on the
    // two wraps, where a skipped or repeated frame would show.
    for (int f : {0, 99, 100, 101, 199, 200, 249}) EXPECT_FLOAT_EQ(out[2 * f], (f % 100) / 100.0f) << f;

    // Between the last frame and the first the interpolation runs across the wrap.
    au::PlaySound(Ramp(100, true), ch);
    au::SetChannelRate(ch, 0.5f);
    // At half speed one loop takes 200 mixed frames. Frame 198 is at position 99, frame 199 at
    // 99.5, midway between 0.99 and the first value 0, hence 0.495, and frame 200 is back at 0.
    const auto slow = Mix(202);
    EXPECT_FLOAT_EQ(slow[2 * 198], 0.99f);
    EXPECT_FLOAT_EQ(slow[2 * 199], 0.495f);
    EXPECT_FLOAT_EQ(slow[2 * 200], 0.0f);
    EXPECT_TRUE(au::ChannelPlaying(ch));
    au::StopChannel(ch);
}

TEST(AudioMixing, ChannelsAddUpAndTheSumIsClipped) {
    auto a = au::PlaySound(Constant(0.25f));
    auto b = au::PlaySound(Constant(0.5f));
    EXPECT_FLOAT_EQ(Mix(1)[0], 0.75f);
    auto c = au::PlaySound(Constant(0.5f));
    // The three levels add up to 1.25, which is cut to 1.0.
    EXPECT_FLOAT_EQ(Mix(1)[0], 1.0f);
    for (const auto& ch : {a, b, c}) au::StopChannel(ch);
}

// The game thread changes channels while another thread mixes, as the device does.
TEST(AudioMixing, ChannelCallsAreSafeWhileAnotherThreadMixes) {
    // Atomic because the mixing thread reads it while this thread writes it.
    std::atomic<bool> done{false};
    std::thread mixer([&] {
        std::vector<float> buf(2 * 64);
        while (!done) au::MixFrames(buf.data(), 64);
    });
    // Not looped, so that a channel forgotten while it plays ends soon after the loop.
    auto sound = Ramp(200);
    au::ChannelPtr kept;
    for (int i = 0; i < 2000; ++i) {
        au::PlaySound(Ramp(50)); // dropped at once: the mixer frees it at its end
        // Every third pass hands over null and so takes a new channel, dropping the earlier one in
        // whatever state it is. The other passes restart the sound on the kept channel, unless a
        // reset left none.
        kept = au::PlaySound(sound, i % 3 ? kept : nullptr);
        // Rates run from 0.5 to 2.0 and pans from -1 to 1, all within the range already covered by
        // the other tests.
        au::SetChannelRate(kept, 0.5f + (i % 7) * 0.25f);
        au::SetChannelPan(kept, (i % 5) * 0.5f - 1.0f);
        if (i % 2) au::PauseChannel(kept);
        // The answer is not checked, because the mixing thread may end the sound at any moment.
        // Only the concurrent call matters.
        au::ChannelPlaying(kept);
        if (i % 11 == 0) kept.reset();
    }
    if (kept) au::StopChannel(kept);
    // Must come before the join, which would otherwise wait forever for the loop to finish.
    done = true;
    mixer.join();
    // The longest a forgotten channel can need is 200 frames at rate 0.5, so 400 mixed frames.
    // 1024 clears them all before another test uses the mixer.
    Mix(1024); // lets the forgotten channels end
}

} // namespace
