/*
 * Builds what the agents' task tests run on: a behavior tree loaded from a file onto an object of
 * its own, and targets ready to be found and hit. MakeTask writes a task's JSON to a file and
 * hands the path to MakeTaskTree; Run then steps the built tree. The frames do not start these
 * trees, so a task moves on when its root is ticked by hand, and TickTask turns the status into a
 * letter the tests can compare or string together.
 */
#include "tests/game/actors/ai/AiTaskFixture.h"

#include <gtest/gtest.h>

#include "engine/bt/Node.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/Reflect.h"

namespace vexa::test {

void AiTarget::Reflect(engine::TypeBuilder<AiTarget>& t) {
    t.Base<Target>();
}

namespace {
const engine::TypeRegistrar<AiTarget> targetRegistrar("AiTarget");
}

engine::bt::BehaviorTree* MakeTaskTree(const std::string& path, engine::Vector3 position, AIAgent* agent) {
    engine::SceneObject* owner = engine::SceneObject::Create("TaskOwner");
    owner->transform().SetPosition(position);
    // With false the position set above stays local, so under an agent it is an offset from that
    // agent rather than a place in the world.
    if (agent != nullptr) owner->transform().SetParent(&agent->transform(), false);
    // Named before the component wakes, and never started by the frames.
    owner->SetActive(false);
    auto* tree = owner->AddComponent<engine::bt::BehaviorTree>();
    tree->tree = path;
    tree->startWhenEnabled = false;
    owner->SetActive(true);
    tree->variables();  // builds the instance
    EXPECT_NE(tree->root(), nullptr) << "tree " << path << " did not build";
    return tree;
}

char TickTask(engine::bt::BehaviorTree& tree) {
    switch (tree.root()->Tick()) {
        case engine::bt::TaskStatus::Success:
            return 'S';
        case engine::bt::TaskStatus::Failure:
            return 'F';
        default:
            return 'R';
    }
}

engine::bt::BehaviorTree* AiTaskFixture::MakeTask(const std::string& variables, const std::string& task,
                                                  engine::Vector3 position, AIAgent* agent) {
    // The counter gives each tree of a test its own file, so a later tree does not overwrite an
    // earlier one.
    const std::string path = "trees/task" + std::to_string(trees_++) + ".json";
    Write(path, R"({"variables": )" + variables + R"(, "root": )" + task + "}");
    engine::bt::BehaviorTree* tree = MakeTaskTree(path, position, agent);
    if (tree->root() == nullptr) ADD_FAILURE() << "errors: " << ::testing::PrintToString(Errors());
    return tree;
}

char AiTaskFixture::Run(engine::bt::BehaviorTree& tree, double seconds) {
    // The frame comes first, so the tick that follows sees `seconds` as the time passed.
    Tick(seconds);
    return TickTask(tree);
}

AiTarget* AiTaskFixture::MakeTarget(engine::Vector3 position, vexa::TargetPriority priority, int layer) {
    engine::SceneObject* object = engine::SceneObject::Create("Target");
    object->SetLayer(layer);
    object->transform().SetPosition(position);
    object->AddComponent<engine::SphereCollider>();
    auto* target = object->AddComponent<AiTarget>();
    target->SetPriority(priority);
    target->CollectComponents();
    target->InitHealth();
    target->ToggleActive(true);
    return target;
}

}  // namespace vexa::test
