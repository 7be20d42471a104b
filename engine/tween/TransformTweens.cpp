/*
 * Builds tweens on a transform by pairing a closure that reads one property with a closure that
 * writes it back. Moves, scales and rotations towards an end value go through Bound to Tweens::To;
 * punches and shakes have no end value, so they use the Read and Write helpers instead. The
 * closures hold a Ref because they run long after the call that made them has returned. Each
 * handle gets the transform as its target before it is returned.
 */
#include "engine/tween/TransformTweens.h"

#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/VibrationTweener.h"

namespace engine {
namespace {

// The module never calls these once the transform is gone (the tween is bound to it); the Ref keeps them honest
// all the same.
template <class Get, class Set>
Tween Bound(Transform& transform, Get get, Set set, auto end, float duration) {
    // Copied into both closures below. Capturing `transform` itself by reference would leave them
    // dangling if it were destroyed first.
    const Ref<Transform> ref(transform);
    // The dereference inside decltype is never evaluated; it only names the getter's type, so an
    // empty ref yields a value-initialised result, 0.0f in the case of MoveY.
    return Tweens::To([ref, get] { return ref ? get(*ref.Get()) : decltype(get(*ref.Get())){}; },
                      [ref, set](const auto& v) {
                          if (Transform* t = ref.Get()) set(*t, v);
                      },
                      end, duration)
        .SetTarget(&transform);
}

std::function<Vector3()> ReadLocalPosition(const Ref<Transform>& ref) {
    return [ref] { return ref ? ref.Get()->localPosition() : Vector3(0.0f); };
}
std::function<void(const Vector3&)> WriteLocalPosition(const Ref<Transform>& ref) {
    return [ref](const Vector3& v) {
        if (Transform* t = ref.Get()) t->SetLocalPosition(v);
    };
}
// Falls back to one, the neutral scale, where the position reader falls back to zero.
std::function<Vector3()> ReadLocalScale(const Ref<Transform>& ref) {
    return [ref] { return ref ? ref.Get()->localScale() : Vector3(1.0f); };
}
std::function<void(const Vector3&)> WriteLocalScale(const Ref<Transform>& ref) {
    return [ref](const Vector3& v) {
        if (Transform* t = ref.Get()) t->SetLocalScale(v);
    };
}
std::function<Quaternion()> ReadLocalRotation(const Ref<Transform>& ref) {
    return [ref] { return ref ? ref.Get()->localRotation() : Quaternion(1.0f, 0.0f, 0.0f, 0.0f); };
}
std::function<void(const Quaternion&)> WriteLocalRotation(const Ref<Transform>& ref) {
    return [ref](const Quaternion& q) {
        if (Transform* t = ref.Get()) t->SetLocalRotation(q);
    };
}

}  // namespace

Tween TransformTweens::Move(Transform& transform, const Vector3& position, float duration) {
    return Bound(
        transform, [](Transform& t) { return t.position(); }, [](Transform& t, const Vector3& v) { t.SetPosition(v); },
        position, duration);
}

Tween TransformTweens::MoveY(Transform& transform, float y, float duration) {
    return Bound(
        transform, [](Transform& t) { return t.position().y; },
        [](Transform& t, float v) {
            // Re-reads the whole position on each write and replaces y alone, so other code may
            // drive x and z meanwhile. With the transform at (1, 0, 3) and x moved to 2 halfway,
            // the next write is (2, y, 3), not (1, y, 3).
            Vector3 p = t.position();
            p.y = v;
            t.SetPosition(p);
        },
        y, duration);
}

Tween TransformTweens::LocalMove(Transform& transform, const Vector3& localPosition, float duration) {
    return Bound(
        transform, [](Transform& t) { return t.localPosition(); },
        [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); }, localPosition, duration);
}

Tween TransformTweens::Scale(Transform& transform, const Vector3& localScale, float duration) {
    return Bound(
        transform, [](Transform& t) { return t.localScale(); },
        [](Transform& t, const Vector3& v) { t.SetLocalScale(v); }, localScale, duration);
}

