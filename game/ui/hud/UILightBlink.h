// `UILightBlink`: a decorative light sweep that runs its local x from one end to the other, endlessly, while shown.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class UILightBlink : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<UILightBlink>& t);

private:
    float _startPosition = -600.0f;
    float _endPosition = 500.0f;
    float _duration = 4.5f;
};

}  // namespace vexa
