/*
 * Checks the linear mixer, a state that blends several child clips by one parameter. Each child
 * has a threshold; the parameter weights the children around it, and those weights give the length
 * of the blended pass. The children follow the mixer's normalized time, so clips of different
 * lengths stay in step, and their authored events reach the receiver only while the child has
 * weight. The first fixture uses plain clips for weights and timing; the second adds events and a
 * receiver on the player's object.
 */
#include "engine/anim/LinearMixerState.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/LinearMixerTransition.h"
#include "engine/reflect/TypeRegistrar.h"
#include "tests/engine/anim/AnimFixture.h"

namespace {

class LinearMixerStateTest : public vexa::test::anim::AnimFixture {
protected:
    void SetUp() override {
        AnimFixture::SetUp();
        // Lengths of 1, 2 and 4 s at thresholds 0, 1 and 2, so a change of blend also changes the
        // length of a pass.
        transition.animations = {
            {Clip("Idle", 1.0f, true), 0.0f}, {Clip("Walk", 2.0f, true), 1.0f}, {Clip("Run", 4.0f, true), 2.0f}};
    }
    engine::LinearMixerTransition transition;
};

struct WeightCase {
    float parameter;
    float idle, walk, run;
};

class LinearMixerWeightTest : public LinearMixerStateTest, public ::testing::WithParamInterface<WeightCase> {};

TEST_P(LinearMixerWeightTest, TheParameterWeightsTheTwoChildrenAroundIt) {
    auto* mixer = dynamic_cast<engine::LinearMixerState*>(player->Play(transition, 0.0f));
    ASSERT_NE(mixer, nullptr);
    // The weights are read with no frame in between, so setting the parameter has to update them
    // at once.
    mixer->SetParameter(GetParam().parameter);
    EXPECT_FLOAT_EQ(mixer->GetChild(0)->Weight(), GetParam().idle);
    EXPECT_FLOAT_EQ(mixer->GetChild(1)->Weight(), GetParam().walk);
    EXPECT_FLOAT_EQ(mixer->GetChild(2)->Weight(), GetParam().run);
}

// Parameters below the first threshold or above the last hold at the end child: -1 gives idle
// alone and 9 gives run alone. In between the share is linear, so 0.25 leaves idle 0.75.
INSTANTIATE_TEST_SUITE_P(Parameters, LinearMixerWeightTest,
                         ::testing::Values(WeightCase{-1.0f, 1, 0, 0}, WeightCase{0.0f, 1, 0, 0},
                                           WeightCase{0.25f, 0.75f, 0.25f, 0}, WeightCase{1.0f, 0, 1, 0},
                                           WeightCase{1.5f, 0, 0.5f, 0.5f}, WeightCase{9.0f, 0, 0, 1}));

TEST_F(LinearMixerStateTest, ItsChildClipsCanBeInspectedAndFollowItsNormalizedTime) {
    transition.defaultParameter = 1.5f;
    auto* mixer = dynamic_cast<engine::LinearMixerState*>(player->Play(transition, 0.0f));
    ASSERT_NE(mixer, nullptr);
    EXPECT_FLOAT_EQ(mixer->Parameter(), 1.5f);
    ASSERT_EQ(mixer->ChildCount(), 3u);
    EXPECT_EQ(mixer->GetChild(0)->Clip(), transition.animations[0].clip.Get());
    EXPECT_EQ(mixer->GetChild(3), nullptr);
    EXPECT_EQ(mixer->Clip(), nullptr);
    EXPECT_FLOAT_EQ(mixer->Length(), 3.0f);  // half walk, half run
    Tick(0.75);
    EXPECT_FLOAT_EQ(mixer->NormalizedTime(), 0.25f);
    // A quarter of a pass is 1 s of the 4 s run and 0.5 s of the 2 s walk.
    EXPECT_FLOAT_EQ(mixer->GetChild(2)->Time(), 1.0f);
    EXPECT_FLOAT_EQ(mixer->GetChild(1)->Time(), 0.5f);
}

TEST_F(LinearMixerStateTest, ChangingTheParameterKeepsTheNormalizedTimeSoNoPassIsSkipped) {
    auto* mixer = dynamic_cast<engine::LinearMixerState*>(player->Play(transition, 0.0f));
    int passes = 0;
    mixer->Events().SetOnEnd([&] { ++passes; });
    Tick(0.5);                  // idle alone: half its 1 s pass
    mixer->SetParameter(2.0f);  // run alone: 4 s a pass
    EXPECT_FLOAT_EQ(mixer->NormalizedTime(), 0.5f);
    // Half of the new 4 s pass: the time moves so that the normalized time can stay. The eight
    // frames then add the other 2 s and reach the end once.
    EXPECT_FLOAT_EQ(mixer->Time(), 2.0f);
    Frames(8, 0.25);
    EXPECT_EQ(passes, 1);
    EXPECT_FLOAT_EQ(mixer->NormalizedTime(), 1.0f);
}

TEST_F(LinearMixerStateTest, ReplayingKeepsTheParameterItWasLeftAt) {
    auto* mixer = dynamic_cast<engine::LinearMixerState*>(player->Play(transition, 0.0f));
    mixer->SetParameter(2.0f);
    player->Stop();
    EXPECT_EQ(player->Play(transition, 0.2f), mixer);
    // The replay does not put the transition's default parameter back.
    EXPECT_FLOAT_EQ(mixer->Parameter(), 2.0f);
}

}  // namespace

