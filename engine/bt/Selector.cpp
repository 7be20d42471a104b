/*
 * Remembers the current child between updates; failures advance within the same tick, and an empty
 * list fails.
 */
#include "engine/bt/Selector.h"

namespace engine::bt {

TaskStatus Selector::OnTick() {
    while (current_ < children_.size()) {
        const TaskStatus status = children_[current_]->Tick();
        if (!StillRunning()) return TaskStatus::Failure;
        if (status != TaskStatus::Failure) return status;
        ++current_;
    }
    return TaskStatus::Failure;
}

}  // namespace engine::bt
