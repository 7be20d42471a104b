// Turns a transform (its own by default) in its local space at a steady rate, on game or real time; converters
// switch these effects on and off.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class Transform;
}

namespace vexa {

class ConstantRotation : public engine::Component {
public:
    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<ConstantRotation>& t);

    engine::Ref<engine::Transform> target;
    engine::Vector3 rotation{0.0f};  // Euler degrees per second
    bool useUnscaledDelta = false;
};

}  // namespace vexa
