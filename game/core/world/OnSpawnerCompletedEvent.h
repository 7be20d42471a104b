// `OnSpawnerCompletedEvent`: turns a spawner's completion into an authored event list, also for one completed at an
// earlier game start.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/EventList.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class Spawner;

class OnSpawnerCompletedEvent : public engine::Component {
public:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<OnSpawnerCompletedEvent>& t);

private:
    void OnComplete(Spawner& spawner);

    engine::Ref<Spawner> _spawner;
    engine::EventList _onComplete;
};

}  // namespace vexa
