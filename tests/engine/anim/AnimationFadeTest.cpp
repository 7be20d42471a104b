/*
 * Follows weights through fades on two levels: a state's weight within its layer, and the layer's
 * own weight. Playing with a fade moves the new state up and the old one down; a state that
 * arrives at 0 is stopped, and so are the states of a layer that does. Tests tick to a midpoint
 * and then to the end, so a weight is the elapsed share of its fade.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationState.h"
#include "tests/engine/anim/AnimFixture.h"

namespace {

using engine::FadeMode;

class AnimationFadeTest : public vexa::test::anim::AnimFixture {};

TEST_F(AnimationFadeTest, ACrossFadeMovesBothStatesAndStopsTheOldOneAtTheEnd) {
    engine::AnimationState* idle = player->Play(Clip("Idle", 1.0f, true));
    engine::AnimationState* walk = player->Play(Clip("Walk", 1.0f, true), 0.5f);
    Tick(0.25);
    EXPECT_FLOAT_EQ(idle->Weight(), 0.5f);
    EXPECT_FLOAT_EQ(walk->Weight(), 0.5f);
    EXPECT_TRUE(idle->IsPlaying());
    Tick(0.25);
    EXPECT_FLOAT_EQ(walk->Weight(), 1.0f);
    EXPECT_FLOAT_EQ(idle->Weight(), 0.0f);
    EXPECT_FALSE(idle->IsPlaying());
    EXPECT_EQ(player->Layers(0).CurrentState(), walk);
}

TEST_F(AnimationFadeTest, ALayerFadedOutStopsItsStatesAndFadesBackInWhenAskedToPlay) {
    engine::AnimationLayer& layer = player->Layers(1);
    engine::AnimationClip* run = Clip("Run", 1.0f, true);
    engine::AnimationState* state = layer.Play(run, 0.2f);
    EXPECT_FLOAT_EQ(layer.Weight(), 0.0f);  // a new layer starts out
    // The layer itself is faded in from 0, so its first state needs no fade of its own.
    EXPECT_FLOAT_EQ(state->Weight(), 1.0f);
    Tick(0.1);
    EXPECT_NEAR(layer.Weight(), 0.5f, 1e-5f);
    Tick(0.1);
    EXPECT_FLOAT_EQ(layer.Weight(), 1.0f);

    layer.StartFade(0.0f, 0.5f);
    Tick(0.25);
    EXPECT_NEAR(layer.Weight(), 0.5f, 1e-5f);
    EXPECT_TRUE(state->IsPlaying());
    Tick(0.25);
    EXPECT_FLOAT_EQ(layer.Weight(), 0.0f);
    EXPECT_FALSE(state->IsPlaying());

    // The state was stopped with the layer; playing its clip again raises the layer from 0 over
    // 0.5 s, so 0.25 s later it is at half.
    layer.Play(run, 0.5f);
    Tick(0.25);
    EXPECT_NEAR(layer.Weight(), 0.5f, 1e-5f);
    EXPECT_TRUE(state->IsPlaying());
}

struct ModeCase {
    FadeMode mode;
    // At fixed speed a 1 s fade covers a weight of 1 per second, so the remaining 0.5 takes 0.5 s;
    // with fixed duration that 0.5 is spread over the full second.
    double secondsToFull;  // from weight 0.5 with a 1 s fade
};

class AnimationFadeModeTest : public AnimationFadeTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(AnimationFadeModeTest, AFadeFromHalfWayTakesWhatItsModeSays) {
    player->Play(Clip("Idle", 1.0f, true));
    engine::AnimationClip* walk = Clip("Walk", 1.0f, true);
    engine::AnimationState* state = player->Play(walk, 1.0f);
    Tick(0.5);
    ASSERT_FLOAT_EQ(state->Weight(), 0.5f);
    player->Play(walk, 1.0f, GetParam().mode);
    // Halts an eighth of a second short: weight 0.875 at fixed speed, 0.9375 with fixed duration,
    // both still under 1.
    Tick(GetParam().secondsToFull - 0.125);
    EXPECT_LT(state->Weight(), 1.0f);
    Tick(0.125);
    EXPECT_FLOAT_EQ(state->Weight(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Modes, AnimationFadeModeTest,
                         ::testing::Values(ModeCase{FadeMode::FixedSpeed, 0.5},
                                           ModeCase{FadeMode::FixedDuration, 1.0}));

TEST_F(AnimationFadeTest, StoppingALayerStopsItsStatesAtOnce) {
    engine::AnimationLayer& attack = player->Layers(2);
    engine::AnimationState* state = attack.Play(Clip("Bite", 1.0f), 0.0f);
    Tick(0.25);
    attack.Stop();
    EXPECT_FALSE(state->IsPlaying());
    // Stopping rewinds: the 0.25 s already played is dropped, not held.
    EXPECT_FLOAT_EQ(state->Time(), 0.0f);
    EXPECT_FLOAT_EQ(attack.Weight(), 0.0f);
    EXPECT_EQ(attack.CurrentState(), nullptr);
}

}  // namespace

namespace {

TEST_F(AnimationFadeTest, AStateOfAnotherLayerIsRefusedThere) {
    engine::AnimationState* attack = player->Layers(2).Play(Clip("Bite", 1.0f));
    // The caller still gets its state back, but layer 4 takes nothing on.
    EXPECT_EQ(player->Layers(4).Play(*attack), attack);
    EXPECT_EQ(player->Layers(4).CurrentState(), nullptr);
    EXPECT_EQ(CountLogged(engine::LogType::Warning), 1);
}

}  // namespace
