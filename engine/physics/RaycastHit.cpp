/*
 * Both accessors reach through the collider, so they return null after a miss and need the
 * collider still alive.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace engine {

SceneObject* RaycastHit::sceneObject() const {
    return collider != nullptr ? &collider->sceneObject() : nullptr;
}

Transform* RaycastHit::transform() const {
    return collider != nullptr ? &collider->transform() : nullptr;
}

}  // namespace engine
