// `TrapVisual`: a part of a trap that swells and blinks while the trap counts down, and marks where its damage
// effect plays.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class Blinker;
class FromToScale;

class TrapVisual : public engine::Component {
public:
    // Enables the scale animation and starts the trap blink.
    void ActivateVisual();

    static void Reflect(engine::TypeBuilder<TrapVisual>& t);

private:
    engine::Ref<FromToScale> _scaleAnimation;
    engine::Ref<Blinker> _blinker;
    engine::Color _blinkColor{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace vexa
