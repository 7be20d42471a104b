// A blue test pop-up.
#pragma once

#include "framework/ui/debug/DebugPopup.h"

namespace vexa {

class Popup3 : public DebugPopup {
public:
    engine::Color BgColor() const override { return {0.0f, 0.0f, 1.0f, 0.5f}; }
    static void Reflect(engine::TypeBuilder<Popup3>& t);
};

}  // namespace vexa
