// A panel of the interface test bed: coloured by its class, closed at once by its button, shown without animation.
#pragma once

#include "engine/core/Math.h"
#include "framework/ui/Panel.h"

namespace vexa {

class DebugPanel : public Panel {
public:
    virtual engine::Color BgColor() const { return {1.0f, 1.0f, 1.0f, 0.5f}; }
    void Awake() override;
    engine::Sequence CreateShowAnimation() override;
    static void Reflect(engine::TypeBuilder<DebugPanel>& t);
};

}  // namespace vexa
