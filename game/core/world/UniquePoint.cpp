/*
 * Lists the point in the world object registry from Awake until OnDestroy, so disabling it does
 * not take it off the list; without a registry both steps do nothing.
 */
#include "game/core/world/UniquePoint.h"

#include "engine/reflect/TypeRegistrar.h"
#include "game/core/world/WorldObjectRegistry.h"

namespace vexa {

void UniquePoint::Awake() {
    if (WorldObjectRegistry* r = WorldObjectRegistry::Instance()) r->Register<UniquePoint>(this);
}

void UniquePoint::OnDestroy() {
    if (WorldObjectRegistry* r = WorldObjectRegistry::Instance()) r->Unregister<UniquePoint>(this);
}

void UniquePoint::Reflect(engine::TypeBuilder<UniquePoint>& t) {
    t.Field("_id", &UniquePoint::_id).Field("_pointTransform", &UniquePoint::_pointTransform);
}

namespace {
const engine::TypeRegistrar<UniquePoint> registrar("UniquePoint");
}

}  // namespace vexa
