// `Target`: the one combat model: everything that can be hit and killed (units, breakables, camps, eggs). Damage
// sources hand their hits to `TakeDamage`; health bars, loot droppers and hit reactions follow its events.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/actors/bars/IHealthOwner.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/actors/targets/IDamageReceiver.h"
#include "game/actors/targets/ITargetable.h"
#include "game/actors/targets/TargetPriority.h"

namespace engine {
class Collider;
}

namespace vexa {

class Healthbar;
class IAttackInfoProvider;

class Target : public engine::Component, public IHealthOwner, public IDamageReceiver, public ITargetable {
public:
    // `HealthChanged(int)` (the change asked for, before clamping) and `DamageReceived(hit)` come with the
    // interfaces.
    engine::Event<> BecameTargeted;
    // Raised with the target when a hit leaves it no health.
    engine::Event<Target&> Died;

    vexa::TargetPriority TargetPriority() const { return _priority; }
    int CurrentHealth() const override { return _health; }
    // Each kind of target gives its own; a target with none is never alive.
    int MaxHealth() const override { return 0; }
    virtual bool IsAlive() const { return _health > 0; }
    virtual bool IsActive() const { return _isActive; }
    bool CanReceiveDamage() const override { return IsActive() && IsAlive(); }
    bool IsViableTarget() const { return IsAlive() && IsActive(); }
    bool IsPoisoned() const override { return _isPoisoned; }
    // The colour of the floating damage numbers shown on this target.
    virtual engine::Color DamageColor() const;
    engine::Collider* Collider() const { return _collider.Get(); }
    // The collider's radius; -1 (with a warning) without a supported collider.
    float Radius() const;

    // Hits on a dead, inactive or invincible target are dropped. A hit that leaves no health stops the poison,
    // raises `Died`, then calls `OnDeath`.
    virtual void TakeDamage(const IAttackInfoProvider& attack);
    // Poisons: a hit of `attack`'s damage × `damageModifier` at once and every `interval` seconds of game time
    // until `duration` is used up or health is down to `damageThreshold`. Only one poison runs at a time.
    void TakeDamageOverTime(float duration, float interval, const IAttackInfoProvider& attack, int damageThreshold,
                            float damageModifier);
    void StopDamageOverTime();
    // Clamped to 0..MaxHealth; raises `HealthChanged(value)` and never `Died`.
    void ModifyHealth(int value);
    // Full health, and the health bar bound to this target.
    virtual void InitHealth();
    virtual void ToggleActive(bool active) { _isActive = active; }
    void ToggleInvincible(bool isInvincible) { _isInvincible = isInvincible; }
    // An agent's target search picked this one.
    void OnBecameTargeted() { BecameTargeted.Raise(); }
    void InvokeDamageReceived(const IAttackInfoProvider& attack) { DamageReceived.Raise(attack); }
    // A copy of the last hit that got through; null before the first.
    const IAttackInfoProvider* GetLastAttacker() const { return _lastAttacker ? &*_lastAttacker : nullptr; }
    // The point of the collider nearest `from` (the target's position without a collider).
    engine::Vector3 ClosestPoint(engine::Vector3 from) const override;
    // Range tests measure to the collider's surface.
    float GetSqrDistance(engine::Vector3 from) const;
    // Fills the authored references: the collider beside the target and the first health bar below it.
    virtual void CollectComponents();

    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<Target>& t);

protected:
    virtual void OnDeath(const IAttackInfoProvider&) {}
    // Asks the navigation to re-read the collider's bounds, grown by 1 in every dimension, after `delay` seconds;
    // nothing without a path-finding instance or a collider.
    void RecalculateGraphsOverCollider(float delay) const;
    vexa::Target* TargetableTarget() const override { return const_cast<vexa::Target*>(this); }

    vexa::TargetPriority _priority = vexa::TargetPriority::Medium;
    engine::Ref<vexa::Healthbar> _healthbar;
    engine::Ref<engine::Collider> _collider;

private:
    void ShowDamageNumber(int amount, bool special);
    engine::Routine Poison(AttackInfo attack, float duration, float interval, int damageThreshold,
                           std::uint64_t generation);

    // A copy: the attacker (a trap, a pooled spell) may be gone long before anyone asks.
    std::optional<AttackInfo> _lastAttacker;
    int _health = 0;
    bool _isActive = false;
    bool _isInvincible = false;
    bool _isPoisoned = false;
    engine::RoutineHandle _poisonRoutine;
    // Tells a poison routine that it was stopped while one of its own hits ran.
    std::uint64_t _poisonGeneration = 0;
};

}  // namespace vexa
