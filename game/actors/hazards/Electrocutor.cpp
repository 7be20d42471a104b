/*
 * Each physics step searches for targets afresh, picks the best one and advances the charge; once
 * the charge is full, the same step runs Discharge, which spreads the hits over time. Three
 * counters carry the cycle from step to step, and ResetCharge clears them together, either when a
 * discharge is complete or when no candidate is left. The target may change during a discharge,
 * and the hits already dealt still count.
 */
#include "game/actors/hazards/Electrocutor.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/targets/ElectrocutableTarget.h"
#include "game/actors/targets/Target.h"

namespace vexa {

bool Electrocutor::IsViableTargetable(const ElectrocutableTarget* targetable) const {
    const Target* target = targetable != nullptr ? targetable->Target() : nullptr;
    return target != nullptr && target->IsViableTarget();
}

bool Electrocutor::IsTargetableInRange(const ElectrocutableTarget* targetable) const {
    const Target* target = targetable != nullptr ? targetable->Target() : nullptr;
    return target != nullptr && target->GetSqrDistance(transform().position()) <= _rangeSqr;
}

bool Electrocutor::HasViableTarget() const {
    const ElectrocutableTarget* best = _bestTarget.Get();
    return IsViableTargetable(best) && IsTargetableInRange(best);
}

void Electrocutor::ResetCharge() {
    _chargeTimer = 0.0f;
    _electrocuteTimer = 0.0f;
    _timesDamaged = 0;
}

bool Electrocutor::IsCharging() {
    _chargeTimer += engine::Time::fixedDeltaTime();
    return _chargeTimer < _chargeDuration;
}

void Electrocutor::Start() {
    // Computed once, so a later change to `_range` would alter the overlap search but not
    // IsTargetableInRange.
    _rangeSqr = _range * _range;
    StopEffects();
}

void Electrocutor::StopEffects() {
    for (engine::ParticleSystem* fx : {_chargeFx.Get(), _electrocuteFx.Get()}) {
        if (fx != nullptr && fx->isPlaying()) fx->Stop();
    }
}

// Takes in at most HitBufferSize colliders per step. Candidates that pass IsViableTargetable are
// known to have a Target, which ChooseBestTarget relies on when it dereferences it.
void Electrocutor::FindCandidates() {
    _hitCount = engine::Physics::OverlapSphereNonAlloc(transform().position(), _range, _hitColliders, _layerMask);
    _targetables.clear();
    for (int i = 0; i < _hitCount; ++i) {
        engine::Collider* collider = _hitColliders[static_cast<std::size_t>(i)];
        auto* targetable = collider != nullptr ? collider->sceneObject().GetComponent<ElectrocutableTarget>() : nullptr;
        if (IsViableTargetable(targetable)) _targetables.emplace_back(targetable);
    }
}

void Electrocutor::ChooseBestTarget() {
    _bestTarget.Reset();
    const engine::Vector3 position = transform().position();
    ElectrocutableTarget* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& candidate : _targetables) {
        ElectrocutableTarget* targetable = candidate.Get();
        if (targetable == nullptr) continue;
        const Target* target = targetable->Target();
        const float distance = target->GetSqrDistance(position);
        // Higher priority wins, and distance decides only between equals. With priority 1 at
        // squared distance 4, priority 2 at 25 and priority 2 at 9, the last is chosen. The
        // comparison is strict, so an object listed twice changes nothing.
        if (best == nullptr || target->TargetPriority() > best->Target()->TargetPriority() ||
            (target->TargetPriority() == best->Target()->TargetPriority() && distance < bestDistance)) {
            best = targetable;
            bestDistance = distance;
        }
    }
    _bestTarget = engine::Ref<ElectrocutableTarget>(best);
}

void Electrocutor::FixedUpdate() {
    FindCandidates();
    ChooseBestTarget();
    ElectrocutableTarget* best = _bestTarget.Get();
    if (_hitCount == 0 || _targetables.empty() || best == nullptr) {
        ResetCharge();
        StopEffects();
        return;
    }
    if (engine::ParticleSystem* charge = _chargeFx.Get(); charge != nullptr && !charge->isEmitting()) charge->Play();
    if (engine::ParticleSystem* zap = _electrocuteFx.Get()) {
        const engine::Vector3 toTarget = best->Target()->transform().position() - transform().position();
        const engine::Vector3 direction = engine::math::Normalized(toTarget);
        // A target exactly at the post's position gives no direction, so the effect keeps its last
        // rotation.
        if (direction != engine::Vector3(0.0f)) zap->transform().LookAt(zap->transform().position() + direction);
    }
    // Keeps growing during a discharge, so the test below stays true on each step until
    // ResetCharge. HasViableTarget checks the distance again, so a full charge can wait for a
    // target that the overlap found but that is not within range.
    _chargeTimer += engine::Time::fixedDeltaTime();
    if (HasViableTarget() && _chargeTimer >= _chargeDuration) Discharge();
}

void Electrocutor::Discharge() {
    if (engine::ParticleSystem* zap = _electrocuteFx.Get(); zap != nullptr && !zap->isEmitting()) zap->Play();
    // Ends only when all hits are dealt and the full duration has passed.
    if (_timesDamaged < _damageTimesPerDuration || _electrocuteTimer < _electrocuteDuration) {
        // Hits are spaced evenly from the start: with 3 hits in 1 second they fall due at 0, about
        // 0.33 and about 0.67 seconds. The timer is compared before it advances, so the first
        // lands on the first step of the discharge.
        const float nextZap =
            _electrocuteDuration / static_cast<float>(_damageTimesPerDuration) * static_cast<float>(_timesDamaged);
        if (_electrocuteTimer >= nextZap) {
            ++_timesDamaged;
            // The zap may kill the target; it is looked up afresh at the next step.
            if (Target* target = _bestTarget.Get() != nullptr ? _bestTarget.Get()->Target() : nullptr) {
                target->TakeDamage(*this);
            }
        }
        _electrocuteTimer += engine::Time::fixedDeltaTime();
        return;
    }
    if (engine::ParticleSystem* zap = _electrocuteFx.Get()) zap->Stop();
    ResetCharge();
}

void Electrocutor::Reflect(engine::TypeBuilder<Electrocutor>& t) {
    t.Field("_electrocuteFx", &Electrocutor::_electrocuteFx)
        .Field("_chargeFx", &Electrocutor::_chargeFx)
        .Field("_damage", &Electrocutor::_damage)
        .Field("_range", &Electrocutor::_range)
        .Field("_damageTimesPerDuration", &Electrocutor::_damageTimesPerDuration)
        .Field("_electrocuteDuration", &Electrocutor::_electrocuteDuration)
        .Field("_chargeDuration", &Electrocutor::_chargeDuration)
        .Field("_layerMask", &Electrocutor::_layerMask);
}

namespace {
const engine::TypeRegistrar<Electrocutor> registrar("Electrocutor");
}

}  // namespace vexa
