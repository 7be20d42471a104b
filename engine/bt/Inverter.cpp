/*
 * Ticks its single child and swaps success with failure.
 */
#include "engine/bt/Inverter.h"

namespace engine::bt {

TaskStatus Inverter::OnTick() {
    const TaskStatus status = children_.front()->Tick();
    // The child's tick may have stopped the tree; its own answer is then dropped.
    if (!StillRunning()) return TaskStatus::Failure;
    switch (status) {
        case TaskStatus::Success:
            return TaskStatus::Failure;
        case TaskStatus::Failure:
            return TaskStatus::Success;
        case TaskStatus::Running:
            return TaskStatus::Running;
    }
    return status;
}

}  // namespace engine::bt
