/*
 * Filters the colliders entering a trigger by layer, and for each one accepted invokes the
 * authored event list and then plays a sound at the trigger. No state is kept between entries, so
 * every accepted collider fires both again.
 */
#include "game/core/tweens/TriggerEnterEvents.h"

#include "audio/Scriptables/SoundEffect.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/core/utils/GameUtils.h"

namespace vexa {

void TriggerEnterEvents::OnTriggerEnter(engine::Collider& other) {
    // The mask is tested against the layer of the other object, not of this one; a collider
    // outside it causes neither event nor sound.
    if (!GameUtils::IsInLayerMask(other.sceneObject().layer(), _layerMask)) return;
    _event.Invoke();
    // The sound gets this trigger's transform, so it belongs to the trigger and not to whatever
    // entered.
    SoundEffect::Play3D(_eventSound.Get(), &transform());
}

void TriggerEnterEvents::Reflect(engine::TypeBuilder<TriggerEnterEvents>& t) {
    t.Field("_layerMask", &TriggerEnterEvents::_layerMask)
        .Field("_event", &TriggerEnterEvents::_event)
        .Field("_eventSound", &TriggerEnterEvents::_eventSound);
}

namespace {
const engine::TypeRegistrar<TriggerEnterEvents> registrar("TriggerEnterEvents");
}  // namespace

}  // namespace vexa
