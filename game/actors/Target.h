// `Target`: the base of everything attacks can choose (units and breakables): what markers point at and what dies.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class IAttackInfoProvider;

class Target : public engine::Component {
public:
    // Raised with the health change asked for, before clamping.
    engine::Event<int> HealthChanged;
    engine::Event<const IAttackInfoProvider&> DamageReceived;
    // Raised with the target when it has no health left.
    engine::Event<Target&> Died;

    int CurrentHealth() const { return _health; }
    // Each kind of target gives its own; none is alive at 0.
    virtual int MaxHealth() const { return 0; }
    virtual bool IsAlive() const { return _health > 0; }
    virtual bool IsActive() const { return _isActive; }
    virtual bool CanReceiveDamage() const { return IsActive() && IsAlive(); }
    bool IsViableTarget() const { return IsAlive() && IsActive(); }

    // Hits on a dead, inactive or invincible target are dropped. A hit that leaves no health raises `Died`, then
    // calls `OnDeath`.
    virtual void TakeDamage(const IAttackInfoProvider& attack);
    // Clamped to 0..MaxHealth; never raises `Died`.
    void ModifyHealth(int value);
    virtual void InitHealth();
    virtual void ToggleActive(bool active) { _isActive = active; }
    void ToggleInvincible(bool isInvincible) { _isInvincible = isInvincible; }

    static void Reflect(engine::TypeBuilder<Target>& t);

protected:
    virtual void OnDeath(const IAttackInfoProvider&) {}

private:
    int _health = 0;
    bool _isActive = false;
    bool _isInvincible = false;
};

}  // namespace vexa
