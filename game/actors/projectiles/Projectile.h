// `Projectile`: a pooled shot (arrow, spit, bomb, rocket, bullet) that players' guns, agents and turrets launch at a
// point. It flies a ballistic arc, hits the first collider of its target layers, hurts the `Target` there or every
// target around it, and may leave a damage area and show a landing marker while it flies.
#pragma once

#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/core/types/ProjectileType.h"

namespace engine {
class Collider;
class Rigidbody;
class Template;
class TrailRenderer;
}  // namespace engine

namespace vexa {

class IAttackInfoProvider;

class Projectile : public engine::Component {
public:
    using Type = ProjectileType;
    static constexpr int HitBufferSize = 50;

    // Raised when the projectile ends: on a hit, or when a straight one runs out of time.
    engine::Event<> HitCallback;

    // The templates database's projectile of the kind from the game's pool (grown one at a time), placed at
    // `position` facing `forward`, that returns itself to the pool when it ends. Null without a template or a pool
    // system.
    static Projectile* Create(Type type, engine::Vector3 position, engine::Vector3 forward);
    // The flight time from `start` to `target` at `velocity` under the vertical gravity `gravityY`; 0 when the
    // arc never comes down to the target's height.
    static float PredictFlightTime(engine::Vector3 start, engine::Vector3 target, engine::Vector3 velocity,
                                   float gravityY);

    // Sends it at `targetPosition`. A shooter that is a scene component is read when the projectile hits, so its
    // current values count; once it is destroyed the values it had at the launch do.
    virtual void Init(engine::Vector3 targetPosition, const IAttackInfoProvider& attackInfoProvider,
                      engine::LayerMask layersToTarget, bool showLandingVisual);
    // Every frame: the model looks along the flight.
    virtual void OnUpdate();
    // Ends the flight: the hit effect, then `HitCallback`. `col` is what it hit, null when it ended on its own.
    virtual void DestroyOnHit(engine::Collider* col, bool directHit);
    // The launch velocity toward `targetPosition`.
    virtual engine::Vector3 LaunchProjectile(engine::Vector3 targetPosition);

    // The hit it would deal now; empty before the first launch.
    std::optional<AttackInfo> GetAttackInfo() const;
    engine::Vector3 TargetPoint() const { return _targetPoint; }
    engine::LayerMask TargetLayers() const { return _layersToTarget; }
    bool ShowLandingVisual() const { return _showLandingVisual; }
    bool InFlight() const { return _inFlight; }
    float AoDRadius() const { return _aoeRadius; }
    engine::Template* VisualTemplate() const;
    float ProjectileFlightTime() const { return _projectileFlightTime; }
    // The flying model now; null between flights of a kind that lets it go.
    engine::Transform* Visual() const { return visual.Get(); }

    void Update() override { OnUpdate(); }
    void OnTriggerEnter(engine::Collider& other) override;

    static void Reflect(engine::TypeBuilder<Projectile>& t);

protected:
    engine::Vector3 Position() const;
    // Sends the model back to the pool it came from.
    void ReturnVisual(engine::Transform& model) const;
    // The model's trail, cleared and switched on for a new flight; null when the model has none.
    engine::TrailRenderer* StartTrail() const;

    engine::Ref<engine::Rigidbody> _rb;
    float _launchAngle = 15.0f;
    float _aoeRadius = 0.25f;
    bool _applyAoeDamage = false;
    bool _isExplosion = false;
    engine::Ref<engine::Template> _visualTemplate;
    engine::Ref<engine::Template> _hitEffect;
    bool _damageOverTime = false;
    engine::Ref<engine::Template> _damageOverTimeAreaTemplate;
    engine::Ref<engine::Template> _landingTargetVisual;
    engine::Ref<engine::Transform> visual;
    engine::LayerMask _layersToTarget;
    std::array<engine::Collider*, HitBufferSize> _hits{};
    float _projectileFlightTime = 0.0f;

private:
    void ApplyAoeDamage(bool isExplosion);

    // The shooter when it is a scene object's component (read at the hit), and what it said at the launch.
    engine::Ref<engine::Object> _shooter;
    std::optional<AttackInfo> _attackInfoProvider;
    engine::Vector3 _targetPoint{0.0f};
    bool _showLandingVisual = false;
    // Set from the launch to the end: a second collider entered in the same step must not hit again.
    bool _inFlight = false;
};

}  // namespace vexa
