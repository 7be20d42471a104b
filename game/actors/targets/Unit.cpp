/*
 * Turns a unit by handing its own transform to `Turning::FaceFlat`, and reflects `_visual` on top
 * of the fields of `Target`.
 */
#include "game/actors/targets/Unit.h"

#include "engine/reflect/Reflect.h"
#include "game/actors/utils/Turning.h"

namespace vexa {

void Unit::SetLookDirection(engine::Vector3 direction) {
    Turning::FaceFlat(transform(), direction);
}

void Unit::Reflect(engine::TypeBuilder<Unit>& t) {
    t.Base<Target>().Field("_visual", &Unit::_visual);
}

namespace {
const engine::TypeRegistrar<Unit> registrar("Unit");
}

}  // namespace vexa
