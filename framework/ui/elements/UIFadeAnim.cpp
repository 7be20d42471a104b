/*
 * Supplies the alpha tween that UIElement::Play configures and stores. Without a CanvasGroup it
 * returns an empty tween, at which Play stops.
 */
#include "framework/ui/elements/UIFadeAnim.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/UITweens.h"

namespace vexa {

engine::Tween UIFadeAnim::CreateAnimation() {
    auto* group = GetComponent<engine::CanvasGroup>();
    if (group == nullptr) return {};
    // Must be read before the fade touches the alpha; with startingAlpha 0, a later read would
    // give a fade from 0 to 0.
    if (useCurrentlySetAsFinal) finalAlpha = group->alpha();
    if (instantSet) {
        _tween = UITweens::Fade(*group, finalAlpha, time).From(startingAlpha);
    } else {
        // The virtual tween writes alpha only as it runs, so the group keeps its present alpha
        // through the delay. The reference guards against the group being destroyed meanwhile.
        const engine::Ref<engine::CanvasGroup> g(group);
        _tween = engine::Tweens::Virtual(startingAlpha, finalAlpha, time, [g](float a) {
            if (engine::CanvasGroup* live = g.Get()) live->SetAlpha(a);
        });
    }
    AddCallbacks();
    return _tween;
}

void UIFadeAnim::Reflect(engine::TypeBuilder<UIFadeAnim>& t) {
    t.Base<UIElement>()
        .Field("startingAlpha", &UIFadeAnim::startingAlpha)
        .Field("finalAlpha", &UIFadeAnim::finalAlpha)
        .Field("useCurrentlySetAsFinal", &UIFadeAnim::useCurrentlySetAsFinal)
        .Field("instantSet", &UIFadeAnim::instantSet);
}

namespace {
const engine::TypeRegistrar<UIFadeAnim> registrar("UIFadeAnim");
}

}  // namespace vexa
