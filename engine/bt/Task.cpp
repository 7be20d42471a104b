/*
 * Reaches the owning object through the tree, so both calls need a node whose tree is set.
 */
#include "engine/bt/Task.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/core/SceneObject.h"

namespace engine::bt {

SceneObject& Task::sceneObject() const {
    return tree().sceneObject();
}

Transform& Task::transform() const {
    return tree().transform();
}

}  // namespace engine::bt
