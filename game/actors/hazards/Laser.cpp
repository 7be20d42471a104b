/*
 * Rebuilds the beam from scratch on each trace, one raycast per segment, each starting where the
 * last one hit, then passes the collected points to the renderer if there is one.
 */
#include "game/actors/hazards/Laser.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/hazards/LaserDeflector.h"

namespace vexa {

void Laser::Trace() {
    points.clear();
    directions.clear();
    impactPoints.clear();
    points.push_back(transform().position());
    directions.push_back(transform().forward());
    if (_maxDeflections < 0) return;
    for (int deflections = 0;;) {
        const engine::Vector3 origin = points.back();
        const engine::Vector3 direction = engine::math::Normalized(directions.back());
        impactPoints.push_back(origin);
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(origin, direction, hit, _maxSegmentLength, _hitMask)) {
            // Nothing was hit, so the segment is drawn at full length and the beam ends in the
            // air.
            points.push_back(origin + direction * _maxSegmentLength);
            break;
        }
        OnHit(hit);
        points.push_back(hit.point);
        impactPoints.push_back(hit.point);
        engine::SceneObject* object = hit.sceneObject();
        if (object == nullptr || (_deflectMask & (1 << object->layer())) == 0) break;
        // Mirrors the direction about the surface: (0.6, -0.8, 0) on a normal of (0, 1, 0) has a
        // dot product of -0.8 and becomes (0.6, 0.8, 0).
        directions.push_back(direction - 2.0f * glm::dot(direction, hit.normal) * hit.normal);
        if (auto* deflector = object->GetComponent<LaserDeflector>()) deflector->OnHit();
        // With a limit of 3, the fourth deflecting hit still records a direction and lights its
        // deflector, but no fifth segment is traced.
        if (++deflections > _maxDeflections) break;
    }
    if (LaserRenderer* renderer = _renderer.get()) {
        renderer->DrawLaser(points);
        renderer->DrawImpactPoints(impactPoints);
    }
}

void Laser::Reflect(engine::TypeBuilder<Laser>& t) {
    t.Field("_hitMask", &Laser::_hitMask)
        .Field("_deflectMask", &Laser::_deflectMask)
        .Field("_renderer", &Laser::_renderer)
        .Field("_maxSegmentLength", &Laser::_maxSegmentLength)
        .Field("_maxDeflections", &Laser::_maxDeflections);
}

namespace {
const engine::TypeRegistrar<Laser> registrar("Laser");
}

}  // namespace vexa
