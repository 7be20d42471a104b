/*
 * Turns a unit to face a direction on the horizontal plane and registers the type for reflection.
 */
#include "game/actors/Unit.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void Unit::SetLookDirection(engine::Vector3 direction) {
    // (3, 5, 4) becomes (0.6, 0, 0.8); a purely vertical direction flattens to zero and leaves the
    // rotation alone.
    direction.y = 0.0f;
    const engine::Vector3 forward = engine::math::Normalized(direction);
    if (forward == engine::Vector3(0.0f)) return;
    transform().SetRotation(glm::quatLookAtLH(forward, engine::Vector3(0.0f, 1.0f, 0.0f)));
}

void Unit::Reflect(engine::TypeBuilder<Unit>& t) {
    t.Base<Target>().Field("_visual", &Unit::_visual);
}

namespace {
const engine::TypeRegistrar<Unit> registrar("Unit");
}

}  // namespace vexa
