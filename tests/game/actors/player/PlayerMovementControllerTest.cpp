// The joystick moves the player relative to the camera at the Speed stat, slows to rest at a fixed rate, turns only
// the visual, and reports moving in the frame it starts and stops.
#include "game/actors/player/PlayerMovementController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/AnimationState.h"
#include "game/actors/animation/MovementAnimator.h"
#include "game/actors/player/PlayerInput.h"
#include "tests/game/actors/player/PlayerTesting.h"

namespace vexa::test {
namespace {

// Drives the player by sending stick input and stepping frames, then compares speed, position,
// visual rotation and animation layers with values worked out by hand. Input counts for the frame
// that follows it, so a test that wants him to keep moving sends it again before each Tick. Tests
// make the player, initialise him and, where events matter, call Count before the first input, so
// that the two counters start from rest. The stat given to MakePlayer sets the top speed: 75 means
// 5 units per second and 15 means 1.
class PlayerMovementControllerTest : public PlayerFixture {
protected:
    PlayerMovementController& Movement() { return *player->MovementController(); }
    engine::Vector3 Position() const { return player->transform().position(); }
    void Count() {
        Movement().StartedMoving.Add(this, [this] { ++started; });
        Movement().StoppedMoving.Add(this, [this] { ++stopped; });
    }
    int started = 0;
    int stopped = 0;
};

float Degrees(const engine::Vector3& a, const engine::Vector3& b) {
    // Rounding can push the dot product of two equal directions just past 1, where acos gives NaN;
    // the clamp prevents that. The result is unsigned, from 0 to 180.
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

TEST_F(PlayerMovementControllerTest, TwoFramesOfStickMoveAtFullSpeedThenTheVelocityDecaysToRestInASixthOfASecond) {
    MakePlayer(75);  // 5 units per second
    InitPlayer();
    Count();
    for (int i = 0; i < 2; ++i) {
        PlayerInput::SendInput(engine::Vector2(0.0f, 1.0f));
        Tick();
        // Full speed is there from the first frame: there is no ramp up, only the slowdown after
        // release.
        EXPECT_NEAR(Movement().CurrentSpeed(), 5.0f, 1e-5f);
        EXPECT_TRUE(Movement().IsMoving());
    }
    EXPECT_EQ(started, 1);
    EXPECT_NEAR(Position().z, 2 * 5.0f * Frame, 1e-4f);
    EXPECT_NEAR(Position().x, 0.0f, 1e-5f);

    // No more input: 30 units per second lost each second, 0.5 a frame.
    float expectedZ = Position().z;
    for (int frame = 1; frame <= 10; ++frame) {
        SCOPED_TRACE(frame);
        Tick();
        // The speed drops before the move, so the first frame without input covers 4.5 × Frame and
        // the tenth covers nothing. The ten together add 22.5 / 60 = 0.375 units.
        expectedZ += (5.0f - 0.5f * static_cast<float>(frame)) * Frame;
        EXPECT_NEAR(Movement().CurrentSpeed(), std::max(0.0f, 5.0f - 0.5f * static_cast<float>(frame)), 1e-4f);
        EXPECT_EQ(stopped, frame == 10 ? 1 : 0);
        EXPECT_EQ(Movement().IsMoving(), frame < 10);
    }
    EXPECT_NEAR(Position().z, expectedZ, 1e-4f);
    // One more frame at rest must not report the stop a second time.
    Tick();
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(started, 1);
}

TEST_F(PlayerMovementControllerTest, TheStickTurnsWithTheCameraYaw) {
    struct Case {
        float yaw;
        engine::Vector2 stick;
    };
    // The last two rows go beyond full pushes along an axis: (0.6, -0.8) is a diagonal of length
    // 1, and (0, 0.5) is a half push that must give half the speed.
    const std::vector<Case> cases = {
        {0.0f, {0.0f, 1.0f}},   {90.0f, {0.0f, 1.0f}},   {90.0f, {1.0f, 0.0f}},
        {180.0f, {0.0f, 1.0f}}, {270.0f, {0.6f, -0.8f}}, {45.0f, {0.0f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "yaw " << c.yaw << " stick " << c.stick.x << "," << c.stick.y);
        MakePlayer(75);
        SetCameraYaw(c.yaw);
        InitPlayer();
        const engine::Vector3 start = Position();
        PlayerInput::SendInput(c.stick);
        Tick();
        // Up on the stick is the camera's forward in the ground plane, right is its right.
        engine::Vector3 forward = camera->transform().forward();
        // Flattened and then normalised again, because a camera that looks down has a shorter
        // forward on the ground and would make the expected step too small.
        forward.y = 0.0f;
        forward = glm::normalize(forward);
        engine::Vector3 right = camera->transform().right();
        right.y = 0.0f;
        right = glm::normalize(right);
        const engine::Vector3 expected = (right * c.stick.x + forward * c.stick.y) * 5.0f * Frame;
        const engine::Vector3 moved = Position() - start;
        EXPECT_NEAR(moved.x, expected.x, 1e-4f);
        EXPECT_NEAR(moved.z, expected.z, 1e-4f);
        // Input is sent to no particular player, so this one is switched off before the next row
        // makes its own.
        player->sceneObject().SetActive(false);
    }
}

TEST_F(PlayerMovementControllerTest, OnlyTheVisualTurnsTowardTheMovementByAFractionEachFrame) {
    MakePlayer(75);
    InitPlayer();
    engine::Transform& visual = *player->Visual();
    const engine::Quaternion ownRotation = player->transform().rotation();
    PlayerInput::SendInput(engine::Vector2(1.0f, 0.0f));
    Tick();
    // 12 × 1/60 of the remaining 90 degrees.
    EXPECT_NEAR(Degrees(visual.forward(), engine::Vector3(0, 0, 1)), 18.0f, 0.05f);
    Tick();
    // Each frame closes a fifth of what is left: 90 becomes 72 after the first and 57.6 after the
    // second, which is 32.4 degrees turned.
    EXPECT_NEAR(Degrees(visual.forward(), engine::Vector3(0, 0, 1)), 18.0f + 72.0f * 0.2f, 0.05f);
    // The input was sent once, so he is at rest after about ten frames with several degrees still
    // to turn. The visual has to go on turning while he stands.
    Frames(60);
    EXPECT_LT(Degrees(visual.forward(), engine::Vector3(1, 0, 0)), 0.1f);
    // A dot product of 1 between two unit quaternions means the same rotation, so the player's own
    // transform has not turned.
    EXPECT_FLOAT_EQ(glm::dot(player->transform().rotation(), ownRotation), 1.0f);
}

TEST_F(PlayerMovementControllerTest, ASpeedStatOfZeroNeverMoves) {
    MakePlayer(0);
    InitPlayer();
    Count();
    PlayerInput::SendInput(engine::Vector2(0.0f, 1.0f));
    Tick();
    // Moving follows the speed reached and not the stick, which is pushed fully here.
    EXPECT_FALSE(Movement().IsMoving());
    EXPECT_EQ(started, 0);
    EXPECT_FLOAT_EQ(Position().z, 0.0f);
}

TEST_F(PlayerMovementControllerTest, TheSpeedMultiplierScalesTheMaximumSpeed) {
    MakePlayer(75);
    InitPlayer();
    Movement().SetSpeedMultiplier(0.5f);
    PlayerInput::SendInput(engine::Vector2(0.0f, 0.5f));
    Tick();
    // Half a push times the half multiplier times 5 is 1.25, so the two factors combine.
    EXPECT_NEAR(Movement().CurrentSpeed(), 1.25f, 1e-5f);
    Movement().ResetSpeedMultiplier();
    EXPECT_NEAR(Movement().MaxSpeed(), 5.0f, 1e-5f);
}

TEST_F(PlayerMovementControllerTest, ARespawnClearsTheMovingFlag) {
    MakePlayer(75);
    InitPlayer();
    Count();
    PlayerInput::SendInput(engine::Vector2(0.0f, 1.0f));
    Tick();
    ASSERT_TRUE(Movement().IsMoving());
    player->Revive();
    EXPECT_FALSE(Movement().IsMoving());
    // No frame runs after Revive, so the stop is reported from within it, and the listener hears
    // of the interrupted walk once.
    EXPECT_EQ(stopped, 1);
}

TEST_F(PlayerMovementControllerTest, StartingToMovePlaysTheMovementBlendAndStopsTheAttackAndOneShotLayers) {
    MakePlayer(75);
    InitPlayer();
    engine::AnimationPlayer& anim = *player->AnimationPlayer();
    Animation* roar = LoadAnimation("Roar");
    player->EnqueueAnimation(roar);
    // The enqueued clip needs a frame to start; without it the one-shot layer would have no state
    // to look at.
    Tick();
    engine::AnimationState* oneShot = anim.Layers(4).CurrentState();
    ASSERT_NE(oneShot, nullptr);
    ASSERT_TRUE(oneShot->IsPlaying());
    PlayerInput::SendInput(engine::Vector2(0.0f, 1.0f));
    Tick();
    EXPECT_FALSE(oneShot->IsPlaying());
    ASSERT_NE(anim.Layers(MovementAnimator::Layer).CurrentState(), nullptr);
    EXPECT_TRUE(anim.Layers(MovementAnimator::Layer).CurrentState()->IsPlaying());
    // Speed 5 over an animation speed of 5 is parameter 1, reached by steps of dt × (1 + 5).
    EXPECT_NEAR(Movement().Animator()->CurrentParameter(), 0.1f, 1e-5f);
}

TEST_F(PlayerMovementControllerTest, MovingAgainWhileTheBlendFadesOutBringsItBack) {
    MakePlayer(15);  // 1 unit per second: rest comes in 2 frames
    InitPlayer();
    engine::AnimationLayer& layer = player->AnimationPlayer()->Layers(MovementAnimator::Layer);
    PlayerInput::SendInput(engine::Vector2(0.0f, 1.0f));
    // The first frame moves at 1 unit per second and the next two take 0.5 each, so he has just
    // stopped and the blend has begun to fade.
    Frames(3);
    ASSERT_FALSE(Movement().IsMoving());
    ASSERT_FLOAT_EQ(layer.TargetWeight(), 0.0f);
    // Half a second of steady input, sent again each frame so that he does not stop, has to bring
    // the fading layer back to full weight.
    for (int i = 0; i < 30; ++i) {
        PlayerInput::SendInput(engine::Vector2(0.0f, 1.0f));
        Tick();
    }
    ASSERT_NE(layer.CurrentState(), nullptr);
    EXPECT_TRUE(layer.CurrentState()->IsPlaying());
    EXPECT_FLOAT_EQ(layer.Weight(), 1.0f);
}

}  // namespace
}  // namespace vexa::test
