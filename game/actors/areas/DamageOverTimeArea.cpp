/*
 * Runs a pooled damage area from spawn to return. Create takes an instance from the pool, places
 * it and calls Init, which wipes what the previous use left behind. Trigger callbacks then feed
 * the occupant list, and Update spends it on interval hits and on poison for those who stay. When
 * the duration runs out, End gives the instance back under the template it was spawned from, or
 * destroys it if that is not possible.
 */
#include "game/actors/areas/DamageOverTimeArea.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "framework/core/PoolSystem.h"
#include "game/actors/targets/Target.h"
#include "game/core/services/The.h"

namespace vexa {

namespace {
constexpr int kInitialPoolSize = 1;
constexpr int kPoolGrowth = 1;
}  // namespace

DamageOverTimeArea* DamageOverTimeArea::Create(DamageOverTimeArea* areaTemplate, engine::Vector3 position,
                                               engine::LayerMask layersToTarget) {
    if (areaTemplate == nullptr) {
        engine::Log::Error("DamageOverTimeArea::Create was given no area template.");
        return nullptr;
    }
    PoolSystem* pools = The::TryPoolSystem();
    if (pools == nullptr) return nullptr;
    DamageOverTimeArea* area = pools->Spawn(areaTemplate, kInitialPoolSize, kPoolGrowth);
    if (area == nullptr) return nullptr;
    // Only the height is replaced; x and z stay as the caller gave them.
    if (area->_atGroundLevel) position.y = 0.0f;
    area->transform().SetPosition(position);
    area->Init(*areaTemplate, layersToTarget);
    return area;
}

// Must run on every spawn, because a reused instance still carries its old timers and occupants.
// The template is remembered since the pool needs it again in End.
void DamageOverTimeArea::Init(DamageOverTimeArea& areaTemplate, engine::LayerMask layersToTarget) {
    _templateRef = engine::Ref<DamageOverTimeArea>(&areaTemplate);
    _durationTimer = 0.0f;
    _damageTimer = 0.0f;
    _damageables.Clear();
    _initialized = true;
    if (layersToTarget.value != 0) _layersToTarget = layersToTarget;
    // Comes after the mask is settled, so the colliders filter by the layers this use really
    // targets.
    AreaOccupants::TouchOnly(sceneObject(), _layersToTarget);
}

int DamageOverTimeArea::TargetCount() const {
    return _damageables.Count();
}

const BuffInfo* DamageOverTimeArea::GetBuffInfo(const Target& target) const {
    return _damageables.Find(target);
}

void DamageOverTimeArea::Update() {
    const float dt = engine::Time::deltaTime();
    _durationTimer += dt;
    _damageTimer += dt;

    // Done before the passes below, while nothing is iterating over the list. Targets that die
    // during this frame's hits stay listed, no longer inside, until the next frame's call.
    _damageables.RemoveLeft();
    if (_damageTimer >= _damageInterval) {
        for (const engine::Ref<Target>& ref : _damageables.Inside()) {
            Target* target = ref.Get();
            // Each target is resolved and checked right before its hit, since an earlier hit in
            // the same loop may have changed its state.
            if (target != nullptr && target->IsViableTarget()) target->TakeDamage(*this);
        }
        // Subtracting instead of zeroing carries the overshoot: at an interval of 0.5, a timer of
        // 0.6 leaves 0.1 for the next hit. There is at most one round of hits per frame, and any
        // further backlog is worked off in later frames.
        _damageTimer -= _damageInterval;
    }
    if (_applyPoisonDamage) {
        // Every frame: the target ignores it while its poison runs.
        _damageables.AddTimeInside(dt, _poisonStartTime, [this](Target& target) {
            target.TakeDamageOverTime(_poisonDuration, _poisonDamageInterval, *this, _damageThreshold,
                                      _poisonMultiplier);
        });
    }
    // Checked last so that a hit due in the final frame still lands: with a duration of 3.0, an
    // interval of 0.5 and steps of 0.25, the sixth hit and the end fall in the same frame.
    if (_durationTimer >= _duration) End();
}

void DamageOverTimeArea::End() {
    PoolSystem* pools = The::TryPoolSystem();
    DamageOverTimeArea* original = _templateRef.Get();
    // `_initialized` is set only by Init, so an area that did not come through Create has no pool
    // to go back to and is destroyed instead. The same happens when the pools or the template are
    // gone.
    if (_initialized && pools != nullptr && original != nullptr) {
        pools->Return(original, this);
        return;
    }
    engine::Object::Destroy(&sceneObject());
}

void DamageOverTimeArea::OnTriggerEnter(engine::Collider& other) {
    Target* target = AreaOccupants::TargetOn(other, _layersToTarget);
    // Coming back restarts the poison clock.
    if (target != nullptr && target->IsViableTarget()) _damageables.Enter(*target, other);
}

void DamageOverTimeArea::OnTriggerExit(engine::Collider& other) {
    // Viability is not asked here, unlike on entering: a target that stopped being viable while
    // inside must still be counted out.
    if (Target* target = AreaOccupants::TargetOn(other, _layersToTarget)) _damageables.Exit(*target);
}

void DamageOverTimeArea::OnDisable() {
    // Back in the pool or destroyed: no death of a former occupant may reach this area any more.
    _damageables.Clear();
}

void DamageOverTimeArea::Reflect(engine::TypeBuilder<DamageOverTimeArea>& t) {
    // Covers the authored settings only; the timers, the occupants and the template reference are
    // per-use state that Init sets.
    t.Field("_duration", &DamageOverTimeArea::_duration)
        .Field("_damageInterval", &DamageOverTimeArea::_damageInterval)
        .Field("_damage", &DamageOverTimeArea::_damage)
        .Field("_layersToTarget", &DamageOverTimeArea::_layersToTarget)
        .Field("_atGroundLevel", &DamageOverTimeArea::_atGroundLevel)
        .Field("_applyPoisonDamage", &DamageOverTimeArea::_applyPoisonDamage)
        .Field("_poisonStartTime", &DamageOverTimeArea::_poisonStartTime)
        .Field("_poisonDuration", &DamageOverTimeArea::_poisonDuration)
        .Field("_poisonDamageInterval", &DamageOverTimeArea::_poisonDamageInterval)
        .Field("_poisonMultiplier", &DamageOverTimeArea::_poisonMultiplier)
        .Field("_damageThreshold", &DamageOverTimeArea::_damageThreshold);
}

namespace {
const engine::TypeRegistrar<DamageOverTimeArea> registrar("DamageOverTimeArea");
}

}  // namespace vexa
