/*
 * Registers the component with reflection and exposes its target reference as a field.
 */
#include "game/actors/targets/BurnableTarget.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void BurnableTarget::Reflect(engine::TypeBuilder<BurnableTarget>& t) {
    t.Field("_target", &BurnableTarget::_target);
}

namespace {
const engine::TypeRegistrar<BurnableTarget> registrar("BurnableTarget");
}

}  // namespace vexa
