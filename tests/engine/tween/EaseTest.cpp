/*
 * Compares the easing functions with values worked out in advance, then checks the pieces around
 * them. One table of cases drives both the numeric check and the check that each ease has a name
 * for content, so a new ease needs a row there. Further tests cover the default ease and the extra
 * parameters of Back and Elastic. The last test leaves the pure functions and runs a real tween,
 * eased by a curve, on the engine fixture's clock.
 */
#include "engine/tween/Easing.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>

#include "engine/core/AnimationCurve.h"
#include "engine/reflect/EnumInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Ease;
using engine::Easing;

// One row of the table. The position in the array stands for the time, so the five values must
// stay in the order of the sample times in the test that reads them.
struct EaseCase {
    Ease ease;
    std::array<float, 5> expected;  // at t = 0, 0.25, 0.5, 0.75, 1
};

// Values from the closed forms of the standard ease equations (Back overshoot 1.70158; Elastic amplitude 1 and
// period 0.3, 0.45 for InOut), worked out apart from the code under test.
const EaseCase kCases[] = {
    {Ease::Linear, {0.0f, 0.250000f, 0.500000f, 0.750000f, 1.000000f}},
    {Ease::InSine, {0.0f, 0.076120f, 0.292893f, 0.617317f, 1.000000f}},
    {Ease::OutSine, {0.0f, 0.382683f, 0.707107f, 0.923880f, 1.000000f}},
    {Ease::InOutSine, {0.0f, 0.146447f, 0.500000f, 0.853553f, 1.000000f}},
    {Ease::InQuad, {0.0f, 0.062500f, 0.250000f, 0.562500f, 1.000000f}},
    {Ease::OutQuad, {0.0f, 0.437500f, 0.750000f, 0.937500f, 1.000000f}},
    {Ease::InOutQuad, {0.0f, 0.125000f, 0.500000f, 0.875000f, 1.000000f}},
    {Ease::InCubic, {0.0f, 0.015625f, 0.125000f, 0.421875f, 1.000000f}},
    {Ease::OutCubic, {0.0f, 0.578125f, 0.875000f, 0.984375f, 1.000000f}},
    {Ease::InOutCubic, {0.0f, 0.062500f, 0.500000f, 0.937500f, 1.000000f}},
    {Ease::InQuart, {0.0f, 0.003906f, 0.062500f, 0.316406f, 1.000000f}},
    {Ease::OutQuart, {0.0f, 0.683594f, 0.937500f, 0.996094f, 1.000000f}},
    {Ease::InOutQuart, {0.0f, 0.031250f, 0.500000f, 0.968750f, 1.000000f}},
    {Ease::InQuint, {0.0f, 0.000977f, 0.031250f, 0.237305f, 1.000000f}},
    {Ease::OutQuint, {0.0f, 0.762695f, 0.968750f, 0.999023f, 1.000000f}},
    {Ease::InOutQuint, {0.0f, 0.015625f, 0.500000f, 0.984375f, 1.000000f}},
    {Ease::InExpo, {0.0f, 0.005524f, 0.031250f, 0.176777f, 1.000000f}},
    {Ease::OutExpo, {0.0f, 0.823223f, 0.968750f, 0.994476f, 1.000000f}},
    {Ease::InOutExpo, {0.0f, 0.015625f, 0.500000f, 0.984375f, 1.000000f}},
    {Ease::InCirc, {0.0f, 0.031754f, 0.133975f, 0.338562f, 1.000000f}},
    {Ease::OutCirc, {0.0f, 0.661438f, 0.866025f, 0.968246f, 1.000000f}},
    {Ease::InOutCirc, {0.0f, 0.066987f, 0.500000f, 0.933013f, 1.000000f}},
    {Ease::InElastic, {0.0f, -0.005524f, -0.015625f, 0.088388f, 1.000000f}},
    {Ease::OutElastic, {0.0f, 0.911612f, 1.015625f, 1.005524f, 1.000000f}},
    {Ease::InOutElastic, {0.0f, 0.011969f, 0.500000f, 0.988031f, 1.000000f}},
    {Ease::InBack, {0.0f, -0.064137f, -0.087698f, 0.182590f, 1.000000f}},
    {Ease::OutBack, {0.0f, 0.817410f, 1.087697f, 1.064137f, 1.000000f}},
    {Ease::InOutBack, {0.0f, -0.099682f, 0.500000f, 1.099682f, 1.000000f}},
    {Ease::InBounce, {0.0f, 0.027344f, 0.234375f, 0.527344f, 1.000000f}},
    {Ease::OutBounce, {0.0f, 0.472656f, 0.765625f, 0.972656f, 1.000000f}},
    {Ease::InOutBounce, {0.0f, 0.117188f, 0.500000f, 0.882812f, 1.000000f}},
};

