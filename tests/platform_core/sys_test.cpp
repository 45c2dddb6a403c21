/*
 * Checks the platform layer's random numbers, clock, date text, program ending and messages
 * through their public calls. The generator, clock and message output are state shared by the
 * whole process, so tests seed the generator before comparing sequences, and use scoped objects to
 * script draws, fake the time or collect notifications. Those objects act from construction to the
 * end of their block, and two tests go on to check that the real generator or clock is back in
 * use. Text for the standard streams is captured around the call under test.
 */
#include "platform/sys.h"

#include <gtest/gtest.h>

#include <regex>

namespace sys = plat::sys;

namespace {

TEST(Random, RandStaysInsideInclusiveBoundsInEitherOrder) {
    sys::SeedRnd(1234);
    EXPECT_EQ(sys::RndSeed(), 1234);
    bool saw_lo = false, saw_hi = false;
    // Odd passes give the bounds in reverse order. With six possible values and 2000 draws from a
    // fixed seed, both ends are expected to turn up, which a range that left out one end would
    // fail.
    for (int i = 0; i < 2000; ++i) {
        const int v = i % 2 ? sys::Rand(3, -2) : sys::Rand(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 3);
        saw_lo |= v == -2;
        saw_hi |= v == 3;
    }
    EXPECT_TRUE(saw_lo && saw_hi);
    EXPECT_EQ(sys::Rand(5, 5), 5);
    EXPECT_EQ(sys::Rand(1), 1);
    for (int i = 0; i < 200; ++i) {
        const int v = sys::Rand(INT32_MIN, INT32_MAX); // the whole range must not overflow
        (void)v;
        const double r = sys::Rnd(2.0, -1.0);
        ASSERT_GE(r, -1.0);
        // Unlike Rand, Rnd leaves out the upper bound, and it too must sort out bounds given high
        // first.
        ASSERT_LT(r, 2.0);
        const double x = sys::Rnd(5.0);
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 5.0);
    }
}

TEST(Random, EveryCallIsOneDrawWhateverTheRange) {
    // A generator that rejected and drew again for some ranges would shift every later
    // value; the same seed must give the same sequence whichever ranges were asked.
    sys::SeedRnd(99);
    std::vector<int> wide;
    for (int i = 0; i < 50; ++i) wide.push_back(sys::Rand(0, 1 << 30));
    sys::SeedRnd(99);
    // A span of 3 * 2^30 would reject a quarter of all 32-bit draws if the generator
    // drew again for values outside a multiple of the span.
    for (int i = 0; i < 50; ++i) sys::Rand(-(1 << 30), INT32_MAX);
    for (int i = 0; i < 50; ++i) sys::Rand(0, 2);
    const int after_odd_spans = sys::Rand(0, 1 << 30);
    sys::SeedRnd(99);
    for (int i = 0; i < 50; ++i) sys::Rnd(1.0);
    const int after_reals = sys::Rand(0, 1 << 30);
    sys::SeedRnd(99);
    std::vector<int> again;
    // Index 100 is the value after 100 earlier draws (50 wide and 50 narrow ranges), and index 50
    // the one after 50 real draws. An extra or missing draw in either run would move its last
    // value off that place.
    for (int i = 0; i < 101; ++i) again.push_back(sys::Rand(0, 1 << 30));
    EXPECT_EQ(std::vector<int>(again.begin(), again.begin() + 50), wide);
    EXPECT_EQ(after_odd_spans, again[100]);
    EXPECT_EQ(after_reals, again[50]);
}

TEST(Random, ScriptedValuesAreClampedAndEveryRangeRecorded) {
    sys::SeedRnd(5);
    // Taken from the same seed before the script runs, so a scripted call that also advanced the
    // real generator would show as a different value at the end.
    const int expected_next = sys::Rand(1, 1000);
    sys::SeedRnd(5);
    {
        sys::ScriptedRandom script({4, 50, -7, 250});
        EXPECT_EQ(sys::Rand(1, 6), 4);
        EXPECT_EQ(sys::Rand(10, 1), 10) << "50 clamped into 1..10";
        EXPECT_EQ(sys::Rand(0, 3), 0) << "-7 clamped";
        // A scripted number counts as thousandths for Rnd: 250 gives 0.25 of the range from 0 to
        // 1.
        EXPECT_DOUBLE_EQ(sys::Rnd(1.0), 0.25);
        EXPECT_EQ(sys::Rand(7, 9), 7) << "out of values: the lower bound";
        // Ranges are recorded low end first, so Rand(10, 1) appears as {1, 10}. The Rnd call uses
        // up a value but leaves no entry, and the call made after the values ran out is still
        // recorded.
        EXPECT_EQ(script.Asked(), (std::vector<std::pair<int, int>>{{1, 6}, {1, 10}, {0, 3}, {7, 9}}));
    }
    EXPECT_EQ(sys::Rand(1, 1000), expected_next) << "the real generator did not move meanwhile";
}

