// Raises an authored event list and plays a sound when a collider of the chosen layers enters the trigger.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/EventList.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class SoundEffect;

class TriggerEnterEvents : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;

    static void Reflect(engine::TypeBuilder<TriggerEnterEvents>& t);

    engine::LayerMask _layerMask;
    engine::EventList _event;
    engine::Ref<SoundEffect> _eventSound;
};

}  // namespace vexa
