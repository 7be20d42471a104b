/*
 * Registers the marker's type and reflects `_target`, the reference that `TargetableTarget`
 * answers from.
 */
#include "game/actors/targets/ElectrocutableTarget.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void ElectrocutableTarget::Reflect(engine::TypeBuilder<ElectrocutableTarget>& t) {
    t.Field("_target", &ElectrocutableTarget::_target);
}

namespace {
const engine::TypeRegistrar<ElectrocutableTarget> registrar("ElectrocutableTarget");
}

}  // namespace vexa
