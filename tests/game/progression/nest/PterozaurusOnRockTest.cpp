// The reptile on the rock by the nest: off when an egg is called, back three real seconds after it is planted, and
// a call in between keeps it in the air.
#include "game/progression/nest/PterozaurusOnRock.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/progression/nest/Nest.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {
namespace {

class PterozaurusOnRockTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        auto op = LoadScene("Rock", R"({"objects": [{"id": 1, "name": "Pterozaurus", "components": [
            {"type": "Animator", "fields": {"defaultState": "Perched",
                "parameters": [{"name": "Take_off", "type": "Trigger"}, {"name": "Land", "type": "Trigger"}],
                "states": [{"name": "Perched"}, {"name": "Flying"}],
                "transitions": [{"from": "Perched", "to": "Flying", "parameter": "Take_off"},
                                {"from": "Flying", "to": "Perched", "parameter": "Land"}]}},
            {"type": "PterozaurusOnRock", "fields": {"_animator": {"component": "Animator", "object": 1}}}]}]})");
        ASSERT_FALSE(op->failed()) << op->error();
        animator_ = op->scene()->GetRootObjects().at(0)->GetComponent<engine::Animator>();
        ASSERT_NE(animator_, nullptr);
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        ContentFixture::TearDown();
    }
    engine::Animator* animator_ = nullptr;
};

TEST_F(PterozaurusOnRockTest, ItTakesOffAtTheCallAndLandsThreeRealSecondsAfterThePlanting) {
    Nest::EggCalled.Raise();
    Tick();
    EXPECT_TRUE(animator_->IsInState("Flying"));
    Nest::EggPlanted.Raise(AgentType::VexaMelee);
    // Paused game time does not hold it in the air.
    engine::Time::SetTimeScale(0.0f);
    Frames(29, 0.1);
    EXPECT_TRUE(animator_->IsInState("Flying"));
    Frames(2, 0.1);
    EXPECT_TRUE(animator_->IsInState("Perched"));
}

TEST_F(PterozaurusOnRockTest, ACallBeforeItLandsKeepsItInTheAirAndADisabledOneIgnoresTheNest) {
    Nest::EggCalled.Raise();
    Nest::EggPlanted.Raise(AgentType::Heavy);
    Frames(20, 0.1);
    Nest::EggCalled.Raise();  // the next egg: the pending landing is dropped
    Frames(20, 0.1);
    EXPECT_TRUE(animator_->IsInState("Flying"));

    animator_->sceneObject().GetComponent<PterozaurusOnRock>()->SetEnabled(false);
    Nest::EggPlanted.Raise(AgentType::Heavy);
    Frames(40, 0.1);
    EXPECT_TRUE(animator_->IsInState("Flying"));
}

}  // namespace
}  // namespace vexa::test
