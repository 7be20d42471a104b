// Turns several transforms in their local spaces at one steady rate; with no targets it removes itself.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class Transform;
}

namespace vexa {

class ConstantRotationMultiTarget : public engine::Component {
public:
    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<ConstantRotationMultiTarget>& t);

    engine::Vector3 rotation{0.0f};  // Euler degrees per second
    bool useUnscaledDelta = false;
    std::vector<engine::Ref<engine::Transform>> targets;
};

}  // namespace vexa
