// A pop-up of the interface test bed: coloured by its class, titled with its class name, closed at once by its
// button, shown without animation.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "framework/ui/Popup.h"

namespace vexa {

class DebugPopup : public Popup {
public:
    virtual engine::Color BgColor() const { return {1.0f, 1.0f, 1.0f, 0.5f}; }
    void Awake() override;
    engine::Sequence CreateShowAnimation() override;
    // The class name in capitals, as the title shows it (POPUP2).
    std::string Title() const;
    static void Reflect(engine::TypeBuilder<DebugPopup>& t);
};

}  // namespace vexa
