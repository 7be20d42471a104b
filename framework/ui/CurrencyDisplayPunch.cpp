/*
 * Plays the icon's punch by reusing the caller's tween while that is active.
 */
#include "framework/ui/CurrencyDisplayPunch.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"

namespace vexa {

void CurrencyDisplayPunch::Play(engine::Tween& punch, engine::Image* icon) {
    if (punch.IsActive()) {
        punch.Restart(true);
        return;
    }
    if (icon == nullptr) return;
    // Without auto-kill a finished punch stays active, so the next landing restarts it instead of
    // building another.
    punch = engine::TransformTweens::PunchScale(icon->transform(), engine::Vector3(kStrength), kDuration, kVibrato,
                                                kElasticity)
                .SetAutoKill(false);
}

}  // namespace vexa
