// Caps the chosen axes of an object's local scale whenever its transform has changed.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class MaxScaleLimit : public engine::Component {
public:
    void Update() override;

    static void Reflect(engine::TypeBuilder<MaxScaleLimit>& t);

    bool limitX = false;
    float maxX = 0.0f;
    bool limitY = false;
    float maxY = 0.0f;
    bool limitZ = false;
    float maxZ = 0.0f;
};

}  // namespace vexa
