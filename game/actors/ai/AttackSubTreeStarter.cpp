/*
 * Turns the current attack's template into a running sub-tree. OnStart asks SubTreeOf for the
 * template, takes its pooled instance, puts it in the tree variable and runs the runtime's start,
 * then checks that a tree was found and builds. OnTick reads the outcome from _startedFromAttack,
 * and DropSubTree stops the tree and clears the variable.
 */
#include "game/actors/ai/AttackSubTreeStarter.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/attacks/AttackData.h"

namespace vexa {

void AttackSubTreeStarter::Report(const AttackData& attack, const engine::Template& subTree,
                                  const std::string& problem) const {
    // The tree's object is the agent, or a part of it.
    const AIAgent* agent = sceneObject().GetComponentInParent<AIAgent>(true);
    const std::string& name = agent != nullptr ? agent->sceneObject().name() : sceneObject().name();
    // The key joins the agent's name and the template's path, so one template failing on two
    // differently named agents is reported for both.
    engine::Log::ErrorOnce("AttackSubTree." + name + "." + subTree.path(),
                           "Agent " + name + ": the " + What() + " sub-tree " + subTree.path() + " of attack " +
                               attack.path() + " " + problem + "; nothing is started.",
                           &sceneObject());
}

engine::SceneObject* AttackSubTreeStarter::InstanceOf(const engine::Template& subTree, const AttackData& attack) {
    // Indexing adds an empty entry for a new template. An entry whose instance was destroyed reads
    // null as well, and a new instance is then stored over it.
    engine::Ref<engine::SceneObject>& pooled = _subTreePool[&subTree];
    if (engine::SceneObject* instance = pooled.Get()) return instance;
    engine::SceneObject* instance = engine::Instantiate(subTree, &transform());
    if (instance == nullptr) Report(attack, subTree, "cannot be made");
    pooled = engine::Ref<engine::SceneObject>(instance);
    return instance;
}

void AttackSubTreeStarter::OnStart() {
    // Cleared first, because the early returns below must leave it false even when the previous
    // run succeeded.
    _startedFromAttack = false;
    const AttackData* attack = attackData.Value();
    const engine::Template* subTree = attack != nullptr ? SubTreeOf(*attack) : nullptr;
    engine::SceneObject* instance = subTree != nullptr ? InstanceOf(*subTree, *attack) : nullptr;
    treeObject.SetValue(instance);
    if (instance == nullptr) {
        StartSubTree::OnEnd();
        return;
    }
    StartSubTree::OnStart();
    engine::bt::BehaviorTree* sub = started();
    if (sub == nullptr) {
        Report(*attack, *subTree, "has no behaviour tree of group " + std::to_string(group.Value()));
        return;
    }
    sub->variables();  // builds it
    // The root can be tested only once the tree is built. A tree without one is disabled again,
    // since the base start has already run on it.
    if (sub->root() == nullptr) {
        Report(*attack, *subTree, "holds a tree that does not build");
        sub->DisableBehavior();
        return;
    }
    _startedFromAttack = true;
}

engine::bt::TaskStatus AttackSubTreeStarter::OnTick() {
    // A failed start leaves its instance in the variable, which sets it apart from having no
    // instance; that second case is left to the base tick.
    if (!_startedFromAttack && treeObject.Value() != nullptr) return engine::bt::TaskStatus::Failure;
    return StartSubTree::OnTick();
}

void AttackSubTreeStarter::DropSubTree() {
    if (treeObject.Value() == nullptr) return;
    // The tree is fetched and stopped before the variable is cleared and the base ends the start.
    // A second call finds the variable null and does nothing.
    if (engine::bt::BehaviorTree* sub = started()) sub->DisableBehavior();
    treeObject.SetValue(nullptr);
    StartSubTree::OnEnd();
}

}  // namespace vexa
