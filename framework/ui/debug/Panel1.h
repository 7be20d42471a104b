// A yellow test panel.
#pragma once

#include "framework/ui/debug/DebugPanel.h"

namespace vexa {

class Panel1 : public DebugPanel {
public:
    engine::Color BgColor() const override { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
    static void Reflect(engine::TypeBuilder<Panel1>& t);
};

}  // namespace vexa
