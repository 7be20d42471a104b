/*
 * Fits one beam piece between two points by moving and turning its transform, then scaling each
 * child system's shape and emission to the distance.
 */
#include "game/actors/hazards/LaserParticleSegment.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"

namespace vexa {

void LaserParticleSegment::Set(engine::Vector3 startPoint, engine::Vector3 endPoint) {
    const engine::Vector3 span = endPoint - startPoint;
    const float length = glm::length(span);
    const engine::Vector3 direction = engine::math::Normalized(span);
    transform().SetPosition(startPoint);
    // Equal points give no direction to face, so the old rotation stays, and the length of zero
    // brings the radius and rate to zero.
    if (direction != engine::Vector3(0.0f)) transform().LookAt(endPoint);
    // The shape reaches `half` to both sides of its centre, and the centre is moved forward by
    // `half`, so it covers the whole segment. A length of 10 gives radius 5 at z 5, from 0 to 10;
    // with 4 per unit the rate is 20.
    const float half = length / 2.0f;
    for (const ChildParticles& child : _childParticles) {
        engine::ParticleSystem* particle = child.particle.Get();
        if (particle == nullptr) continue;
        particle->emission.rateOverTimeMultiplier = half * child.rateOverTimePerUnit;
        particle->shape.radius = half;
        particle->shape.position.z = half;
    }
}

void LaserParticleSegment::ClearParticles() {
    for (const ChildParticles& child : _childParticles) {
        if (engine::ParticleSystem* particle = child.particle.Get()) particle->Clear();
    }
}

void LaserParticleSegment::ChildParticles::Reflect(engine::TypeBuilder<ChildParticles>& t) {
    t.Field("particle", &ChildParticles::particle).Field("rateOverTimePerUnit", &ChildParticles::rateOverTimePerUnit);
}

void LaserParticleSegment::Reflect(engine::TypeBuilder<LaserParticleSegment>& t) {
    t.Field("_childParticles", &LaserParticleSegment::_childParticles)
        .Method("ClearParticles", &LaserParticleSegment::ClearParticles);
}

namespace {
const engine::TypeRegistrar<LaserParticleSegment::ChildParticles> childRegistrar("LaserParticleSegment.ChildParticles");
const engine::TypeRegistrar<LaserParticleSegment> registrar("LaserParticleSegment");
}  // namespace

}  // namespace vexa
