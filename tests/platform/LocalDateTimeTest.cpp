/*
 * Checks the conversion from Unix seconds plus a zone offset to calendar fields, the ordering of
 * the results, and the device clock built on top of it. The expected texts are fixed, so the
 * outcome does not depend on the zone of the machine that runs the tests.
 */
#include "platform/LocalDateTime.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/DeviceClock.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::LocalDateTime;

TEST(LocalDateTimeTest, UnixSecondsReadAsTheCalendarOfTheZone) {
    struct Case {
        const char* what;
        // Negative stamps need division that rounds down: -1 is second 86399 of the day before the
        // epoch, whereas plain C++ division would give day 0 and second -1.
        std::int64_t unix;
        // Seconds east of UTC, added to the stamp: 22:13:20 plus 7200 passes midnight and reads
        // 00:13:20 on the next day.
        int offset;
        const char* expected;
    };
    // The year 2100 divides by 100 but not by 400, so it has no 29 February and its stamp must
    // read as 1 March.
    const std::vector<Case> cases = {
        {"the epoch", 0, 0, "1970-01-01 00:00:00"},
        {"a second before it", -1, 0, "1969-12-31 23:59:59"},
        {"an ordinary day", 1'700'000'000, 0, "2023-11-14 22:13:20"},
        {"east of UTC, into the next day", 1'700'000'000, 2 * 3600, "2023-11-15 00:13:20"},
        {"west of UTC", 1'700'000'000, -5 * 3600, "2023-11-14 17:13:20"},
        {"a leap day", 1'709'208'000, 0, "2024-02-29 12:00:00"},
        {"the day after a leap day", 1'709'251'200, 0, "2024-03-01 00:00:00"},
        {"a century that is not a leap year", 4'107'542'400, 0, "2100-03-01 00:00:00"},
        {"the last second of a year", 1'704'067'199, 0, "2023-12-31 23:59:59"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LocalDateTime::FromUnix(c.unix, c.offset).ToString(), c.expected) << c.what;
    }
}

TEST(LocalDateTimeTest, OrdersByTheCalendar) {
    EXPECT_LT(LocalDateTime::FromUnix(1'700'000'000, 0), LocalDateTime::FromUnix(1'700'000'001, 0));
    EXPECT_LT(LocalDateTime::FromUnix(1'699'999'999, 0), LocalDateTime::FromUnix(1'700'000'000, 0));
}

TEST(LocalDateTimeTest, ExtremeStampsDoNotOverflow) {
    // Only that these are computed without undefined behaviour (the suite runs under UBSan).
    EXPECT_GT(LocalDateTime::FromUnix(std::numeric_limits<std::int64_t>::max(), 14 * 3600).year, 1970);
    // Adding a negative offset to the smallest stamp would leave the 64-bit range, and signed
    // overflow is undefined in C++.
    EXPECT_LT(LocalDateTime::FromUnix(std::numeric_limits<std::int64_t>::min(), -12 * 3600).year, 1970);
}

using DeviceClockTest = vexa::test::EngineFixture;

TEST_F(DeviceClockTest, LocalNowIsTheWallClockInTheDeviceZone) {
    // One hour is added to the UTC reading 22:13:20, which gives the 23:13:20 expected below.
    platform::DeviceClock::SetFixedUtcOffset(3600);
    wallClock_->Set(1'700'000'000);
    EXPECT_EQ(platform::DeviceClock::LocalNow().ToString(), "2023-11-14 23:13:20");
    wallClock_->Advance(60);
    EXPECT_EQ(platform::DeviceClock::LocalNow().ToString(), "2023-11-14 23:14:20");
}

}  // namespace
