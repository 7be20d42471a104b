/*
 * Plays the particle effect each time the component is enabled, not just the first time, so a Stop
 * holds only until the next enabling. Without an effect assigned, both do nothing.
 */
#include "game/actors/bodies/SpawnEffect.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/reflect/Reflect.h"

namespace vexa {

void SpawnEffect::Stop() {
    if (engine::ParticleSystem* effect = _particleEffect.Get()) effect->Stop();
}

void SpawnEffect::OnEnable() {
    if (engine::ParticleSystem* effect = _particleEffect.Get()) effect->Play();
}

void SpawnEffect::Reflect(engine::TypeBuilder<SpawnEffect>& t) {
    t.Field("_particleEffect", &SpawnEffect::_particleEffect).Method("Stop", &SpawnEffect::Stop);
}

namespace {
const engine::TypeRegistrar<SpawnEffect> registrar("SpawnEffect");
}

}  // namespace vexa
