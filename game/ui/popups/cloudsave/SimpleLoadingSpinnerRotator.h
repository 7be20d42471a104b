// The syncing pop-up's spinner: turns its object clockwise on screen at a set speed in scaled game time.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class SimpleLoadingSpinnerRotator : public engine::Component {
public:
    // Degrees per second.
    float rotationSpeed() const { return _rotationSpeed; }
    void SetParts(engine::Transform* spinner, float rotationSpeed) {
        _spinner = spinner;
        _rotationSpeed = rotationSpeed;
    }

    static void Reflect(engine::TypeBuilder<SimpleLoadingSpinnerRotator>& t);

    void Update() override;

private:
    engine::Ref<engine::Transform> _spinner;
    float _rotationSpeed = 0.0f;
};

}  // namespace vexa
