/*
 * Passes an authored box to the pathfinder on enable and disable, and does nothing when no
 * pathfinder lives.
 */
#include "game/core/world/NavigationGraphUpdater.h"

#include "engine/core/Transform.h"
#include "engine/nav/Pathfinder.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void NavigationGraphUpdater::UpdateGraph() {
    engine::Pathfinder* pathfinder = engine::Pathfinder::Instance();
    if (pathfinder == nullptr) return;
    // Only the position moves the box, not rotation or scale: an object at x 10 with centre x 2
    // gives 12.
    pathfinder->UpdateGraphs({transform().position() + _bounds.center, _bounds.extents});
}

void NavigationGraphUpdater::Reflect(engine::TypeBuilder<NavigationGraphUpdater>& t) {
    t.Field("_bounds", &NavigationGraphUpdater::_bounds);
}

namespace {
const engine::TypeRegistrar<NavigationGraphUpdater> registrar("NavigationGraphUpdater");
}

}  // namespace vexa
