// Holds an object at one world rotation whatever its parent does (a blob shadow stays flat under a turning caster).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class FixedRotation : public engine::Component {
public:
    void SetFixedRotation(const engine::Vector3& euler) { targetRotation = euler; }
    void LateUpdate() override;

    static void Reflect(engine::TypeBuilder<FixedRotation>& t);

    engine::Vector3 targetRotation{0.0f};  // Euler degrees
};

}  // namespace vexa
