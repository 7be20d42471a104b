/*
 * Builds scale tweens that show or hide a node and attaches completion callbacks that destroy or
 * deactivate an object. Callers get the tween back and can configure it further, but setting
 * another completion callback replaces the one attached here.
 */
#include "framework/scene/TweenExtensions.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace vexa {

engine::Tween TweenExtensions::ToggleWithScaleAnim(engine::Transform& node, bool on, bool handleGOActivation,
                                                   float defaultScale, engine::Ease ease) {
    if (on) {
        if (handleGOActivation) node.sceneObject().SetActive(true);
        // Killing a shrink still in progress also drops its pending deactivation, so an object
        // shown again midway stays active. It must come before the new tween is made, or that one
        // would be killed too.
        engine::Tweens::Kill(&node);
        engine::Tween grow = engine::TransformTweens::Scale(node, defaultScale, kToggleDuration).From(0.0);
        grow.SetEase(ease == engine::Ease::Unset ? engine::Ease::OutBack : ease);
        return grow;
    }
    engine::Tweens::Kill(&node);
    engine::Tween shrink = engine::TransformTweens::Scale(node, 0.0f, kToggleDuration);
    shrink.SetEase(ease == engine::Ease::Unset ? engine::Ease::InBack : ease);
    if (handleGOActivation) DisableOnComplete(shrink, node.sceneObject());
    return shrink;
}

engine::Tween TweenExtensions::DestroyOnComplete(engine::Tween tween, engine::Object& object) {
    // The callback holds a Ref, not a bare pointer, so an object destroyed before the tween ends
    // is simply skipped.
    tween.OnComplete([target = engine::Ref<engine::Object>(&object)] {
        if (engine::Object* alive = target.Get()) engine::Object::Destroy(alive);
    });
    return tween;
}

engine::Tween TweenExtensions::DisableOnComplete(engine::Tween tween, engine::SceneObject& object) {
    tween.OnComplete([target = engine::Ref<engine::SceneObject>(&object)] {
        if (engine::SceneObject* alive = target.Get()) alive->SetActive(false);
    });
    return tween;
}

}  // namespace vexa
