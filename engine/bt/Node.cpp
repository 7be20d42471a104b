#include "engine/bt/Node.h"

#include <set>

namespace engine::bt {

const Node::Label Node::kUnnamed;

const Node::Label& Node::Intern(std::string kind, std::string name) {
    // Never emptied: the labels are few (one per kind and name in the tree files) and nodes point into them.
    static std::set<Label> labels;
    return *labels.insert(Label{std::move(kind), std::move(name)}).first;
}

TaskStatus Node::Tick() {
    if (!running_) {
        running_ = true;
        OnStart();
        // A start hook may stop the tree.
        if (!running_) return TaskStatus::Failure;
    }
    const TaskStatus status = OnTick();
    if (status != TaskStatus::Running && running_) {
        running_ = false;
        OnEnd();
    }
    return status;
}

void Node::Abort() {
    if (!running_) return;
    // Cleared first so an end hook that stops the tree does not end this node twice.
    running_ = false;
    for (auto& child : children_)
        child->Abort();
    OnEnd();
}

void Node::Pause(bool paused) {
    if (!running_) return;
    OnPause(paused);
    for (auto& child : children_)
        child->Pause(paused);
}

}  // namespace engine::bt
