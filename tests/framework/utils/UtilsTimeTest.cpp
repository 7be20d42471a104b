/*
 * Checks the time helpers of Utils: span formatting, interpolation between 64-bit times, wall
 * clock timestamps and the repeating Timer. Formatting and interpolation are pure and run from
 * tables of inputs with exact or near results. The timestamp tests need the engine fixture,
 * because they set its wall clock before reading it back. The Timer test is one continuous
 * sequence in which every step relies on the time left by the step before.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <stdexcept>

#include "framework/utils/Utils.h"
#include "tests/support/EngineFixture.h"

namespace vexa {
namespace {

using std::chrono::duration;

constexpr double kDay = 86400, kHour = 3600, kMinute = 60;

struct SpanCase {
    double seconds;
    bool showSeconds;
    int maxValues;
    bool capitalized;
    const char* expected;
};

TEST(UtilsTimeTest, TimespanToStringShowsTheNonZeroPartsUpToMaxValues) {
    // Zero parts are skipped without using up maxValues, so two hours and five seconds give "2h
    // 5s". Fractions are cut, not rounded: 59.999 gives "59s". The 1e300 row stops at the largest
    // int64 count of seconds, which is 106751991167300 whole days.
    const SpanCase cases[] = {
        {kDay + 2 * kHour + 3 * kMinute + 4, true, 2, false, "1d 2h"},
        {2 * kHour + 5, true, 2, false, "2h 5s"},
        {3 * kDay + 10, true, 2, false, "3d 10s"},
        {45, true, 2, false, "45s"},
        {0.8, true, 2, false, ""},
        {45, false, 2, false, ""},
        {kHour + 30, false, 2, false, "1h"},
        {300, false, 2, false, "5m"},
        {kDay + 2 * kHour, true, 2, true, "1D 2H"},
        {90061, true, 2, false, "1d 1h"},
        {90061, true, 4, false, "1d 1h 1m 1s"},
        {90061, true, 0, false, ""},
        {90061, true, -3, false, ""},
        {3605, true, 2, false, "1h 5s"},
        {59.999, true, 2, false, "59s"},
        {400 * kDay, true, 1, false, "400d"},
        {-90061, true, 4, false, ""},
        {std::numeric_limits<double>::quiet_NaN(), true, 2, false, ""},
        {1e300, false, 1, false, "106751991167300d"},
    };
    for (const SpanCase& c : cases) {
        EXPECT_EQ(Utils::TimespanToString(duration<double>(c.seconds), c.showSeconds, c.maxValues, c.capitalized),
                  c.expected)
            << c.seconds << " s, showSeconds " << c.showSeconds << ", maxValues " << c.maxValues;
    }
    EXPECT_EQ(Utils::TimespanToString(std::chrono::minutes(90)), "1H 30M") << "defaults: no seconds, 2 parts, capitals";
}

TEST(UtilsTimeTest, InverseLerpLongClampsAndSurvivesExtremes) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    // Near 1.7 billion, floats are 128 apart, so the subtraction has to come before the conversion
    // to float. From kMin to kMax even the int64 difference overflows. A reversed range works as
    // well: (7 - 10) / (0 - 10) is 0.3.
    const std::tuple<std::int64_t, std::int64_t, std::int64_t, float> cases[] = {
        {1'700'000'000, 1'700'000'100, 1'700'000'025, 0.25f},
        {0, 10, -5, 0.0f},
        {0, 10, 15, 1.0f},
        {10, 0, 7, 0.3f},
        {5, 5, 5, 0.0f},
        {kMin, kMax, 0, 0.5f},
        {0, kMax, kMin, 0.0f},
    };
    for (const auto& [a, b, value, expected] : cases)
        EXPECT_NEAR(Utils::InverseLerpLong(a, b, value), expected, 1e-6f) << a << ".." << b << " at " << value;
}

class UtilsTimestampTest : public test::EngineFixture {};

TEST_F(UtilsTimestampTest, TimestampsComeFromTheWallClock) {
    wallClock_->Set(1'700'000'123);
    EXPECT_EQ(Utils::GetTimestamp(), 1'700'000'123);
    EXPECT_EQ(Utils::GetTimestampInt(), 1'700'000'123);

    // One more than INT_MAX: the 64-bit read still works, while the int version throws instead of
    // wrapping to a negative time.
    wallClock_->Set(std::int64_t{1} << 31);  // 2038-01-19 03:14:08
    EXPECT_EQ(Utils::GetTimestamp(), std::int64_t{1} << 31);
    EXPECT_THROW(Utils::GetTimestampInt(), std::overflow_error);
}

TEST(UtilsTimeTest, TimerFiresOncePerRunAndCarriesTheRemainder) {
    int fired = 0;
    Utils::Timer timer(1.0f, [&] { ++fired; });
    timer.Run(0.6f);
    EXPECT_EQ(fired, 0);
    // 0.6 + 0.6 passes the interval of 1, fires and leaves 0.2; the next 0.6 makes that 0.8.
    timer.Run(0.6f);
    EXPECT_EQ(fired, 1);
    timer.Run(0.6f);
    EXPECT_EQ(fired, 1);
    EXPECT_NEAR(timer.time, 0.8f, 1e-5f);
    EXPECT_NEAR(timer.Progress(), 0.8f, 1e-5f);

    timer.Run(5.0f);
    EXPECT_EQ(fired, 2) << "at most one firing per call";
    // Fires whatever time has gathered and sets it to zero, so what the long run left over is
    // dropped.
    timer.ForceActivation();
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(timer.time, 0.0f);

    timer.Run(1.0f);
    EXPECT_EQ(fired, 3) << "fires only once the time is strictly past the interval";
}

}  // namespace
}  // namespace vexa
