/*
 * Checks what decides whether an AnimationPlayer moves its states: the update mode against the
 * time scale, the enabled flag, and stops by clip or altogether. It also covers layer indexes out
 * of range, and the authored events of a clip, which call methods on the object that carries the
 * player.
 */
#include "engine/anim/AnimationPlayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistrar.h"
#include "tests/engine/anim/AnimFixture.h"

namespace vexa::test::anim {

namespace {

class AnimationPlayerTest : public AnimFixture {};

TEST_F(AnimationPlayerTest, UnscaledModeGoesOnUnderTimeScaleZeroAndNormalModeHolds) {
    auto* other = engine::SceneObject::Create("Other")->AddComponent<engine::AnimationPlayer>();
    other->updateMode = engine::AnimationUpdateMode::UnscaledTime;
    // One clip serves both players; the time lives in each player's state, not in the clip.
    engine::AnimationClip* clip = Clip("Evolve", 2.0f);
    engine::AnimationState* held = player->Play(clip);
    engine::AnimationState* running = other->Play(clip);
    engine::Time::SetTimeScale(0.0f);
    Frames(4, 0.25);
    EXPECT_FLOAT_EQ(held->Time(), 0.0f);
    // Four unscaled frames of 0.25 s make 1 s, half of the 2 s clip.
    EXPECT_FLOAT_EQ(running->Time(), 1.0f);
    EXPECT_FLOAT_EQ(running->NormalizedTime(), 0.5f);
}

TEST_F(AnimationPlayerTest, ADisabledPlayerDoesNotAdvance) {
    engine::AnimationState* state = player->Play(Clip("Run", 1.0f, true));
    player->SetEnabled(false);
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(state->Time(), 0.0f);
    player->SetEnabled(true);
    Tick(0.25);
    EXPECT_FLOAT_EQ(state->Time(), 0.25f);
}

TEST_F(AnimationPlayerTest, AClipsAuthoredEventsCallTheirMethodOnTheObjectOnEveryLoop) {
    auto* receiver = object->AddComponent<StepReceiver>();
    engine::AnimationClip* walk = Clip("Walk", 1.0f, true);
    // The fourth value of each event is the int that Step records.
    walk->events = {{0.25f, "Step", 0.0f, 1, ""}, {0.75f, "Step", 0.0f, 2, ""}, {0.5f, "Missing", 0.0f, 0, ""}};
    player->Play(walk);
    Frames(8, 0.25);
    EXPECT_EQ(receiver->steps, (std::vector<int>{1, 2, 1, 2}));
    EXPECT_EQ(CountLogged(engine::LogType::Warning), 1);  // the missing receiver, once
}

TEST_F(AnimationPlayerTest, StopsByClipAcrossLayersAndAltogether) {
    engine::AnimationClip* bite = Clip("Bite", 1.0f);
    engine::AnimationClip* idle = Clip("Idle", 1.0f, true);
    player->Play(idle);
    player->Layers(2).Play(bite);
    player->Layers(4).Play(bite);
    EXPECT_TRUE(player->IsPlaying(bite));
    // Reaches the clip on layers 2 and 4 alike and leaves the idle on layer 0 running.
    player->Stop(bite);
    EXPECT_FALSE(player->IsPlaying(bite));
    EXPECT_TRUE(player->IsPlaying(idle));
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AnimationPlayerTest, ALayerOutsideTheRangeIsRefusedOnceAndLayerZeroServes) {
    // Addresses are compared, so this is layer 0 itself and not a copy; the second bad index gets
    // it too but logs nothing more.
    EXPECT_EQ(&player->Layers(99), &player->Layers(0));
    EXPECT_EQ(&player->Layers(-1), &player->Layers(0));
    EXPECT_EQ(CountLogged(engine::LogType::Error), 1);
    EXPECT_EQ(player->Play(nullptr), nullptr);
}

}  // namespace
}  // namespace vexa::test::anim
