// A magenta test pop-up.
#pragma once

#include "framework/ui/debug/DebugPopup.h"

namespace vexa {

class Popup4 : public DebugPopup {
public:
    engine::Color BgColor() const override { return {1.0f, 0.0f, 1.0f, 0.5f}; }
    static void Reflect(engine::TypeBuilder<Popup4>& t);
};

}  // namespace vexa
