/*
 * Starts the two warning effects of a trap part, each on its own: a missing scale animation does
 * not stop the blink, nor the other way round.
 */
#include "game/actors/hazards/TrapVisual.h"

#include "engine/reflect/Reflect.h"
#include "framework/anim/FromToScale.h"
#include "game/core/types/BlinkType.h"
#include "game/core/vfx/Blinker.h"

namespace vexa {

void TrapVisual::ActivateVisual() {
    if (FromToScale* scale = _scaleAnimation.Get()) scale->SetEnabled(true);
    if (Blinker* blinker = _blinker.Get()) {
        const BlinkSettings settings = Blinker::GetSettings(BlinkType::TrapLoop);
        // The settings are a local passed by address, so they last only until this block ends.
        blinker->Blink(&settings);
    }
}

void TrapVisual::Reflect(engine::TypeBuilder<TrapVisual>& t) {
    t.Field("_scaleAnimation", &TrapVisual::_scaleAnimation)
        .Field("_blinker", &TrapVisual::_blinker)
        .Field("_blinkColor", &TrapVisual::_blinkColor);
}

namespace {
const engine::TypeRegistrar<TrapVisual> registrar("TrapVisual");
}

}  // namespace vexa
