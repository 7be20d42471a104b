// `AreaSpell`: a spell that hurts the targets of its layers inside its trigger, once per cast or at an interval,
// and may poison them.
#pragma once

#include "game/actors/areas/AreaOccupants.h"
#include "game/actors/spells/Spell.h"

namespace vexa {

class Target;

class AreaSpell : public Spell {
public:
    enum class DamageType : int { OneTime = 0, DamageOverTime = 1 };

    void Init(const IAttackInfoProvider& attackInfoProvider, engine::LayerMask layersToTarget) override;
    // Every target in the area that is alive and active takes the caster's hit.
    void CommitSpell() override;
    void OnUpdate() override;

    // The targets the spell holds now (for a one-time spell, every one it has hit this cast and that lives).
    int TargetCount() const;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<AreaSpell>& t);

private:
    void Poison(Target& target);

    DamageType _damageType = DamageType::OneTime;
    float _damageInterval = 0.0f;
    bool _applyPoisonDamage = false;
    float _poisonStartTime = 1.0f;
    float _poisonDuration = 1.0f;
    float _poisonDamageInterval = 1.0f;
    float _poisonMultiplier = 0.5f;
    int _damageThreshold = 1;
    AreaOccupants _damageables;
    engine::LayerMask _targetLayers;
    float _damageTimer = 0.0f;
};

}  // namespace vexa
