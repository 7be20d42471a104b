/*
 * Finds a tree on another object, optionally copies variables into it, restarts it, and then
 * answers from its state. The start hook stores the sub-tree in a Ref that the later hooks
 * consult, so a destroyed sub-tree counts as no longer waited for.
 */
#include "engine/bt/StartSubTree.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/TaskRegistrar.h"
#include "engine/bt/VariableTypes.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine::bt {
namespace {

const TaskRegistrar<StartSubTree> registrar("StartSubTree");

BehaviorTree* FindTree(Object* object, int group) {
    SceneObject* target = dynamic_cast<SceneObject*>(object);
    if (auto* component = dynamic_cast<Component*>(object)) target = &component->sceneObject();
    if (target == nullptr) return nullptr;
    for (BehaviorTree* t : target->GetComponents<BehaviorTree>()) {
        if (t->group == group) return t;
    }
    return nullptr;
}

}  // namespace

bool StartSubTree::Waiting() const {
    BehaviorTree* sub = started_.Get();
    return sub != nullptr && waitForCompletion.Value() && sub->running();
}

void StartSubTree::OnStart() {
    started_ = nullptr;
    BehaviorTree* sub = FindTree(treeObject.Value(), group.Value());
    if (sub == &tree()) {
        Log::ErrorOnce("bt.subtree.self", "A StartSubTree task names its own tree; nothing is started", &tree());
        return;
    }
    if (sub == nullptr) return;
    everFound_ = true;
    started_ = sub;
    if (synchronizeVariables.Value()) {
        for (const auto& own : tree().variables()) {
            Variable* theirs = sub->GetVariable(own->name());
            // Names the sub-tree lacks, or holds with an incompatible type, are skipped without a
            // message.
            if (theirs != nullptr && VariableTypes::Compatible(theirs->type(), own->type())) theirs->Set(own->value());
        }
    }
    sub->Restart();
}

TaskStatus StartSubTree::OnTick() {
    // The flag is not cleared by a new start, so once a tree has been found, a later start that
    // finds none answers success.
    if (!everFound_) return TaskStatus::Failure;
    return Waiting() ? TaskStatus::Running : TaskStatus::Success;
}

void StartSubTree::OnEnd() {
    // After a normal finish Waiting is already false, so this stops the sub-tree only when the
    // task is aborted.
    if (Waiting()) started_->DisableBehavior();
}

void StartSubTree::OnPause(bool paused) {
    BehaviorTree* sub = started_.Get();
    if (sub == nullptr || !waitForCompletion.Value() || !sub->running()) return;
    if (paused) {
        sub->DisableBehavior(true);
    } else {
        sub->EnableBehavior();
    }
}

}  // namespace engine::bt
