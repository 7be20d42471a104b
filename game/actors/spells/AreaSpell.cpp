#include "game/actors/spells/AreaSpell.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/EnumRegistrar.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/IMovementProvider.h"
#include "game/actors/Target.h"

namespace vexa {

void AreaSpell::Init(const IAttackInfoProvider& attack, engine::LayerMask layers) {
    Spell::Init(attack, layers);
    _targetLayers = layers;
    _damageTimer = 0.0f;
    // Unsubscribing here keeps an earlier cast's targets from reaching this one when they die.
    ClearTargets();
}

int AreaSpell::TargetCount() const {
    return static_cast<int>(std::count_if(_damageables.begin(), _damageables.end(),
                                          [](const Entry& e) { return e.target.Get() != nullptr; }));
}

AreaSpell::Entry* AreaSpell::Find(const Target& target) {
    for (Entry& e : _damageables) {
        if (e.target.Get() == &target) return &e;
    }
    return nullptr;
}

void AreaSpell::Poison(Target& target) {
    const AttackInfo* attack = Attack();
    if (attack != nullptr)
        target.TakeDamageOverTime(_poisonDuration, _poisonDamageInterval, *attack, _damageThreshold, _poisonMultiplier);
}

void AreaSpell::CommitSpell() {
    const AttackInfo* attack = Attack();
    if (attack == nullptr) return;
    // Hits may kill and so queue removals: walk a copy.
    std::vector<engine::Ref<Target>> inside;
    for (const Entry& e : _damageables)
        inside.push_back(e.target);
    for (const engine::Ref<Target>& ref : inside) {
        if (Target* target = ref.Get(); target != nullptr && target->IsViableTarget()) target->TakeDamage(*attack);
    }
}

void AreaSpell::OnUpdate() {
    for (const engine::Ref<Target>& gone : _targetsToRemove)
        std::erase_if(_damageables, [&](const Entry& e) { return e.colliders <= 0 && e.target == gone; });
    _targetsToRemove.clear();
    std::erase_if(_damageables, [](const Entry& e) { return e.target.Get() == nullptr; });

    if (_damageType == DamageType::DamageOverTime) {
        if (_damageTimer < _damageInterval) {
            _damageTimer += engine::Time::deltaTime();
        } else {
            _damageTimer = 0.0f;
            CommitSpell();
        }
        if (_applyPoisonDamage) {
            std::vector<engine::Ref<Target>> inside;
            for (const Entry& e : _damageables)
                inside.push_back(e.target);
            for (const engine::Ref<Target>& ref : inside) {
                Target* target = ref.Get();
                Entry* entry = target != nullptr ? Find(*target) : nullptr;
                if (entry == nullptr || entry->colliders <= 0) continue;
                entry->info.timeInArea += engine::Time::deltaTime();
                if (entry->info.timeInArea > _poisonStartTime) Poison(*target);
            }
        }
    }
    Spell::OnUpdate();
}

void AreaSpell::OnTriggerEnter(engine::Collider& other) {
    if (!_targetLayers.Contains(other.sceneObject().layer())) return;
    Target* target = other.sceneObject().GetComponent<Target>();
    if (target == nullptr) return;
    if (Entry* entry = Find(*target)) {
        // A one-time spell hits a target once per cast, however often it comes back.
        ++entry->colliders;
        return;
    }
    if (_damageType == DamageType::OneTime) {
        const AttackInfo* attack = Attack();
        if (attack != nullptr && target->IsViableTarget()) {
            target->TakeDamage(*attack);
            if (_applyPoisonDamage) Poison(*target);
        }
    }
    auto* movement = dynamic_cast<engine::Component*>(other.sceneObject().GetComponent<IMovementProvider>());
    _damageables.push_back(
        Entry{engine::Ref<Target>(target), BuffInfo{0.0f, engine::Ref<engine::Component>(movement)}, 1});
    target->Died.Add(this, &AreaSpell::OnTargetDied);
}

void AreaSpell::OnTriggerExit(engine::Collider& other) {
    if (_damageType != DamageType::DamageOverTime) return;
    if (!_targetLayers.Contains(other.sceneObject().layer())) return;
    Target* target = other.sceneObject().GetComponent<Target>();
    Entry* entry = target != nullptr ? Find(*target) : nullptr;
    if (entry == nullptr || entry->colliders <= 0) return;
    if (--entry->colliders > 0) return;
    Release(*target);
}

void AreaSpell::OnTargetDied(Target& target) {
    if (Entry* entry = Find(target)) entry->colliders = 0;
    Release(target);
}

void AreaSpell::Release(Target& target) {
    target.Died.Remove(this, &AreaSpell::OnTargetDied);
    _targetsToRemove.emplace_back(&target);
}

void AreaSpell::ClearTargets() {
    for (Entry& e : _damageables) {
        if (Target* target = e.target.Get()) target->Died.Remove(this, &AreaSpell::OnTargetDied);
    }
    _damageables.clear();
    _targetsToRemove.clear();
}

void AreaSpell::OnDisable() {
    // Back in the pool: no death of a former occupant may reach this spell any more.
    ClearTargets();
}

void AreaSpell::Reflect(engine::TypeBuilder<AreaSpell>& t) {
    t.Base<Spell>()
        .Field("_damageType", &AreaSpell::_damageType)
        .Field("_damageInterval", &AreaSpell::_damageInterval)
        .Field("_applyPoisonDamage", &AreaSpell::_applyPoisonDamage)
        .Field("_poisonStartTime", &AreaSpell::_poisonStartTime)
        .Field("_poisonDuration", &AreaSpell::_poisonDuration)
        .Field("_poisonDamageInterval", &AreaSpell::_poisonDamageInterval)
        .Field("_poisonMultiplier", &AreaSpell::_poisonMultiplier)
        .Field("_damageThreshold", &AreaSpell::_damageThreshold);
}

namespace {
const engine::EnumRegistrar<AreaSpell::DamageType> damageTypeRegistrar(
    "AreaSpellDamageType",
    {{"OneTime", AreaSpell::DamageType::OneTime}, {"DamageOverTime", AreaSpell::DamageType::DamageOverTime}});
const engine::TypeRegistrar<AreaSpell> registrar("AreaSpell");
}  // namespace

}  // namespace vexa
