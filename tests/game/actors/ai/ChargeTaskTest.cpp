// The charge-up task: it holds the agent's walk for the charge time, then gives it back, also when cut short.
#include <gtest/gtest.h>

#include <string>

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/Node.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/agents/AgentPathFollower.h"
#include "tests/game/actors/ai/AiTaskFixture.h"

namespace vexa::test {
namespace {

constexpr const char* kVariables = R"([{"name": "agent", "type": "SharedAgent"},
    {"name": "legs", "type": "SharedPathfinder"}, {"name": "charge", "type": "Float", "value": 0.25}])";
constexpr const char* kTask = R"({"kind": "PlayChargeAnimation", "inputs": {"agent": {"var": "agent"},
    "chargeTime": {"var": "charge"}, "pathfinder": {"var": "legs"}}})";

TEST_F(AiTaskFixture, TheChargeHoldsTheAgentsWalkForItsTimeAndGivesItBackAlsoWhenCutShort) {
    AIAgent* agent = MakeGrunt({1, 0, 1});
    ASSERT_NE(agent, nullptr);
    auto* legs = agent->sceneObject().GetComponent<AgentPathFollower>();
    ASSERT_NE(legs, nullptr);
    auto* tree = MakeTask(kVariables, kTask);
    tree->SetVariable("agent", agent);
    tree->SetVariable("legs", legs);

    std::string ticks;
    for (int i = 0; i < 4; ++i) {
        ticks += Run(*tree, 0.1);
        if (ticks.back() == 'R') EXPECT_FALSE(legs->enabled()) << "tick " << i;
    }
    // The first tick starts the 0.25 s; three frames of 0.1 s use it up.
    EXPECT_EQ(ticks, "RRRS");
    EXPECT_TRUE(legs->enabled());

    ASSERT_EQ(Run(*tree, 0.1), 'R');
    EXPECT_FALSE(legs->enabled());
    tree->root()->Abort();
    EXPECT_TRUE(legs->enabled());

    // Without legs or an agent the charge still runs its time and ends.
    auto* bare = MakeTask(kVariables, kTask);
    EXPECT_EQ(Run(*bare, 0.1), 'R');
    EXPECT_EQ(Run(*bare, 0.25), 'R');
    EXPECT_EQ(Run(*bare, 0.1), 'S');
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

}  // namespace
}  // namespace vexa::test
