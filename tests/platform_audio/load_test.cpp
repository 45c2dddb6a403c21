// Loading sounds by URL, and the audio device.
#include "tests/platform_audio/audio_fixtures.h"
#include "tests/support/temp_home.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace au = plat::audio;
using qvtest::audio::MakeWav;
using qvtest::audio::Pcm16;

namespace {

// Built from a range, so zero bytes inside the WAV data are kept and do not end the string.
std::string AsText(const qvtest::audio::Bytes& b) {
    return std::string(b.begin(), b.end());
}

TEST(AudioLoad, LoadsFromDiskWhateverTheLetterCase) {
    qvtest::TempDir dir;
    qvtest::WriteFile(dir / "Sound/Step_Hard1.WAV", AsText(MakeWav({}, Pcm16({8192, 8192}))));
    // Folder and file name both differ in case from what was written, so each part of the path
    // must be matched without regard to case.
    const auto s = au::LoadSound(dir / "sound/step_hard1.wav", true);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->loop);
    EXPECT_EQ(s->FrameCount(), 2u);
    // The name stays as the caller spelled it, not as the file is spelled on disk.
    EXPECT_EQ(s->name, dir / "sound/step_hard1.wav");
}

TEST(AudioLoad, MissingOrBrokenFilesGiveNoSound) {
    qvtest::TempDir dir;
    qvtest::WriteFile(dir / "broken.wav", "RIFF\x10\0\0\0WAVEfmt ");
    qvtest::WriteFile(dir / "text.ogg", "not a sound at all");
    qvtest::WriteFile(dir / "empty.wav", "");
    // Besides the bad files, the list holds a directory, an empty URL and an unknown protocol.
    for (const std::string& url : {dir / "missing.wav", dir / "broken.wav", dir / "text.ogg", dir / "empty.wav",
                                   dir.Path(), std::string(), std::string("nosuchproto::sound.wav")}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(au::LoadSound(url));
    }
}

// The dummy driver pulls sound from the mixer on SDL's own thread.
TEST(AudioDevice, OpenDevicePlaysChannelsToTheirEnd) {
    ASSERT_TRUE(au::OpenAudio());
    EXPECT_TRUE(au::AudioOpen());
    EXPECT_TRUE(au::OpenAudio()); // a second open keeps the device

    // Nobody keeps the channel, so its expiry shows that the device's thread mixed all 2000 frames
    // and then let it go.
    std::weak_ptr<au::ChannelState> weak = au::PlaySound(qvtest::audio::MakeSound(std::vector<float>(2000, 0.1f)));
    // At 44100 frames a second the sound lasts about 45 ms. The limit only keeps the test from
    // hanging if the device never pulls.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!weak.expired() && std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(weak.expired());

    au::CloseAudio();
    EXPECT_FALSE(au::AudioOpen());
    // Closing again with no device open must be accepted.
    au::CloseAudio();
}

} // namespace
