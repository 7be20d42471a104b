/*
 * Turns a target transform by drag steps, by automatic rotation, or by a tweened return after
 * release. The _rotating flag keeps automatic rotation out while a drag is in progress, and tweens
 * on the target are killed when a drag starts or ends and on enabling. During a drag the angles
 * accumulate in _lastRotation, which must first be filled by OnRotatingStart. The drag handlers
 * only forward to public methods, so other code can drive the same start, rotate, end sequence.
 */
#include "framework/scene/RotatingElement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"

namespace vexa {

namespace {

// The angle's sign kept, its size at most `limit`.
float Limited(float angle, float limit) {
    // With a limit of 30, an angle of 45 gives 30, -45 gives -30 and 10 stays 10.
    return std::copysign(std::min(std::fabs(angle), limit), angle);
}

}  // namespace

engine::Vector3 RotatingElement::Current() const {
    return _target->localEulerAngles();
}

void RotatingElement::Awake() {
    // These are the rest angles that enabling restores and that the return after release aims for.
    if (_target) _initialRotation = Current();
}

void RotatingElement::OnEnable() {
    if (!_target) return;
    // A return tween left from before would go on writing angles over the restored ones.
    engine::Tweens::Kill(_target.Get());
    _target->SetLocalEulerAngles(_initialRotation);
}

void RotatingElement::Update() {
    if (!_target || _rotating || (!_autoRotateHorizontal && !_autoRotateVertical)) return;
    // Unscaled, so a preview on a pausing panel keeps turning.
    const float dt = engine::Time::unscaledDeltaTime();
    engine::Vector3 euler = Current();
    if (_autoRotateHorizontal) euler.y += _autoRotateHorizontalSpeed * dt;
    if (_autoRotateVertical) euler.x += _autoRotateVerticalSpeed * dt;
    _target->SetLocalEulerAngles(euler);
}

void RotatingElement::OnBeginDrag(engine::PointerEventData&) {
    OnRotatingStart();
}

void RotatingElement::OnDrag(engine::PointerEventData& eventData) {
    Rotate(eventData.delta);
}

void RotatingElement::OnEndDrag(engine::PointerEventData&) {
    OnRotatingEnd();
}

void RotatingElement::OnRotatingStart() {
    // Set even without a target, so rotating() reports the drag either way.
    _rotating = true;
    if (!_target) return;
    engine::Tweens::Kill(_target.Get());
    // The angles and the facing are sampled once per drag; the vertical direction does not flip
    // midway when the model is turned past 90 degrees.
    _lastRotation = Current();
    // Facing away (y within 90..270), a vertical drag must turn the other way to look the same on screen.
    _invertedYRotation = std::fabs(_lastRotation.y - 180.0f) <= 90.0f;
}

void RotatingElement::Rotate(engine::Vector2 delta) {
    if (!_target) return;
    float x = _lastRotation.x;
    if (_allowVertical) x += _rotationSpeed * delta.y * (_invertedYRotation ? -1.0f : 1.0f);
    float y = _lastRotation.y;
    if (_allowHorizontal) y -= delta.x * _rotationSpeed;
    // The limits act on the accumulated angle, which starts in 0..360: they suit models at rest near 0.
    if (_limitHorizontal >= 0.0f) y = Limited(y, _limitHorizontal);
    // A negative limit means none, while 0 is a real limit that holds the axis at 0.
    if (_limitVertical >= 0.0f) x = Limited(x, _limitVertical);
    // Kept for OnRotatingEnd, which builds its nudge from the last step.
    _lastDelta = delta;
    _target->SetLocalEulerAngles(engine::Vector3(x, y, _lastRotation.z));
    // The unwrapped angles are stored instead of being read back from the target. Read back in
    // 0..360, a step to -10 would return as 350, and a limit of 30 would then throw it to 30
    // instead of leaving it at -10.
    _lastRotation = engine::Vector3(x, y, _lastRotation.z);
}

void RotatingElement::OnRotatingEnd() {
    _rotating = false;
    if (!_target) return;
    engine::Tweens::Kill(_target.Get());
    // Without a reset the model stays where the drag left it, and automatic rotation, if on,
    // continues from there.
    if (!_resetAfterRelease) return;
    // The last delta is used directly as degrees, without _rotationSpeed: a final step of (4, 0)
    // with horizontal turning allowed nudges y by -4. A disallowed axis gets no nudge.
    const float a = _allowVertical ? -_lastDelta.y : 0.0f;
    const float b = _allowHorizontal ? -_lastDelta.x : 0.0f;
    const engine::Vector3 c = Current();
    engine::Transform& target = *_target;

    engine::Sequence sequence = engine::Tweens::NewSequence();
    // Naming the transform as the sequence's target is what lets the Kill calls on it stop a
    // return that is waiting or running.
    sequence.SetTarget(&target).SetDelay(_resetAfterReleaseDelay).SetUpdate(true);
    sequence.Append(engine::TransformTweens::LocalRotate(target, engine::Vector3(c.x + a, c.y + b, c.z), kNudgeDuration)
                        .SetEase(engine::Ease::InSine));
    if (_autoRotateHorizontal || _autoRotateVertical) {
        // An auto-rotating axis is not sent back to rest but on by the distance it would cover in
        // the same time: at 20 degrees per second, 20 × 0.75 = 15 degrees past the nudge. The
        // other axis goes to its rest angle.
        const float x = _autoRotateVertical ? c.x + a + _autoRotateVerticalSpeed * kReturnDuration : _initialRotation.x;
        const float y =
            _autoRotateHorizontal ? c.y + b + _autoRotateHorizontalSpeed * kReturnDuration : _initialRotation.y;
        sequence.Append(
            engine::TransformTweens::LocalRotate(target, engine::Vector3(x, y, _initialRotation.z), kReturnDuration)
                .SetEase(engine::Ease::InQuad));
    } else {
        sequence.Append(engine::TransformTweens::LocalRotate(target, _initialRotation, kReturnDuration)
                            .SetEase(engine::Ease::InOutQuad));
    }
}

void RotatingElement::Reflect(engine::TypeBuilder<RotatingElement>& t) {
    t.Field("_target", &RotatingElement::_target)
        .Field("_rotationSpeed", &RotatingElement::_rotationSpeed)
        .Field("_resetAfterRelease", &RotatingElement::_resetAfterRelease)
        .Field("_resetAfterReleaseDelay", &RotatingElement::_resetAfterReleaseDelay)
        .Field("_allowVertical", &RotatingElement::_allowVertical)
        .Field("_limitVertical", &RotatingElement::_limitVertical)
        .Field("_allowHorizontal", &RotatingElement::_allowHorizontal)
        .Field("_limitHorizontal", &RotatingElement::_limitHorizontal)
        .Field("_autoRotateHorizontal", &RotatingElement::_autoRotateHorizontal)
        .Field("_autoRotateHorizontalSpeed", &RotatingElement::_autoRotateHorizontalSpeed)
        .Field("_autoRotateVertical", &RotatingElement::_autoRotateVertical)
        .Field("_autoRotateVerticalSpeed", &RotatingElement::_autoRotateVerticalSpeed);
}

namespace {
const engine::TypeRegistrar<RotatingElement> registrar("RotatingElement");
}  // namespace

}  // namespace vexa