namespace vexa::test::anim {

namespace {

class LinearMixerEventsTest : public AnimFixture {
protected:
    void SetUp() override {
        AnimFixture::SetUp();
        receiver = object->AddComponent<StepReceiver>();
        engine::AnimationClip* idle = Clip("Idle", 1.0f, true);
        idle->events = {{0.5f, "Step", 0.0f, 9, ""}};
        engine::AnimationClip* walk = Clip("Walk", 1.0f, true);
        walk->events = {{0.0f, "Step", 0.0f, 0, ""}, {0.25f, "Step", 0.0f, 1, ""}, {0.75f, "Step", 0.0f, 2, ""}};
        engine::AnimationClip* run = Clip("Run", 0.5f, true);
        // Event times are in seconds of the clip, so 0.25 is the middle of this 0.5 s run.
        run->events = {{0.25f, "Step", 0.0f, 3, ""}};
        transition.animations = {{idle, 0.0f}, {walk, 1.0f}, {run, 2.0f}};
    }
    engine::LinearMixerState* Play(float parameter) {
        transition.defaultParameter = parameter;
        return dynamic_cast<engine::LinearMixerState*>(player->Play(transition, 0.0f));
    }
    engine::LinearMixerTransition transition;
    StepReceiver* receiver = nullptr;
};

TEST_F(LinearMixerEventsTest, AWeightedChildRaisesItsClipsEventsOnceAPassAcrossTheLoopWrap) {
    const struct {
        const char* name;
        double frame;  // seconds a frame; the walk alone runs 1 s a pass
        // The totals are 2.0, 2.0 and 2.1 s, so each case ends on or just after the second wrap
        // and its list closes with a third 0.
        int frames;
        std::vector<int> steps;
    } cases[] = {
        {"quarter frames", 0.25, 8, {0, 1, 2, 0, 1, 2, 0}},
        // A frame that ends exactly on the wrap raises the next pass's start once, not again on the frame after.
        {"half frames", 0.5, 4, {0, 1, 2, 0, 1, 2, 0}},
        {"frames across the wrap", 0.3, 7, {0, 1, 2, 0, 1, 2, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Stopping first makes each case start its pass from time 0.
        player->Stop();
        receiver->steps.clear();
        ASSERT_NE(Play(1.0f), nullptr);
        Frames(c.frames, c.frame);
        EXPECT_EQ(receiver->steps, c.steps);
    }
}

TEST_F(LinearMixerEventsTest, ABlendRaisesEachWeightedChildsEventsAtItsOwnClipTimesAndNoneOfTheSilentOnes) {
    // Half walk, half run: one pass of the blend takes 0.75 s; the walk's steps sit at its quarters, the run's at its
    // half, and the idle, at weight 0, says nothing.
    engine::LinearMixerState* mixer = Play(1.5f);
    ASSERT_NE(mixer, nullptr);
    // 0.675 s of the 0.75 s pass, short of the wrap that would raise step 0 again. The steps fall
    // at 0, 0.1875, 0.375 and 0.5625 s.
    Frames(9, 0.075);
    EXPECT_EQ(receiver->steps, (std::vector<int>{0, 1, 3, 2}));
}

TEST_F(LinearMixerEventsTest, AChildThatGainsOrLosesItsWeightStartsOrStopsRaisingEvents) {
    engine::LinearMixerState* mixer = Play(0.0f);
    ASSERT_NE(mixer, nullptr);
    Frames(4, 0.25);  // the idle alone: its step at half time
    EXPECT_EQ(receiver->steps, (std::vector<int>{9}));
    receiver->steps.clear();
    mixer->SetParameter(2.0f);  // the run alone, from the same point of the pass
    Frames(8, 0.125);           // two of its 0.5 s passes
    EXPECT_EQ(receiver->steps, (std::vector<int>{3, 3}));
}

}  // namespace
}  // namespace vexa::test::anim
