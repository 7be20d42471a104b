#include "framework/anim/FromToRotate.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"

namespace vexa {

void FromToRotate::UpdateTransform(const engine::Vector3& value) {
    engine::Transform& t = GetTarget();
    if (localRotation) {
        t.SetLocalEulerAngles(value);
    } else {
        t.SetEulerAngles(value);
    }
}

engine::Vector3 FromToRotate::GetCurrentTransformValue() const {
    const engine::Transform& t = GetTarget();
    engine::Vector3 angles = localRotation ? t.localEulerAngles() : t.eulerAngles();
    // Read back within -180..180, so a from or to taken from the scene turns the short way.
    for (int i = 0; i < 3; ++i) {
        if (angles[i] > 180.0f) angles[i] -= 360.0f;
    }
    return angles;
}

void FromToRotate::Reflect(engine::TypeBuilder<FromToRotate>& t) {
    t.Base<FromToAnimation>().Field("localRotation", &FromToRotate::localRotation);
}

namespace {
const engine::TypeRegistrar<FromToRotate> registrar("FromToRotate");
}

}  // namespace vexa
