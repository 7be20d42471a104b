// The animator state behaviours as content authors them: each sets its parameter on entering its state and its
// sub-state machine.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "framework/utils/Random.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {
namespace {

// Each test loads a small scene from JSON text and drives its animator through triggers and ticks.
class AnimStateParametersTest : public ContentFixture {
protected:
    // An animator whose state "On" (in the sub-state machine "Group") holds `behaviour`, entered by the trigger
    // "Go" from "Idle" and left by "Back".
    engine::Animator* Make(const std::string& behaviour, bool onMachine = false) {
        // Only one of the two places gets the behaviour; the other stays empty and leaves a valid
        // `[]` in the JSON.
        const std::string onState = onMachine ? "" : behaviour;
        const std::string onGroup = onMachine ? behaviour : "";
        auto op = LoadScene("Den", R"({"objects": [{"id": 1, "name": "Beast", "components": [
            {"type": "Animator", "fields": {"defaultState": "Idle",
                "parameters": [{"name": "Go", "type": "Trigger"}, {"name": "Back", "type": "Trigger"},
                               {"name": "Random", "type": "Int"}, {"name": "RandomFloat", "type": "Float"},
                               {"name": "SomeBool", "type": "Bool"}, {"name": "Speed", "type": "Float"},
                               {"name": "Trigger", "type": "Trigger"}],
                "states": [{"name": "Idle"}, {"name": "On", "subStateMachine": "Group", "behaviours": [)" +
                                       onState + R"(]}],
                "subStateMachines": [{"name": "Group", "behaviours": [)" +
                                       onGroup + R"(]}],
                "transitions": [{"from": "Idle", "to": "On", "parameter": "Go"},
                                {"from": "On", "to": "Idle", "parameter": "Back"}]}}]}]})");
        EXPECT_FALSE(op->failed()) << op->error();
        return op->scene()->GetRootObjects().at(0)->GetComponent<engine::Animator>();
    }
    // One round trip, a tick for each transition. Ending in Idle lets the next call enter "On"
    // anew, which the toggle and randomiser loops depend on.
    void Enter(engine::Animator& animator) {
        animator.SetTrigger("Go");
        Tick();
        ASSERT_TRUE(animator.IsInState("On"));
        animator.SetTrigger("Back");
        Tick();
    }
};

TEST_F(AnimStateParametersTest, SettersWriteTheirValueOnEnteringTheStateOrTheMachine) {
    for (const bool onMachine : {false, true}) {
        SCOPED_TRACE(onMachine ? "on the sub-state machine" : "on the state");
        engine::Animator* animator = Make(R"({"$type": "AnimSetBool", "parameter": "SomeBool"})", onMachine);
        Enter(*animator);
        EXPECT_TRUE(animator->GetBool("SomeBool"));

        animator = Make(R"({"$type": "AnimSetFloat", "parameter": "Speed", "value": 2.5})", onMachine);
        Enter(*animator);
        EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.5f);
    }
}

// In the first half the test never sets "Back" itself. Tick one goes from Idle to On, where the
// behaviour sets "Back"; tick two follows that trigger to Idle.
TEST_F(AnimStateParametersTest, ATriggerIsSetAndATogglingBoolAlternates) {
    engine::Animator* animator = Make(R"({"$type": "AnimSetTrigger", "parameter": "Back"})");
    animator->SetTrigger("Go");
    Tick();
    Tick();
    EXPECT_TRUE(animator->IsInState("Idle")) << "the state's own trigger sent it back";

    // No parameter is named here, and the behaviour then works on "SomeBool". The bool starts
    // false, so three entries give true, false, true.
    animator = Make(R"({"$type": "AnimToggleBool"})");
    for (const bool expected : {true, false, true}) {
        Enter(*animator);
        EXPECT_EQ(animator->GetBool("SomeBool"), expected);
    }
}

TEST_F(AnimStateParametersTest, RandomisersDrawOverTheirWholeRange) {
    engine::Animator* animator = Make(R"({"$type": "AnimIntegerRandomiser"})");
    std::set<int> seen;
    // Enough draws to make a miss negligible: with four equally likely values, the chance that one
    // never shows up in 200 is about 4 * 0.75^200, or 1e-25.
    for (int i = 0; i < 200; ++i) {
        Enter(*animator);
        seen.insert(animator->GetInteger("Random"));
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));

    animator = Make(R"({"$type": "AnimFloatRandomiser"})");
    // Both start outside the expected range on the far side, so the first draw replaces them both.
    float low = 10.0f, high = 0.0f;
    for (int i = 0; i < 200; ++i) {
        Enter(*animator);
        const float v = animator->GetFloat("RandomFloat");
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_GE(low, 1.0f);
    EXPECT_LE(high, 5.0f);
    // With even draws from 1 to 5, an eighth of them lie above 4.5, so 200 draws all staying below
    // is practically ruled out.
    EXPECT_GT(high, 4.5f) << "values up to one past the maximum";

    // The integer maximum can itself be drawn, and here one past it does not fit an int. A bound
    // computed as maximum + 1 in int would overflow; the single possible value must come back
    // instead.
    animator = Make(R"({"$type": "AnimIntegerRandomiser", "minimum": 2147483647, "maximum": 2147483647})");
    Enter(*animator);
    EXPECT_EQ(animator->GetInteger("Random"), 2147483647) << "the largest int is a range's end";
}

}  // namespace
}  // namespace vexa::test
