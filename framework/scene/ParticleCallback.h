// Raises an authored event list when the object's particle system stops (its stop action set to call back).
#pragma once

#include "engine/anim/IParticleSystemStopped.h"
#include "engine/core/Component.h"
#include "engine/reflect/EventList.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class ParticleCallback : public engine::Component, public engine::IParticleSystemStopped {
public:
    void OnParticleSystemStopped() override;

    static void Reflect(engine::TypeBuilder<ParticleCallback>& t);

    engine::EventList action;
};

}  // namespace vexa
