// `ProjectileLandingArea`: the pooled marker on the ground where a projectile will land, shown for its flight; its
// flight events switch parts of it on as the landing nears.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/actors/projectiles/ProjectileFlightEvent.h"

namespace vexa {

class Projectile;

class ProjectileLandingArea : public engine::Component {
public:
    // A marker of `markerTemplate` from the game's pool at `position` on the ground, sized to the projectile's area
    // and gone when the projectile ends. Null without a template or pools.
    static ProjectileLandingArea* ShowLandingArea(ProjectileLandingArea* markerTemplate, Projectile& projectile,
                                                  engine::Vector3 position);

    void Init(ProjectileLandingArea& markerTemplate, Projectile& projectile);
    float ExpectedFlightTime() const { return _expectedFlightTime; }
    float RemainingFlightTime() const { return _remainingFlightTime; }
    float NormalizedTime() const { return _normalizedTime; }

    void FixedUpdate() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<ProjectileLandingArea>& t);

private:
    void OnProjectileHit();
    void Unsubscribe();

    std::vector<ProjectileFlightEvent> _flightEvents;
    engine::Ref<Projectile> _projectileParent;
    engine::Ref<ProjectileLandingArea> _templateRef;
    float _expectedFlightTime = 1.0f;
    float _remainingFlightTime = 0.0f;
    float _normalizedTime = 1.0f;
    // The authored events of the template in use (a marker without its own keeps what it had).
    const std::vector<ProjectileFlightEvent>* _flightEventsHolder = nullptr;
    bool _initialized = false;
};

}  // namespace vexa
