// Ogg Vorbis decoding from memory, whole and damaged.
#include "tests/platform_audio/audio_fixtures.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace au = plat::audio;
using qvtest::audio::Bytes;
using qvtest::audio::EncodeOgg;
using qvtest::audio::ExactBuffer;

namespace {

std::vector<float> Sine(int frames, int channels, int rate, float hz) {
    std::vector<float> v(static_cast<std::size_t>(frames) * channels, 0.0f);
    for (int i = 0; i < frames; ++i)
        v[static_cast<std::size_t>(i) * channels] = 0.5f * std::sin(2.0f * std::numbers::pi_v<float> * hz * i / rate);
    return v;
}

float MaxError(const std::vector<float>& a, const std::vector<float>& b) {
    float worst = 0.0f;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) worst = std::max(worst, std::fabs(a[i] - b[i]));
    return worst;
}

TEST(AudioOgg, DecodesMonoAndStereo) {
    struct Case {
        int channels, rate, frames;
    };
    for (const Case c : {Case{1, 22050, 5000}, Case{2, 44100, 8000}}) {
        SCOPED_TRACE(c.channels);
        const auto pcm = Sine(c.frames, c.channels, c.rate, 440.0f);
        const Bytes file = EncodeOgg(pcm, c.channels, c.rate);
        const ExactBuffer exact(file, file.size());
        const auto s = au::DecodeSound(exact.data.data(), exact.data.size(), true, "music/x.ogg");
        ASSERT_TRUE(s);
        EXPECT_EQ(s->channels, c.channels);
        EXPECT_EQ(s->rate, c.rate);
        EXPECT_TRUE(s->loop);
        EXPECT_EQ(s->FrameCount(), static_cast<std::size_t>(c.frames));
        // Lossy, but a plain sine comes back close (and the silent right side stays near 0).
        EXPECT_LT(MaxError(s->samples, pcm), 0.1f);
    }
}

// Noise, so that the audio spreads over many pages and a cut stream keeps some of them.
std::vector<float> Noise(int frames) {
    std::vector<float> v(frames);
    std::uint32_t x = 1;
    for (float& f : v) {
        x = x * 1103515245u + 12345u;
        f = static_cast<float>((x >> 8) % 2000) / 2000.0f - 0.5f;
    }
    return v;
}

TEST(AudioOgg, DamagedStreamGivesNothingOrItsDecodablePart) {
    const int frames = 44100;
    const Bytes file = EncodeOgg(Noise(frames), 1, 44100);
    // Cut short at many points, from inside the headers to just before the end.
    for (std::size_t n = 0; n < file.size(); n += 1 + n / 8) {
        const ExactBuffer cut(file, n);
        const auto s = au::DecodeSound(cut.data.data(), cut.data.size());
        if (s) {
            EXPECT_LT(s->FrameCount(), static_cast<std::size_t>(frames)) << n;
        }
    }
    // Cut inside the headers: nothing to decode.
    const ExactBuffer head(file, 40);
    EXPECT_FALSE(au::DecodeSound(head.data.data(), head.data.size()));
    // Cut late: the pages before the cut still play.
    const ExactBuffer late(file, file.size() * 3 / 4);
    const auto part = au::DecodeSound(late.data.data(), late.data.size());
    ASSERT_TRUE(part);
    EXPECT_GT(part->FrameCount(), static_cast<std::size_t>(frames / 4));
    EXPECT_LT(part->FrameCount(), static_cast<std::size_t>(frames));

    // Bytes overwritten in the middle of the audio.
    Bytes spoilt = file;
    for (std::size_t i = spoilt.size() / 2; i < spoilt.size() / 2 + 64; ++i) spoilt[i] ^= 0x5A;
    const ExactBuffer exact(spoilt, spoilt.size());
    au::DecodeSound(exact.data.data(), exact.data.size()); // whatever it gives, it must not read astray

    // The page tag and then garbage.
    Bytes junk = {'O', 'g', 'g', 'S'};
    junk.resize(300, 0x41);
    EXPECT_FALSE(au::DecodeSound(junk.data(), junk.size()));
}

TEST(AudioOgg, ChainedFilesPlayLinkAfterLinkAndABrokenLinkEndsTheSound) {
    // Two links of one layout play one after the other. A second link that is only its
    // first page (its headers cut short) ends the sound after the first link; once, such a
    // file gave no sound and left memory of the failed opening behind.
    const auto pcm = Sine(5000, 1, 22050, 440.0f);
    const Bytes first = EncodeOgg(pcm, 1, 22050, 1);
    const Bytes second = EncodeOgg(pcm, 1, 22050, 2);
    const std::size_t first_page = 27 + second[26] + [&] {
        std::size_t n = 0;
        for (int i = 0; i < second[26]; ++i) n += second[27 + static_cast<std::size_t>(i)];
        return n;
    }();
    struct Case {
        const char* what;
        std::size_t second_bytes;
        std::size_t frames;
    };
    for (const Case c : {Case{"whole", second.size(), 10000}, Case{"first page only", first_page, 5000}}) {
        Bytes file = first;
        file.insert(file.end(), second.begin(), second.begin() + static_cast<std::ptrdiff_t>(c.second_bytes));
        const ExactBuffer exact(file, file.size());
        const auto s = au::DecodeSound(exact.data.data(), exact.data.size());
        ASSERT_TRUE(s) << c.what;
        EXPECT_EQ(s->FrameCount(), c.frames) << c.what;
    }
}

} // namespace
