// `TriggerTrap`: a one-shot trap: the first collider of its layers to step in sets it off; after its delay it hurts
// every viable target in its radius once, plays its effect and removes itself.
#pragma once

#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/actors/targets/IAttackInfoProvider.h"

namespace engine {
class SceneObject;
}

namespace vexa {

class AttackIndicator;
class SoundEffect;
class TrapVisual;

class TriggerTrap : public engine::Component, public IAttackInfoProvider {
public:
    int Damage() const override { return _damage; }
    float DamageMultiplier() const override { return 1.0f; }
    engine::Transform* Transform() const override { return &transform(); }

    bool IsTriggered() const { return _isTriggered; }

    void OnTriggerEnter(engine::Collider& other) override;

    static void Reflect(engine::TypeBuilder<TriggerTrap>& t);

private:
    engine::Routine Fire();
    void DamageTargets();
    void PlayDamageEffects();

    float _damageRadius = 1.0f;
    float _trapDelay = 1.0f;
    int _damage = 0;
    int _targetLayers = 0;
    engine::Ref<engine::Template> _damageVfx;
    engine::Ref<engine::Template> _trapIndicator;
    engine::Ref<engine::SceneObject> _triggerVisual;
    std::vector<engine::Ref<TrapVisual>> _trapVisuals;
    engine::Ref<SoundEffect> _triggerSoundEffect;
    bool _isTriggered = false;
    engine::Ref<AttackIndicator> _indicator;
};

}  // namespace vexa
