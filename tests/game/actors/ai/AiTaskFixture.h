// Agents' tree tasks run one at a time: a tree file holding the one task, its inputs bound to the tree's variables,
// ticked by hand after frames of a chosen length; targets of a set priority and health; the grunt as the agent.
#pragma once

#include <string>

#include "engine/bt/BehaviorTree.h"
#include "engine/core/SceneObject.h"
#include "game/actors/targets/Target.h"
#include "tests/game/actors/agents/AgentFixture.h"

namespace vexa::test {

// A target with 10 health and the priority the test gives.
class AiTarget : public Target {
public:
    int MaxHealth() const override { return 10; }
    void SetPriority(vexa::TargetPriority priority) { _priority = priority; }
    static void Reflect(engine::TypeBuilder<AiTarget>& t);
};

// The tree of the file at `path` on a new object at `position` (under `agent` when given), built but never started
// by the frames; fails the test when it does not build.
engine::bt::BehaviorTree* MakeTaskTree(const std::string& path, engine::Vector3 position = engine::Vector3(0.0f),
                                       AIAgent* agent = nullptr);
// One tick of the tree's root: 'S', 'F' or 'R'.
char TickTask(engine::bt::BehaviorTree& tree);

class AiTaskFixture : public AgentFixture {
protected:
    // A tree on a new object at `position` whose root is `task` (its JSON), with `variables` (the JSON list); it is
    // not run by the frames, only by Run. Under `agent` the object stands where the agent stands and turns with it,
    // as the agent's own tree would.
    engine::bt::BehaviorTree* MakeTask(const std::string& variables, const std::string& task,
                                       engine::Vector3 position = engine::Vector3(0.0f), AIAgent* agent = nullptr);
    // A frame of `seconds`, then one tick of the task: 'S', 'F' or 'R'.
    char Run(engine::bt::BehaviorTree& tree, double seconds = 1.0 / 60.0);
    // A live, active target at `position` on `layer`, with a unit sphere collider.
    AiTarget* MakeTarget(engine::Vector3 position, vexa::TargetPriority priority = vexa::TargetPriority::Medium,
                         int layer = 9);

private:
    int trees_ = 0;
};

}  // namespace vexa::test
