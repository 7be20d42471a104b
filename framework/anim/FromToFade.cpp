/*
 * Turns timer progress into an alpha. Awake looks up the component to fade once and caches it, and
 * each enabling picks the easing again. From then on the timer calls SendUpdate, which passes the
 * eased progress through Evaluate to SetValue. Only the reference that matches rendererType is
 * filled, so SetValue switches on the same field as GetTarget.
 */
#include "framework/anim/FromToFade.h"

#include <algorithm>
#include <string>

#include "engine/app/Shader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace vexa {

bool FromToFade::GetTarget() {
    // With no object authored, the fade works on the one it sits on.
    if (targetObject.Get() == nullptr) targetObject = engine::Ref<engine::Transform>(&transform());
    engine::Transform& object = *targetObject.Get();
    bool found = false;
    switch (rendererType) {
        case RendererType::Sprite:
            // The engine has no sprite renderer yet, so no object can offer one.
            break;
        case RendererType::MeshMaterial:
            target = engine::Ref<engine::Renderer>(object.GetComponent<engine::MeshRenderer>());
            found = target.Get() != nullptr;
            break;
        case RendererType::UiImage:
            imageTarget = engine::Ref<engine::Image>(object.GetComponent<engine::Image>());
            found = imageTarget.Get() != nullptr;
            break;
        case RendererType::UiGroup:
            groupTarget = engine::Ref<engine::CanvasGroup>(object.GetComponent<engine::CanvasGroup>());
            found = groupTarget.Get() != nullptr;
            break;
    }
    // The Sprite case ends here too, since it leaves found false.
    if (!found) {
        engine::Log::Error("Destroying FromToFade from " + sceneObject().name() + " because " +
                               object.sceneObject().name() + " doesn't have rendererType.",
                           this);
        engine::Object::Destroy(this);
    }
    return found;
}

void FromToFade::SetEasing() {
    // The curve does its own shaping, so it is fed linear progress; an easing on top would bend
    // the motion twice.
    Easing(FromToEasing::Get(useCurve ? FromToEasing::LinearIndex : ease));
}

// The straight blend limits t to 0..1, so an easing that overshoots stops at the end values. From
// 1 to 0.2 at t = 0.25 gives 1 + 0.25 * -0.8 = 0.8.
float FromToFade::Evaluate(float t) const {
    if (useCurve) return curve.Evaluate(t);
    return from + std::clamp(t, 0.0f, 1.0f) * (to - from);
}

void FromToFade::SetValue(float alpha) {
    switch (rendererType) {
        case RendererType::Sprite:
            break;
        case RendererType::MeshMaterial:
            if (engine::Renderer* renderer = target.Get()) {
                const int id = engine::Shader::PropertyToID(ColorProperty);
                engine::MaterialPropertyBlock block;
                // The block is read before it is written back, so the other properties set on this
                // renderer survive.
                renderer->GetPropertyBlock(block);
                // A block without this colour starts from white; the material's own colour is not
                // consulted.
                engine::Color color = block.HasColor(id) ? block.GetColor(id) : engine::Color::White();
                color.a = alpha;
                block.SetColor(id, color);
                renderer->SetPropertyBlock(&block);
            }
            break;
        case RendererType::UiImage:
            if (engine::Image* image = imageTarget.Get()) image->SetAlpha(alpha);
            break;
        case RendererType::UiGroup:
            if (engine::CanvasGroup* group = groupTarget.Get()) group->SetAlpha(alpha);
            break;
    }
}

void FromToFade::CompleteStep() {
    FromToTimer::CompleteStep();
    // Flipped after the base step, so listeners to the loop events still see the direction of the
    // loop that just ended.
    if (loopType == LoopType::Yoyo) reverse = !reverse;
}

void FromToFade::Awake() {
    GetTarget();
}

void FromToFade::OnEnable() {
    FromToTimer::OnEnable();
    SetEasing();
}

void FromToFade::OnDisable() {
    // Leaves the target at a fixed alpha, whatever point the fade had reached; the default of 0
    // makes it fully transparent.
    SetValue(_valueOnDisable);
}

void FromToFade::Reflect(engine::TypeBuilder<FromToFade>& t) {
    t.Base<FromToTimer>()
        .Field("rendererType", &FromToFade::rendererType)
        .Field("useCurve", &FromToFade::useCurve)
        .Field("ease", &FromToFade::ease)
        .Field("curve", &FromToFade::curve)
        .Field("from", &FromToFade::from)
        .Field("to", &FromToFade::to)
        .Field("targetObject", &FromToFade::targetObject)
        .Field("_valueOnDisable", &FromToFade::_valueOnDisable)
        .Field("loopType", &FromToFade::loopType);
}

namespace {
const engine::TypeRegistrar<FromToFade> registrar("FromToFade");
}

}  // namespace vexa
