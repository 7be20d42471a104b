// The base of the task and condition kinds game code registers (a condition is a task that answers success or
// failure): override start, tick, end (also run when the task is aborted) and pause. A task object belongs to one
// tree instance, so its plain fields keep their values across runs until its own start resets them.
#pragma once

#include "engine/bt/Node.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace engine::bt {

class Task : public Node {
public:
    TaskStatus OnTick() override { return TaskStatus::Success; }

    // The object that owns the tree.
    SceneObject& sceneObject() const;
    Transform& transform() const;
};

}  // namespace engine::bt
