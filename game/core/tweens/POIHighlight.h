// The pulse of a point of interest's highlight: its object breathes in height, endlessly.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class SceneObject;
}

namespace vexa {

class POIHighlight : public engine::Component {
public:
    static constexpr float kPulseHeight = 0.325f;
    static constexpr float kPulseDuration = 0.75f;

    void Start() override;
    static void Reflect(engine::TypeBuilder<POIHighlight>& t);

    engine::Ref<engine::SceneObject> animateObject;
};

}  // namespace vexa
