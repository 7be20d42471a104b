/*
 * Checks the conversions between linear gain and decibels, first against fixed pairs and then as a
 * round trip that must return the gain it started from.
 */
#include "audio/Modules/Core/AudioMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vexa::test {
namespace {

TEST(AudioMathTest, LinearToDbIsTwentyLogTenWithSilenceAtMinusEighty) {
    struct Row {
        float linear;
        float db;
    };
    // Half gain gives 20 * log10(0.5) = -6.0206. By the formula the smallest denormal would land
    // near -897, yet it counts as silence at -80.
    const Row rows[] = {
        {1.0f, 0.0f},     {0.5f, -6.0206f}, {0.1f, -20.0f},
        {2.0f, 6.0206f},  // no clamp above the mixer's 0 dB
        {0.0f, -80.0f},   {-0.0f, -80.0f},  {std::numeric_limits<float>::denorm_min(), -80.0f},
        {1e-5f, -100.0f},  // quiet but not zero: below the mixer's floor, unclamped
    };
    for (const Row& r : rows)
        EXPECT_NEAR(AudioMath::LinearToDb(r.linear), r.db, 1e-3f) << r.linear;
    // NaN compares unequal to everything, so this case cannot sit in the table.
    EXPECT_TRUE(std::isnan(AudioMath::LinearToDb(-0.5f)));
}

TEST(AudioMathTest, DbToLinearUndoesLinearToDb) {
    EXPECT_NEAR(AudioMath::DbToLinear(-6.0206f), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(AudioMath::DbToLinear(0.0f), 1.0f);
    for (float v : {0.01f, 0.3f, 0.75f, 1.0f})
        EXPECT_NEAR(AudioMath::DbToLinear(AudioMath::LinearToDb(v)), v, 1e-5f);
}

}  // namespace
}  // namespace vexa::test
