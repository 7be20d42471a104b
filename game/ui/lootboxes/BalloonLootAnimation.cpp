/*
 * Moves the crate vertically between its start height and its landing height while a second tween
 * shakes its rotation. A flight in either direction sets the grounded flag first and then gives
 * Fly the target height, the two curves and the step to run on arrival. The flag therefore tells
 * which direction was last asked for, not where the balloon is. Without a balloon transform the
 * callbacks run at once and nothing moves.
 */
#include "game/ui/lootboxes/BalloonLootAnimation.h"

#include <utility>

#include "engine/reflect/Reflect.h"
#include "engine/tween/TransformTweens.h"

namespace vexa {

void BalloonLootAnimation::KillTweens() {
    _animTween.Kill();
    _shakeTween.Kill();
}

void BalloonLootAnimation::PlayEnableAnimation(const Callback& onStart, const Callback& onComplete) {
    KillTweens();
    if (onStart) onStart();
    if (_isGrounded) {
        if (onComplete) onComplete();
        return;
    }
    _isGrounded = true;
    engine::Transform* balloon = _balloonTransform.Get();
    if (balloon == nullptr) {
        if (onComplete) onComplete();
        return;
    }
    engine::Vector3 position = balloon->position();
    // Only the height is replaced, so the crate lands at the x and z it already has, and a drop
    // starts from the full height even after a take-off that was cut short.
    position.y = _balloonStartHeight;
    balloon->SetPosition(position);
    // The arrival callback holds its own reference and doesn't capture this, so it needs nothing
    // from the component, and particles that are gone are skipped.
    engine::Ref<engine::ParticleSystem> particles = _landingParticles;
    Fly(_landingOffset, _landingCurve, _shakeInCurve, [particles, onComplete] {
        if (engine::ParticleSystem* landing = particles.Get()) landing->Play();
        if (onComplete) onComplete();
    });
}

void BalloonLootAnimation::PlayDisableAnimation(const Callback& onStart, const Callback& onComplete) {
    if (onStart) onStart();
    KillTweens();
    _isGrounded = false;
    if (_balloonTransform.Get() == nullptr) {
        if (onComplete) onComplete();
        return;
    }
    // Starts from wherever the balloon is: a take-off that interrupts a landing at height 4, with
    // a start height of 10, rises the remaining 6 over the full duration.
    Fly(_balloonStartHeight, _takeOffCurve, _shakeOutCurve, onComplete);
}

void BalloonLootAnimation::Fly(float toHeight, const engine::AnimationCurve& moveCurve,
                               const engine::AnimationCurve& shakeCurve, Callback onArrived) {
    engine::Transform& balloon = *_balloonTransform.Get();
    _animTween = engine::TransformTweens::MoveY(balloon, toHeight, _animationDuration);
    // An unauthored curve would hold the balloon still (an empty curve is 0 throughout).
    if (moveCurve.length() > 0) _animTween.SetEase(moveCurve);
    // Arrival depends on the move tween alone; the shake gets the same duration and reports
    // nothing.
    _animTween.OnComplete([onArrived = std::move(onArrived)] {
        if (onArrived) onArrived();
    });
    // The angle is given for X and Z only, so the crate sways without being turned about its
    // vertical axis.
    _shakeTween = engine::TransformTweens::ShakeRotation(balloon, _animationDuration,
                                                         engine::Vector3(_shakeAngle, 0.0f, _shakeAngle),
                                                         _shakeFrequency, _shakeRandomness, false);
    if (shakeCurve.length() > 0) _shakeTween.SetEase(shakeCurve);
}

void BalloonLootAnimation::Reflect(engine::TypeBuilder<BalloonLootAnimation>& t) {
    t.Base<LootBoxAnimation>()
        .Field("_balloonTransform", &BalloonLootAnimation::_balloonTransform)
        .Field("_landingParticles", &BalloonLootAnimation::_landingParticles)
        .Field("_landingOffset", &BalloonLootAnimation::_landingOffset)
        .Field("_animationDuration", &BalloonLootAnimation::_animationDuration)
        .Field("_balloonStartHeight", &BalloonLootAnimation::_balloonStartHeight)
        .Field("_landingCurve", &BalloonLootAnimation::_landingCurve)
        .Field("_takeOffCurve", &BalloonLootAnimation::_takeOffCurve)
        .Field("_shakeInCurve", &BalloonLootAnimation::_shakeInCurve)
        .Field("_shakeOutCurve", &BalloonLootAnimation::_shakeOutCurve)
        .Field("_shakeAngle", &BalloonLootAnimation::_shakeAngle)
        .Field("_shakeFrequency", &BalloonLootAnimation::_shakeFrequency)
        .Field("_shakeRandomness", &BalloonLootAnimation::_shakeRandomness);
}

namespace {
const engine::TypeRegistrar<BalloonLootAnimation> registrar("BalloonLootAnimation");
}

}  // namespace vexa
