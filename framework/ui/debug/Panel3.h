// A magenta test panel.
#pragma once

#include "framework/ui/debug/DebugPanel.h"

namespace vexa {

class Panel3 : public DebugPanel {
public:
    engine::Color BgColor() const override { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static void Reflect(engine::TypeBuilder<Panel3>& t);
};

}  // namespace vexa
