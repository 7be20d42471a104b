/*
 * Remembers the object's collider at creation and, on disable, passes its enlarged bounds to the
 * pathfinder with a short delay.
 */
#include "game/core/world/ObjectRecalculateGraph.h"

#include "engine/core/SceneObject.h"
#include "engine/nav/Pathfinder.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void ObjectRecalculateGraph::Awake() {
    _collider = engine::Ref<engine::Collider>(GetComponent<engine::Collider>());
}

void ObjectRecalculateGraph::OnDisable() {
    const engine::Collider* collider = _collider.Get();
    // A trigger blocks nothing solid, so its removal needs no graph update.
    if (collider == nullptr || collider->isTrigger()) return;
    engine::Pathfinder* pathfinder = engine::Pathfinder::Instance();
    if (pathfinder == nullptr) return;
    engine::Bounds bounds = collider->bounds();
    // The amount is the growth of the whole box, so half goes to each side: 5 adds 2.5 per side.
    bounds.extents += engine::Vector3(static_cast<float>(_expandAmount) * 0.5f);
    pathfinder->UpdateGraphs(bounds, UpdateDelay);
}

void ObjectRecalculateGraph::Reflect(engine::TypeBuilder<ObjectRecalculateGraph>& t) {
    t.Field("_expandAmount", &ObjectRecalculateGraph::_expandAmount);
}

namespace {
const engine::TypeRegistrar<ObjectRecalculateGraph> registrar("ObjectRecalculateGraph");
}

}  // namespace vexa
