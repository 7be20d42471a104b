// `FromToAnimation`: a from-to timer driving a three-component value (from/to, one curve or one per axis) that its
// subclasses write to a transform.
#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/anim/FromToTimer.h"

namespace vexa {

class FromToAnimation : public FromToTimer {
public:
    // The authored target, else the one set in code, else the own transform; resolved at every use.
    engine::Transform& GetTarget() const;
    void SetAnimationTarget(engine::Transform* transform) {
        customTransform = engine::Ref<engine::Transform>(transform);
    }
    void SetEasing();
    void SetFrom(const engine::Vector3& value) { from = value; }
    void SetTo(const engine::Vector3& value) { to = value; }
    engine::Vector3 Evaluate(float t) const;
    void SetCurrentAsFrom();
    void SetCurrentAsTo();
    void InsertCurveKeyframe(float time, bool x, bool y, bool z);
    // Shows the value at an absolute time, as an editor preview would.
    void SendUpdateRealTime(float time);
    float GetTFromTime(float time) const;

    void FastForward() override;
    void SendUpdate(float t) override { UpdateTransform(t); }
    void OverrideTimeElapsed(float time) override;
    void CompleteStep() override;

    virtual void UpdateTransform(float) {}
    virtual void UpdateTransform(const engine::Vector3&) {}
    virtual engine::Vector3 GetCurrentTransformValue() const { return engine::Vector3(0.0f); }

    const engine::AnimationCurve& Curve() const { return curve; }
    const engine::AnimationCurve& CurveX() const { return curveX; }
    const engine::Vector3& From() const { return from; }
    const engine::Vector3& To() const { return to; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<FromToAnimation>& t);

protected:
    bool useCurve = false;
    bool separateAxes = false;
    engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut();
    engine::AnimationCurve curveX = engine::AnimationCurve::EaseInOut();
    engine::AnimationCurve curveY = engine::AnimationCurve::EaseInOut();
    engine::AnimationCurve curveZ = engine::AnimationCurve::EaseInOut();
    int ease = 0;
    engine::Vector3 from{0.0f};
    engine::Vector3 to{0.0f};
    bool setValueOnDisable = false;
    engine::Vector3 valueOnDisable{0.0f};
    vexa::LoopType loopType = vexa::LoopType::Yoyo;
    engine::Ref<engine::Transform> customTransform;
    engine::Ref<engine::Transform> target;
};

}  // namespace vexa
