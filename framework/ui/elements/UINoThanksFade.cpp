/*
 * Locks the CanvasGroup, then builds a sequence that fades it in and unlocks it at a set position.
 * UIElement::Play configures and stores the result.
 */
#include "framework/ui/elements/UINoThanksFade.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/UITweens.h"

namespace vexa {

engine::Tween UINoThanksFade::CreateAnimation() {
    auto* group = GetComponent<engine::CanvasGroup>();
    if (group == nullptr) return {};
    group->SetInteractable(false);
    // The present alpha has to be taken before it is overwritten with startingAlpha.
    if (useCurrentlySetAsFinal) finalAlpha = group->alpha();
    group->SetAlpha(startingAlpha);
    const engine::Ref<engine::CanvasGroup> g(group);
    engine::Sequence s = engine::Tweens::NewSequence();
    // The unlock is placed from the sequence's start, not from the end of the fade: with the
    // default time 0.25 and activateRaycastTime 1, it sits at 1 while the fade ends at 0.25.
    s.Append(UITweens::Fade(*group, finalAlpha, time)).InsertCallback(activateRaycastTime, [g] {
        if (engine::CanvasGroup* live = g.Get()) live->SetInteractable(true);
    });
    _tween = s;
    AddCallbacks();
    return _tween;
}

void UINoThanksFade::Reflect(engine::TypeBuilder<UINoThanksFade>& t) {
    t.Base<UIElement>()
        .Field("startingAlpha", &UINoThanksFade::startingAlpha)
        .Field("finalAlpha", &UINoThanksFade::finalAlpha)
        .Field("useCurrentlySetAsFinal", &UINoThanksFade::useCurrentlySetAsFinal)
        .Field("activateRaycastTime", &UINoThanksFade::activateRaycastTime);
}

namespace {
const engine::TypeRegistrar<UINoThanksFade> registrar("UINoThanksFade");
}

}  // namespace vexa
