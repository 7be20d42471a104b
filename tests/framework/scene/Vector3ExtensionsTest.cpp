/*
 * Checks vector helpers: component edits, random points in bounds, in a box collider and on a
 * sphere cap, and eased interpolation. Exact results are compared directly. The random helpers are
 * sampled many times, with each sample held to its limits and, in several tests, the extremes
 * gathered to show that the range is really used. The random generator is seeded before each test,
 * so a failure can be repeated.
 */
#include "framework/scene/Vector3Extensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "framework/utils/Random.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

// Rounding can push the dot product of two unit vectors slightly past 1, where acos gives NaN,
// hence the clamp. Neither vector may have zero length, as it could not be normalized.
float DegreesBetween(const Vector3& a, const Vector3& b) {
    return std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)) * kRadToDeg;
}

class Vector3ExtensionsTest : public EngineFixture {
protected:
    // The seed is set again for each test, so the draws do not depend on which tests ran before.
    void SetUp() override {
        EngineFixture::SetUp();
        Random::InitState(35);
    }
};

TEST_F(Vector3ExtensionsTest, ComponentEdits) {
    const Vector3 v(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(Vector3Extensions::SetX(v, 0.0f), Vector3(0.0f, 2.0f, 3.0f));
    EXPECT_EQ(Vector3Extensions::SetY(v, 0.0f), Vector3(1.0f, 0.0f, 3.0f));
    EXPECT_EQ(Vector3Extensions::SetZ(v, 0.0f), Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(Vector3Extensions::XZ(v), Vector2(1.0f, 3.0f));
    EXPECT_EQ(Vector3Extensions::XY(v), Vector2(1.0f, 2.0f));
    EXPECT_EQ(Vector3Extensions::YZ(v), Vector2(2.0f, 3.0f));
    EXPECT_EQ(Vector3Extensions::Abs(Vector3(-1.0f, 2.0f, -0.5f)), Vector3(1.0f, 2.0f, 0.5f));
    EXPECT_EQ(Vector3Extensions::Divide(Vector3(1.0f, 4.0f, -9.0f), Vector3(1.0f, 2.0f, 3.0f)),
              Vector3(1.0f, 2.0f, -3.0f));
    // Division is plain float division with no guard for zero: 1/0 gives infinity, 0/0 gives NaN
    // and 2/1 gives 2.
    const Vector3 byZero = Vector3Extensions::Divide(Vector3(1.0f, 0.0f, 2.0f), Vector3(0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(std::isinf(byZero.x));
    EXPECT_TRUE(std::isnan(byZero.y));
    EXPECT_EQ(byZero.z, 2.0f);
    EXPECT_EQ(Vector3Extensions::Area(engine::Vector3Int(2, 3, 4)), 24);
    EXPECT_EQ(Vector3Extensions::Area(engine::Vector3Int(2, 0, 4)), 0);
    EXPECT_TRUE(Vector3Extensions::Approx(Vector3(1.0f, 2.0f, 3.0f), Vector3(1.0f, 2.0f, 3.0000001f)));
    EXPECT_FALSE(Vector3Extensions::Approx(Vector3(1.0f, 2.0f, 3.0f), Vector3(1.0f, 2.001f, 3.0f)));
}

TEST_F(Vector3ExtensionsTest, RandomValuesStayWithinTheirBoundsAndReachBothSides) {
    // Both start at 0, a value inside the bounds, so only the samples can widen them.
    Vector3 low(0.0f), high(0.0f);
    for (int i = 0; i < 2000; ++i) {
        // The argument holds half extents: x is drawn from -1 to 1 and z from -100 to 100, while a
        // bound of 0 gives exactly 0.
        const Vector3 p = Vector3Extensions::GetRandomValueWithinBounds(Vector3(1.0f, 0.0f, 100.0f));
        ASSERT_LE(std::fabs(p.x), 1.0f);
        ASSERT_EQ(p.y, 0.0f);
        ASSERT_LE(std::fabs(p.z), 100.0f);
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // Values of one sign only, or values huddled around the middle, would pass the checks in the
    // loop but fail these.
    EXPECT_LT(low.x, -0.9f);
    EXPECT_GT(high.x, 0.9f);
    EXPECT_LT(low.z, -90.0f);
    EXPECT_GT(high.z, 90.0f);
}

TEST_F(Vector3ExtensionsTest, BoxPointsLieInTheNodesBoxWithoutTheCentreOffset) {
    engine::SceneObject* node = engine::SceneObject::Create("Box");
    node->transform().SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    node->transform().SetLocalEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
    node->transform().SetLocalScale(Vector3(2.0f));
    auto* box = node->AddComponent<engine::BoxCollider>();
    box->SetSize(Vector3(2.0f, 4.0f, 6.0f));
    // Far enough from zero to be noticed: if the centre were added, local x would lie between 4
    // and 6 instead of -1 and 1.
    box->SetCenter(Vector3(5.0f, 5.0f, 5.0f));
    Vector3 spread(0.0f);
    for (int i = 0; i < 500; ++i) {
        const Vector3 world = Vector3Extensions::GetRandomPointInBoxCollider(*box);
        // Going back to local space undoes the node's position, turn and scale, so the limits are
        // half of the collider's size, 1, 2 and 3, plus a little for rounding.
        const Vector3 local = node->transform().InverseTransformPoint(world);
        ASSERT_LE(std::fabs(local.x), 1.0001f);
        ASSERT_LE(std::fabs(local.y), 2.0001f);
        ASSERT_LE(std::fabs(local.z), 3.0001f);
        spread = glm::max(spread, glm::abs(world - Vector3(10.0f, 0.0f, 0.0f)));
    }
    // Turned a quarter and doubled, the box's long local z runs along world x.
    EXPECT_GT(spread.x, 5.0f);
    // Local x now runs along world z: half of size 2, doubled by the scale, reaches at most 2.
    EXPECT_LT(spread.z, 2.0001f);
}

TEST_F(Vector3ExtensionsTest, CapPointsAreUnitVectorsWithinTheirAngles) {
    const struct {
        engine::Quaternion rotation;
        float angle, minAngle;
    } cases[] = {
        {engine::math::Euler(Vector3(0.0f)), 30.0f, 0.0f},
        {engine::math::Euler(Vector3(0.0f, 90.0f, 0.0f)), 30.0f, 10.0f},
        {engine::math::Euler(Vector3(-90.0f, 0.0f, 0.0f)), 180.0f, 90.0f},
    };
    for (const auto& c : cases) {
        const Vector3 forward = c.rotation * Vector3(0.0f, 0.0f, 1.0f);
        float widest = 0.0f;
        for (int i = 0; i < 1000; ++i) {
            // The cap is centred on the rotation's forward axis and both angles are degrees
            // measured from it. A minimum angle cuts a hole in the middle, so 180 with a minimum
            // of 90 leaves the half sphere facing away from forward.
            const Vector3 p = Vector3Extensions::GetPointOnUnitSphereCap(c.rotation, c.angle, c.minAngle);
            ASSERT_NEAR(glm::length(p), 1.0f, 1e-4f);
            const float degrees = DegreesBetween(p, forward);
            // The 0.05 degree allowance covers float error, which acos magnifies when the vectors
            // are nearly parallel or opposite.
            ASSERT_GE(degrees, c.minAngle - 0.05f);
            ASSERT_LE(degrees, c.angle + 0.05f);
            widest = std::max(widest, degrees);
        }
        // Staying inside the limits is not enough: some sample must come within 2 degrees of the
        // outer edge.
        EXPECT_GT(widest, c.angle - 2.0f);
    }
    const engine::Quaternion turned = engine::math::Euler(Vector3(20.0f, 45.0f, 0.0f));
    EXPECT_TRUE(Vector3Extensions::Approx(Vector3Extensions::GetPointOnUnitSphereCap(turned, 0.0f),
                                          turned * Vector3(0.0f, 0.0f, 1.0f)))
        << "angle 0 is the forward axis";
}

TEST_F(Vector3ExtensionsTest, CapsAroundADirectionIncludingStraightUpAndNowhere) {
    // Straight up and down are included because a rotation built from a direction and an up vector
    // breaks down when the two are parallel, which the NaN check would reveal. Two of the
    // directions are not of unit length.
    const Vector3 directions[] = {Vector3(1.0f, 0.0f, 0.0f), Vector3(0.0f, 1.0f, 0.0f), Vector3(0.0f, -3.0f, 0.0f),
                                  Vector3(1.0f, 1.0f, 1.0f)};
    for (const Vector3& direction : directions) {
        for (int i = 0; i < 200; ++i) {
            const Vector3 p = Vector3Extensions::GetPointOnUnitSphereCap(direction, 20.0f);
            ASSERT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z));
            ASSERT_LE(DegreesBetween(p, direction), 20.05f) << direction.x << "," << direction.y;
        }
        EXPECT_LT(DegreesBetween(Vector3Extensions::GetPointOnUnitSphereCap(direction, 0.0f), direction), 0.05f);
    }
    // A zero direction has no angle to measure against, so the result is compared with the +z
    // axis.
    EXPECT_LT(DegreesBetween(Vector3Extensions::GetPointOnUnitSphereCap(Vector3(0.0f), 0.0f), Vector3(0, 0, 1)), 0.05f)
        << "no direction looks ahead";
}

TEST_F(Vector3ExtensionsTest, SplinterpEasesAndClamps) {
    const Vector3 from(0.0f), to(10.0f, -20.0f, 4.0f);
    // The share is the expected fraction of the way to the target. At t 0.5, easing 0 gives 0.5 *
    // 0.5 = 0.25 and easing 1 gives 1 - 0.25 = 0.75. Values of t outside 0 to 1 are clamped, so 2
    // lands on the target and -1 on the start. The unknown number 99 gives the same midpoint as
    // 21.
    const struct {
        float t;
        int easing;
        float share;
    } cases[] = {{0.5f, 21, 0.5f}, {2.0f, 21, 1.0f}, {-1.0f, 21, 0.0f}, {0.5f, 0, 0.25f},
                 {0.5f, 1, 0.75f}, {1.0f, 26, 1.0f}, {0.5f, 99, 0.5f},  {-1.0f, -1, 0.0f}};
    for (const auto& c : cases)
        EXPECT_TRUE(Vector3Extensions::Approx(Vector3Extensions::Splinterp(from, to, c.t, c.easing), to * c.share))
            << "t " << c.t << " easing " << c.easing;
    for (float t = 0.0f; t <= 1.0f; t += 0.05f) {
        // The target's x is 10 and the start's is 0, so a fraction above 1 would show as an x
        // beyond 10.
        const Vector3 p = Vector3Extensions::Splinterp(from, to, t, 22);
        ASSERT_LE(std::fabs(p.x), 10.0f) << "the spring's overshoot is clamped";
    }
}

}  // namespace
}  // namespace vexa::test
