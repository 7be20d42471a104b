#include "engine/anim/LinearMixerState.h"

#include <gtest/gtest.h>

#include "engine/anim/LinearMixerTransition.h"
#include "tests/engine/anim/AnimFixture.h"

namespace {

class LinearMixerStateTest : public vexa::test::anim::AnimFixture {
protected:
    void SetUp() override {
        AnimFixture::SetUp();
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
    mixer->SetParameter(GetParam().parameter);
    EXPECT_FLOAT_EQ(mixer->GetChild(0)->Weight(), GetParam().idle);
    EXPECT_FLOAT_EQ(mixer->GetChild(1)->Weight(), GetParam().walk);
    EXPECT_FLOAT_EQ(mixer->GetChild(2)->Weight(), GetParam().run);
}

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
    EXPECT_FLOAT_EQ(mixer->Parameter(), 2.0f);
}

}  // namespace