TEST(Clock, FakeClockDrivesMillisecsAndDelay) {
    const std::int32_t real = sys::Millisecs();
    {
        sys::FakeClock clock;
        clock.Set(1000);
        EXPECT_EQ(sys::Millisecs(), 1000);
        sys::Delay(250);
        EXPECT_EQ(sys::Millisecs(), 1250);
        clock.Set(INT32_MAX);
        sys::Delay(1);
        EXPECT_EQ(sys::Millisecs(), INT32_MIN) << "the count wraps";
    }
    const std::int32_t after = sys::Millisecs();
    // A small difference shows that the real clock is back, as the fake one had just wrapped to
    // INT32_MIN.
    EXPECT_GE(after - real, 0);
    EXPECT_LT(after - real, 10000);
    sys::Delay(20);
    EXPECT_GE(sys::Millisecs() - after, 20);
}

TEST(DateTime, EnglishMonthAndZeroPaddedFields) {
    EXPECT_TRUE(std::regex_match(sys::CurrentDate(),
                                 std::regex("[0-3][0-9] (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [0-9]{4}")))
        << sys::CurrentDate();
    // The seconds pattern admits 60, which a leap second can produce.
    EXPECT_TRUE(std::regex_match(sys::CurrentTime(), std::regex("[0-2][0-9]:[0-5][0-9]:[0-6][0-9]")))
        << sys::CurrentTime();
}

TEST(Ending, EndAndRuntimeErrorThrowProgramEnd) {
    try {
        sys::End(3);
        FAIL() << "End returned";
    } catch (const plat::ProgramEnd& e) {
        EXPECT_EQ(e.status, 3);
    }
    testing::internal::CaptureStderr();
    try {
        sys::RuntimeError("ERROR 101: test");
        FAIL() << "RuntimeError returned";
    } catch (const plat::ProgramEnd& e) {
        EXPECT_EQ(e.status, -1);
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("ERROR 101: test"), std::string::npos);
    EXPECT_EQ(err, "ERROR 101: test\n");
}

TEST(Ending, RuntimeErrorWritesOnlyItsTextAndShowsNoBox) {
    for (const std::string text : {"ERROR 102: couldn't initialize cache directory.",
                                   "TPakError: TPakFile::Unsupported pakfile version 7", ""}) {
        SCOPED_TRACE(text);
        sys::CapturedNotifications boxes;
        testing::internal::CaptureStderr();
        // Starts at a value other than -1, so a RuntimeError that returned without throwing would
        // fail the status check below.
        int status = 0;
        try {
            sys::RuntimeError(text);
        } catch (const plat::ProgramEnd& e) {
            status = e.status;
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), text + "\n");
        EXPECT_EQ(status, -1);
        EXPECT_TRUE(boxes.Notes().empty());
    }
    // The capture sees a box that is shown, and keeps it off standard error.
    sys::CapturedNotifications boxes;
    testing::internal::CaptureStderr();
    sys::Notify("ERROR: gfx.pak missing.", true);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // Must stop the test on failure, since the next lines index the first note.
    ASSERT_EQ(boxes.Notes().size(), 1u);
    EXPECT_EQ(boxes.Notes()[0].text, "ERROR: gfx.pak missing.");
    EXPECT_TRUE(boxes.Notes()[0].serious);
}

TEST(Messages, HeadlessNotifyAndPrintGoToTheStandardStreams) {
    // The expectations on standard error hold only without a display, so the test stops here
    // otherwise.
    ASSERT_TRUE(sys::Headless());
    testing::internal::CaptureStderr();
    sys::Notify("Error: No entity file found!", true);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: No entity file found!\n");
    testing::internal::CaptureStdout();
    sys::Print("no bars");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "no bars\n");

    sys::SetAppTitle("Quarneth Vorn");
    EXPECT_EQ(sys::AppTitle(), "Quarneth Vorn");
}

} // namespace
