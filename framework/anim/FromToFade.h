// `FromToFade`: a from-to timer driving the alpha of a mesh renderer's colour, a UI image or a UI group (by
// `rendererType`); it removes itself when its target object has no such component.
#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "framework/anim/FromToTimer.h"

namespace engine {
class CanvasGroup;
class Image;
class Renderer;
class Transform;
}  // namespace engine

namespace vexa {

class FromToFade : public FromToTimer {
public:
    static constexpr const char* ColorProperty = "_Color";

    // Resolves the target by `rendererType`; false (and the component destroyed) when there is none.
    bool GetTarget();
    void SetEasing();
    float Evaluate(float t) const;
    // Keeps the target colour's red, green and blue.
    void SetValue(float alpha);

    void SendUpdate(float t) override { SetValue(Evaluate(t)); }
    void CompleteStep() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<FromToFade>& t);

private:
    vexa::RendererType rendererType = vexa::RendererType::Sprite;
    bool useCurve = false;
    int ease = 0;
    engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut();
    float from = 0.0f;
    float to = 0.0f;
    engine::Ref<engine::Transform> targetObject;
    float _valueOnDisable = 0.0f;
    vexa::LoopType loopType = vexa::LoopType::Yoyo;
    engine::Ref<engine::Renderer> target;
    engine::Ref<engine::Image> imageTarget;
    engine::Ref<engine::CanvasGroup> groupTarget;
};

}  // namespace vexa
