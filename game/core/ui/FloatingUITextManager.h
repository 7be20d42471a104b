// Floating messages over interface elements (a locked feature, a missing ad, too little energy).
#pragma once

#include "engine/ui/Text.h"
#include "game/core/ui/FloatingTextManager.h"

namespace vexa {

class FloatingUITextManager : public FloatingTextManager<engine::Text> {
public:
    static void Reflect(engine::TypeBuilder<FloatingUITextManager>& t);

protected:
    // Refusals are often shown over a pausing screen (time scale 0): on scaled time they would hang there, never
    // fading, and never go back to their pool.
    bool IgnoreTimeScale() const override { return true; }
};

}  // namespace vexa
