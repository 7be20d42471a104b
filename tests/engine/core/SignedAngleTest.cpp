// The signed angle between two vectors about an axis: degrees, the sign of the turn, and no NaN for a zero vector.
#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace {

using engine::Vector3;

TEST(SignedAngleTest, DegreesSignedByTheTurnAboutTheAxis) {
    const Vector3 up{0, 1, 0}, right{1, 0, 0}, forward{0, 0, 1};
    struct Case {
        const char* name;
        Vector3 from, to, axis;
        float degrees;
    } cases[] = {
        {"up to right turns clockwise seen from forward", up, right, forward, -90.0f},
        {"up to left turns the other way", up, -right, forward, 90.0f},
        {"about the opposite axis the sign flips", up, right, -forward, 90.0f},
        {"lengths do not matter", up * 3.0f, Vector3(5, 5, 0), forward, -45.0f},
        {"opposite vectors", up, -up, forward, 180.0f},
        {"the same direction", right, right * 2.0f, forward, 0.0f},
        {"a zero vector gives 0, not NaN", Vector3(0.0f), right, forward, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(engine::math::SignedAngle(c.from, c.to, c.axis), c.degrees, 1e-3f) << c.name;
}

}  // namespace
