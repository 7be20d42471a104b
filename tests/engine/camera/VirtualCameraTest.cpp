/*
 * Checks where a virtual camera puts the main camera when it follows with an offset, aims, is
 * framed, loses its target or trails something that moves late. Each test makes targets and one
 * camera of priority 10, sets the camera's public fields, then calls Step, because the new pose
 * exists only once a frame has run. Results are mostly read through shown() and camera_, so they
 * cover the virtual camera together with the brain that drives the main camera.
 */
#include <gtest/gtest.h>

#include "engine/camera/CameraFraming.h"
#include "engine/core/Math.h"
#include "tests/engine/camera/CameraRigFixture.h"

namespace {

using engine::Transform;
using engine::Vector3;
using engine::VirtualCamera;

// Coordinates here reach about 100, where neighbouring floats lie about 8e-6 apart, so this leaves
// room for rounding.
constexpr float kTolerance = 1e-4f;

// Moves its object late in the frame, as trailing followers do.
class LateMover : public engine::Component {
public:
    // Added once per LateUpdate without scaling by time, so n frames move the object by n times
    // this.
    Vector3 step{0.0f};
    void LateUpdate() override { transform().SetPosition(transform().position() + step); }
};

class VirtualCameraTest : public vexa::test::CameraRigFixture {
protected:
    Transform& MakeTarget(const Vector3& position) {
        auto* o = engine::SceneObject::Create("Target");
        o->transform().SetPosition(position);
        return o->transform();
    }
    // A distance is never negative, so EXPECT_NEAR against 0 bounds it from above; a NaN fails the
    // comparison too.
    static float Distance(const Vector3& a, const Vector3& b) { return glm::distance(a, b); }
};

TEST_F(VirtualCameraTest, FollowKeepsTheOffsetFromTheTargetAsItMoves) {
    Transform& target = MakeTarget({1, 2, 3});
    VirtualCamera* cam = MakeCamera("Follow", 10, {0, 0, 0});
    cam->follow = &target;
    cam->followOffset = {0, 5, -10};
    Step();
    // {1, 2, 3} + {0, 5, -10} = {1, 7, -7}.
    EXPECT_NEAR(Distance(shown(), {1, 7, -7}), 0.0f, kTolerance);
    target.SetPosition({-4, 0, 2});
    Step();
    EXPECT_NEAR(Distance(shown(), {-4, 5, -8}), 0.0f, kTolerance);
    EXPECT_NEAR(Distance(cam->transform().position(), {-4, 5, -8}), 0.0f, kTolerance);
}

TEST_F(VirtualCameraTest, LookAtTurnsTheCameraToItsTargetAndWithoutOneKeepsItsRotation) {
    Transform& followed = MakeTarget({0, 0, 0});
    Transform& looked = MakeTarget({6, 0, 0});
    VirtualCamera* cam = MakeCamera("Aim", 10, {0, 0, 0});
    cam->follow = &followed;
    cam->followOffset = {0, 8, 0};
    cam->lookAt = &looked;
    Step();
    // The offset puts the camera at {0, 8, 0}, so the way to {6, 0, 0} is (6, -8, 0), normalized
    // to (0.6, -0.8, 0).
    EXPECT_NEAR(Distance(camera_->transform().forward(), glm::normalize(Vector3(6, -8, 0))), 0.0f, kTolerance);
    EXPECT_GT(glm::dot(camera_->transform().up(), Vector3(0, 1, 0)), 0.0f) << "not rolled upside down";

    cam->lookAt = nullptr;
    const engine::Quaternion kept = cam->transform().rotation();
    followed.SetPosition({3, 0, 0});
    Step();
    EXPECT_NEAR(Distance(shown(), {3, 8, 0}), 0.0f, kTolerance);
    // A quaternion and its negation are the same rotation, so the absolute dot product is compared
    // with 1.
    EXPECT_NEAR(std::fabs(glm::dot(camera_->transform().rotation(), kept)), 1.0f, kTolerance);
}

TEST_F(VirtualCameraTest, LookingStraightDownAtTheTargetGivesARotationThatIsANumber) {
    Transform& target = MakeTarget({0, 0, 0});
    VirtualCamera* cam = MakeCamera("Top", 10, {0, 0, 0});
    cam->follow = &target;
    cam->followOffset = {0, 10, 0};
    cam->lookAt = &target;
    Step();
    // Here the view direction is parallel to world up, and a cross product of the two has zero
    // length; normalizing that would give NaN, which fails this check.
    EXPECT_NEAR(Distance(camera_->transform().forward(), {0, -1, 0}), 0.0f, kTolerance);
}

TEST_F(VirtualCameraTest, FramingSitsBehindTheOffsetTrackedPointAndKeepsTheCamerasRotation) {
    Transform& target = MakeTarget({2, 0, 2});
    VirtualCamera* cam = MakeCamera("Player", 10, {0, 0, 0});
    cam->transform().SetEulerAngles({45, 0, 0});
    auto* framing = cam->sceneObject().AddComponent<engine::CameraFraming>();
    framing->trackedObjectOffset = {0, 1, 0};
    framing->cameraDistance = 10.0f;
    cam->follow = &target;
    cam->lookAt = &MakeTarget({50, 0, 0});  // framing owns the rotation
    cam->followOffset = {100, 100, 100};    // and the position
    Step();
    const Vector3 forward = cam->transform().forward();
    // The tracked point is {2, 0, 2} + {0, 1, 0}; the camera stands 10 units back from it along
    // its own forward.
    EXPECT_NEAR(Distance(shown(), Vector3(2, 1, 2) - forward * 10.0f), 0.0f, kTolerance);
    EXPECT_NEAR(forward.y, -std::sqrt(0.5f), kTolerance);
    EXPECT_EQ(cam->framing(), framing);

    // Code shifts the shot through the offset; a new rotation turns the camera about the tracked point.
    framing->trackedObjectOffset = {0, 3, 0};
    cam->transform().SetEulerAngles({45, 90, 0});
    Step();
    EXPECT_NEAR(Distance(shown(), Vector3(2, 3, 2) - cam->transform().forward() * 10.0f), 0.0f, kTolerance);

    framing->SetEnabled(false);
    EXPECT_EQ(cam->framing(), nullptr);
    Step();
    // {2, 0, 2} + {100, 100, 100}: the followOffset that framing had overruled applies again.
    EXPECT_NEAR(Distance(shown(), {102, 100, 102}), 0.0f, kTolerance) << "a disabled framing hands back to the offset";
}

TEST_F(VirtualCameraTest, ADestroyedTargetIsReadAsNoneAndTheCameraStaysWhereItWas) {
    Transform& target = MakeTarget({1, 0, 0});
    VirtualCamera* cam = MakeCamera("Follow", 10, {0, 0, 0});
    cam->follow = &target;
    cam->lookAt = &target;
    cam->followOffset = {0, 0, -5};
    Step();
    const Vector3 before = shown();
    const engine::Quaternion facing = camera_->transform().rotation();
    engine::Object::Destroy(&target.sceneObject());
    Step(3);
    EXPECT_TRUE(cam->follow.IsNull());
    EXPECT_TRUE(cam->lookAt.IsNull());
    EXPECT_NEAR(Distance(shown(), before), 0.0f, kTolerance);
    EXPECT_NEAR(std::fabs(glm::dot(camera_->transform().rotation(), facing)), 1.0f, kTolerance);
    EXPECT_TRUE(Logged().empty());
}

TEST_F(VirtualCameraTest, ATargetMovedInLateUpdateIsFollowedInTheSameFrame) {
    Transform& target = MakeTarget({0, 0, 0});
    target.sceneObject().AddComponent<LateMover>()->step = {1, 0, 0};
    VirtualCamera* cam = MakeCamera("Follow", 10, {0, 0, 0});
    cam->follow = &target;
    Step();
    EXPECT_NEAR(Distance(shown(), target.position()), 0.0f, kTolerance);
    Step(2);
    // One frame and then two more, each moving the target by 1 before the camera reads it; a
    // camera lagging a frame would show 2.
    EXPECT_NEAR(Distance(shown(), {3, 0, 0}), 0.0f, kTolerance);
}

}  // namespace
