#include "engine/bt/Node.h"

namespace engine::bt {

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
