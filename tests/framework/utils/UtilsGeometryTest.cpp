#include <gtest/gtest.h>

#include <vector>

#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "framework/utils/Utils.h"
#include "tests/support/EngineFixture.h"

namespace vexa {
namespace {

using engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-5f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(UtilsGeometryTest, BezierPointsRunFromStartToEnd) {
    const Vector3 p0(0, 0, 0), p1(0, 4, 0), p2(4, 4, 0), p3(4, 0, 0);
    ExpectNear(Utils::GetCubicCoordinates(0, p0, p1, p2, p3), p0);
    ExpectNear(Utils::GetCubicCoordinates(1, p0, p1, p2, p3), p3);
    ExpectNear(Utils::GetCubicCoordinates(0.5f, p0, p1, p2, p3), {2, 3, 0});
    // Evenly spaced control points on a line trace it linearly, also past t = 1 (t is not clamped).
    ExpectNear(Utils::GetCubicCoordinates(2, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}), {6, 0, 0});

    ExpectNear(Utils::GetQuadraticCoordinates(0, p0, p1, p3), p0);
    ExpectNear(Utils::GetQuadraticCoordinates(1, p0, p1, p3), p3);
    ExpectNear(Utils::GetQuadraticCoordinates(0.5f, p0, p1, p3), {1, 2, 0});
}

class UtilsCameraTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetResolution(1000, 1000);
        camera_ = engine::SceneObject::Create("camera")->AddComponent<engine::Camera>();
        camera_->fieldOfView = 90;  // at depth 10 the view spans -10..10
    }
    engine::Camera* camera_ = nullptr;
};

TEST_F(UtilsCameraTest, PointVisibilityNeedsDepthAndTheViewportWithItsMargin) {
    struct Case {
        Vector3 point;
        float margin;
        bool expected;
    };
    const Case cases[] = {
        {{0, 0, 10}, 0, true},     {{9, -9, 10}, 0, true},  {{12, 0, 10}, 0, false},  // viewport x 1.1
        {{12, 0, 10}, 0.1f, true}, {{0, 0, -10}, 0, false},                           // behind the camera
        {{0, 0, -10}, 100, false},                                                    // whatever the margin
        {{0, 0, 0}, 100, false},                                                      // at the camera: no depth
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::IsPointVisibleByCamera(c.point, *camera_, c.margin), c.expected)
            << c.point.x << ", " << c.point.y << ", " << c.point.z << " margin " << c.margin;
    }
}

TEST_F(UtilsCameraTest, VisibleByCameraNeedsOneCornerOnTheCurrentScreen) {
    const std::vector<Vector3> oneIn{{50, 0, 10}, {0, 0, 10}};
    const std::vector<Vector3> allOut{{50, 0, 10}, {-50, 0, 10}};
    EXPECT_TRUE(Utils::VisibleByCamera(oneIn, *camera_));
    EXPECT_FALSE(Utils::VisibleByCamera(allOut, *camera_));
    EXPECT_FALSE(Utils::VisibleByCamera({}, *camera_));

    // A corner near the right edge: on a wide screen it is in view, after a resize to a narrow one it is not.
    const std::vector<Vector3> edge{{9.5f, 0, 10}};
    EXPECT_TRUE(Utils::VisibleByCamera(edge, *camera_));
    engine::Screen::SetResolution(500, 1000);
    EXPECT_FALSE(Utils::VisibleByCamera(edge, *camera_)) << "the screen size is read on every call";
}

}  // namespace
}  // namespace vexa
