/*
 * Keeps one result per child, so a finished child is not ticked again until the node restarts.
 */
#include "engine/bt/Parallel.h"

namespace engine::bt {

TaskStatus Parallel::OnTick() {
    bool allDone = true;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // A skipped child has succeeded, since any failure ends the node at once; allDone stays
        // right.
        if (results_[i] != TaskStatus::Running) continue;
        results_[i] = children_[i]->Tick();
        if (!StillRunning()) return TaskStatus::Failure;
        if (results_[i] == TaskStatus::Failure) {
            for (auto& child : children_)
                child->Abort();
            return TaskStatus::Failure;
        }
        allDone = allDone && results_[i] == TaskStatus::Success;
    }
    return allDone ? TaskStatus::Success : TaskStatus::Running;
}

}  // namespace engine::bt
