/*
 * Writes and reads a position through the inherited target, with localPosition choosing the space
 * for both.
 */
#include "framework/anim/FromToMove.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"

namespace vexa {

void FromToMove::UpdateTransform(const engine::Vector3& value) {
    engine::Transform& t = GetTarget();
    if (localPosition) {
        t.SetLocalPosition(value);
    } else {
        t.SetPosition(value);
    }
}

// Uses the same space as UpdateTransform, so a value read here can be written back without moving
// the object.
engine::Vector3 FromToMove::GetCurrentTransformValue() const {
    const engine::Transform& t = GetTarget();
    return localPosition ? t.localPosition() : t.position();
}

void FromToMove::Reflect(engine::TypeBuilder<FromToMove>& t) {
    t.Base<FromToAnimation>().Field("localPosition", &FromToMove::localPosition);
}

namespace {
const engine::TypeRegistrar<FromToMove> registrar("FromToMove");
}

}  // namespace vexa
