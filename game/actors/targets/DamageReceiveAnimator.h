// `DamageReceiveAnimator`: plays a hit clip on an additive, masked layer of its character whenever its target is hit.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class AnimationLayer;
class AnimationPlayer;
class AnimationState;
class AvatarMask;
}  // namespace engine

namespace vexa {

class Animation;
class IAttackInfoProvider;
class Target;

class DamageReceiveAnimator : public engine::Component {
public:
    // The characters' layer of additive hit reactions.
    static constexpr int kHitLayer = 3;
    static constexpr float kFadeOutDuration = 0.2f;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<DamageReceiveAnimator>& t);

private:
    void OnHit(const IAttackInfoProvider& attack);

    engine::Ref<Animation> _hitAnimation;
    engine::Ref<engine::AvatarMask> _mask;
    engine::Ref<Target> _target;
    engine::Ref<engine::AnimationPlayer> _animationPlayer;
    engine::AnimationLayer* _hitLayer = nullptr;
    engine::AnimationState* _state = nullptr;
    bool _initialized = false;
};

}  // namespace vexa
