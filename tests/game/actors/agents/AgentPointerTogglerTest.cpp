/*
 * Checks how an agent's pointer is shown and hidden on request. Requests go out through one static
 * event that reaches every toggler, and a toggler acts only on those naming its own agent. It
 * keeps a running count, up for a show and down for a hide, and its pointer is active while the
 * count is above zero. The agent's death hides the pointer, and a destroyed toggler leaves both
 * the shared event and its agent's death event.
 */
#include "game/actors/agents/AgentPointerToggler.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "game/actors/agents/AIAgent.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {
namespace {

// Two agents, each with its pointer (authored hidden) and its toggler.
constexpr const char* kScene = R"({"objects": [
    {"id": 1, "name": "Wolf", "components": [{"type": "HumanAgent"},
        {"type": "AgentPointerToggler", "fields": {"_pointerObject": {"object": 2}}}]},
    {"id": 2, "name": "WolfPointer", "parent": 1, "active": false},
    {"id": 3, "name": "Bear", "components": [{"type": "HumanAgent"},
        {"type": "AgentPointerToggler", "fields": {"_pointerObject": {"object": 4}}}]},
    {"id": 4, "name": "BearPointer", "parent": 3, "active": false}
]})";

// Two agents are needed to show that a request for one leaves the other's pointer alone.
class AgentPointerTogglerTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        auto op = LoadScene("Hunt", kScene);
        ASSERT_FALSE(op->failed()) << op->error();
        auto roots = op->scene()->GetRootObjects();
        // The roots come in the order of the scene text, the wolf first. Each pointer is its
        // agent's only child, hence child 0.
        wolf = roots[0]->GetComponent<AIAgent>();
        bear = roots[1]->GetComponent<AIAgent>();
        wolfPointer = &roots[0]->transform().GetChild(0)->sceneObject();
        bearPointer = &roots[1]->transform().GetChild(0)->sceneObject();
        for (AIAgent* agent : {wolf, bear})
            agent->sceneObject().GetComponent<AgentPointerToggler>()->Init(*agent);
    }
    // Raised on the shared event, so both togglers hear it and have to tell by the agent whether
    // it is meant for them.
    static void Request(AIAgent* agent, bool show) { AgentPointerToggler::agentPointerRequested.Raise(agent, show); }

    AIAgent* wolf = nullptr;
    AIAgent* bear = nullptr;
    engine::SceneObject* wolfPointer = nullptr;
    engine::SceneObject* bearPointer = nullptr;
};

TEST_F(AgentPointerTogglerTest, PointerShowsWhileShowRequestsOutnumberHides) {
    // The count runs 1, 2, 1, so one hide is not enough to cancel two shows; the next hide brings
    // it to 0 and the pointer goes.
    Request(wolf, true);
    Request(wolf, true);
    Request(wolf, false);
    EXPECT_TRUE(wolfPointer->activeSelf());
    Request(wolf, false);
    EXPECT_FALSE(wolfPointer->activeSelf());
    // Hides beyond the shows keep it hidden until shows outnumber them again.
    Request(wolf, false);
    // The extra hide took the count to -1, so this show only brings it back to 0; the next one
    // makes it 1.
    Request(wolf, true);
    EXPECT_FALSE(wolfPointer->activeSelf());
    Request(wolf, true);
    EXPECT_TRUE(wolfPointer->activeSelf());
}

TEST_F(AgentPointerTogglerTest, RequestsForAnotherAgentChangeNothing) {
    Request(bear, true);
    // A request without an agent matches neither toggler and leaves both counts as they were.
    Request(nullptr, true);
    EXPECT_FALSE(wolfPointer->activeSelf());
    EXPECT_TRUE(bearPointer->activeSelf());
    EXPECT_EQ(wolf->sceneObject().GetComponent<AgentPointerToggler>()->pointerRequests(), 0);
}

TEST_F(AgentPointerTogglerTest, DeathHidesThePointerAndForgetsTheRequests) {
    Request(wolf, true);
    Request(wolf, true);
    // Two shows are open at this point, and death overrides them without a matching hide. A single
    // show afterwards is enough to bring the pointer back.
    wolf->Died.Raise(*wolf);
    EXPECT_FALSE(wolfPointer->activeSelf());
    EXPECT_TRUE(bearPointer->activeSelf() == false);
    Request(wolf, true);
    EXPECT_TRUE(wolfPointer->activeSelf());
}

TEST_F(AgentPointerTogglerTest, ADestroyedTogglerNoLongerListens) {
    auto* toggler = wolf->sceneObject().GetComponent<AgentPointerToggler>();
    engine::Object::Destroy(toggler);
    // The destruction takes effect in this frame, so the request has to come after it.
    Tick();
    Request(wolf, true);
    EXPECT_FALSE(wolfPointer->activeSelf());
    // What is left is the bear's toggler. The wolf itself lives on, so its death event must have
    // been left by the toggler and not cleared along with the agent.
    EXPECT_EQ(AgentPointerToggler::agentPointerRequested.Count(), 1);
    EXPECT_EQ(wolf->Died.Count(), 0);
}

}  // namespace
}  // namespace vexa::test
