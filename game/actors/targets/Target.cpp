/*
 * Runs the life of a target from full health to death. `InitHealth` must come first, since health
 * starts at 0 and hits on a dead target are dropped; `ToggleActive(true)` is needed too unless a
 * kind overrides `IsActive`. Direct hits and poison ticks both go through `TakeDamage`, which
 * changes health, raises the events and ends in `OnDeath`. A poison is a routine tied to a
 * generation number, and stopping it raises that number.
 */
#include "game/actors/targets/Target.h"

#include <algorithm>
#include <string>

#include "engine/core/Saturating.h"
#include "engine/core/Transform.h"
#include "engine/nav/Pathfinder.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/WorldText.h"
#include "framework/utils/Extensions.h"
#include "framework/utils/Random.h"
#include "game/actors/bars/Healthbar.h"
#include "game/actors/targets/IAttackInfoProvider.h"
#include "game/core/services/The.h"
#include "game/core/ui/FloatingWorldTextsManager.h"
#include "game/core/utils/Colors.h"

namespace vexa {
namespace {

// Damage × multiplier in single precision as authored, widened and rounded half to even. Saturated, so the
// largest hit ("destroy on load" deals int max) stays the largest hit instead of wrapping.
int DamageAmount(const IAttackInfoProvider& attack) {
    // Damage 3 at multiplier 1.5 gives 4.5 and so 4; damage 5 gives 7.5 and so 8.
    return engine::math::RoundToInt(static_cast<float>(attack.Damage()) * attack.DamageMultiplier());
}

}  // namespace

engine::Color Target::DamageColor() const {
    return Colors::defaultDamageColor;
}

float Target::Radius() const {
    return Extensions::GetRadius(_collider.Get());
}

void Target::TakeDamage(const IAttackInfoProvider& attack) {
    if (_isInvincible || !IsAlive() || !IsActive()) return;
    // A hit of damage 0 skips health and the number, but is still kept as the last attacker and
    // reported to listeners.
    if (attack.Damage() != 0) {
        const int amount = DamageAmount(attack);
        ModifyHealth(engine::Saturating::Subtract(0, amount));
        ShowDamageNumber(amount, attack.DamageMultiplier() > 1.0f);
    }
    // Stored before the event, so listeners can already ask `GetLastAttacker` about this hit.
    _lastAttacker.emplace(attack.Damage(), attack.Transform(), attack.DamageMultiplier());
    // Listeners see the new health: loot droppers work out their step from it.
    DamageReceived.Raise(attack);
    if (IsAlive()) return;
    // Done before `Died`, so its listeners find `IsPoisoned` false.
    StopDamageOverTime();
    Died.Raise(*this);
    OnDeath(attack);
}

void Target::ShowDamageNumber(int amount, bool special) {
    FloatingWorldTextsManager* texts = The::TryFloatingWorldText();
    if (texts == nullptr) return;
    // With a radius of 2 the number appears 2.5 above the position and up to 1 to the side, so
    // numbers in quick succession spread out.
    const float r = Radius();
    const engine::Vector3 position =
        transform().position() + engine::Vector3(Random::Range(0.0f, r * 0.5f), r + 0.5f, 0.0f);
    engine::WorldText* text = texts->Spawn(
        std::to_string(amount), special ? Colors::specialAttackDamageColor : DamageColor(), position, 2.0f, 2.0f);
    if (text != nullptr) text->transform().SetLocalScale(engine::Vector3(special ? 1.2f : 1.0f));
}

void Target::TakeDamageOverTime(float duration, float interval, const IAttackInfoProvider& attack, int damageThreshold,
                                float damageModifier) {
    // Health equal to the threshold passes here, but the loop in `Poison` then deals no hit.
    if (_isPoisoned || !IsAlive() || !IsActive() || attack.Damage() == 0 || _health < damageThreshold) return;
    _isPoisoned = true;
    const std::uint64_t generation = ++_poisonGeneration;
    // `damageModifier` takes the place of the attack's own multiplier. The hit is copied because
    // the routine outlives this call.
    const engine::RoutineHandle handle =
        StartRoutine(Poison(AttackInfo(attack.Damage(), attack.Transform(), damageModifier), duration, interval,
                            damageThreshold, generation));
    // The first tick ran inside StartRoutine and may already have ended the poison (or the target).
    if (!handle) {
        _isPoisoned = false;
    } else if (_isPoisoned && _poisonGeneration == generation) {
        _poisonRoutine = handle;
    }
}

engine::Routine Target::Poison(AttackInfo attack, float duration, float interval, int damageThreshold,
                               std::uint64_t generation) {
    float elapsed = 0.0f;
    // A duration of 2.5 with an interval of 1 hits at 0, 1 and 2 seconds, and the poison reads as
    // running until 3.
    while (elapsed < duration && _health > damageThreshold) {
        TakeDamage(attack);
        if (!_isPoisoned || _poisonGeneration != generation) co_return;  // stopped by its own hit
        co_await engine::WaitSeconds(interval);
        elapsed += interval;
    }
    // A newer poison may own the shared state by now, so an outdated routine leaves it alone.
    if (_poisonGeneration != generation) co_return;
    _isPoisoned = false;
    _poisonRoutine = {};
}

void Target::StopDamageOverTime() {
    // During the first tick `_poisonRoutine` is not yet set, so only the new generation tells that
    // routine to end.
    ++_poisonGeneration;
    if (_poisonRoutine) StopRoutine(_poisonRoutine);
    _poisonRoutine = {};
    _isPoisoned = false;
}

void Target::ModifyHealth(int value) {
    // Summed in 64 bits so that a health near the int maximum cannot overflow. Health 30 with a
    // change of -50 becomes 0, and listeners get -50. The inner `max` keeps the upper bound from
    // falling below the lower one, which `clamp` requires.
    const long long next = static_cast<long long>(_health) + value;
    _health = static_cast<int>(std::clamp<long long>(next, 0, std::max(MaxHealth(), 0)));
    HealthChanged.Raise(value);
}

void Target::InitHealth() {
    // Set directly, without raising `HealthChanged`.
    _health = MaxHealth();
    if (Healthbar* bar = _healthbar.Get()) bar->Init(this);
}

engine::Vector3 Target::ClosestPoint(engine::Vector3 from) const {
    const engine::Collider* collider = _collider.Get();
    return collider != nullptr ? collider->ClosestPoint(from) : transform().position();
}

float Target::GetSqrDistance(engine::Vector3 from) const {
    const engine::Vector3 d = from - ClosestPoint(from);
    // Compare with a squared range: a reach of 5 means 25 here.
    return glm::dot(d, d);
}

void Target::RecalculateGraphsOverCollider(float delay) const {
    engine::Pathfinder* pathfinder = engine::Pathfinder::Instance();
    const engine::Collider* collider = _collider.Get();
    if (pathfinder == nullptr || collider == nullptr) return;
    engine::Bounds bounds = collider->bounds();
    // Extents are half sizes, so a box 2 wide is re-read as 3 wide.
    bounds.extents += engine::Vector3(0.5f);
    pathfinder->UpdateGraphs(bounds, delay);
}

void Target::CollectComponents() {
    _collider = engine::Ref<engine::Collider>(GetComponent<engine::Collider>());
    _healthbar = engine::Ref<Healthbar>(GetComponentInChildren<Healthbar>(true));
}

void Target::OnDisable() {
    // A deactivated object loses its routines; the poison must not read as running afterwards.
    if (_isPoisoned) StopDamageOverTime();
}

void Target::Reflect(engine::TypeBuilder<Target>& t) {
    t.Field("_priority", &Target::_priority)
        .Field("_healthbar", &Target::_healthbar)
        .Field("_collider", &Target::_collider)
        .Method("ToggleInvincible", &Target::ToggleInvincible)
        .Method("ToggleActive", &Target::ToggleActive)
        .Method("StopDamageOverTime", &Target::StopDamageOverTime);
}

namespace {
const engine::EnumRegistrar<TargetPriority> priorityRegistrar("TargetPriority", {{"Low", TargetPriority::Low},
                                                                                 {"Medium", TargetPriority::Medium},
                                                                                 {"High", TargetPriority::High}});
const engine::TypeRegistrar<Target> registrar("Target");
}  // namespace

}  // namespace vexa
