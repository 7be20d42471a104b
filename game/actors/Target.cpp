/*
 * Applies hits to a target's health through `ModifyHealth` and raises the events in a fixed order:
 * `HealthChanged`, `DamageReceived` and, on death, `Died` before `OnDeath`.
 */
#include "game/actors/Target.h"

#include <algorithm>
#include <limits>

#include "engine/core/Math.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/IAttackInfoProvider.h"

namespace vexa {

void Target::TakeDamage(const IAttackInfoProvider& attack) {
    if (_isInvincible || !IsAlive() || !IsActive()) return;
    if (attack.Damage() != 0) {
        // Single precision as authored; saturated, so the largest hit cannot wrap round to a heal.
        const int amount = engine::math::RoundToInt(static_cast<float>(attack.Damage()) * attack.DamageMultiplier());
        ModifyHealth(amount == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -amount);
    }
    // A hit of 0 damage skips the health change but is still announced here.
    DamageReceived.Raise(attack);
    if (IsAlive()) return;
    Died.Raise(*this);
    OnDeath(attack);
}

void Target::ModifyHealth(int value) {
    // Summed in 64 bits so that it cannot overflow before the clamp: 10 health and -30 give -20,
    // stored as 0, while listeners get -30.
    const long long next = static_cast<long long>(_health) + value;
    _health = static_cast<int>(std::clamp<long long>(next, 0, std::max(MaxHealth(), 0)));
    HealthChanged.Raise(value);
}

void Target::InitHealth() {
    _health = MaxHealth();
}

void Target::Reflect(engine::TypeBuilder<Target>&) {}

namespace {
const engine::TypeRegistrar<Target> registrar("Target");
}

}  // namespace vexa
