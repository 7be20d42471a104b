/*
 * Passes the collider's bounds, slightly enlarged, to the pathfinder each time the component is
 * enabled or disabled; without a live pathfinder it does nothing.
 */
#include "game/core/world/GraphUpdateCollider.h"

#include "engine/core/SceneObject.h"
#include "engine/nav/Pathfinder.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void GraphUpdateCollider::UpdateGraph() {
    engine::Pathfinder* pathfinder = engine::Pathfinder::Instance();
    if (pathfinder == nullptr) return;
    engine::Bounds bounds;
    // Taken afresh each time: the collider may have been added or replaced since.
    if (const engine::Collider* collider = GetComponent<engine::Collider>()) {
        bounds = collider->bounds();
        // Extents reach from the centre to each face, so a box 2 units wide becomes 3.
        bounds.extents += engine::Vector3(0.5f);
    }
    pathfinder->UpdateGraphs(bounds);
}

void GraphUpdateCollider::Reflect(engine::TypeBuilder<GraphUpdateCollider>&) {}

namespace {
const engine::TypeRegistrar<GraphUpdateCollider> registrar("GraphUpdateCollider");
}

}  // namespace vexa
