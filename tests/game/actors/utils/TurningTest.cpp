// Turning a direction by a limited angle, and a transform toward a direction's ground part.
#include "game/actors/utils/Turning.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

// A quarter turn in radians, half of pi.
constexpr float kQuarter = 1.5707964f;

// Compares each component with a small tolerance, because turning goes through rounded float
// arithmetic and exact equality would be too strict.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Half a quarter turn from +z toward +x stops at 45 degrees, where both components are 0.7071. A
// goal of length 3 within reach comes back as (3, 0, 0), not shortened to 1.
TEST(TurningTest, ADirectionTurnsByAtMostTheAngleAndEndsAsTheGoal) {
    struct Case {
        const char* name;
        engine::Vector3 from, to;
        float maxRadians;
        engine::Vector3 expected;
    } cases[] = {
        {"a step short of the goal", {0, 0, 1}, {1, 0, 0}, kQuarter / 2, {0.70710677f, 0, 0.70710677f}},
        {"the goal within the step keeps its length", {0, 0, 1}, {3, 0, 0}, kQuarter, {3, 0, 0}},
        {"straight behind turns about the vertical", {0, 0, 1}, {0, 0, -1}, kQuarter, {1, 0, 0}},
        {"no direction to turn from gives the goal", {0, 0, 0}, {1, 0, 0}, 0.1f, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(Turning::RotateTowards(c.from, c.to, c.maxRadians), c.expected);
    }
}

class TurningTransformTest : public EngineFixture {};

TEST_F(TurningTransformTest, ATransformFacesTheGroundPartOfADirectionAndStaysPutWithoutOne) {
    engine::Transform& transform = engine::SceneObject::Create("Turned")->transform();
    // Dropping the height of (2, 5, 0) leaves (2, 0, 0), so the transform faces +x.
    EXPECT_TRUE(Turning::FaceFlat(transform, {2, 5, 0}));
    ExpectNear(transform.forward(), {1, 0, 0});
    // A purely vertical direction has no ground part: the call returns false and the earlier
    // facing stays.
    EXPECT_FALSE(Turning::FaceFlat(transform, {0, -3, 0}));
    ExpectNear(transform.forward(), {1, 0, 0});
    // The rotation carries +z onto the direction's unit vector, so the length 2 does not show in
    // the result.
    ExpectNear(Turning::LookAlong({0, 0, -2}) * engine::Vector3(0, 0, 1), {0, 0, -1});
    EXPECT_EQ(Turning::LookAlong({0, 0, 0}), engine::Quaternion(1, 0, 0, 0));
}

}  // namespace
}  // namespace vexa::test
