/*
 * Runs the turret's whole cycle from its physics step: gather targets, choose one, turn toward it
 * and shoot. FindTargets refills the target list that ChooseBestTarget reads, and the chosen
 * target then steers both RotateToward and Shoot, so the order within a step matters. The firing
 * cone is fixed to the turret's own transform while only the rotator turns, so aiming never shifts
 * the area being watched. The set and lost events fire on changes between having and not having a
 * target, not when one target replaces another.
 */
#include "game/actors/turrets/Turret.h"

#include <cmath>
#include <span>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/projectiles/Projectile.h"
#include "game/core/utils/Colors.h"

namespace vexa {

namespace {

// A cross product shorter than this counts as zero, meaning the two directions lie on one line and
// give no usable axis.
constexpr float kMinLength = 0.00001f;
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// A zero vector yields 0 degrees, so a collider centred exactly on the turret counts as straight
// ahead. The clamp matters because rounding can push the dot product slightly past 1, where acos
// returns NaN.
float AngleDegrees(engine::Vector3 a, engine::Vector3 b) {
    if (a == engine::Vector3(0.0f) || b == engine::Vector3(0.0f)) return 0.0f;
    const float cosine = glm::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f);
    return std::acos(cosine) / kDegToRad;
}

// `current` turned toward `target` by at most `maxRadians`, keeping its length.
engine::Vector3 RotateTowards(engine::Vector3 current, engine::Vector3 target, float maxRadians) {
    const float length = glm::length(current);
    const engine::Vector3 from = engine::math::Normalized(current);
    const engine::Vector3 to = engine::math::Normalized(target);
    if (from == engine::Vector3(0.0f) || to == engine::Vector3(0.0f)) return current;
    const float angle = std::acos(glm::clamp(glm::dot(from, to), -1.0f, 1.0f));
    // Lands exactly on the target direction instead of overshooting: at 10 degrees a step, a gap
    // of 25 degrees closes in steps of 10, 10 and 5.
    if (angle <= maxRadians) return to * length;
    engine::Vector3 axis = glm::cross(from, to);
    // Straight behind: any axis across the forward turns it.
    if (glm::length(axis) < kMinLength)
        axis = glm::cross(from, std::abs(from.y) < 0.99f ? engine::Vector3(0, 1, 0) : engine::Vector3(1, 0, 0));
    return glm::angleAxis(maxRadians, glm::normalize(axis)) * from * length;
}

engine::Quaternion LookAlong(engine::Vector3 direction) {
    // Within about 2.6 degrees of vertical the usual up vector is nearly parallel to the direction
    // and cannot fix the roll, so the z axis stands in for it.
    const engine::Vector3 up = std::abs(direction.y) > 0.999f ? engine::Vector3(0, 0, 1) : engine::Vector3(0, 1, 0);
    return glm::quatLookAtLH(direction, up);
}

}  // namespace

engine::Color Turret::DamageColor() const {
    return Colors::defaultDamageColor;
}

engine::Transform* Turret::Transform() const {
    return &transform();
}

void Turret::Start() {
    InitHealth();
    ToggleActive(true);
}

void Turret::FixedUpdate() {
    if (!IsAlive() || !IsActive()) return;
    FindTargets();
    if (!_targets.empty()) {
        ChooseBestTarget();
    } else {
        _bestTarget = nullptr;
    }
    Target* best = _bestTarget.Get();
    if (best == nullptr) {
        // With no target the rotator swings back toward the base's forward at its normal speed.
        RotateToward(transform().forward());
        if (_isTargetSet) {
            _isTargetSet = false;
            _onTargetLostEvent.Invoke();
        }
        return;
    }
    if (!_isTargetSet) {
        _isTargetSet = true;
        _onTargetSetEvent.Invoke();
    }
    const engine::Transform* rotator = _rotatorTransform.Get();
    const engine::Vector3 from = rotator != nullptr ? rotator->position() : transform().position();
    // Steps spent still turning end here, so the shoot timer advances only while aimed. It keeps
    // its value when aim or target is lost.
    if (!RotateToward(engine::math::Normalized(CenterOf(*best) - from))) return;
    _shootTimer += engine::Time::deltaTime();
    // The first shot waits a full interval too: at 1 second and steps of 0.02 that is about fifty
    // aimed steps.
    if (_shootTimer < _shootInterval) return;
    _shootTimer = 0.0f;
    Shoot();
}

