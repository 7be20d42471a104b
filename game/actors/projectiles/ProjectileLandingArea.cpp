/*
 * Shows a pooled ground marker for the length of one projectile's flight. `ShowLandingArea`
 * spawns, places and sizes it, then `Init` ties it to the projectile's `HitCallback` and starts a
 * countdown. `FixedUpdate` runs the countdown and invokes the flight events that are due, until
 * the hit returns the marker to its pool. The projectile's predicted flight time and area radius
 * must be set beforehand, as both are read once.
 */
#include "game/actors/projectiles/ProjectileLandingArea.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "framework/core/PoolSystem.h"
#include "game/actors/projectiles/Projectile.h"
#include "game/core/services/The.h"

namespace vexa {

namespace {
constexpr int kInitialPoolSize = 1;
constexpr int kPoolGrowth = 1;
}  // namespace

ProjectileLandingArea* ProjectileLandingArea::ShowLandingArea(ProjectileLandingArea* markerTemplate,
                                                              Projectile& projectile, engine::Vector3 position) {
    if (markerTemplate == nullptr) {
        engine::Log::ErrorOnce("ProjectileLandingArea.NoTemplate." + projectile.sceneObject().name(),
                               "Projectile " + projectile.sceneObject().name() +
                                   " shows a landing marker but its _landingTargetVisual is not one.",
                               &projectile);
        return nullptr;
    }
    PoolSystem* pools = The::TryPoolSystem();
    ProjectileLandingArea* marker =
        pools != nullptr ? pools->Spawn(markerTemplate, kInitialPoolSize, kPoolGrowth) : nullptr;
    if (marker == nullptr) return nullptr;
    // The marker lies at height 0 whatever the target's height. Its scale is the area's diameter,
    // so a radius of 0.25 gives 0.5 on x and z.
    marker->transform().SetPosition(engine::Vector3(position.x, 0.0f, position.z));
    const float diameter = 2.0f * projectile.AoDRadius();
    marker->transform().SetLocalScale(engine::Vector3(diameter, 1.0f, diameter));
    marker->Init(*markerTemplate, projectile);
    return marker;
}

// Resets a reused marker: children that the last flight's events switched on go dark again. The
// old subscription is removed before `_projectileParent` is overwritten, since afterwards the
// earlier projectile could no longer be found.
void ProjectileLandingArea::Init(ProjectileLandingArea& markerTemplate, Projectile& projectile) {
    for (engine::Transform* child : transform().children())
        child->sceneObject().SetActive(false);
    Unsubscribe();
    _projectileParent = engine::Ref<Projectile>(&projectile);
    projectile.HitCallback.Add(this, &ProjectileLandingArea::OnProjectileHit);
    _templateRef = engine::Ref<ProjectileLandingArea>(&markerTemplate);
    if (!_flightEvents.empty()) _flightEventsHolder = &_flightEvents;
    // The fallback is the authored one: an earlier flight's prediction must not stand in for it.
    const float predicted = projectile.ProjectileFlightTime();
    _expectedFlightTime = predicted > 0.0f ? predicted : markerTemplate._expectedFlightTime;
    _remainingFlightTime = _expectedFlightTime;
    _normalizedTime = 1.0f;
    _initialized = true;
}

void ProjectileLandingArea::FixedUpdate() {
    if (!_initialized) return;
    _remainingFlightTime = std::max(_remainingFlightTime - engine::Time::fixedDeltaTime(), 0.0f);
    // Runs from 1 down to 0: with 2 seconds expected and 0.5 left it is 0.25, so events with a
    // `triggerTime` of 0.25 or more are invoked. A flight time of zero counts as landed.
    _normalizedTime = _expectedFlightTime > 0.0f ? _remainingFlightTime / _expectedFlightTime : 0.0f;
    if (_flightEventsHolder == nullptr) return;
    // Every step from its moment on: the authored actions are the repeatable kind (switching children on).
    for (const ProjectileFlightEvent& flightEvent : *_flightEventsHolder) {
        if (flightEvent.triggerTime >= _normalizedTime) flightEvent.eventAction.Invoke();
    }
}

void ProjectileLandingArea::OnProjectileHit() {
    // The marker lets go of the projectile before it returns to the pool, so its next use starts
    // without an old subscription.
    Unsubscribe();
    _initialized = false;
    PoolSystem* pools = The::TryPoolSystem();
    ProjectileLandingArea* original = _templateRef.Get();
    if (pools != nullptr && original != nullptr) {
        pools->Return(original, this);
    } else {
        engine::Object::Destroy(&sceneObject());
    }
}

// Clearing the reference makes a repeated call do nothing, which matters because both the hit and
// `OnDisable` come through here.
void ProjectileLandingArea::Unsubscribe() {
    if (Projectile* projectile = _projectileParent.Get())
        projectile->HitCallback.Remove(this, &ProjectileLandingArea::OnProjectileHit);
    _projectileParent = {};
}

// Covers a marker switched off before its projectile lands; otherwise the later hit would still
// call it and return it to the pool.
void ProjectileLandingArea::OnDisable() {
    Unsubscribe();
    _initialized = false;
}

void ProjectileLandingArea::Reflect(engine::TypeBuilder<ProjectileLandingArea>& t) {
    t.Field("_flightEvents", &ProjectileLandingArea::_flightEvents)
        .Field("_expectedFlightTime", &ProjectileLandingArea::_expectedFlightTime);
}

namespace {
const engine::TypeRegistrar<ProjectileLandingArea> registrar("ProjectileLandingArea");
}

}  // namespace vexa
