/*
 * Plays clip transitions, which bundle a clip with speed, start time and fade, and checks that the
 * state follows these settings and is reused when the same transition is played again.
 */
#include "engine/anim/ClipTransition.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimationState.h"
#include "tests/engine/anim/AnimFixture.h"

namespace {

class ClipTransitionTest : public vexa::test::anim::AnimFixture {};

TEST_F(ClipTransitionTest, ThePlayEndsAtTheMaximumDurationOfItsStartTimeAndSpeed) {
    engine::ClipTransition transition;
    transition.Clip = Clip("End", 2.0f);
    transition.speed = 2.0f;
    transition.normalizedStartTime = 0.5f;
    transition.fadeDuration = 0.1f;
    // Half of the 2 s clip is left, and at speed 2 that 1 s takes 0.5 s.
    EXPECT_FLOAT_EQ(transition.MaximumDuration(), 0.5f);

    engine::AnimationState* state = player->Play(transition);
    int ends = 0;
    state->Events().SetOnEnd([&] { ++ends; });
    // Starts at 1.0 s and gains 0.75 s, reaching 1.75 of 2; the next 0.125 s brings the last 0.25.
    Tick(0.375);
    EXPECT_EQ(ends, 0);
    Tick(0.125);
    EXPECT_EQ(ends, 1);
    Frames(4, 0.25);
    EXPECT_EQ(ends, 1);
}

TEST_F(ClipTransitionTest, ItUsesItsOwnFadeAndReplayingItReusesItsState) {
    engine::ClipTransition transition;
    transition.Clip = Clip("Hit", 1.0f);
    transition.fadeDuration = 0.5f;
    player->Play(Clip("Idle", 1.0f, true));
    engine::AnimationState* first = player->Play(transition);
    Tick(0.25);
    EXPECT_FLOAT_EQ(first->Weight(), 0.5f);
    EXPECT_EQ(player->Play(transition), first);
    EXPECT_EQ(first->Clip(), transition.Clip.Get());
}

TEST_F(ClipTransitionTest, WithoutAStartTimeAPlayingStateGoesOnFromWhereItIs) {
    engine::ClipTransition transition;
    transition.Clip = Clip("Run", 1.0f, true);
    engine::AnimationState* state = player->Play(transition);
    Tick(0.25);
    // No start time is set, so the replay leaves the state's time alone.
    player->Play(transition);
    EXPECT_FLOAT_EQ(state->Time(), 0.25f);
}

}  // namespace
