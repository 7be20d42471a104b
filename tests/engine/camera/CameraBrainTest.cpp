/*
 * Drives a camera brain frame by frame and checks which virtual camera it picks, when it cuts or
 * blends, and what pose and lens reach the real camera. The tests make virtual cameras, change
 * priority, enabled state or lifetime between steps, and read the result through the brain and the
 * shown position. The frame that notices a change has blend weight 0, so n eighths of a one-second
 * blend take n + 1 steps after the change. Many expected positions are taken half way, where the
 * linear and the eased curve both give 0.5.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "tests/engine/camera/CameraRigFixture.h"

namespace {

using engine::CameraBlendStyle;
using engine::Vector3;
using engine::VirtualCamera;

constexpr float kTolerance = 1e-4f;

class CameraBrainTest : public vexa::test::CameraRigFixture {};

TEST_F(CameraBrainTest, TheFirstCameraCutsInWithItsPoseAndLens) {
    VirtualCamera* a = MakeCamera("A", 10, {1, 2, 3}, 40.0f);
    // A yaw of 90 degrees turns forward from +Z to +X; the check below reads it from the real
    // camera, so it proves that rotation is carried over and not only position.
    a->transform().SetEulerAngles({0, 90, 0});
    Step();
    EXPECT_EQ(brain_->activeCamera(), a);
    EXPECT_FALSE(brain_->IsBlending());
    EXPECT_TRUE(brain_->IsLive(a));
    EXPECT_NEAR(glm::distance(shown(), Vector3(1, 2, 3)), 0.0f, kTolerance);
    EXPECT_NEAR(glm::distance(camera_->transform().forward(), Vector3(1, 0, 0)), 0.0f, kTolerance);
    EXPECT_FLOAT_EQ(camera_->fieldOfView, 40.0f);
}

struct BlendCase {
    CameraBlendStyle style;
    // Must stay below 8, since the test expects the blend to be still running after this many
    // frames.
    int frames;    // after the change, of 1/8 s in a blend of 1 s
    float weight;  // of the new camera
};

class CameraBrainBlendTest : public CameraBrainTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(CameraBrainBlendTest, ARaisedPriorityBlendsToThatCameraOverTheSetTime) {
    const BlendCase c = GetParam();
    brain_->blendStyle = c.style;
    VirtualCamera* a = MakeCamera("A", 10, {0, 0, 0}, 40.0f);
    VirtualCamera* b = MakeCamera("B", 0, {8, 0, 0}, 60.0f);
    Step();
    b->priority = 20;
    // The change frame: B is already the active camera, but the blend has weight 0 and the picture
    // is still A's.
    Step();
    EXPECT_EQ(brain_->activeCamera(), b);
    EXPECT_TRUE(brain_->IsBlending());
    EXPECT_NEAR(shown().x, 0.0f, kTolerance) << "the change frame still shows the camera blended from";

    Step(c.frames);
    // For EaseInOut after 2 frames the weight is 0.15625, so x is 1.25 and the field of view
    // 43.125; Linear gives 2 and 45.
    EXPECT_NEAR(shown().x, 8.0f * c.weight, kTolerance);
    EXPECT_NEAR(camera_->fieldOfView, 40.0f + 20.0f * c.weight, kTolerance);
    EXPECT_TRUE(brain_->IsBlending());
    EXPECT_TRUE(brain_->IsLive(a));
    EXPECT_TRUE(brain_->IsLive(b));

    // Brings the total to 8 frames of 1/8 s. At the full second the blend is dropped, and with it
    // A stops being live.
    Step(8 - c.frames);
    EXPECT_FALSE(brain_->IsBlending());
    EXPECT_FALSE(brain_->IsLive(a));
    EXPECT_TRUE(brain_->IsLive(b));
    EXPECT_NEAR(shown().x, 8.0f, kTolerance);
    EXPECT_FLOAT_EQ(camera_->fieldOfView, 60.0f);
}

// The eased weights are 3t² - 2t³ with t = frames / 8: for 2 frames 0.1875 - 0.03125 = 0.15625,
// for 7 frames 2.296875 - 1.33984375 = 0.95703125. All are exact in binary, so no rounding hides
// in the table.
INSTANTIATE_TEST_SUITE_P(Styles, CameraBrainBlendTest,
                         ::testing::Values(BlendCase{CameraBlendStyle::Linear, 4, 0.5f},
                                           BlendCase{CameraBlendStyle::Linear, 2, 0.25f},
                                           BlendCase{CameraBlendStyle::EaseInOut, 4, 0.5f},
                                           BlendCase{CameraBlendStyle::EaseInOut, 2, 0.15625f},
                                           BlendCase{CameraBlendStyle::EaseInOut, 7, 0.95703125f}));

TEST_F(CameraBrainTest, ACutOrABlendOfNoTimeSwitchesOnTheChangeFrame) {
    // Cut ignores its blend time of 1 s, while the other two styles switch at once because their
    // time is zero or negative.
    for (auto [style, time] : std::vector<std::pair<CameraBlendStyle, float>>{
             {CameraBlendStyle::Cut, 1.0f}, {CameraBlendStyle::Linear, 0.0f}, {CameraBlendStyle::EaseInOut, -1.0f}}) {
        brain_->blendStyle = style;
        brain_->blendTime = time;
        VirtualCamera* a = MakeCamera("A", 10, {0, 0, 0});
        VirtualCamera* b = MakeCamera("B", 0, {8, 0, 0});
        Step();
        b->priority = 20;
        Step();
        EXPECT_FALSE(brain_->IsBlending());
        EXPECT_NEAR(shown().x, 8.0f, kTolerance);
        EXPECT_FALSE(brain_->IsLive(a));
        // Both cameras must go before the next pass, as the old B with priority 20 would outrank
        // the new A with 10.
        engine::Object::Destroy(&a->sceneObject());
        engine::Object::Destroy(&b->sceneObject());
        Step(2);  // gone at the end of the first; the second shows none, so the next camera cuts in
    }
}

TEST_F(CameraBrainTest, OfEqualPrioritiesTheCameraEnabledLastIsLive) {
    VirtualCamera* a = MakeCamera("A", 10, {0, 0, 0});
    VirtualCamera* b = MakeCamera("B", 10, {8, 0, 0});
    Step();
    EXPECT_EQ(brain_->activeCamera(), b);

    // Off and on again with no frame between, so the brain never sees A disabled; the new order
    // has to come from the enabling itself.
    a->SetEnabled(false);
    a->SetEnabled(true);
    Step();
    EXPECT_EQ(brain_->activeCamera(), a);

    // Switching the whole object off and on counts as enabling the camera, just like the
    // component's own switch.
    b->sceneObject().SetActive(false);
    b->sceneObject().SetActive(true);
    Step();
    EXPECT_EQ(brain_->activeCamera(), b);
}

TEST_F(CameraBrainTest, AHigherPriorityWinsWhateverTheEnableOrder) {
    VirtualCamera* high = MakeCamera("High", 30, {0, 0, 0});
    MakeCamera("Low", 5, {8, 0, 0});
    // Enabled last and yet not chosen: the enable order decides only between equal priorities.
    MakeCamera("Negative", -5, {8, 0, 0});
    Step();
    EXPECT_EQ(brain_->activeCamera(), high);
}

TEST_F(CameraBrainTest, DisablingTheLiveCameraBlendsFromWhereItWasToTheNextHighest) {
    VirtualCamera* a = MakeCamera("A", 20, {0, 0, 0});
    VirtualCamera* b = MakeCamera("B", 10, {8, 0, 0});
    Step();
    a->SetEnabled(false);
    Step();
    EXPECT_EQ(brain_->activeCamera(), b);
    EXPECT_TRUE(brain_->IsBlending());
    // Unlike after a priority change, the camera blended from is no longer live here, because it
    // is disabled; the blend goes on from the pose it left behind.
    EXPECT_FALSE(brain_->IsLive(a));
    Step(4);
    EXPECT_NEAR(shown().x, 4.0f, kTolerance);
    Step(4);
    EXPECT_FALSE(brain_->IsBlending());
}

TEST_F(CameraBrainTest, ADestroyedLiveCameraHandsOverOnceItIsGone) {
    VirtualCamera* a = MakeCamera("A", 20, {0, 0, 0});
    VirtualCamera* b = MakeCamera("B", 10, {8, 0, 0});
    Step();
    engine::Object::Destroy(&a->sceneObject());
    Step();  // destruction runs at the end of this frame
    // The first frame without A is the change frame, so the four steps below reach half way and x
    // is 4.
    Step();
    EXPECT_EQ(brain_->activeCamera(), b);
    EXPECT_TRUE(brain_->IsBlending());
    Step(4);
    EXPECT_NEAR(shown().x, 4.0f, kTolerance);
    EXPECT_TRUE(Logged().empty());
}

TEST_F(CameraBrainTest, TheCameraBlendedFromMayGoAwayMidBlendAndTheBlendEndsFromItsLastPose) {
    VirtualCamera* a = MakeCamera("A", 10, {0, 0, 0});
    VirtualCamera* b = MakeCamera("B", 0, {8, 0, 0});
    Step();
    b->priority = 20;
    // The change frame and two more, which puts the blend at 2/8 when A is moved and destroyed.
    Step(3);
    a->transform().SetPosition({0, 8, 0});
    engine::Object::Destroy(&a->sceneObject());
    Step(2);  // half way; A is gone at the end of the first of these frames, where it stood at (0, 8, 0)
    EXPECT_TRUE(brain_->IsBlending());
    // Half way between A's last pose (0, 8, 0) and B at (8, 0, 0). Had the blend kept A's pose
    // from its start, this would be (4, 0, 0).
    EXPECT_NEAR(glm::distance(shown(), Vector3(4, 4, 0)), 0.0f, kTolerance);
    Step(4);
    EXPECT_FALSE(brain_->IsBlending());
    EXPECT_NEAR(shown().x, 8.0f, kTolerance);
    EXPECT_TRUE(Logged().empty());
}

TEST_F(CameraBrainTest, WithEveryCameraDisabledTheCameraStaysAndTheNextOneCutsIn) {
    VirtualCamera* a = MakeCamera("A", 10, {2, 0, 0});
    VirtualCamera* b = MakeCamera("B", 0, {8, 0, 0});
    b->SetEnabled(false);
    Step();
    a->SetEnabled(false);
    // With no camera to show, the brain leaves the real camera where A last put it.
    Step(3);
    EXPECT_EQ(brain_->activeCamera(), nullptr);
    EXPECT_NEAR(shown().x, 2.0f, kTolerance);
    b->SetEnabled(true);
    Step();
    // The real camera still has a pose, but with no active camera before B there is nothing to
    // blend from, so B cuts in.
    EXPECT_FALSE(brain_->IsBlending());
    EXPECT_NEAR(shown().x, 8.0f, kTolerance);
}

TEST_F(CameraBrainTest, AChangeDuringABlendBlendsOnFromWhatIsOnScreen) {
    MakeCamera("A", 10, {0, 0, 0});
    VirtualCamera* b = MakeCamera("B", 0, {8, 0, 0});
    VirtualCamera* c = MakeCamera("C", 0, {0, 8, 0});
    Step();
    b->priority = 20;
    Step(5);  // half way: (4, 0, 0)
    c->priority = 30;
    Step();
    // The new blend starts from the mixed pose on screen and not from B, so B is no longer live
    // although it was the active camera a frame ago.
    EXPECT_FALSE(brain_->IsLive(b));
    EXPECT_NEAR(glm::distance(shown(), Vector3(4, 0, 0)), 0.0f, kTolerance);
    // Half of the new blend: from (4, 0, 0) towards (0, 8, 0) gives (2, 4, 0). The time already
    // spent on the first blend does not count.
    Step(4);
    EXPECT_NEAR(glm::distance(shown(), Vector3(2, 4, 0)), 0.0f, kTolerance);
    Step(4);
    EXPECT_FALSE(brain_->IsBlending());
    EXPECT_NEAR(glm::distance(shown(), Vector3(0, 8, 0)), 0.0f, kTolerance);
}

TEST_F(CameraBrainTest, TheBlendFollowsBothCamerasWhileTheyMove) {
    MakeCamera("A", 10, {0, 0, 0});
    VirtualCamera* b = MakeCamera("B", 0, {8, 0, 0});
    Step();
    b->priority = 20;
    Step();
    // Moved after the blend has begun. Half way to the new place is 8; a target pose taken at the
    // change frame would give 4.
    b->transform().SetPosition({16, 0, 0});
    Step(4);
    EXPECT_NEAR(shown().x, 8.0f, kTolerance);
}

TEST_F(CameraBrainTest, ATimeScaleOfZeroHoldsTheBlendOnlyWhenItRunsOnScaledTime) {
    for (bool ignoreTimeScale : {true, false}) {
        brain_->ignoreTimeScale = ignoreTimeScale;
        VirtualCamera* a = MakeCamera("A", 10, {0, 0, 0});
        VirtualCamera* b = MakeCamera("B", 0, {8, 0, 0});
        Step();
        engine::Time::SetTimeScale(0.0f);
        b->priority = 20;
        // The change frame and four more: on unscaled time that is half the blend and x is 4, on
        // scaled time no time passes and x stays 0.
        Step(5);
        EXPECT_NEAR(shown().x, ignoreTimeScale ? 4.0f : 0.0f, kTolerance) << ignoreTimeScale;
        EXPECT_TRUE(brain_->IsBlending());
        engine::Time::SetTimeScale(1.0f);
        // The held blend still has all 8 frames to run and the other one only 4, so 8 steps end
        // both.
        Step(8);
        EXPECT_FALSE(brain_->IsBlending());
        engine::Object::Destroy(&a->sceneObject());
        engine::Object::Destroy(&b->sceneObject());
        Step(2);  // gone at the end of the first; the second shows none, so the next camera cuts in
    }
}

TEST_F(CameraBrainTest, BecameLiveIsRaisedOncePerChangeWithTheCameraLiveBefore) {
    VirtualCamera* a = MakeCamera("A", 10, {0, 0, 0});
    VirtualCamera* b = MakeCamera("B", 0, {8, 0, 0});
    std::vector<std::pair<VirtualCamera*, VirtualCamera*>> raised;
    auto record = [&](VirtualCamera* camera, VirtualCamera* previous) { raised.emplace_back(camera, previous); };
    auto onA = a->becameLive.Subscribe(record);
    auto onB = b->becameLive.Subscribe(record);

    Step(3);
    b->priority = 20;
    Step(12);
    b->priority = 0;
    Step(2);
    b->priority = 20;  // back again before the blend to A ended
    // Long enough for the blend of 8 frames to end, so the list also shows that finishing a blend
    // raises nothing.
    Step(12);

    using Pair = std::pair<VirtualCamera*, VirtualCamera*>;
    // The last pair names A as the previous camera although the blend to A was cut short: the
    // event reports the active camera before the change, not the pose blended from.
    EXPECT_EQ(raised, (std::vector<Pair>{{a, nullptr}, {b, a}, {a, b}, {b, a}}));
}

TEST_F(CameraBrainTest, ACameraTurnedLiveFromItsOwnEventHandlerTakesOverOnTheNextFrame) {
    VirtualCamera* a = MakeCamera("A", 10, {0, 0, 0});
    VirtualCamera* b = MakeCamera("B", 0, {8, 0, 0});
    // Runs while the brain is handling its change to A. The choice for this frame stands, and B's
    // new priority counts from the next step.
    auto onA = a->becameLive.Subscribe([&](VirtualCamera*, VirtualCamera*) { b->priority = 20; });
    Step();
    EXPECT_EQ(brain_->activeCamera(), a);
    Step();
    EXPECT_EQ(brain_->activeCamera(), b);
    EXPECT_TRUE(brain_->IsBlending());
}

TEST_F(CameraBrainTest, ABrainWithoutACameraSaysSoOnceAndLeavesItsObjectAlone) {
    // This object has a brain but no Camera, next to the fixture's own complete rig.
    auto* o = engine::SceneObject::Create("Brain only");
    o->AddComponent<engine::CameraBrain>();
    MakeCamera("A", 10, {8, 0, 0});
    // Three frames, so that a warning repeated on every frame would be counted.
    Step(3);
    EXPECT_EQ(CountLogged(engine::LogType::Warning), 1);
    EXPECT_EQ(o->transform().position(), Vector3(0, 0, 0));
    EXPECT_NEAR(shown().x, 8.0f, kTolerance) << "the other brain still drives its camera";
}

}  // namespace
