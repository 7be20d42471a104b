/*
 * Runs one endless tween on the transform's local x while the component is enabled. Enabling
 * restarts the sweep from its start position and disabling kills it.
 */
#include "game/ui/hud/UILightBlink.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/Tweens.h"

namespace vexa {

void UILightBlink::OnEnable() {
    engine::Transform* t = &transform();
    // Tweens are found by their target, the transform, so this ends whichever ones carry it as
    // target.
    engine::Tweens::Kill(t);
    engine::Vector3 start = t->localPosition();
    start.x = _startPosition;
    t->SetLocalPosition(start);
    engine::Tweens::To([t] { return t->localPosition().x; },
                       [t](float x) {
                           // The position is read afresh on each step so that y and z keep their
                           // current values.
                           engine::Vector3 p = t->localPosition();
                           p.x = x;
                           t->SetLocalPosition(p);
                       },
                       _endPosition, _duration)
        .SetEase(engine::Ease::InOutExpo)
        .SetLoops(-1, engine::LoopType::Restart)
        .SetTarget(t);
}

void UILightBlink::OnDisable() {
    // With -1 loops the tween doesn't finish by itself, so it has to be killed here.
    engine::Tweens::Kill(&transform());
}

void UILightBlink::Reflect(engine::TypeBuilder<UILightBlink>& t) {
    t.Field("_startPosition", &UILightBlink::_startPosition)
        .Field("_endPosition", &UILightBlink::_endPosition)
        .Field("_duration", &UILightBlink::_duration);
}

namespace {
const engine::TypeRegistrar<UILightBlink> registrar("UILightBlink");
}

}  // namespace vexa
