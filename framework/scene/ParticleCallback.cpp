/*
 * Passes the particle system's stop notification straight on to the event list, which is exposed
 * to authoring as "action".
 */
#include "framework/scene/ParticleCallback.h"

#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void ParticleCallback::OnParticleSystemStopped() {
    action.Invoke();
}

void ParticleCallback::Reflect(engine::TypeBuilder<ParticleCallback>& t) {
    t.Field("action", &ParticleCallback::action);
}

namespace {
const engine::TypeRegistrar<ParticleCallback> registrar("ParticleCallback");
}  // namespace

}  // namespace vexa
