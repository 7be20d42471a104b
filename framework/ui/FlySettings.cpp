/*
 * Draws a flight's speed from its authored range and lists the tuning fields for reflection under
 * their names.
 */
#include "framework/ui/FlySettings.h"

#include "engine/reflect/Reflect.h"
#include "framework/utils/Random.h"

namespace vexa {

float FlySettings::Speed() const {
    // Two reads may differ, so a caller that needs one speed for a whole flight must keep the
    // result, as FlyingUIObject::Fly does by storing only the duration worked out from it.
    return Random::Range(speed.x, speed.y);
}

void FlySettings::Reflect(engine::TypeBuilder<FlySettings>& t) {
    t.Field("startDelay", &FlySettings::startDelay)
        .Field("spawnRadius", &FlySettings::spawnRadius)
        .Field("delay", &FlySettings::delay)
        .Field("offset", &FlySettings::offset)
        .Field("speed", &FlySettings::speed)
        .Field("timeBased", &FlySettings::timeBased)
        .Field("duration", &FlySettings::duration)
        .Field("speedCurve", &FlySettings::speedCurve)
        .Field("scaleCurve", &FlySettings::scaleCurve)
        .Field("offsetToSidePercent", &FlySettings::offsetToSidePercent)
        .Field("offsetToSide", &FlySettings::offsetToSide)
        .Field("cubic", &FlySettings::cubic)
        .Field("offsetToBackPercent", &FlySettings::offsetToBackPercent)
        .Field("offsetToBack", &FlySettings::offsetToBack)
        .Field("rotationRandom", &FlySettings::rotationRandom)
        .Field("rotationCurve", &FlySettings::rotationCurve);
}

namespace {
// Registers the type from a constructor at static initialisation, so no code has to call it.
const engine::TypeRegistrar<FlySettings> registrar("FlySettings");
}

}  // namespace vexa
