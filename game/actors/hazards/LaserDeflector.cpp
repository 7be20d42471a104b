/*
 * Laser calls OnHit for each trace that strikes the mirror, which refills a timer that Update
 * drains; the effects switch only when `_active` changes.
 */
#include "game/actors/hazards/LaserDeflector.h"

#include "audio/Scriptables/SoundEffect.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"

namespace vexa {

void LaserDeflector::OnHit() {
    // The time is refilled, not added up, so steady hits never build more than DeactivateTime.
    // Activate runs only on the first hit, or the particles and the loop would restart on every
    // physics step.
    _deactivateTimer = DeactivateTime;
    if (!_active) Activate();
}

void LaserDeflector::Update() {
    if (!_active) return;
    _deactivateTimer -= engine::Time::deltaTime();
    if (_deactivateTimer <= 0.0f) Deactivate();
}

void LaserDeflector::Activate() {
    _active = true;
    for (const auto& particle : _particles) {
        if (engine::ParticleSystem* p = particle.Get()) p->Play();
    }
    if (SoundEffect* loop = _laserDeflectionLoop.Get()) SoundEffect::Play3D(loop, &transform(), &transform());
}

void LaserDeflector::Deactivate() {
    _active = false;
    // Particles already out finish on their own.
    for (const auto& particle : _particles) {
        if (engine::ParticleSystem* p = particle.Get()) p->Stop();
    }
    // Names the same transform that Play3D was given when the loop started.
    if (SoundEffect* loop = _laserDeflectionLoop.Get()) SoundEffect::Stop(loop, 0.0f, &transform());
}

void LaserDeflector::Reflect(engine::TypeBuilder<LaserDeflector>& t) {
    t.Field("_particles", &LaserDeflector::_particles)
        .Field("_laserDeflectionLoop", &LaserDeflector::_laserDeflectionLoop);
}

namespace {
const engine::TypeRegistrar<LaserDeflector> registrar("LaserDeflector");
}

}  // namespace vexa