// Rebuilds the list from scratch each step. The overlap writes into a fixed buffer of
// HitBufferSize entries, so at most 20 colliders are considered, including any that the checks
// below discard.
void Turret::FindTargets() {
    const engine::Vector3 position = transform().position();
    _hits = engine::Physics::OverlapSphereNonAlloc(position, _attackRange, std::span<engine::Collider*>(_hitColliders),
                                                   _attackLayers.value);
    _targets.clear();
    const engine::Vector3 base = transform().forward();
    for (int i = 0; i < _hits; ++i) {
        engine::Collider* collider = _hitColliders[static_cast<std::size_t>(i)];
        // Each slot is cleared as it is read, so no raw collider pointer stays behind after the
        // step.
        _hitColliders[static_cast<std::size_t>(i)] = nullptr;
        if (collider == nullptr) continue;
        Target* target = collider->sceneObject().GetComponent<Target>();
        if (target == nullptr || target == this || !target->IsViableTarget()) continue;
        const engine::Vector3 direction = engine::math::Normalized(collider->bounds().center - position);
        // The angle is the full width of the cone: 45 allows 22.5 degrees to either side of the
        // base's forward.
        if (AngleDegrees(direction, base) <= _attackAngle * 0.5f) _targets.emplace_back(target);
    }
}

void Turret::ChooseBestTarget() {
    const engine::Vector3 position = transform().position();
    Target* best = nullptr;
    float bestSqrDistance = 0.0f;
    for (const auto& ref : _targets) {
        Target* candidate = ref.Get();
        if (candidate == nullptr) continue;
        const float sqrDistance = candidate->GetSqrDistance(position);
        // Priority outranks distance: priority 2 at squared distance 16 beats priority 1 at 4.
        // Between equal priorities the nearer wins, and an exact tie keeps the earlier one.
        if (best == nullptr || candidate->TargetPriority() > best->TargetPriority() ||
            (candidate->TargetPriority() == best->TargetPriority() && sqrDistance < bestSqrDistance)) {
            best = candidate;
            bestSqrDistance = sqrDistance;
        }
    }
    _bestTarget = best;
}

// Expects a unit `direction`, since the result is compared as a cosine. A zero direction leaves
// the rotator as it is and returns false.
bool Turret::RotateToward(engine::Vector3 direction) {
    engine::Transform* rotator = _rotatorTransform.Get();
    if (rotator == nullptr) {
        engine::Log::ErrorOnce("Turret.NoRotator." + sceneObject().name(),
                               "Turret " + sceneObject().name() + " has no _rotatorTransform; it cannot aim or shoot.",
                               this);
        return false;
    }
    // `_rotateSpeed` is in degrees per physics step, not per second, so changing the step length
    // changes how fast the turret turns.
    const engine::Vector3 turned = RotateTowards(rotator->forward(), direction, _rotateSpeed * kDegToRad);
    const engine::Vector3 facing = engine::math::Normalized(turned);
    if (facing != engine::Vector3(0.0f)) rotator->SetRotation(LookAlong(facing));
    // A dot product of 0.999 allows an error of roughly 2.6 degrees.
    return glm::dot(direction, turned) >= AimThresholdDot;
}

void Turret::Shoot() {
    Target* target = _bestTarget.Get();
    // Checked again because handlers of the target-set event run between the choice and the shot
    // and may have changed the target.
    if (target == nullptr || !target->IsViableTarget()) return;
    const engine::Transform* shootPoint = _shootPoint.Get();
    const engine::Transform& from = shootPoint != nullptr ? *shootPoint : transform();
    Projectile* projectile = Projectile::Create(_projectileType, from.position(), from.forward());
    if (projectile == nullptr) return;  // Create names the missing template
    projectile->Init(CenterOf(*target), *this, _attackLayers, false);
    _onShootEvent.Invoke();
}

// Aims at the middle of the collider's bounds, as a target's origin need not lie at its centre.
engine::Vector3 Turret::CenterOf(const Target& target) {
    const engine::Collider* collider = target.Collider();
    return collider != nullptr ? collider->bounds().center : target.transform().position();
}

// Deactivates before raising the event, so its handlers already find the turret switched off.
void Turret::OnDeath(const IAttackInfoProvider&) {
    ToggleActive(false);
    _onDeathEvent.Invoke();
}

// Only authored settings and events are registered; the current target, hit buffer and timer are
// run-time state.
void Turret::Reflect(engine::TypeBuilder<Turret>& t) {
    t.Base<Target>()
        .Field("_onShootEvent", &Turret::_onShootEvent)
        .Field("_onDeathEvent", &Turret::_onDeathEvent)
        .Field("_onTargetLostEvent", &Turret::_onTargetLostEvent)
        .Field("_onTargetSetEvent", &Turret::_onTargetSetEvent)
        .Field("_rotatorTransform", &Turret::_rotatorTransform)
        .Field("_shootPoint", &Turret::_shootPoint)
        .Field("_projectileType", &Turret::_projectileType)
        .Field("_maxHealth", &Turret::_maxHealth)
        .Field("_damage", &Turret::_damage)
        .Field("_shootInterval", &Turret::_shootInterval)
        .Field("_rotateSpeed", &Turret::_rotateSpeed)
        .Field("_attackRange", &Turret::_attackRange)
        .Field("_attackAngle", &Turret::_attackAngle)
        .Field("_attackLayers", &Turret::_attackLayers);
}

namespace {
const engine::TypeRegistrar<Turret> registrar("Turret");
}

}  // namespace vexa
