/*
 * Checks the easing table through FromToEasing::Get, which turns an index into a function of
 * start, end and ratio, or null when the index has no curve. One test compares chosen curves with
 * known values, the other walks the whole table and tries indices outside it.
 */
#include "framework/anim/FromToEasing.h"

#include <gtest/gtest.h>

namespace vexa::test {
namespace {

TEST(FromToEasingTest, TheIndexNamesItsCurveAndMapsStartToEnd) {
    struct Case {
        int index;
        float start, end, value, expected;
    };
    // Each row holds index, start, end, ratio and expected result. In the row from 2 to 6, InQuad
    // gives 2 + (6 - 2) * 0.25 = 3.
    const Case cases[] = {
        {0, 0, 1, 0.5f, 0.25f},                                      // InQuad
        {1, 0, 1, 0.5f, 0.75f},                                      // OutQuad
        {3, 0, 1, 0.5f, 0.125f},                                     // InCubic
        {12, 0, 1, 0.5f, 0.292893f},                                 // InSine
        {0, 2, 6, 0.5f, 3.0f},                                       // from start to end
        {0, 0, 1, 1.2f, 1.44f},                                      // Penner curves carry on past 1
        {21, 0, 1, 1.5f, 1.0f},                                      // Linear is clamped
        {21, 0, 10, -0.5f, 0.0f},      {22, 0, 1, 0.0f, 0.0f},       // Spring
        {22, 0, 1, 0.25f, 0.663337f},  {22, 0, 1, 0.5f, 1.051016f},  // overshoots on its way
        {22, 0, 1, 1.0f, 1.0f},        {22, 0, 1, 3.0f, 1.0f},      {24, 0, 1, 1.0f, 1.0f},  // OutBounce
        {26, 0, 1, 0.5f, -0.0876975f},  // InBack dips below the start
        {27, 0, 1, 0.4f, 1.0290275f},   // OutBack overshoots the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        FromToEasingFunction easing = FromToEasing::Get(c.index);
        ASSERT_NE(easing, nullptr);
        EXPECT_NEAR(easing(c.start, c.end, c.value), c.expected, 1e-5f);
    }
}

// Between its ends a curve may dip or overshoot, but it has to begin at start and finish at end,
// or an animation would jump there. Callers must check for null before calling an index from
// outside the table.
TEST(FromToEasingTest, EveryIndexOfTheTableHasACurveAndNoOtherDoes) {
    for (int i = 0; i < FromToEasing::Count; ++i) {
        SCOPED_TRACE(i);
        FromToEasingFunction easing = FromToEasing::Get(i);
        ASSERT_NE(easing, nullptr);
        EXPECT_NEAR(easing(0.0f, 1.0f, 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(easing(0.0f, 1.0f, 1.0f), 1.0f, 1e-5f);
    }
    EXPECT_EQ(FromToEasing::Get(-1), nullptr);
    EXPECT_EQ(FromToEasing::Get(32), nullptr);
    EXPECT_EQ(FromToEasing::Get(40), nullptr);
}

}  // namespace
}  // namespace vexa::test
