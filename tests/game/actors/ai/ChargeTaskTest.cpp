// The charge-up task, which holds the agent's walk for the charge time and gives it back also when cut short, and the
// idle-place task, which writes where the location module says the agent belongs.
#include <gtest/gtest.h>

#include <string>

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/Node.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/agents/AgentPathFollower.h"
#include "game/actors/agents/LocationFinderModule.h"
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

namespace vexa::test {
namespace {

// Where an idle agent belongs, as its location module says: without a point of interest that is where it stands; a
// tree without a module keeps the position it had.
TEST_F(AiTaskFixture, TheIdlePlaceIsWhereTheLocationModuleSaysAndStaysWithoutOne) {
    AIAgent* agent = MakeGrunt({3, 0, -2});
    ASSERT_NE(agent, nullptr);
    auto* module = agent->sceneObject().GetComponent<LocationFinderModule>();
    ASSERT_NE(module, nullptr);
    constexpr const char* kPlace = R"([{"name": "agent", "type": "SharedAgent"},
        {"name": "module", "type": "SharedFindLocationModule"},
        {"name": "at", "type": "Vector3", "value": [9, 9, 9]}])";
    constexpr const char* kSet = R"({"kind": "SetMoveLocation", "inputs": {"agent": {"var": "agent"},
        "locationModule": {"var": "module"}, "position": {"var": "at"}}})";
    auto* bare = MakeTask(kPlace, kSet);
    EXPECT_EQ(Run(*bare), 'S');
    EXPECT_EQ(std::get<engine::Vector3>(bare->GetVariable("at")->value()), engine::Vector3(9.0f, 9.0f, 9.0f));

    auto* tree = MakeTask(kPlace, kSet);
    tree->SetVariable("agent", agent);
    tree->SetVariable("module", module);
    EXPECT_EQ(Run(*tree), 'S');
    const engine::Vector3 at = std::get<engine::Vector3>(tree->GetVariable("at")->value());
    EXPECT_NEAR(at.x, 3.0f, 1e-4f);
    EXPECT_NEAR(at.z, -2.0f, 1e-4f);
}

}  // namespace
}  // namespace vexa::test
