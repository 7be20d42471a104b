/*
 * Runs a table of durations through SecondsToFormattedTime and compares each text exactly, with
 * both flags set per row.
 */
#include "backend/cloudsave/TimeExtensions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace vexa {
namespace {

TEST(TimeExtensionsTest, DurationTextsDropSecondsOnlyWhereTheirFlagSays) {
    struct Case {
        std::int64_t seconds;
        bool excludeSecondsInMinutes, excludeSecondsInHours;
        const char* text;
    };
    // 5405 is 1 h 30 min 5 s, so the hours flag decides about the 5 s; 125 is 2 min 5 s and obeys
    // the minutes flag. 86405 has no hours part and keeps its 5 s despite the hours flag. Whole
    // days end in "0sec", whole minutes do not, and negative input reads as zero.
    const std::vector<Case> cases = {
        {5400, false, true, "1h 30min"},
        {5405, false, true, "1h 30min"},
        {5405, false, false, "1h 30min 5sec"},
        {3605, false, false, "1h 5sec"},
        {125, false, true, "2min 5sec"},
        {125, true, false, "2min"},
        {120, false, false, "2min"},
        {59, true, true, "59sec"},
        {0, false, false, "0sec"},
        {0, true, true, "0sec"},
        {90000, false, true, "1d 1h"},
        {86405, false, true, "1d 5sec"},
        {86400, false, true, "1d 0sec"},
        {86400 * 3 + 60, false, false, "3d 1min"},
        {-30, false, false, "0sec"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(TimeExtensions::SecondsToFormattedTime(c.seconds, c.excludeSecondsInMinutes, c.excludeSecondsInHours),
                  c.text);
    }
}

}  // namespace
}  // namespace vexa
