// The component that owns one instance of a tree file and ticks it once a frame in the behaviour-tree slot while it
// runs. Enabling the component starts the tree (or resumes a paused one); disabling it stops the tree, ending its
// running tasks, or pauses it when `pauseWhenDisabled` is set.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/bt/BtTypes.h"
#include "engine/bt/Variable.h"
#include "engine/core/Arena.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine::bt {

class Node;

class BehaviorTree : public Component {
public:
    std::string tree;  // content path of the tree file, "trees/....json"
    int group = 0;     // tells several trees on one object apart for a sub-tree start
    bool startWhenEnabled = true;
    bool pauseWhenDisabled = false;
    bool restartWhenComplete = false;

    BehaviorTree();
    ~BehaviorTree() override;

    // Starts the tree (resumes it when paused) and enables the component.
    void EnableBehavior();
    // Stops the tree, ending its running tasks, or with `pause` holds it where it is.
    void DisableBehavior(bool pause = false);
    // Stops the tree and starts it again from its root, enabling the component; variables keep their values.
    void Restart();

    bool running() const { return running_; }
    bool paused() const { return paused_; }
    // The root's result when the tree last completed; Running while it never has.
    TaskStatus result() const { return result_; }

    // The tree's own variable of that name, or null (the tree is built on first use, so writes before the first
    // start reach it).
    Variable* GetVariable(const std::string& name);
    // Writes the tree's variable; an unknown name or a value its type refuses is logged once and not written.
    bool SetVariable(const std::string& name, const VariableValue& value);
    bool SetVariable(const std::string& name, Object* object) {
        return SetVariable(name, VariableValue(Ref<Object>(object)));
    }
    const std::vector<std::shared_ptr<Variable>>& variables();

    // The root of the built instance, or null when the file has not been built or failed to load.
    Node* root();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(TypeBuilder<BehaviorTree>& t);

    // The frame's step: every running tree in creation order.
    static void TickAll();
    static void ResetForTests();

private:
    bool EnsureBuilt();
    void StartTree();
    void StopTree();
    void SetPaused(bool paused);
    void Tick();

    // Asks for the memory a tick walks: the instance's nodes and own variables, which lie together.
    void PrefetchTree() const;

    Arena::Handle arena_;
    // How much of the arena's first block the instance took, kept here so asking for it waits on nothing else.
    std::size_t blockBytes_ = 0;
    std::unique_ptr<Node> root_;
    std::vector<std::shared_ptr<Variable>> variables_;
    bool built_ = false;
    bool running_ = false;
    bool paused_ = false;
    TaskStatus result_ = TaskStatus::Running;
};

}  // namespace engine::bt
