// The runtime's task that starts the behaviour tree of another object (its tree of the given group) as a sub-tree:
// optionally copying this tree's variables into it by name and waiting for it to finish. The sub-tree keeps its own
// variables; globals are shared anyway. Game tasks that pick the object themselves derive from it.
#pragma once

#include "engine/bt/SharedVariable.h"
#include "engine/bt/Task.h"
#include "engine/core/Ref.h"

namespace engine::bt {

template <class T>
class TaskBuilder;

class StartSubTree : public Task {
public:
    SharedObject treeObject;  // a scene object, or a component of it
    SharedInt group;
    SharedBool waitForCompletion;
    SharedBool synchronizeVariables;

    // Finds and restarts the sub-tree.
    void OnStart() override;
    // Failure while no start has ever found a tree; running while waiting for the sub-tree; else success.
    TaskStatus OnTick() override;
    // A sub-tree still being waited for is stopped.
    void OnEnd() override;
    // A sub-tree being waited for is paused and resumed with this one.
    void OnPause(bool paused) override;

    BehaviorTree* started() const { return started_.Get(); }

    template <class T>
    static void ReflectStarter(TaskBuilder<T>& t) {
        t.Input("treeObject", &StartSubTree::treeObject)
            .Input("group", &StartSubTree::group)
            .Input("waitForCompletion", &StartSubTree::waitForCompletion)
            .Input("synchronizeVariables", &StartSubTree::synchronizeVariables);
    }
    static void Reflect(TaskBuilder<StartSubTree>& t) { ReflectStarter(t); }

private:
    bool Waiting() const;
    Ref<BehaviorTree> started_;
    bool everFound_ = false;
};

}  // namespace engine::bt
