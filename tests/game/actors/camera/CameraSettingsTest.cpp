/*
 * Follows a camera offset from the test for which of its parts are set, through the manager's
 * merging of several requests, to the eased motion of the player camera. Requests come from
 * trigger volumes loaded as scene data, or from a bare object that returns a chosen value. Merging
 * is read back through CameraSettings without any easing, while the easing tests look at the
 * camera itself. Easing needs InitIdle first; merging does not.
 */
#include "game/actors/camera/CameraSettingsOffset.h"

#include <gtest/gtest.h>

#include "engine/camera/CameraFraming.h"
#include "game/actors/world/CameraSettingsOverrideTrigger.h"
#include "tests/game/actors/camera/CameraFixture.h"

namespace {

using engine::Vector3;
using vexa::CameraSettingsOffset;
using vexa::CameraSettingsOverrideTrigger;

// The seven numbers are field of view, position x, y, z, then rotation x, y, z. Field of view is
// held against exact zero, so even -1e-30 counts, while a position of 1e-6 is taken as zero and
// 1e-4 is not.
TEST(CameraSettingsOffsetTest, EachPartCountsOnceItDiffersFromZero) {
    struct Case {
        CameraSettingsOffset offset;
        bool fov, position, rotation;
    } cases[] = {
        {{}, false, false, false},
        {{0.5f, 0, 0, 0, 0, 0, 0}, true, false, false},
        {{-1e-30f, 0, 0, 0, 0, 0, 0}, true, false, false},
        {{0, 0, 1e-4f, 0, 0, 0, 0}, false, true, false},
        {{0, 1e-6f, 0, 0, 0, 0, 0}, false, false, false},  // below the vector tolerance
        {{0, 0, 0, 0, 0, 0, -5}, false, false, true},
        {{2, 1, 1, 1, 10, 20, 30}, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset.fovOffset);
        EXPECT_EQ(c.offset.HasFov(), c.fov);
        EXPECT_EQ(c.offset.HasPosition(), c.position);
        EXPECT_EQ(c.offset.HasRotation(), c.rotation);
    }
}

class CameraOverrideTest : public vexa::test::CameraFixture {
protected:
    // A trigger volume authored in the scene with its offset.
    CameraSettingsOverrideTrigger* AddTrigger(const std::string& name, const std::string& offset) {
        // The offset is spliced in as raw JSON, so it must be a complete object. Fields it omits
        // stay zero: {"fovOffset": 10} gives no position or rotation.
        auto op = LoadScene(name, R"({"objects": [{"id": 1, "name": ")" + name + R"(", "components": [
            {"type": "CameraSettingsOverrideTrigger", "fields": {"_cameraOffsetOverride": )" +
                                      offset + "}}]}]}");
        EXPECT_FALSE(op->failed()) << op->error();
        return op->scene()->GetRootObjects()[0]->GetComponent<CameraSettingsOverrideTrigger>();
    }
    engine::Collider& PlayerCollider() const { return *player->GetComponent<engine::Collider>(); }
};

// The parts are resolved one by one, not trigger by trigger. With both inside, the field of view
// is 10 from the first and the turn is 30 from the second; when the first leaves, the second's 20
// takes over.
TEST_F(CameraOverrideTest, EachPartComesFromTheOldestTriggerThatSetsIt) {
    CameraSettingsOverrideTrigger* fovOnly = AddTrigger("FovOnly", R"({"fovOffset": 10})");
    CameraSettingsOverrideTrigger* fovAndTurn =
        AddTrigger("FovAndTurn", R"({"fovOffset": 20, "rotationOffset": {"x": 0, "y": 30, "z": 0}})");
    ASSERT_NE(fovOnly, nullptr);
    ASSERT_NE(fovAndTurn, nullptr);
    struct Step {
        CameraSettingsOverrideTrigger* trigger;
        bool enter;
        CameraSettingsOffset expected;
    } steps[] = {
        {fovOnly, true, {10, 0, 0, 0, 0, 0, 0}},   {fovAndTurn, true, {10, 0, 0, 0, 0, 30, 0}},
        {fovOnly, true, {10, 0, 0, 0, 0, 30, 0}},  // entered twice, held once
        {fovOnly, false, {20, 0, 0, 0, 0, 30, 0}}, {fovAndTurn, false, {}},
    };
    int i = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(i++);
        // The trigger handlers are called directly, so the order of entering and leaving is
        // exactly that of the table and does not depend on physics.
        if (s.enter)
            s.trigger->OnTriggerEnter(PlayerCollider());
        else
            s.trigger->OnTriggerExit(PlayerCollider());
        EXPECT_EQ(manager->CameraSettings(), s.expected);
    }
}

TEST_F(CameraOverrideTest, OnlyThePlayerCountsAndADestroyedTriggerLetsGo) {
    CameraSettingsOverrideTrigger* trigger = AddTrigger("Zoom", R"({"fovOffset": 10})");
    auto* stranger = engine::SceneObject::Create("Stranger")->AddComponent<engine::SphereCollider>();
    trigger->OnTriggerEnter(*stranger);
    EXPECT_EQ(manager->CameraSettings(), CameraSettingsOffset());
    trigger->OnTriggerEnter(PlayerCollider());
    EXPECT_EQ(manager->CameraSettings().fovOffset, 10.0f);
    // No exit is reported for the destroyed trigger, so its request has to be withdrawn by the
    // destruction itself or the zoom would stay on.
    engine::Object::Destroy(&trigger->sceneObject());
    Tick();
    EXPECT_EQ(manager->CameraSettings(), CameraSettingsOffset());
}

class CameraEasingTest : public vexa::test::CameraFixture {
protected:
    struct Offset : vexa::IRequestCameraOffset {
        CameraSettingsOffset value;
        CameraSettingsOffset GetCameraSettings() const override { return value; }
    };
};

TEST_F(CameraEasingTest, ThePlayerCameraEasesTowardsItsOffsetAndHoldsWhileTimeIsFrozen) {
    InitIdle();
    engine::VirtualCamera* cam = Cam("Player Camera");
    auto* framing = cam->GetComponent<engine::CameraFraming>();
    const float fov = cam->fieldOfView;
    ASSERT_FLOAT_EQ(fov, 40.0f);
    const engine::Quaternion start = cam->transform().rotation();
    Offset offset;
    offset.value = {10, 0, 4, 0, 0, 90, 0};
    manager->AddCameraOverrideRequest(offset);

    Tick(0.1);
    // A fifteenth of the way, as 1.5 × 0.1 s.
    EXPECT_NEAR(cam->fieldOfView, 40.0f + 10.0f * 0.15f, 1e-4f);
    // The same share of 0.15 applies here: 2.0 moves by 0.6 to 2.6, as the field of view moves by
    // 1.5 to 41.5.
    EXPECT_NEAR(framing->trackedObjectOffset.y, 2.0f + 4.0f * 0.15f, 1e-4f);
    EXPECT_GT(glm::angle(cam->transform().rotation() * glm::inverse(start)), 0.01f);

    engine::Time::SetTimeScale(0.0f);
    const float frozenFov = cam->fieldOfView;
    const engine::Quaternion frozenTurn = cam->transform().rotation();
    // The frames still last 0.1 s each, but at scale zero no game time passes, so the field of
    // view must not change by a single bit.
    Frames(30, 0.1);
    EXPECT_EQ(cam->fieldOfView, frozenFov);
    EXPECT_NEAR(glm::angle(cam->transform().rotation() * glm::inverse(frozenTurn)), 0.0f, 1e-4f);
    engine::Time::SetTimeScale(1.0f);

    Frames(200, 0.1);
    EXPECT_NEAR(cam->fieldOfView, 50.0f, 1e-3f);
    EXPECT_NEAR(framing->trackedObjectOffset.y, 6.0f, 1e-3f);
    // The offset turns only about y, by 90; the 30 about x is the camera's own tilt, which must
    // survive the turn.
    const engine::Quaternion target = engine::math::Euler(Vector3(30, 90, 0));
    // The absolute value is taken because a quaternion and its negative are the same rotation, so
    // a dot product of -1 is as good a match as 1.
    EXPECT_NEAR(std::fabs(glm::dot(cam->transform().rotation(), target)), 1.0f, 1e-4f);

    // Withdrawn by the same object that was added. The camera then eases back to the 40 and 2 it
    // started with.
    manager->RemoveCameraOverrideRequest(offset);
    Frames(200, 0.1);
    EXPECT_NEAR(cam->fieldOfView, 40.0f, 1e-3f);
    EXPECT_NEAR(framing->trackedObjectOffset.y, 2.0f, 1e-3f);
}

// InitIdle is deliberately not called: the request is accepted, but 3 s of frames leave the camera
// at exactly 40.
TEST_F(CameraEasingTest, NothingEasesBeforeInit) {
    Offset offset;
    offset.value = {10, 0, 0, 0, 0, 0, 0};
    manager->AddCameraOverrideRequest(offset);
    Frames(30, 0.1);
    EXPECT_EQ(Cam("Player Camera")->fieldOfView, 40.0f);
    // The offset is a local of this test while the manager belongs to the fixture, so the request
    // is taken back before the object goes out of scope.
    manager->RemoveCameraOverrideRequest(offset);
}

}  // namespace
