// `BalloonLootAnimation`: a crate hanging from a balloon: it drops from the sky to land, shaking, and takes off the
// same way.
#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/ui/lootboxes/LootBoxAnimation.h"

namespace vexa {

class BalloonLootAnimation : public LootBoxAnimation {
public:
    void PlayEnableAnimation(const Callback& onStart, const Callback& onComplete) override;
    void PlayDisableAnimation(const Callback& onStart, const Callback& onComplete) override;

    // Already true while the balloon is still coming down, and false as soon as a take-off is
    // requested.
    bool isGrounded() const { return _isGrounded; }

    static void Reflect(engine::TypeBuilder<BalloonLootAnimation>& t);

private:
    // Needs a live _balloonTransform, which it dereferences without a test; `onArrived` may be
    // empty.
    void Fly(float toHeight, const engine::AnimationCurve& moveCurve, const engine::AnimationCurve& shakeCurve,
             Callback onArrived);
    void KillTweens();

    engine::Ref<engine::Transform> _balloonTransform;
    engine::Ref<engine::ParticleSystem> _landingParticles;
    // The height at which a landing ends: it goes to MoveY as the target and isn't added to
    // another height.
    float _landingOffset = 0.0f;
    // Holds for both directions, whatever distance is left to fly.
    float _animationDuration = 5.0f;
    float _balloonStartHeight = 10.0f;
    engine::AnimationCurve _landingCurve;
    engine::AnimationCurve _takeOffCurve;
    engine::AnimationCurve _shakeInCurve;
    engine::AnimationCurve _shakeOutCurve;
    float _shakeAngle = 25.0f;
    int _shakeFrequency = 5;
    float _shakeRandomness = 90.0f;
    // Both tweens are kept as members so that a new request can stop the flight in progress.
    engine::Tween _animTween;
    engine::Tween _shakeTween;
    bool _isGrounded = false;
};

}  // namespace vexa
