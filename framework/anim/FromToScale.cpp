/*
 * Applies the animated vector to the target's local scale and reads it back from there; unlike
 * position, it has no world option and adds no field.
 */
#include "framework/anim/FromToScale.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"

namespace vexa {

void FromToScale::UpdateTransform(const engine::Vector3& value) {
    GetTarget().SetLocalScale(value);
}

engine::Vector3 FromToScale::GetCurrentTransformValue() const {
    return GetTarget().localScale();
}

void FromToScale::Reflect(engine::TypeBuilder<FromToScale>& t) {
    t.Base<FromToAnimation>();
}

namespace {
const engine::TypeRegistrar<FromToScale> registrar("FromToScale");
}

}  // namespace vexa
