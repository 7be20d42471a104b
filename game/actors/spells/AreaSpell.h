// `AreaSpell`: a spell that hurts the targets of its layers inside its trigger, once per cast or at an interval,
// and may poison them.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/actors/areas/BuffInfo.h"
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
    struct Entry {
        engine::Ref<Target> target;
        BuffInfo info;
        // Colliders of the target inside: leaving with one while another stays is not leaving.
        int colliders = 0;
    };

    Entry* Find(const Target& target);
    void Poison(Target& target);
    void Release(Target& target);
    void OnTargetDied(Target& target);
    void ClearTargets();

    DamageType _damageType = DamageType::OneTime;
    float _damageInterval = 0.0f;
    bool _applyPoisonDamage = false;
    float _poisonStartTime = 1.0f;
    float _poisonDuration = 1.0f;
    float _poisonDamageInterval = 1.0f;
    float _poisonMultiplier = 0.5f;
    int _damageThreshold = 1;
    std::vector<Entry> _damageables;
    std::vector<engine::Ref<Target>> _targetsToRemove;
    engine::LayerMask _targetLayers;
    float _damageTimer = 0.0f;
};

}  // namespace vexa
