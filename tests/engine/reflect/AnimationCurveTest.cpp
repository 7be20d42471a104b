/*
 * Runs a table of curves through Evaluate and checks where AddKey puts new keys. Each row holds a
 * ready-made curve, a time and the expected value, and one parameterized test compares them within
 * 1e-6. Besides plain interpolation the rows cover the edges: times outside the keys, no keys, a
 * single key, NaN, an infinite tangent and unsorted input.
 */
#include "engine/core/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

struct EvaluateCase {
    const char* name;
    AnimationCurve curve;
    float time;
    float value;
    // GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its
    // raw bytes.
    friend void PrintTo(const EvaluateCase& c, std::ostream* out) { *out << c.name; }
};

class AnimationCurveEvaluateTest : public ::testing::TestWithParam<EvaluateCase> {};

TEST_P(AnimationCurveEvaluateTest, Evaluates) {
    EXPECT_NEAR(GetParam().curve.Evaluate(GetParam().time), GetParam().value, 1e-6f);
}

const float kInfinity = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    AnimationCurveTest, AnimationCurveEvaluateTest,
    ::testing::Values(
        EvaluateCase{"LinearMiddle", AnimationCurve::Linear(), 0.25f, 0.25f},
        EvaluateCase{"LinearScaled", AnimationCurve::Linear(0.0f, 10.0f, 2.0f, 20.0f), 1.5f, 17.5f},
        EvaluateCase{"ConstantIsOne", AnimationCurve::Constant(), 0.6f, 1.0f},
        EvaluateCase{"EaseInOutMiddle", AnimationCurve::EaseInOut(), 0.5f, 0.5f},
        EvaluateCase{"EaseInOutIsSmoothstep", AnimationCurve::EaseInOut(), 0.25f, 0.15625f},
        EvaluateCase{"HoldsTheFirstValueBefore", AnimationCurve::Linear(1.0f, 3.0f, 2.0f, 5.0f), 0.0f, 3.0f},
        EvaluateCase{"HoldsTheLastValueAfter", AnimationCurve::Linear(1.0f, 3.0f, 2.0f, 5.0f), 9.0f, 5.0f},
        EvaluateCase{"EmptyIsZero", AnimationCurve(), 0.5f, 0.0f},
        EvaluateCase{"OneKeyIsItsValue", AnimationCurve({{2.0f, 7.0f, 1.0f, 1.0f}}), -3.0f, 7.0f},
        EvaluateCase{"AtAnInnerKey", AnimationCurve({{0, 0, 0, 0}, {1, 4, 0, 0}, {2, 0, 0, 0}}), 1.0f, 4.0f},
        EvaluateCase{"InfiniteTangentIsAStep", AnimationCurve({{0, 1, 0, kInfinity}, {1, 2, 0, 0}}), 0.99f, 1.0f},
        EvaluateCase{"NaNIsTheFirstValue", AnimationCurve({{0, 2, 0, 0}, {1, 4, 0, 0}, {2, 6, 0, 0}}),
                     std::numeric_limits<float>::quiet_NaN(), 2.0f},
        EvaluateCase{"KeysGivenOutOfOrderAreSorted", AnimationCurve({{1, 1, 1, 1}, {0, 0, 1, 1}}), 0.5f, 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

// The result is the index where the key lands: 1.0 goes to 0, then 0.0 goes in before it, also at
// 0, and 0.5 between them at 1. The second key at 0.5 gets -1 and the stored value stays 5.
TEST(AnimationCurveTest, AddKeyKeepsTimeOrderAndRefusesATakenTime) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 0);
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(curve.AddKey(0.5f, 5.0f), 1);
    EXPECT_EQ(curve.AddKey(0.5f, 9.0f), -1);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys()[1], (Keyframe{0.5f, 5.0f, 0.0f, 0.0f}));
    EXPECT_EQ(curve.keys()[2].time, 1.0f);
}

}  // namespace
}  // namespace engine
