/*
 * Runs a pooled shot from spawn to hit. `Create` takes an instance from the pool and hooks its
 * return to `HitCallback`; `Init` then records the shooter, supplies a model, sets the launch
 * velocity and opens the flight. A trigger contact on a target layer deals the damage, may leave
 * an area, and calls the virtual `DestroyOnHit`, which closes the flight and raises the callback.
 * Each use therefore needs `Create` before `Init`, and anything that reads the projectile's
 * position must come before the callback.
 */
#include "game/actors/projectiles/Projectile.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/TrailRenderer.h"
#include "framework/core/PoolSystem.h"
#include "game/actors/areas/AreaOccupants.h"
#include "game/actors/areas/DamageOverTimeArea.h"
#include "game/actors/projectiles/ProjectileLandingArea.h"
#include "game/actors/targets/Target.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/TemplatesDatabase.h"
#include "game/core/services/The.h"
#include "game/core/vfx/PoolableVFX.h"

namespace vexa {

namespace {
constexpr int kInitialPoolSize = 1;
constexpr int kPoolGrowth = 1;
constexpr float kMinOffset = 0.00001f;

// Expects a unit vector. The 0.999 limit switches the up vector within about 2.6 degrees of the
// vertical, where world up and the direction are nearly parallel and span no usable plane.
engine::Quaternion LookAlong(engine::Vector3 direction) {
    // Straight up or down has no yaw of its own: keep the model's forward as its up.
    const engine::Vector3 up = std::abs(direction.y) > 0.999f ? engine::Vector3(0, 0, 1) : engine::Vector3(0, 1, 0);
    return glm::quatLookAtLH(direction, up);
}

// Finds a component on the root object of a template. Null covers an unset reference, a template
// without a root and a root without that component, so callers need a single check.
template <class T>
T* RootOf(const engine::Ref<engine::Template>& original) {
    const engine::Template* t = original.Get();
    engine::SceneObject* root = t != nullptr ? t->root() : nullptr;
    return root != nullptr ? root->GetComponent<T>() : nullptr;
}
}  // namespace

Projectile* Projectile::Create(Type type, engine::Vector3 position, engine::Vector3 forward) {
    const GameResources* resources = The::TryResources();
    const TemplatesDatabase* templates = resources != nullptr ? resources->TemplatesDatabase() : nullptr;
    const engine::Template* original = templates != nullptr ? templates->GetProjectile(type) : nullptr;
    engine::SceneObject* root = original != nullptr ? original->root() : nullptr;
    Projectile* templateProjectile = root != nullptr ? root->GetComponent<Projectile>() : nullptr;
    PoolSystem* pools = The::TryPoolSystem();
    if (templateProjectile == nullptr || pools == nullptr) {
        // The error is logged only when the database exists; a missing database or resources gives
        // a silent null.
        if (templates != nullptr)
            engine::Log::Error("Projectile::Create: the templates database has no projectile template of kind " +
                               std::to_string(static_cast<int>(type)) + ".");
        return nullptr;
    }
    Projectile* projectile = pools->Spawn(templateProjectile, kInitialPoolSize, kPoolGrowth);
    if (projectile == nullptr) return nullptr;
    projectile->transform().SetPosition(position);
    const engine::Vector3 facing = engine::math::Normalized(forward);
    // A direction that normalizes to zero leaves the rotation the pooled instance already has.
    if (facing != engine::Vector3(0.0f)) projectile->transform().SetRotation(LookAlong(facing));
    // The projectile can end after the pool system is gone, so the callback looks it up again
    // through a reference and skips the return when it is null.
    const engine::Ref<PoolSystem> poolRef(pools);
    const engine::Ref<Projectile> templateRef(templateProjectile);
    projectile->HitCallback.Add(projectile, [projectile, poolRef, templateRef] {
        // Once: the next launch attaches its own.
        projectile->HitCallback.Remove(projectile);
        if (PoolSystem* p = poolRef.Get()) p->Return(templateRef.Get(), projectile);
    });
    return projectile;
}

// Solves the height equation for the time at which the arc is at the target's height, taking the
// later root, the one on the way down. From level ground with velocity (10, 5, 0), gravity -10 and
// a target 10 away, the roots are 0 and 1, and the horizontal time is 10 / 10 = 1, so the result
// is 1. The larger of the vertical and horizontal times wins; with zero gravity only the
// horizontal one counts.
float Projectile::PredictFlightTime(engine::Vector3 start, engine::Vector3 target, engine::Vector3 velocity,
                                    float gravityY) {
    const float disc = velocity.y * velocity.y - 2.0f * gravityY * (start.y - target.y);
    if (disc < 0.0f) return 0.0f;
    const float root = std::sqrt(disc);
    const float vertical =
        gravityY != 0.0f ? std::max((root - velocity.y) / gravityY, (-velocity.y - root) / gravityY) : 0.0f;
    const float horizontalSpeed = glm::length(engine::Vector2(velocity.x, velocity.z));
    const float distance = glm::length(engine::Vector2(target.x - start.x, target.z - start.z));
    const float horizontal = horizontalSpeed > kMinOffset ? distance / horizontalSpeed : 0.0f;
    return std::max(vertical, horizontal);
}

void Projectile::Init(engine::Vector3 targetPosition, const IAttackInfoProvider& attackInfoProvider,
                      engine::LayerMask layersToTarget, bool showLandingVisual) {
    // A provider that is not an engine object leaves this reference null, and `GetAttackInfo` then
    // uses the values copied below.
    _shooter = engine::Ref<engine::Object>(
        dynamic_cast<engine::Object*>(const_cast<IAttackInfoProvider*>(&attackInfoProvider)));
    _attackInfoProvider.emplace(attackInfoProvider.Damage(), attackInfoProvider.Transform(),
                                attackInfoProvider.DamageMultiplier());
    _targetPoint = targetPosition;
    _showLandingVisual = showLandingVisual;

    // A model kept from the previous flight is reused; only a projectile that gave its model away
    // spawns another.
    if (visual.Get() == nullptr) {
        PoolSystem* pools = The::TryPoolSystem();
        const engine::Template* model = _visualTemplate.Get();
        engine::Transform* instance =
            pools != nullptr && model != nullptr ? pools->Spawn<engine::Transform>(*model, 1, 1) : nullptr;
        if (model == nullptr)
            engine::Log::ErrorOnce("Projectile.NoVisual." + sceneObject().name(),
                                   "Projectile " + sceneObject().name() + " has no _visualTemplate: it flies unseen.",
                                   this);
        if (instance != nullptr) {
            instance->SetParent(&transform());
            instance->SetLocalPosition(engine::Vector3(0.0f));
            instance->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
            visual = engine::Ref<engine::Transform>(instance);
        }
    }

    // The call is virtual, so a derived class can replace the arc with its own path while the rest
    // of the launch stays the same.
    const engine::Vector3 velocity = LaunchProjectile(targetPosition);
    if (engine::Rigidbody* body = _rb.Get()) body->SetVelocity(velocity);

    _projectileFlightTime = 0.0f;
    if (showLandingVisual && _landingTargetVisual.Get() != nullptr) {
        // Must be set before the marker is shown, since the marker reads it through
        // `ProjectileFlightTime` while it initializes. It stays 0 for a flight without a marker.
        _projectileFlightTime = PredictFlightTime(Position(), targetPosition, velocity, engine::Physics::gravity().y);
        ProjectileLandingArea::ShowLandingArea(RootOf<ProjectileLandingArea>(_landingTargetVisual), *this,
                                               targetPosition);
    }
    _layersToTarget = layersToTarget;
    AreaOccupants::TouchOnly(sceneObject(), layersToTarget);
    // Set last: until here `OnTriggerEnter` ignores contacts, so no hit is handled with the layers
    // or attack values of an earlier flight.
    _inFlight = true;
}

// Keeps the launch angle fixed and solves for the speed that carries the shot over flat distance d
// and height h. At 45 degrees with d = 10, h = 0 and gravity -10, the denominator is 10 and the
// speed is sqrt(10 * 100 / 10) = 10, split into equal horizontal and vertical parts of about 7.07.
engine::Vector3 Projectile::LaunchProjectile(engine::Vector3 targetPosition) {
    const engine::Vector3 offset = targetPosition - transform().position();
    const engine::Vector2 flat(offset.x, offset.z);
    const float d = glm::length(flat);
    const float h = offset.y;
    const float g = engine::Physics::gravity().y;
    const float theta = glm::radians(_launchAngle);
    const float cosTheta = std::cos(theta);
    float denominator = 2.0f * cosTheta * cosTheta * (std::tan(theta) * d - h);
    // A target above the launch line makes this negative, and the sign is dropped to keep the
    // square root real: at 45 degrees with d = 5 and h = 10, -5 becomes 5. A zero stays zero and
    // is caught by the finite check.
    if (denominator <= 0.0f) denominator = std::abs(denominator);
    float speed = std::sqrt(-g * d * d / denominator);
    // A target at the launch point or on the launch line has no arc: the shot drops where it is.
    if (!std::isfinite(speed)) speed = 0.0f;
    // A target straight above or below has no horizontal direction, and dividing by its tiny
    // distance would give NaN or a meaningless heading.
    const engine::Vector2 u = d >= kMinOffset ? flat / d : engine::Vector2(0.0f);
    return engine::Vector3(u.x, 0.0f, u.y) * (speed * cosTheta) +
           engine::Vector3(0.0f, 1.0f, 0.0f) * (speed * std::sin(theta));
}

void Projectile::OnUpdate() {
    engine::Transform* model = visual.Get();
    const engine::Rigidbody* body = _rb.Get();
    if (model == nullptr || body == nullptr) return;
    const engine::Vector3 velocity = body->velocity();
    // Normalizing a zero velocity would give NaN, so below a speed of about 0.00001 the model
    // keeps its last rotation.
    if (glm::dot(velocity, velocity) < 1e-10f) return;
    model->SetRotation(LookAlong(glm::normalize(velocity)));
}

// Asks the live shooter first and falls back to the launch copy when the reference is null.
std::optional<AttackInfo> Projectile::GetAttackInfo() const {
    if (!_attackInfoProvider) return std::nullopt;
    const auto* shooter = dynamic_cast<const IAttackInfoProvider*>(_shooter.Get());
    if (shooter == nullptr) return _attackInfoProvider;
    return AttackInfo(shooter->Damage(), shooter->Transform(), shooter->DamageMultiplier());
}

// Any collider on the target layers ends the flight, whether or not it belongs to a target. Area
// damage replaces the direct hit, so the struck target is not hurt twice.
void Projectile::OnTriggerEnter(engine::Collider& other) {
    if (!_inFlight || !_layersToTarget.Contains(other.sceneObject().layer())) return;
    Target* target = other.sceneObject().GetComponentInParent<Target>();
    if (_applyAoeDamage) {
        ApplyAoeDamage(_isExplosion);
    } else if (target != nullptr && target->IsViableTarget()) {
        if (std::optional<AttackInfo> attack = GetAttackInfo()) target->TakeDamage(*attack);
    }
    // The area is placed before `DestroyOnHit`, because the callback raised there can send this
    // projectile back to the pool.
    if (_damageOverTime) {
        if (DamageOverTimeArea* area = RootOf<DamageOverTimeArea>(_damageOverTimeAreaTemplate)) {
            DamageOverTimeArea::Create(area, transform().position(), _layersToTarget);
        } else {
            engine::Log::ErrorOnce("Projectile.NoArea." + sceneObject().name(),
                                   "Projectile " + sceneObject().name() +
                                       " leaves a damage area but its _damageOverTimeAreaTemplate is not one.",
                                   this);
        }
    }
    // A target that is no longer viable takes no direct damage but still counts as a direct hit
    // here.
    DestroyOnHit(&other, target != nullptr);
}

void Projectile::ApplyAoeDamage(bool isExplosion) {
    const std::optional<AttackInfo> attack = GetAttackInfo();
    if (!attack) return;
    const engine::Vector3 centre = Position();
    // The buffer limits one blast to `HitBufferSize` colliders. The list of hurt targets has the
    // same size, so it has room even when each collider belongs to a different target.
    const int found =
        engine::Physics::OverlapSphereNonAlloc(centre, _aoeRadius, std::span(_hits), _layersToTarget.value);
    // One hit per target, however many of its colliders are in reach.
    std::array<const Target*, HitBufferSize> hurt{};
    int hurtCount = 0;
    for (int i = 0; i < found; ++i) {
        engine::Collider* collider = _hits[static_cast<size_t>(i)];
        if (collider == nullptr || !_layersToTarget.Contains(collider->sceneObject().layer())) continue;
        // Looks on the collider's own object only, unlike `OnTriggerEnter`, which also searches
        // the parents.
        Target* target = collider->sceneObject().GetComponent<Target>();
        if (target == nullptr || !target->IsViableTarget()) continue;
        const auto hurtEnd = hurt.begin() + hurtCount;
        if (std::find(hurt.begin(), hurtEnd, target) != hurtEnd) continue;
        hurt[static_cast<size_t>(hurtCount++)] = target;
        if (!isExplosion) {
            target->TakeDamage(*attack);
            continue;
        }
        // An explosion weakens with the distance to the collider's origin, not to its surface.
        // Damage 30 becomes 15 at distance 2; the floor of 1 keeps it at 30 for anything closer
        // and avoids division by zero.
        const float distance = glm::length(centre - collider->transform().position());
        const int damage = engine::math::RoundToInt(static_cast<float>(attack->Damage()) / std::max(distance, 1.0f));
        target->TakeDamage(AttackInfo(damage, attack->Transform(), attack->DamageMultiplier()));
    }
    // Drops the collider pointers so that none outlives its collider in this pooled object.
    _hits.fill(nullptr);
}

void Projectile::DestroyOnHit(engine::Collider*, bool) {
    // Cleared first, so a contact arriving during the steps below is ignored. The callback comes
    // last because its listeners may recycle the projectile, and the effect needs the position
    // from before that.
    _inFlight = false;
    if (RootOf<PoolableVFX>(_hitEffect) != nullptr) {
        if (PoolableVFX* effect = PoolableVFX::CreateForGameplay(RootOf<PoolableVFX>(_hitEffect)))
            effect->transform().SetPosition(Position());
    }
    HitCallback.Raise();
}

engine::Vector3 Projectile::Position() const {
    const engine::Rigidbody* body = _rb.Get();
    return body != nullptr ? body->position() : transform().position();
}

// Returns the model under the root of `_visualTemplate`, the template `Init` spawned it from.
// Without that root or the pools it is destroyed, so it does not stay behind in the scene.
void Projectile::ReturnVisual(engine::Transform& model) const {
    PoolSystem* pools = The::TryPoolSystem();
    const engine::Template* original = _visualTemplate.Get();
    engine::SceneObject* root = original != nullptr ? original->root() : nullptr;
    if (pools == nullptr || root == nullptr) {
        engine::Object::Destroy(&model.sceneObject());
        return;
    }
    pools->Return(&root->transform(), &model);
}

engine::TrailRenderer* Projectile::StartTrail() const {
    engine::Transform* model = visual.Get();
    engine::TrailRenderer* trail =
        model != nullptr ? model->sceneObject().GetComponentInChildren<engine::TrailRenderer>(true) : nullptr;
    if (trail == nullptr) return nullptr;
    // A reused trail still holds the points of its last flight and would draw them, or a streak
    // from there to the new launch point.
    trail->Clear();
    trail->SetEnabled(true);
    return trail;
}

engine::Template* Projectile::VisualTemplate() const {
    return _visualTemplate.Get();
}

// Exposes the authored settings; per-flight state such as `_inFlight` and the shooter is left out
// because `Init` sets it.
void Projectile::Reflect(engine::TypeBuilder<Projectile>& t) {
    t.Field("_rb", &Projectile::_rb)
        .Field("_launchAngle", &Projectile::_launchAngle)
        .Field("_aoeRadius", &Projectile::_aoeRadius)
        .Field("_applyAoeDamage", &Projectile::_applyAoeDamage)
        .Field("_isExplosion", &Projectile::_isExplosion)
        .Field("_visualTemplate", &Projectile::_visualTemplate)
        .Field("_hitEffect", &Projectile::_hitEffect)
        .Field("_damageOverTime", &Projectile::_damageOverTime)
        .Field("_damageOverTimeAreaTemplate", &Projectile::_damageOverTimeAreaTemplate)
        .Field("_landingTargetVisual", &Projectile::_landingTargetVisual);
}

namespace {
const engine::TypeRegistrar<Projectile> registrar("Projectile");
}

}  // namespace vexa
