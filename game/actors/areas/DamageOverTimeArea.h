// `DamageOverTimeArea`: a short-lived ground area (a fire or poison puddle) that hurts the targets of its layers
// standing in it at a fixed interval and poisons those that stay long enough.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/actors/areas/AreaOccupants.h"
#include "game/actors/areas/BuffInfo.h"
#include "game/actors/targets/IAttackInfoProvider.h"

namespace vexa {

class Target;

class DamageOverTimeArea : public engine::Component, public IAttackInfoProvider {
public:
    // An instance of `areaTemplate` from the game's pool, placed at `position` (on the ground when the template
    // says so) and hitting `layersToTarget` when that is not empty. Null without a template or pools.
    static DamageOverTimeArea* Create(DamageOverTimeArea* areaTemplate, engine::Vector3 position,
                                      engine::LayerMask layersToTarget);

    int Damage() const override { return _damage; }
    float DamageMultiplier() const override { return 1.0f; }
    engine::Transform* Transform() const override { return &transform(); }

    engine::LayerMask LayersToTarget() const { return _layersToTarget; }
    // The targets standing in the area now.
    int TargetCount() const;
    // Null when the target is not in the area.
    const BuffInfo* GetBuffInfo(const Target& target) const;

    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<DamageOverTimeArea>& t);

private:
    void Init(DamageOverTimeArea& areaTemplate, engine::LayerMask layersToTarget);
    void End();

    float _duration = 3.0f;
    float _damageInterval = 0.5f;
    int _damage = 1;
    engine::LayerMask _layersToTarget;
    bool _atGroundLevel = true;
    bool _applyPoisonDamage = false;
    float _poisonStartTime = 1.0f;
    float _poisonDuration = 1.0f;
    float _poisonDamageInterval = 1.0f;
    float _poisonMultiplier = 0.5f;
    int _damageThreshold = 1;

    engine::Ref<DamageOverTimeArea> _templateRef;
    float _durationTimer = 0.0f;
    float _damageTimer = 0.0f;
    AreaOccupants _damageables;
    bool _initialized = false;
};

}  // namespace vexa
