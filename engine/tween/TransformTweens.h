// Tweens of a transform's position, scale and rotation, and its punches and shakes. Each is bound to the
// transform, so Tweens::Kill(&transform) reaches it and it stops once the transform's object is destroyed.
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

class TransformTweens {
public:
    static Tween Move(Transform& transform, const Vector3& position, float duration);
    static Tween MoveY(Transform& transform, float y, float duration);
    static Tween LocalMove(Transform& transform, const Vector3& localPosition, float duration);
    static Tween Scale(Transform& transform, const Vector3& localScale, float duration);
    // All three axes to `scale`; a scalar From suits it too (`.From(0.0f)`).
    static Tween Scale(Transform& transform, float scale, float duration);
    // Rotations take the shortest way round.
    static Tween Rotate(Transform& transform, const Quaternion& rotation, float duration);
    static Tween LocalRotate(Transform& transform, const Quaternion& localRotation, float duration);
    // Euler angles in degrees (z, then x, then y), still the shortest way.
    static Tween LocalRotate(Transform& transform, const Vector3& localEulerDegrees, float duration);

    static Tween PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
    static Tween PunchPosition(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    // `punch` in Euler degrees about the local axes.
    static Tween PunchRotation(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    static Tween ShakePosition(Transform& transform, float duration, const Vector3& strength, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    // `strength` in Euler degrees about the local axes.
    static Tween ShakeRotation(Transform& transform, float duration, const Vector3& strength, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeScale(Transform& transform, float duration, const Vector3& strength, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true);
};

}  // namespace engine