TEST(EaseTest, EveryEaseMatchesItsFormulaAtFivePoints) {
    // Must match the columns of the table in number and order.
    const float ts[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    for (const EaseCase& c : kCases) {
        for (int i = 0; i < 5; ++i) {
            // The table is rounded to six decimals and the evaluation is in float, so the
            // tolerance is wider than the rounding of either. The ease is printed as a number
            // because the failure may concern any row.
            EXPECT_NEAR(Easing::Evaluate(c.ease, ts[i]), c.expected[static_cast<size_t>(i)], 2e-5f)
                << "ease " << static_cast<int>(c.ease) << " at t = " << ts[i];
        }
    }
}

TEST(EaseTest, UnsetMeansTheLibraryDefaultOutQuad) {
    EXPECT_EQ(Easing::kDefault, Ease::OutQuad);
    // The samples avoid 0 and 1, where the eases in the table agree and a wrong default would go
    // unnoticed.
    for (float t : {0.1f, 0.5f, 0.9f})
        EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::Unset, t), Easing::Evaluate(Ease::OutQuad, t));
}

// The third argument is the overshoot for Back and the amplitude for Elastic, and the fourth is
// the period. With overshoot 2.4 the first check expects 1 - 0.425 + 0.6 = 1.175, against about
// 1.0877 in the table for the default overshoot.
TEST(EaseTest, BackOvershootAndElasticAmplitudeAndPeriodChangeTheCurve) {
    // OutBack with overshoot s at t = 0.5: 1 - (s + 1) / 8 + s / 4.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 0.5f, 2.4f, 0.0f), 1.0f - 3.4f / 8.0f + 2.4f / 4.0f, 1e-5f);
    // Overshoot 0 is a plain cubic, not the default.
    EXPECT_NEAR(Easing::Evaluate(Ease::InBack, 0.5f, 0.0f, 0.0f), 0.125f, 1e-6f);
    // OutElastic with amplitude 2 and period 0.5 at t = 0.25: 2 * 2^-2.5 * sin((0.25 - s) * 2pi / 0.5) + 1,
    // s = 0.5 / 2pi * asin(1 / 2) = 1 / 24.
    const double s = 1.0 / 24.0;
    // The angle comes to 5/24 * 4 pi, or 5 pi / 6, whose sine is 0.5. The result is therefore 1 +
    // 2^-2.5, about 1.17678. It is computed in double so that the expected side adds hardly any
    // error.
    const double expected = 2.0 * std::pow(2.0, -2.5) * std::sin((0.25 - s) * 2.0 * 3.14159265358979 / 0.5) + 1.0;
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.25f, 2.0f, 0.5f), expected, 1e-5);
}

TEST(EaseTest, ContentNamesEveryEaseAndLoopType) {
    const engine::EnumInfo* eases = engine::TypeRegistry::FindEnum<Ease>();
    ASSERT_NE(eases, nullptr);
    // Fails when an ease is added to the enum without a row in the table, so the formula check
    // cannot silently miss one.
    EXPECT_EQ(eases->members().size(), std::size(kCases) + 1);  // the table's eases and Unset
    for (const EaseCase& c : kCases) {
        // Goes from value to name and back, which also shows that no two eases share a name.
        const auto name = eases->NameOf(static_cast<std::int64_t>(c.ease));
        ASSERT_TRUE(name.has_value()) << static_cast<int>(c.ease);
        EXPECT_EQ(eases->ValueOf(*name), static_cast<std::int64_t>(c.ease));
    }
    EXPECT_EQ(eases->ValueOf("OutBack"), static_cast<std::int64_t>(Ease::OutBack));
    // Unset has the value 0, so a zero-initialised ease means the library default.
    EXPECT_EQ(eases->NameOf(0), "Unset");
    const engine::EnumInfo* loops = engine::TypeRegistry::FindEnum<engine::LoopType>();
    ASSERT_NE(loops, nullptr);
    EXPECT_EQ(loops->ValueOf("Yoyo"), static_cast<std::int64_t>(engine::LoopType::Yoyo));
}

class EaseTweenTest : public vexa::test::EngineFixture {};

TEST_F(EaseTweenTest, ACurveEasesATweenInsteadOfANamedEase) {
    float value = 0.0f;
    // A curve that holds 0 for the first half, then rises linearly to 1.
    engine::AnimationCurve curve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 2.0f, 0.0f}});
    // The tween starts from the current value, 0, and ends at 10, so the expected values are ten
    // times the curve. Its functions hold references to the local variable, which therefore has to
    // outlive the tween.
    engine::Tweens::To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f).SetEase(curve);
    Tick(0.25);
    EXPECT_NEAR(value, 0.0f, 1e-4f);
    // Now at 0.75 s, halfway up the rising part: the curve gives 0.5, so the value is 5.
    Tick(0.5);
    EXPECT_NEAR(value, 5.0f, 1e-3f);
    // The tween reaches its full second, and the end value is expected without the wider tolerance
    // used on the way.
    Tick(0.25);
    EXPECT_FLOAT_EQ(value, 10.0f);
}

}  // namespace
