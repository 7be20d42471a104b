// A red test pop-up.
#pragma once

#include "framework/ui/debug/DebugPopup.h"

namespace vexa {

class Popup2 : public DebugPopup {
public:
    engine::Color BgColor() const override { return {1.0f, 0.0f, 0.0f, 0.5f}; }
    static void Reflect(engine::TypeBuilder<Popup2>& t);
};

}  // namespace vexa
