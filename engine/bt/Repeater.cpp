/*
 * Ticks its child once per update and counts the finished runs.
 */
#include "engine/bt/Repeater.h"

namespace engine::bt {

TaskStatus Repeater::OnTick() {
    const TaskStatus status = children_.front()->Tick();
    if (!StillRunning()) return TaskStatus::Failure;
    if (status == TaskStatus::Running) return status;
    if (status == TaskStatus::Failure && endOnFailure) return TaskStatus::Failure;
    ++runs_;
    // With count 3, the first two finished runs answer running and the third success.
    return !forever && runs_ >= count ? TaskStatus::Success : TaskStatus::Running;
}

}  // namespace engine::bt
