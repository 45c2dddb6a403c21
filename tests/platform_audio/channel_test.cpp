// Channel states and ownership, with the mixer run by hand.
#include "tests/platform_audio/audio_fixtures.h"

#include <gtest/gtest.h>

namespace au = plat::audio;
using qvtest::audio::FramesUntilSilent;
using qvtest::audio::MakeSound;
using qvtest::audio::Mix;
using qvtest::audio::Ramp;

namespace {

// Compares with exact zero, since a mixer with no playing channel is expected to write plain zeros
// rather than small values. An empty buffer also counts as silent.
bool Silent(const std::vector<float>& out) {
    for (float v : out)
        if (v != 0.0f) return false;
    return true;
}

// The channel is mixed once with no sound on it, then the same channel is given a sound. Volume
// and pan are left alone, so 0.5 must come out as 0.5 on both sides.
TEST(AudioChannel, NewChannelIsSilentAndPlaysAtFullLevel) {
    auto ch = au::AllocChannel();
    ASSERT_TRUE(ch);
    EXPECT_FALSE(au::ChannelPlaying(ch));
    EXPECT_TRUE(Silent(Mix(8)));

    au::PlaySound(MakeSound(std::vector<float>(100, 0.5f)), ch);
    EXPECT_TRUE(au::ChannelPlaying(ch));
    const auto out = Mix(1);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_FLOAT_EQ(out[1], 0.5f);
    // The mixer is shared by the tests and keeps a playing channel alive by itself. Without this
    // stop the remaining 99 frames would leak into the next test's output.
    au::StopChannel(ch);
}

// Ten frames are mixed while the sound is cued. If they moved its position, the first frame after
// the resume would be 0.10 instead of 0.
TEST(AudioChannel, CuedSoundWaitsAtItsStartUntilResumed) {
    auto ch = au::CueSound(Ramp(100));
    ASSERT_TRUE(ch);
    EXPECT_FALSE(au::ChannelPlaying(ch));
    EXPECT_TRUE(Silent(Mix(10)));

    au::ResumeChannel(ch);
    EXPECT_TRUE(au::ChannelPlaying(ch));
    const auto out = Mix(2);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    // Output is interleaved left and right, so index 2 is the left side of the second frame, which
    // holds 1/100 in a ramp of 100.
    EXPECT_FLOAT_EQ(out[2], 0.01f);
    au::StopChannel(ch);
}

TEST(AudioChannel, PauseKeepsThePlaceAndResumeGoesOn) {
    auto ch = au::PlaySound(Ramp(100));
    Mix(10);
    au::PauseChannel(ch);
    EXPECT_FALSE(au::ChannelPlaying(ch));
    EXPECT_TRUE(Silent(Mix(10)));

    au::ResumeChannel(ch);
    EXPECT_TRUE(au::ChannelPlaying(ch));
    // Frames 0 to 9 were mixed before the pause, so the next one is frame 10, or 10/100. Had the
    // paused mix advanced the position, this would read 0.20.
    EXPECT_FLOAT_EQ(Mix(1)[0], 0.10f);
    au::StopChannel(ch);
}

TEST(AudioChannel, StoppedChannelStaysSilentEvenWhenResumed) {
    auto ch = au::PlaySound(Ramp(100));
    Mix(10);
    au::StopChannel(ch);
    EXPECT_FALSE(au::ChannelPlaying(ch));
    au::ResumeChannel(ch);
    EXPECT_FALSE(au::ChannelPlaying(ch));
    EXPECT_TRUE(Silent(Mix(10)));
}

TEST(AudioChannel, CueingAPlayingChannelSilencesItAtTheNewStart) {
    auto ch = au::PlaySound(Ramp(100));
    Mix(10);
    // Passing the channel reuses it and replaces its sound. The level 0.25 differs from the 0.10
    // that the old ramp would give next, so the check below tells which of the two sounds is
    // heard.
    au::CueSound(MakeSound(std::vector<float>(50, 0.25f)), ch);
    EXPECT_FALSE(au::ChannelPlaying(ch));
    EXPECT_TRUE(Silent(Mix(5)));
    au::ResumeChannel(ch);
    EXPECT_FLOAT_EQ(Mix(1)[0], 0.25f);
    au::StopChannel(ch);
}

TEST(AudioChannel, SoundThatEndsNoLongerPlaysAndCannotBeResumed) {
    auto ch = au::PlaySound(Ramp(100));
    // One mixed frame per sound frame gives 100. A channel that never ended would give 1001, the
    // limit plus one.
    EXPECT_EQ(FramesUntilSilent(ch, 1000), 100);
    au::ResumeChannel(ch);
    EXPECT_FALSE(au::ChannelPlaying(ch));
    EXPECT_TRUE(Silent(Mix(4)));
}

// A sound started on a channel that nobody keeps plays to its end and is then let go;
// a paused one that nobody keeps goes at once.
TEST(AudioChannel, DroppedPlayingChannelPlaysToItsEndThenIsReleased) {
    // Only a weak pointer is taken from the returned channel, so after this statement the mixer is
    // the sole owner.
    std::weak_ptr<au::ChannelState> weak = au::PlaySound(MakeSound(std::vector<float>(100, 0.5f)));
    EXPECT_FALSE(weak.expired());
    // Leaves exactly one frame unplayed. Index 2 * 98 is the left side of the last frame mixed
    // here, and the channel must still be alive after it.
    auto out = Mix(99);
    EXPECT_FLOAT_EQ(out[2 * 98], 0.5f);
    EXPECT_FALSE(weak.expired());
    // Plays the hundredth frame. The release has to happen within this same call, not at the next
    // mix.
    Mix(1);
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(Silent(Mix(4)));
}

TEST(AudioChannel, DroppedPausedOrCuedChannelIsReleased) {
    auto cued = au::CueSound(Ramp(100));
    std::weak_ptr<au::ChannelState> weak_cued = cued;
    cued.reset();
    EXPECT_TRUE(weak_cued.expired());

    // Looped, so the sound cannot reach an end. The release seen below can then come only from the
    // pause followed by the dropped pointer.
    auto paused = au::PlaySound(Ramp(100, true));
    Mix(3);
    au::PauseChannel(paused);
    std::weak_ptr<au::ChannelState> weak_paused = paused;
    paused.reset();
    EXPECT_TRUE(weak_paused.expired());
    EXPECT_TRUE(Silent(Mix(4)));
}

TEST(AudioChannel, ChannelKeepsItsSoundAlive) {
    auto sound = Ramp(100);
    std::weak_ptr<au::Sound> weak = sound;
    auto ch = au::PlaySound(sound);
    sound.reset();
    EXPECT_FALSE(weak.expired());
    EXPECT_FLOAT_EQ(Mix(2)[2], 0.01f);
    // Stopped before the pointer is dropped, because the mixer would otherwise hold the playing
    // channel, and with it the sound, until the end of the ramp.
    au::StopChannel(ch);
    ch.reset();
    EXPECT_TRUE(weak.expired());
}

TEST(AudioChannel, StoppingAllStopsEveryPlayingChannelAndLeavesTheRestAsTheyAre) {
    auto kept = au::PlaySound(Ramp(100));
    // Looped and owned by the mixer alone, so its expiry below must come from the stop and not
    // from a natural end.
    std::weak_ptr<au::ChannelState> dropped = au::PlaySound(Ramp(100, true));
    auto cued = au::CueSound(Ramp(100));
    auto paused = au::PlaySound(Ramp(100));
    Mix(10);
    au::PauseChannel(paused);

    // Counts the kept and the dropped channel. The cued and the paused one are not playing and are
    // left out.
    EXPECT_EQ(au::StopAllChannels(), 2u);
    EXPECT_FALSE(au::ChannelPlaying(kept));
    EXPECT_TRUE(dropped.expired()) << "the mixer let the channel nobody keeps go";
    EXPECT_TRUE(Silent(Mix(10)));
    // Stopped: back at the start, and resuming does not start it again.
    au::ResumeChannel(kept);
    EXPECT_FALSE(au::ChannelPlaying(kept));
    // The cued and the paused channel were not playing: each goes on from its place.
    au::ResumeChannel(cued);
    au::ResumeChannel(paused);
    // The cued ramp adds its frame 0 and the paused one its frame 10, which gives 0.0 + 0.10.
    EXPECT_FLOAT_EQ(Mix(1)[0], 0.0f + 0.10f);
    // Now the two resumed channels are the ones playing. The call after it finds none left.
    EXPECT_EQ(au::StopAllChannels(), 2u);
    EXPECT_EQ(au::StopAllChannels(), 0u);
}

TEST(AudioChannel, NullSoundsAndChannelsAreHarmless) {
    // A null sound still yields a usable channel, which the cases below reuse.
    auto ch = au::PlaySound(nullptr);
    ASSERT_TRUE(ch);
    EXPECT_FALSE(au::ChannelPlaying(ch));
    ASSERT_TRUE(au::CueSound(nullptr));
    au::ResumeChannel(ch);
    EXPECT_FALSE(au::ChannelPlaying(ch));

    // Sounds that hold nothing to play, or claim an impossible layout.
    for (const auto& bad : {MakeSound({}), MakeSound({0.5f, 0.5f}, 0), MakeSound({0.5f, 0.5f, 0.5f}, 3),
                            MakeSound({0.5f}, 2), MakeSound({0.5f}, 1, 0)}) {
        // In turn: no samples, zero channels, three channels, one sample where a stereo frame
        // needs two, and a rate of zero. Each must leave the channel idle.
        au::PlaySound(bad, ch);
        EXPECT_FALSE(au::ChannelPlaying(ch));
    }
    EXPECT_TRUE(Silent(Mix(4)));

    const au::ChannelPtr none;
    au::PauseChannel(none);
    au::ResumeChannel(none);
    au::StopChannel(none);
    au::SetChannelVolume(none, 0.5f);
    au::SetChannelPan(none, 0.5f);
    au::SetChannelRate(none, 0.5f);
    EXPECT_FALSE(au::ChannelPlaying(none));
    // Asks for 16 frames with no buffer to write them to, and the call must simply return.
    au::MixFrames(nullptr, 16);
}

} // namespace
