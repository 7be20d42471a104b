/*
 * Checks how version strings split into numbers and how two of them compare, through static calls
 * on literal tables without any fixture.
 */
#include "game/flow/startup/Versioneer.h"

#include <gtest/gtest.h>

namespace {

using vexa::Versioneer;

TEST(VersioneerTest, VersionPartsAreNumbersAndAnythingElseCountsAsZero) {
    EXPECT_EQ(Versioneer::GetVersionInt(""), (std::vector<int>{0}));
    EXPECT_EQ(Versioneer::GetVersionInt("1.0.3b"), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(Versioneer::GetVersionInt("1.2.10"), (std::vector<int>{1, 2, 10}));
    // The empty part between the two dots and the letter each give a 0, so the list keeps one
    // entry per part.
    EXPECT_EQ(Versioneer::GetVersionInt("2..x"), (std::vector<int>{2, 0, 0}));
}

TEST(VersioneerTest, NewerAndSameCompareNumberByNumber) {
    struct Case {
        const char *a, *b;
        bool newer, same;
    } cases[] = {
        {"1.0.10", "1.0.9", true, false},  {"1.1", "1.0.9", true, false},
        {"1.0.0", "1.0", true, false},     {"1.0", "1.0.0", false, false},
        {"1.0.19", "1.0.19", false, true}, {"1.0.3", "", true, false},
        {"", "1.0.3", false, false},       {"0", "", false, true},
    };
    // Length matters: "1.0.0" is newer than its own prefix "1.0", yet "0" and "" are the same
    // because both parse to {0}.
    for (auto& c : cases) {
        EXPECT_EQ(Versioneer::IsVersionNewer(c.a, c.b), c.newer) << c.a << " vs " << c.b;
        EXPECT_EQ(Versioneer::IsVersionSame(c.a, c.b), c.same) << c.a << " vs " << c.b;
    }
}

}  // namespace
