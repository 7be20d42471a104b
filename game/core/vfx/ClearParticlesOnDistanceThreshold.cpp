/*
 * Compares the particle system's position with that of the previous update and restarts the effect
 * after a jump.
 */
#include "game/core/vfx/ClearParticlesOnDistanceThreshold.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"

namespace vexa {

void ClearParticlesOnDistanceThreshold::Update() {
    engine::ParticleSystem* particles = _particleSystem.Get();
    if (particles == nullptr) return;
    const engine::Vector3 position = particles->transform().position();
    const engine::Vector3 moved = position - _lastPosition;
    // Squared lengths save a square root: with a threshold of 2, a move of 3 gives 9 > 4 and
    // restarts, while a move of exactly 2 does not.
    if (glm::dot(moved, moved) > _distanceThresholdPerFrame * _distanceThresholdPerFrame) {
        // Stopped with its particles gone, so the play starts the effect afresh at its new place.
        particles->Clear();
        particles->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
        particles->Play();
    }
    // Stored on every update, so slow travel never adds up to a jump: steps of 1 stay below a
    // threshold of 2 however far they lead.
    _lastPosition = position;
}

void ClearParticlesOnDistanceThreshold::Reflect(engine::TypeBuilder<ClearParticlesOnDistanceThreshold>& t) {
    t.Field("_particleSystem", &ClearParticlesOnDistanceThreshold::_particleSystem)
        .Field("_distanceThresholdPerFrame", &ClearParticlesOnDistanceThreshold::_distanceThresholdPerFrame);
}

namespace {
const engine::TypeRegistrar<ClearParticlesOnDistanceThreshold> registrar("ClearParticlesOnDistanceThreshold");
}

}  // namespace vexa
