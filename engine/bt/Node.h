// A node of a behaviour tree: a composite, a decorator or a task. The runtime starts a node when it is ticked while
// not running, ends it once it answers success or failure, and ends it early when its tree stops or a parent drops it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/bt/BtTypes.h"
#include "engine/core/Arena.h"

namespace engine::bt {

class BehaviorTree;

// Made in the arena of the tree being built, when one is (see Arena), else on the heap.
class Node : public ArenaPlaced {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    using Children = std::vector<std::unique_ptr<Node>, ArenaAllocator<std::unique_ptr<Node>>>;

    // One update: start (when not running), tick, and end on success or failure.
    TaskStatus Tick();
    // Ends a running node early: its running children first, then its own end. Nothing for a node not running.
    void Abort();
    // Tells a running node, and its running children, that the tree was paused or resumed.
    void Pause(bool paused);

    bool running() const { return running_; }
    // The kind the tree file names ("Sequence", a task's registered name) and the authored name, for messages.
    const std::string& kind() const { return label_->kind; }
    const std::string& name() const { return label_->name; }
    // The tree component that owns this node.
    BehaviorTree& tree() const { return *tree_; }

    // The hooks, for composites and tasks to override.
    virtual void OnStart() {}
    virtual TaskStatus OnTick() = 0;
    // After the final result, or when the node is aborted.
    virtual void OnEnd() {}
    virtual void OnPause(bool /*paused*/) {}

    // Children in order; empty for a task.
    const Children& children() const { return children_; }

protected:
    // Whether the node is still running after a child's tick: false when the child's tick stopped the tree.
    bool StillRunning() const { return running_; }
    Children children_;

private:
    friend class TreeBuilder;
    // Read only for messages, so one shared copy per kind and name: a tick then reads the node's first line and the
    // derived type's fields right after it, and a thousand trees take a thousand times less of the cache for them.
    struct Label {
        std::string kind;
        std::string name;
        auto operator<=>(const Label&) const = default;
    };
    static const Label& Intern(std::string kind, std::string name);
    static const Label kUnnamed;

    BehaviorTree* tree_ = nullptr;
    const Label* label_ = &kUnnamed;
    bool running_ = false;
};

}  // namespace engine::bt
