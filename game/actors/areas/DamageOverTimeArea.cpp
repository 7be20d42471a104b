#include "game/actors/areas/DamageOverTimeArea.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "framework/core/PoolSystem.h"
#include "game/actors/IMovementProvider.h"
#include "game/actors/Target.h"
#include "game/core/services/The.h"

namespace vexa {

namespace {
constexpr int kInitialPoolSize = 1;
constexpr int kPoolGrowth = 1;

engine::Component* MovementComponentOf(const engine::SceneObject& object) {
    return dynamic_cast<engine::Component*>(object.GetComponent<IMovementProvider>());
}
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
    if (area->_atGroundLevel) position.y = 0.0f;
    area->transform().SetPosition(position);
    area->Init(*areaTemplate, layersToTarget);
    return area;
}

void DamageOverTimeArea::Init(DamageOverTimeArea& areaTemplate, engine::LayerMask layersToTarget) {
    _templateRef = engine::Ref<DamageOverTimeArea>(&areaTemplate);
    _durationTimer = 0.0f;
    _damageTimer = 0.0f;
    ClearTargets();
    _initialized = true;
    if (layersToTarget.value != 0) _layersToTarget = layersToTarget;
}

int DamageOverTimeArea::TargetCount() const {
    return static_cast<int>(std::count_if(_damageables.begin(), _damageables.end(),
                                          [](const Entry& e) { return e.colliders > 0 && e.target.Get() != nullptr; }));
}

const BuffInfo* DamageOverTimeArea::GetBuffInfo(const Target& target) const {
    for (const Entry& e : _damageables) {
        if (e.colliders > 0 && e.target.Get() == &target) return &e.info;
    }
    return nullptr;
}

DamageOverTimeArea::Entry* DamageOverTimeArea::Find(const Target& target) {
    for (Entry& e : _damageables) {
        if (e.target.Get() == &target) return &e;
    }
    return nullptr;
}

void DamageOverTimeArea::Update() {
    const float dt = engine::Time::deltaTime();
    _durationTimer += dt;
    _damageTimer += dt;

    for (const engine::Ref<Target>& gone : _targetsToRemove) {
        std::erase_if(_damageables, [&](const Entry& e) { return e.colliders <= 0 && e.target == gone; });
    }
    _targetsToRemove.clear();
    std::erase_if(_damageables, [](const Entry& e) { return e.target.Get() == nullptr; });

    // Hits may kill and so queue removals: walk a copy of who stands here now.
    std::vector<engine::Ref<Target>> inside;
    for (const Entry& e : _damageables) {
        if (e.colliders > 0) inside.push_back(e.target);
    }
    if (_damageTimer >= _damageInterval) {
        for (const engine::Ref<Target>& ref : inside) {
            Target* target = ref.Get();
            if (target != nullptr && target->IsViableTarget()) target->TakeDamage(*this);
        }
        _damageTimer -= _damageInterval;
    }
    if (_applyPoisonDamage) {
        for (const engine::Ref<Target>& ref : inside) {
            Target* target = ref.Get();
            Entry* entry = target != nullptr ? Find(*target) : nullptr;
            if (entry == nullptr || entry->colliders <= 0) continue;
            entry->info.timeInArea += dt;
            // Every frame: the target ignores it while its poison runs.
            if (entry->info.timeInArea > _poisonStartTime)
                target->TakeDamageOverTime(_poisonDuration, _poisonDamageInterval, *this, _damageThreshold,
                                           _poisonMultiplier);
        }
    }
    if (_durationTimer >= _duration) End();
}

void DamageOverTimeArea::End() {
    PoolSystem* pools = The::TryPoolSystem();
    DamageOverTimeArea* original = _templateRef.Get();
    if (_initialized && pools != nullptr && original != nullptr) {
        pools->Return(original, this);
        return;
    }
    engine::Object::Destroy(&sceneObject());
}

void DamageOverTimeArea::OnTriggerEnter(engine::Collider& other) {
    if (!_layersToTarget.Contains(other.sceneObject().layer())) return;
    Target* target = other.sceneObject().GetComponent<Target>();
    if (target == nullptr || !target->IsViableTarget()) return;
    Entry* entry = Find(*target);
    if (entry != nullptr && entry->colliders > 0) {
        ++entry->colliders;
        return;
    }
    if (entry == nullptr) {
        _damageables.push_back(Entry{engine::Ref<Target>(target), {}, 0});
        entry = &_damageables.back();
    }
    // Coming back restarts the poison clock.
    entry->info = BuffInfo{0.0f, engine::Ref<engine::Component>(MovementComponentOf(other.sceneObject()))};
    entry->colliders = 1;
    target->Died.Add(this, &DamageOverTimeArea::OnTargetDied);
}

void DamageOverTimeArea::OnTriggerExit(engine::Collider& other) {
    if (!_layersToTarget.Contains(other.sceneObject().layer())) return;
    Target* target = other.sceneObject().GetComponent<Target>();
    Entry* entry = target != nullptr ? Find(*target) : nullptr;
    if (entry == nullptr || entry->colliders <= 0) return;
    if (--entry->colliders > 0) return;
    Release(*target);
}

void DamageOverTimeArea::OnTargetDied(Target& target) {
    Entry* entry = Find(target);
    if (entry == nullptr || entry->colliders <= 0) return;
    entry->colliders = 0;
    Release(target);
}

void DamageOverTimeArea::Release(Target& target) {
    target.Died.Remove(this, &DamageOverTimeArea::OnTargetDied);
    _targetsToRemove.emplace_back(&target);
}

void DamageOverTimeArea::ClearTargets() {
    for (Entry& e : _damageables) {
        if (Target* target = e.target.Get(); target != nullptr && e.colliders > 0)
            target->Died.Remove(this, &DamageOverTimeArea::OnTargetDied);
    }
    _damageables.clear();
    _targetsToRemove.clear();
}

void DamageOverTimeArea::OnDisable() {
    // Back in the pool or destroyed: no death of a former occupant may reach this area any more.
    ClearTargets();
}

void DamageOverTimeArea::Reflect(engine::TypeBuilder<DamageOverTimeArea>& t) {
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
