// `Turret`: a fixed gun that is itself a target: each physics step it picks the best target in range and inside the
// firing cone of its base, turns its rotating part toward it a little and, once aimed, fires projectiles at a fixed
// interval as the attacker of their hits.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/EventList.h"
#include "game/actors/targets/IAttackInfoProvider.h"
#include "game/actors/targets/Target.h"
#include "game/core/types/ProjectileType.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace vexa {

class Turret : public Target, public IAttackInfoProvider {
public:
    static constexpr float AimThresholdDot = 0.999f;
    static constexpr int HitBufferSize = 20;

    int MaxHealth() const override { return _maxHealth; }
    engine::Color DamageColor() const override;
    int Damage() const override { return _damage; }
    float DamageMultiplier() const override { return 1.0f; }
    engine::Transform* Transform() const override;

    // The target chosen at the latest step; null once it is destroyed.
    Target* BestTarget() const { return _bestTarget.Get(); }
    float ShootTimer() const { return _shootTimer; }

    void Start() override;
    void FixedUpdate() override;

    static void Reflect(engine::TypeBuilder<Turret>& t);

protected:
    void OnDeath(const IAttackInfoProvider& attack) override;

private:
    void FindTargets();
    void ChooseBestTarget();
    // Turns the rotator by at most the step's angle; true when it then points along `direction`.
    bool RotateToward(engine::Vector3 direction);
    void Shoot();
    static engine::Vector3 CenterOf(const Target& target);

    engine::EventList _onShootEvent;
    engine::EventList _onDeathEvent;
    engine::EventList _onTargetLostEvent;
    engine::EventList _onTargetSetEvent;
    engine::Ref<engine::Transform> _rotatorTransform;
    engine::Ref<engine::Transform> _shootPoint;
    ProjectileType _projectileType{};
    int _maxHealth = 0;
    int _damage = 0;
    float _shootInterval = 1.0f;
    float _rotateSpeed = 10.0f;
    float _attackRange = 5.0f;
    float _attackAngle = 45.0f;
    engine::LayerMask _attackLayers{};

    engine::Ref<Target> _bestTarget;
    std::vector<engine::Ref<Target>> _targets;
    // Filled and read within one step only.
    std::array<engine::Collider*, HitBufferSize> _hitColliders{};
    int _hits = 0;
    float _shootTimer = 0.0f;
    bool _isTargetSet = false;
};

}  // namespace vexa
