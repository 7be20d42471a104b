/*
 * Turns a progress value into a three-component value and hands progress on for subclasses to
 * apply. SendUpdate passes it to UpdateTransform, which does nothing here; Evaluate is the mapping
 * from progress to value, either between from and to or along the curves. The timer base supplies
 * elapsed time and looping, while this class adds the easing choice and the back-and-forth
 * direction kept in reverse.
 */
#include "framework/anim/FromToAnimation.h"

#include <cmath>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"

namespace vexa {
namespace {

// Moves the key at `index` to `time` with `value` and flat tangents.
void MoveKey(engine::AnimationCurve& curve, std::size_t index, float time, float value) {
    // Works on a copy of the keys and sets the whole list back; an index past the end changes
    // nothing.
    std::vector<engine::Keyframe> keys = curve.keys();
    if (index >= keys.size()) return;
    keys[index] = engine::Keyframe{time, value, 0.0f, 0.0f};
    curve.SetKeys(std::move(keys));
}

// Takes the tangents from the slope just before and after the new key, to stay close to the
// existing shape. Multiplying by 100 divides by the 0.01 step: a rise of 0.02 over that step gives
// a tangent of 2.
void InsertKey(engine::AnimationCurve& curve, float time) {
    const float value = curve.Evaluate(time);
    const float inTangent = (value - curve.Evaluate(time - 0.01f)) * 100.0f;
    const float outTangent = (curve.Evaluate(time + 0.01f) - value) * 100.0f;
    curve.AddKey(engine::Keyframe{time, value, inTangent, outTangent});
}

}  // namespace

// The target field counts only while the application is playing; otherwise the choice starts at
// customTransform.
engine::Transform& FromToAnimation::GetTarget() const {
    if (engine::Transform* t = target.Get(); t != nullptr && engine::Application::isPlaying()) return *t;
    if (engine::Transform* t = customTransform.Get()) return *t;
    return transform();
}

// A curve already shapes the motion, so it is paired with linear easing instead of being eased
// twice.
void FromToAnimation::SetEasing() {
    Easing(FromToEasing::Get(useCurve ? FromToEasing::LinearIndex : ease));
}

// separateAxes matters only together with useCurve. The plain form does not clamp: from 0 to 10
// with t at 1.2 gives 12.
engine::Vector3 FromToAnimation::Evaluate(float t) const {
    if (useCurve && separateAxes) return {curveX.Evaluate(t), curveY.Evaluate(t), curveZ.Evaluate(t)};
    if (useCurve) return engine::Vector3(curve.Evaluate(t));
    return from + (to - from) * t;
}

// With one shared curve nothing changes, as its single value cannot hold three different
// components.
void FromToAnimation::SetCurrentAsFrom() {
    const engine::Vector3 current = GetCurrentTransformValue();
    if (!useCurve) {
        from = current;
    } else if (separateAxes) {
        MoveKey(curveX, 0, 0.0f, current.x);
        MoveKey(curveY, 0, 0.0f, current.y);
        MoveKey(curveZ, 0, 0.0f, current.z);
    }
}

void FromToAnimation::SetCurrentAsTo() {
    const engine::Vector3 current = GetCurrentTransformValue();
    if (!useCurve) {
        to = current;
    } else if (separateAxes) {
        for (auto [curve, value] : {std::pair{&curveX, current.x}, {&curveY, current.y}, {&curveZ, current.z}}) {
            // An empty curve has no last key, and length() - 1 would wrap to a huge index. With
            // three keys, index 2 moves to time 1.
            if (curve->length() > 0) MoveKey(*curve, static_cast<std::size_t>(curve->length() - 1), 1.0f, value);
        }
    }
}

void FromToAnimation::InsertCurveKeyframe(float time, bool x, bool y, bool z) {
    if (x && y && z) {
        if (separateAxes) {
            InsertKey(curveX, time);
            InsertKey(curveY, time);
            InsertKey(curveZ, time);
        } else {
            InsertKey(curve, time);
        }
    } else if (x) {
        InsertKey(curveX, time);
    } else if (y) {
        InsertKey(curveY, time);
    } else if (z) {
        InsertKey(curveZ, time);
    }
}

void FromToAnimation::SendUpdateRealTime(float time) {
    // A preview can come before OnEnable has chosen an easing.
    if (_easing == nullptr) SetEasing();
    if (time >= GetTotalDuration()) {
        SendUpdate(reverse ? 0.0f : 1.0f);
        return;
    }
    // Must come before GetT(), so that timeElapsed and reverse already match the requested time.
    OverrideTimeElapsed(time);
    UpdateTransform(GetT());
}

float FromToAnimation::GetTFromTime(float time) const {
    return time != 0.0f ? std::fmod(duration, time) : 0.0f;
}

void FromToAnimation::FastForward() {
    if (loops >= 1) {
        loopsPassed = loops;
        onAllLoopsCompleted.Invoke();
    }
    SendUpdate(0.0f);
    // Checked after the completion callback and the first update, since either may have disabled
    // the component.
    if (enabled()) SendUpdate(loopType == LoopType::Yoyo ? 0.0f : 1.0f);
}

void FromToAnimation::OverrideTimeElapsed(float time) {
    if (loopType == LoopType::Yoyo && duration != 0.0f) {
        // Odd passes run backwards: with a duration of 2, time 3 is in pass 1 and reversed, while
        // time 5 is in pass 2 and forward. The zero check above avoids dividing by zero.
        reverse = static_cast<long long>(std::trunc(time / duration)) % 2 != 0;
    }
    timeElapsed = Remainder(time);
}

void FromToAnimation::CompleteStep() {
    FromToTimer::CompleteStep();
    if (loopType == LoopType::Yoyo) reverse = !reverse;
}

void FromToAnimation::Awake() {
    (void)GetTarget();
}

void FromToAnimation::OnEnable() {
    FromToTimer::OnEnable();
    SetEasing();
}

void FromToAnimation::OnDisable() {
    // Picks the vector overload, so valueOnDisable is passed as a finished value and not as
    // progress.
    if (setValueOnDisable) UpdateTransform(valueOnDisable);
}

void FromToAnimation::Reflect(engine::TypeBuilder<FromToAnimation>& t) {
    t.Base<FromToTimer>()
        .Field("useCurve", &FromToAnimation::useCurve)
        .Field("separateAxes", &FromToAnimation::separateAxes)
        .Field("curve", &FromToAnimation::curve)
        .Field("curveX", &FromToAnimation::curveX)
        .Field("curveY", &FromToAnimation::curveY)
        .Field("curveZ", &FromToAnimation::curveZ)
        .Field("ease", &FromToAnimation::ease)
        .Field("from", &FromToAnimation::from)
        .Field("to", &FromToAnimation::to)
        .Field("setValueOnDisable", &FromToAnimation::setValueOnDisable)
        .Field("valueOnDisable", &FromToAnimation::valueOnDisable)
        .Field("loopType", &FromToAnimation::loopType)
        .Field("customTransform", &FromToAnimation::customTransform)
        .Field("target", &FromToAnimation::target);
}

namespace {
const engine::TypeRegistrar<FromToAnimation> registrar("FromToAnimation");
}

}  // namespace vexa
