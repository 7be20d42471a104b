/*
 * Tracks the targets inside a trigger and turns their presence into damage and poison. `Init`
 * resets the state for a cast, trigger events fill `_damageables`, and `OnUpdate` works on that
 * set before it runs the base lifetime step. One-time damage is dealt on entry, while damage over
 * time goes through `CommitSpell` at intervals. The set is cleared both at `Init` and on
 * disabling, because the same pooled object serves many casts.
 */
#include "game/actors/spells/AreaSpell.h"

#include <vector>

#include "engine/core/Time.h"
#include "engine/reflect/EnumRegistrar.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/targets/Target.h"

namespace vexa {

void AreaSpell::Init(const IAttackInfoProvider& attack, engine::LayerMask layers) {
    Spell::Init(attack, layers);
    _targetLayers = layers;
    AreaOccupants::TouchOnly(sceneObject(), layers);
    // Starting from zero puts the first interval hit a full interval after the cast instead of at
    // once.
    _damageTimer = 0.0f;
    // Unsubscribing here keeps an earlier cast's targets from reaching this one when they die.
    _damageables.Clear();
}

int AreaSpell::TargetCount() const {
    return _damageables.Count();
}

// Shared by both damage types: called straight after the entry hit for a one-time spell, and from
// the time-inside callback for damage over time. Without a stored hit it does nothing.
void AreaSpell::Poison(Target& target) {
    const AttackInfo* attack = Attack();
    if (attack != nullptr)
        target.TakeDamageOverTime(_poisonDuration, _poisonDamageInterval, *attack, _damageThreshold, _poisonMultiplier);
}

void AreaSpell::CommitSpell() {
    const AttackInfo* attack = Attack();
    if (attack == nullptr) return;
    for (const engine::Ref<Target>& ref : _damageables.Inside()) {
        // A reference may be empty or its target no longer viable while it is still in the set, so
        // both are tested at the moment of the hit.
        if (Target* target = ref.Get(); target != nullptr && target->IsViableTarget()) target->TakeDamage(*attack);
    }
}

void AreaSpell::OnUpdate() {
    _damageables.RemoveLeft();
    if (_damageType == DamageType::DamageOverTime) {
        // The hit falls on the first update that finds the timer at or past the interval, and that
        // update adds no time. With an interval of 0.5 and frames of 0.2 the timer reads 0.2, 0.4
        // and 0.6, and the fourth update hits and resets it. An interval of 0 hits on every
        // update.
        if (_damageTimer < _damageInterval) {
            _damageTimer += engine::Time::deltaTime();
        } else {
            _damageTimer = 0.0f;
            CommitSpell();
        }
        // Poison depends on the time a target has spent inside, which is counted apart from the
        // shared hit timer.
        if (_applyPoisonDamage)
            _damageables.AddTimeInside(engine::Time::deltaTime(), _poisonStartTime,
                                       [this](Target& target) { Poison(target); });
    }
    // Comes last because the base step can end the spell and send it back to its pool; this
    // frame's damage is dealt by then.
    Spell::OnUpdate();
}

void AreaSpell::OnTriggerEnter(engine::Collider& other) {
    Target* target = AreaOccupants::TargetOn(other, _targetLayers);
    // A one-time spell hits a target once per cast: it never leaves before it dies, however often it comes back.
    if (target == nullptr || !_damageables.Enter(*target, other) || _damageType != DamageType::OneTime) return;
    const AttackInfo* attack = Attack();
    if (attack != nullptr && target->IsViableTarget()) {
        target->TakeDamage(*attack);
        // The poison follows the hit directly here; `_poisonStartTime` matters just for damage
        // over time.
        if (_applyPoisonDamage) Poison(*target);
    }
}

void AreaSpell::OnTriggerExit(engine::Collider& other) {
    // Dropping a one-time target on exit would make its return count as a new entry and hurt it
    // again.
    if (_damageType != DamageType::DamageOverTime) return;
    if (Target* target = AreaOccupants::TargetOn(other, _targetLayers)) _damageables.Exit(*target);
}

void AreaSpell::OnDisable() {
    // Back in the pool: no death of a former occupant may reach this spell any more.
    _damageables.Clear();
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