// Widens the scalar, 2 becoming (2, 2, 2), and uses the overload above, so the tween's value is a
// Vector3 and not a float.
Tween TransformTweens::Scale(Transform& transform, float scale, float duration) {
    return Scale(transform, Vector3(scale), duration);
}

Tween TransformTweens::Rotate(Transform& transform, const Quaternion& rotation, float duration) {
    return Bound(
        transform, [](Transform& t) { return t.rotation(); },
        [](Transform& t, const Quaternion& q) { t.SetRotation(q); }, rotation, duration);
}

Tween TransformTweens::LocalRotate(Transform& transform, const Quaternion& localRotation, float duration) {
    return Bound(
        transform, [](Transform& t) { return t.localRotation(); },
        [](Transform& t, const Quaternion& q) { t.SetLocalRotation(q); }, localRotation, duration);
}

// Converted to a quaternion up front, so the tween knows the final orientation but not the number
// of turns. From an unrotated start, 270 degrees about one axis runs as 90 the other way, and 360
// gives no spin at all.
Tween TransformTweens::LocalRotate(Transform& transform, const Vector3& localEulerDegrees, float duration) {
    return LocalRotate(transform, math::Euler(localEulerDegrees), duration);
}

Tween TransformTweens::PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato,
                                  float elasticity) {
    const Ref<Transform> ref(transform);
    // SetTarget returns a reference to the temporary handle made here; returning Tween by value
    // copies it out before the temporary dies.
    return Tweens::Punch(ReadLocalScale(ref), WriteLocalScale(ref), punch, duration, vibrato, elasticity)
        .SetTarget(&transform);
}

Tween TransformTweens::PunchPosition(Transform& transform, const Vector3& punch, float duration, int vibrato,
                                     float elasticity) {
    const Ref<Transform> ref(transform);
    return Tweens::Punch(ReadLocalPosition(ref), WriteLocalPosition(ref), punch, duration, vibrato, elasticity)
        .SetTarget(&transform);
}

// `punch` is a Vector3 of angles while the animated value is a Quaternion, so the tweener is built
// directly for that type and Adopt gives back its handle. Bypassing Tweens::Punch means the
// duration passes through Tweens::Seconds here.
Tween TransformTweens::PunchRotation(Transform& transform, const Vector3& punch, float duration, int vibrato,
                                     float elasticity) {
    const Ref<Transform> ref(transform);
    return Tweens::Adopt(detail::VibrationTweener<Quaternion>::Punch(ReadLocalRotation(ref), WriteLocalRotation(ref),
                                                                     punch, Tweens::Seconds(duration), vibrato,
                                                                     elasticity))
        .SetTarget(&transform);
}

Tween TransformTweens::ShakePosition(Transform& transform, float duration, const Vector3& strength, int vibrato,
                                     float randomness, bool fadeOut) {
    const Ref<Transform> ref(transform);
    return Tweens::Shake(ReadLocalPosition(ref), WriteLocalPosition(ref), duration, strength, vibrato, randomness,
                         fadeOut)
        .SetTarget(&transform);
}

Tween TransformTweens::ShakeRotation(Transform& transform, float duration, const Vector3& strength, int vibrato,
                                     float randomness, bool fadeOut) {
    const Ref<Transform> ref(transform);
    // This factory takes the strength before the duration, the reverse of Tweens::Shake.
    return Tweens::Adopt(detail::VibrationTweener<Quaternion>::Shake(ReadLocalRotation(ref), WriteLocalRotation(ref),
                                                                     strength, Tweens::Seconds(duration), vibrato,
                                                                     randomness, fadeOut))
        .SetTarget(&transform);
}

Tween TransformTweens::ShakeScale(Transform& transform, float duration, const Vector3& strength, int vibrato,
                                  float randomness, bool fadeOut) {
    const Ref<Transform> ref(transform);
    return Tweens::Shake(ReadLocalScale(ref), WriteLocalScale(ref), duration, strength, vibrato, randomness, fadeOut)
        .SetTarget(&transform);
}

}  // namespace engine
