/*
 * Remembers the current child between updates; successes advance within the same tick, and an
 * empty list succeeds.
 */
#include "engine/bt/Sequence.h"

namespace engine::bt {

TaskStatus Sequence::OnTick() {
    while (current_ < children_.size()) {
        const TaskStatus status = children_[current_]->Tick();
        if (!StillRunning()) return TaskStatus::Failure;
        if (status != TaskStatus::Success) return status;
        ++current_;
    }
    return TaskStatus::Success;
}

}  // namespace engine::bt
