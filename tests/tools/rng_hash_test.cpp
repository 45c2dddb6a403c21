// The shared generator and hash against the published values of splitmix64 and 64-bit FNV-1a:
// every picture and sound depends on these staying the same.
#include <gtest/gtest.h>

#include "tools/common/hash.h"
#include "tools/common/rng.h"

namespace {

using namespace qv::tools;

TEST(SharedRandom, IsSplitMix64) {
    std::uint64_t state = 0;
    EXPECT_EQ(SplitMix64(state), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(SplitMix64(state), 0x6E789E6AA1B965F4ull);
    EXPECT_EQ(SplitMix64(state), 0x06C45D188009454Full);

    // The pictures' draws mix the seed with the golden gamma and take the upper half.
    Rng pic(kGoldenGamma);
    EXPECT_EQ(pic.Next(), 0xE220A839u);
    EXPECT_EQ(pic.Next(), 0x6E789E6Au);
    Rng unit(kGoldenGamma);
    EXPECT_EQ(unit.Unit(), static_cast<float>(0xE220A8u) / 16777216.0f);

    // The sounds' draws take the seed as the state and 53 bits of each step.
    FineRng snd(0);
    EXPECT_EQ(snd.Next(), 0xE220A8397B1DCDAFull);
    FineRng fine(0);
    EXPECT_EQ(fine.Uniform(), static_cast<double>(0xE220A8397B1DCDAFull >> 11) / 9007199254740992.0);
    EXPECT_EQ(fine.Bipolar(), 2.0 * static_cast<double>(0x6E789E6AA1B965F4ull >> 11) / 9007199254740992.0 - 1.0);
}

TEST(SharedRandom, WholeNumbersStayInTheirRange) {
    Rng pic(7);
    FineRng snd(7);
    bool lo_seen = false, hi_seen = false;
    for (int i = 0; i < 2000; ++i) {
        int a = pic.Int(-2, 3), b = snd.Int(-2, 3);
        ASSERT_TRUE(a >= -2 && a <= 3) << a;
        ASSERT_TRUE(b >= -2 && b <= 3) << b;
        lo_seen |= a == -2 && b == -2;
        hi_seen |= a == 3 && b == 3;
    }
    EXPECT_TRUE(lo_seen);
    EXPECT_TRUE(hi_seen);
    EXPECT_EQ(pic.Int(5, 5), 5);
    EXPECT_EQ(pic.Int(5, 1), 5);
}

TEST(SharedHash, IsFnv1a) {
    // From the usual offset basis, the published values.
    const std::uint64_t basis = 0xCBF29CE484222325ull;
    EXPECT_EQ(Fnv1a("", basis), basis);
    EXPECT_EQ(Fnv1a("a", basis), 0xAF63DC4C8601EC8Cull);
    EXPECT_EQ(Fnv1a("foobar", basis), 0x85944171F73967E8ull);
    // From the tools' own start: one byte is one xor and one multiply by the FNV prime.
    static_assert(Fnv1a("") == 1469598103934665603ull);
    const std::uint64_t h = (1469598103934665603ull ^ 'a') * 1099511628211ull;
    EXPECT_EQ(Fnv1a("a"), h);
    // The seed of a text and a number: the hash, mixed with the number.
    EXPECT_EQ(SeedOf("a", 5), h ^ (5 + kGoldenGamma + (h << 6) + (h >> 2)));
    EXPECT_NE(SeedOf("a", 5), SeedOf("a", 6));
}

} // namespace
