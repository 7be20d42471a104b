/*
 * Drives an Animator built in code as a small graph: Perch on its own, TakeOff and Glide inside
 * the sub-state machine Air. The transition tests set parameters, run a frame and look at the
 * current state, since a parameter is acted on in the frame and not when it is set. Behaviours
 * write their entries to a journal kept by the fixture, which shows what was entered and in what
 * order.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Animator;
using Type = Animator::ParameterType;

// Notes each entry it is told of.
class NoteEntries : public engine::StateMachineBehaviour {
public:
    // Keeps a pointer to the caller's journal and does not own it, so the journal has to exist
    // whenever the animator calls the behaviour.
    NoteEntries(std::vector<std::string>& journal, std::string label) : journal_(&journal), label_(std::move(label)) {}
    void OnStateEnter(Animator&) override { journal_->push_back(label_ + " state"); }
    void OnStateMachineEnter(Animator&) override { journal_->push_back(label_ + " machine"); }

private:
    std::vector<std::string>* journal_;
    std::string label_;
};

class AnimatorTest : public vexa::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        object = engine::SceneObject::Create("Pterosaur");
        // Inactive while the graph is put together: activation at the end enters the default
        // state, which has to exist by then.
        object->SetActive(false);
        animator = object->AddComponent<Animator>();
        animator->parameters = {{"Take_off", Type::Trigger},
                                {"Land", Type::Trigger},
                                {"Speed", Type::Float},
                                {"Random", Type::Int},
                                {"Flying", Type::Bool}};
        animator->states.push_back({"Perch", "", {}});
        animator->states.push_back({"TakeOff", "Air", {}});
        animator->states.push_back({"Glide", "Air", {}});
        // back() is Glide here and index 1 below is TakeOff; a state pushed ahead of them would
        // shift that index.
        animator->states.back().behaviours.push_back(std::make_unique<NoteEntries>(journal, "glide"));
        animator->states[1].behaviours.push_back(std::make_unique<NoteEntries>(journal, "takeoff"));
        animator->subStateMachines.push_back({"Air", {}});
        animator->subStateMachines.back().behaviours.push_back(std::make_unique<NoteEntries>(journal, "air"));
        animator->transitions = {
            {"Perch", "TakeOff", "Take_off"}, {"TakeOff", "Glide", "Flying"}, {"", "Perch", "Land"}};
        animator->defaultState = "Perch";
        object->SetActive(true);
    }
    engine::SceneObject* object = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> journal;
};

TEST_F(AnimatorTest, NamesAndTheirHashesReachTheSameParameter) {
    const int speed = Animator::StringToHash("Speed");
    EXPECT_EQ(speed, Animator::StringToHash("Speed"));
    // Names are case-sensitive, so a parameter has to be spelled as it was declared.
    EXPECT_NE(speed, Animator::StringToHash("speed"));
    animator->SetFloat(speed, 2.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.5f);
    animator->SetInteger("Random", 3);
    EXPECT_EQ(animator->GetInteger(Animator::StringToHash("Random")), 3);
    animator->SetBool("Flying", true);
    EXPECT_TRUE(animator->GetBool("Flying"));
}

TEST_F(AnimatorTest, AnUnknownOrMistypedParameterWarnsOnceAndReadsAsDefault) {
    animator->SetFloat("Altitude", 1.0f);
    animator->SetFloat("Altitude", 2.0f);
    EXPECT_EQ(animator->GetInteger("Speed"), 0);
    // Neither value set above was kept, and this read shares the warning already given for
    // Altitude.
    EXPECT_FLOAT_EQ(animator->GetFloat("Altitude"), 0.0f);
    EXPECT_EQ(CountLogged(engine::LogType::Warning), 2);  // the missing float, the int read of a float
}

TEST_F(AnimatorTest, ATriggerTakesItsTransitionOnceAndEntryCallsTheBehaviours) {
    EXPECT_TRUE(animator->IsInState("Perch"));
    animator->SetTrigger(Animator::StringToHash("Take_off"));
    Tick();
    EXPECT_EQ(animator->currentState(), "TakeOff");
    // The machine is told of the entry before the state within it.
    EXPECT_EQ(journal, (std::vector<std::string>{"air machine", "takeoff state"}));
    Tick();
    EXPECT_EQ(animator->currentState(), "TakeOff");  // the trigger was used up

    animator->SetBool("Flying", true);
    Tick();
    EXPECT_EQ(animator->currentState(), "Glide");
    // Moving inside the sub-state machine does not enter it again.
    EXPECT_EQ(journal, (std::vector<std::string>{"air machine", "takeoff state", "glide state"}));

    animator->SetTrigger("Land");
    Tick();
    EXPECT_EQ(animator->currentState(), "Perch");
    animator->SetTrigger("Take_off");
    animator->ResetTrigger("Take_off");
    // The reset comes before the frame, so no transition sees the trigger.
    Tick();
    EXPECT_EQ(animator->currentState(), "Perch");
}

}  // namespace
