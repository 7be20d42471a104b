// A cyan test panel.
#pragma once

#include "framework/ui/debug/DebugPanel.h"

namespace vexa {

class Panel2 : public DebugPanel {
public:
    engine::Color BgColor() const override { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static void Reflect(engine::TypeBuilder<Panel2>& t);
};

}  // namespace vexa
